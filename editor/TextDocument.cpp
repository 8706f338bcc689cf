// The document's text apart from any window.
#include "editor/TextDocument.h"

#include "platform/mle/CaseFold.h"

#include <new>

namespace {

constexpr std::int64_t DetectScanLimit = 65536;
constexpr std::size_t ImportChunkSize = 65280;
constexpr std::size_t ExportChunkSize = 65280;

constexpr char CR = 13;
constexpr char LF = 10;

// True when the walk of a chunk that begins at Start always stops at P: P holds neither a
// UTF-8 continuation byte nor the LF of a CR LF.
bool WalkStopsAt(const char* Start, const char* P) {
    if (IsUtf8Continuation(static_cast<unsigned char>(*P)))
        return false;
    return !(*P == LF && P > Start && P[-1] == CR);
}

} // namespace

int MLMFormat(TTextFormat TextFormat) {
    return TextFormat == tfDOS ? MLFIE_CFTEXT : MLFIE_NOTRANS;
}

TTextFormat DetectedTextFormat(const char* Text, std::int64_t TextLength) {
    const std::int64_t scanLength = std::min(TextLength, DetectScanLimit);
    for (std::int64_t i = 1; i < scanLength; ++i) {
        if (Text[i] == LF)
            return Text[i - 1] == CR ? tfDOS : tfUnix;
    }
    return tfDOS;
}

std::size_t ImportChunkLength(const char* Start, const char* End) {
    const auto available = static_cast<std::size_t>(End - Start);
    if (available <= ImportChunkSize)
        return available;
    const char* limit = Start + ImportChunkSize;
    // The walk of a chunk stops at every byte that is neither a continuation byte nor the LF
    // of a CR LF, so it may start at the last such byte before the limit instead of at the
    // chunk's start. Without one in the last eight bytes no character reaches over the limit.
    const char* p = limit;
    while (p > limit - 8 && !WalkStopsAt(Start, p))
        --p;
    if (!WalkStopsAt(Start, p))
        return ImportChunkSize;
    while (p < limit) {
        if (*p == CR) {
            ++p;
            if (p < End && *p == LF)
                ++p;
        } else if (static_cast<unsigned char>(*p) < 0x80) {
            ++p;
        } else {
            // A well-formed sequence whole, any other byte alone, as WinNextChar steps.
            p += Utf8StepLength(reinterpret_cast<const unsigned char*>(p),
                                static_cast<std::size_t>(End - p));
        }
    }
    return static_cast<std::size_t>(p - Start);
}

std::size_t ExportChunkLength(std::size_t Remaining) {
    return std::min(ExportChunkSize, Remaining);
}

bool NameExists(const std::string& Filename) {
    FILESTATUS3 info;
    return DosQueryPathInfo(Filename, FIL_STANDARD, &info) == NO_ERROR;
}

APIRET ReadFileText(HFILE File, std::uint64_t Size, TMleBuffer& Text) {
    Text.Clear();
    if (Size > PTRDIFF_MAX || !Text.Allocate(static_cast<std::size_t>(Size)))
        return ERROR_NOT_ENOUGH_MEMORY;
    std::size_t actual = 0;
    const APIRET rc = DosRead(File, Text.Data(), Text.Size(), &actual);
    if (rc != NO_ERROR) {
        Text.Clear();
        return rc;
    }
    Text.SetSize(actual);
    return NO_ERROR;
}

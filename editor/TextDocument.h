// The document's text apart from any window: its line-end form, reading it from a file, and
// copying it into and out of an edit engine or control in chunks.
#pragma once

#include "platform/mle/TMleBuffer.h"
#include "platform/mle/TMleEngine.h"
#include "platform/os/DosError.h"
#include "platform/os/DosFile.h"
#include "platform/os/WriteFileSafely.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <vector>

// The line-end form of a document.
enum TTextFormat : std::int32_t {
    tfDOS = 0,  // lines end in CR LF
    tfUnix = 1, // lines end in LF alone
};

// The edit control's import and export format for a document's line-end form.
int MLMFormat(TTextFormat TextFormat);

// The form the first LF among the first 64 KiB shows (byte 0 is never looked at); CR LF
// when there is none.
TTextFormat DetectedTextFormat(const char* Text, std::int64_t TextLength);

// Bytes from Start that the next import takes: at most 65,280, extended so that neither a
// CR LF pair nor a UTF-8 sequence is split, and never past End.
std::size_t ImportChunkLength(const char* Start, const char* End);
// Bytes of the Remaining ones that the next export takes.
std::size_t ExportChunkLength(std::size_t Remaining);

// Whether anything (a file, a folder, ...) stands under Filename: saving under a name that
// is taken asks first.
bool NameExists(const std::string& Filename);

// Reads Size bytes of the open File into a new block in Text, which keeps the bytes actually
// read (a file shorter than reported gives what it has). A size that cannot be allocated
// gives ERROR_NOT_ENOUGH_MEMORY; File stays open either way.
APIRET ReadFileText(HFILE File, std::uint64_t Size, TMleBuffer& Text);

// Loads Text into the empty Target, an edit engine or control, in the form's line ends.
template <typename TTarget>
void ImportText(TTarget& Target, std::string_view Text, TTextFormat TextFormat) {
    Target.Format(MLMFormat(TextFormat));
    IPT ipt = 0;
    const char* chunk = Text.data();
    const char* end = Text.data() + Text.size();
    while (chunk < end) {
        const std::size_t length = ImportChunkLength(chunk, end);
        Target.SetImportExport(chunk, length);
        Target.Import(ipt, length);
        chunk += length;
    }
}

// Loads the buffer's bytes into the empty Target, which takes the block as its storage: the
// text is converted where it lies, so it is held once, and Text ends empty.
template <typename TTarget>
void ImportText(TTarget& Target, TMleBuffer& Text, TTextFormat TextFormat) {
    const std::string_view bytes = Text.View();
    Target.TakeImportBuffer(Text);
    ImportText(Target, bytes, TextFormat);
}

// Exports up to Room bytes of Source's text from Start, already set to its format, into Out in
// chunks, and moves Start past them; a line end is never split, so fewer may come.
template <typename TSource>
std::size_t ExportInto(TSource& Source, IPT& Start, char* Out, std::size_t Room) {
    std::size_t exported = 0;
    while (exported < Room) {
        std::size_t length = ExportChunkLength(Room - exported);
        Source.SetImportExport(Out + exported, length);
        const std::size_t written = Source.Export(Start, length);
        if (written == 0)
            break;
        exported += written;
    }
    return exported;
}

// Count characters of Source, an edit engine or control, from Start, in the form's line ends.
// The block is sized once from the exported length and not cleared, since the export fills it;
// a length that cannot be allocated throws std::bad_alloc.
template <typename TSource>
TMleBuffer ExportText(TSource& Source, TTextFormat TextFormat, IPT Start, IPT Count) {
    Source.Format(MLMFormat(TextFormat));
    TMleBuffer text;
    if (!text.Allocate(static_cast<std::size_t>(Source.QueryFormatTextLength(Start, Count))))
        throw std::bad_alloc();
    text.SetSize(ExportInto(Source, Start, text.Data(), text.Size()));
    return text;
}

// Bytes of the buffer an exported text is saved through.
inline constexpr std::size_t SavePieceSize = 1024 * 1024;

// Count characters of Source from Start, in the form's line ends, exported into one buffer of
// PieceSize bytes a piece at a time as a save takes them, so the document is never held twice.
template <typename TSource> class TExportedText final : public TSaveSource {
public:
    TExportedText(TSource& Source, TTextFormat TextFormat, IPT Start, IPT Count,
                  std::size_t PieceSize = SavePieceSize)
        : FSource(Source), FStart(Start), FBuffer(PieceSize) {
        // A piece too short for a CR LF would end the text there.
        assert(PieceSize >= 2);
        FSource.Format(MLMFormat(TextFormat));
        FSize = static_cast<std::uint64_t>(FSource.QueryFormatTextLength(Start, Count));
        FRemaining = FSize;
    }
    std::uint64_t Size() const override { return FSize; }
    int Next(std::string_view& Piece) override {
        const std::size_t room =
            static_cast<std::size_t>(std::min<std::uint64_t>(FBuffer.size(), FRemaining));
        const std::size_t length = ExportInto(FSource, FStart, FBuffer.data(), room);
        FRemaining -= length;
        Piece = std::string_view(FBuffer.data(), length);
        return 0;
    }

private:
    TSource& FSource;
    IPT FStart;
    std::uint64_t FSize = 0;
    std::uint64_t FRemaining = 0;
    std::vector<char> FBuffer;
};

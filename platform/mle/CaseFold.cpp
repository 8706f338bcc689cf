// Simple case folding by ranges of the cased scripts, and strict UTF-8 decoding.
#include "platform/mle/CaseFold.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace {

// Decodes UTF-8 and folds case for a search that ignores it. DecodeUtf8 turns bytes into code
// points, giving an invalid byte a value above the Unicode range, and FoldCase maps a code point
// to the form that is compared. Folding rests on one sorted table of ranges, searched by halving,
// with a direct lookup built from it for code points below 0x800. FoldLeadBytes runs the table
// backwards, to tell a search which bytes a match can start with.
struct TFoldRange {
    char32_t First;
    char32_t Last;
    std::int32_t Delta;
    std::uint32_t Step;
};

// Sorted, non-overlapping; with Step 2 only every other code point from First folds
// (upper and lower case alternate).
constexpr TFoldRange FoldRanges[] = {
    {0x41, 0x5A, 32, 1},
    {0xB5, 0xB5, 0x3BC - 0xB5, 1},
    {0xC0, 0xD6, 32, 1},
    {0xD8, 0xDE, 32, 1},
    {0x100, 0x12E, 1, 2},
    {0x132, 0x136, 1, 2},
    {0x139, 0x147, 1, 2},
    {0x14A, 0x176, 1, 2},
    {0x178, 0x178, 0xFF - 0x178, 1},
    {0x179, 0x17D, 1, 2},
    {0x17F, 0x17F, 's' - 0x17F, 1},
    {0x182, 0x184, 1, 2},
    {0x1A0, 0x1A4, 1, 2},
    {0x1C4, 0x1C4, 2, 1},
    {0x1C5, 0x1C5, 1, 1},
    {0x1C7, 0x1C7, 2, 1},
    {0x1C8, 0x1C8, 1, 1},
    {0x1CA, 0x1CA, 2, 1},
    {0x1CB, 0x1DB, 1, 2},
    {0x1DE, 0x1EE, 1, 2},
    {0x1F1, 0x1F1, 2, 1},
    {0x1F2, 0x1F2, 1, 1},
    {0x1F4, 0x1F4, 1, 1},
    {0x1F8, 0x21E, 1, 2},
    {0x222, 0x232, 1, 2},
    {0x386, 0x386, 38, 1},
    {0x388, 0x38A, 37, 1},
    {0x38C, 0x38C, 64, 1},
    {0x38E, 0x38F, 63, 1},
    {0x391, 0x3A1, 32, 1},
    {0x3A3, 0x3AB, 32, 1},
    {0x3C2, 0x3C2, 1, 1},
    {0x3D8, 0x3EE, 1, 2},
    {0x400, 0x40F, 80, 1},
    {0x410, 0x42F, 32, 1},
    {0x460, 0x480, 1, 2},
    {0x48A, 0x4BE, 1, 2},
    {0x4C0, 0x4C0, 15, 1},
    {0x4C1, 0x4CD, 1, 2},
    {0x4D0, 0x52E, 1, 2},
    {0x531, 0x556, 48, 1},
    {0x10A0, 0x10C5, 0x2D00 - 0x10A0, 1},
    {0x1E00, 0x1E94, 1, 2},
    {0x1E9E, 0x1E9E, 0xDF - 0x1E9E, 1},
    {0x1EA0, 0x1EFE, 1, 2},
    {0x2126, 0x2126, 0x3C9 - 0x2126, 1},
    {0x212A, 0x212A, 'k' - 0x212A, 1},
    {0x212B, 0x212B, 0xE5 - 0x212B, 1},
    {0x2160, 0x216F, 16, 1},
    {0x24B6, 0x24CF, 26, 1},
    {0x2C00, 0x2C2E, 48, 1},
    {0x2C80, 0x2CE2, 1, 2},
    {0xA640, 0xA66C, 1, 2},
    {0xA680, 0xA69A, 1, 2},
    {0xA722, 0xA72E, 1, 2},
    {0xA732, 0xA76E, 1, 2},
    {0xA779, 0xA77B, 1, 2},
    {0xA77E, 0xA786, 1, 2},
    {0xFF21, 0xFF3A, 32, 1},
    {0x10400, 0x10427, 40, 1},
};

char32_t FoldByRanges(char32_t c) {
    // Finds the first range that starts after c, so the one before it is the sole candidate. For
    // 0x101 that is 0x100 to 0x12E with Step 2: the offset 1 is odd, so it stays, while 0x100
    // becomes 0x101.
    auto it = std::upper_bound(std::begin(FoldRanges), std::end(FoldRanges), c,
                               [](char32_t v, const TFoldRange& r) { return v < r.First; });
    if (it == std::begin(FoldRanges)) {
        return c;
    }
    const TFoldRange& r = *std::prev(it);
    if (c > r.Last || (c - r.First) % r.Step != 0) {
        return c;
    }
    // Signed, because some folds go down: 0x178 has Delta -121 and becomes 0xFF.
    return static_cast<char32_t>(static_cast<std::int32_t>(c) + r.Delta);
}

// Folds of the one- and two-byte code points, looked up directly.
const std::array<char16_t, 0x800>& SmallFolds() {
    // Built once, on the first call. It must use FoldByRanges, as FoldCase would come back here
    // for the unfinished table.
    static const std::array<char16_t, 0x800> table = [] {
        std::array<char16_t, 0x800> t{};
        for (char32_t c = 0; c < 0x800; ++c) {
            t[c] = static_cast<char16_t>(FoldByRanges(c));
        }
        return t;
    }();
    return table;
}

unsigned char LeadByte(char32_t c) {
    // A raw byte gives itself back. For the rest the top bits go into the lead: 0xE9 gives 0xC0 |
    // 3 = 0xC3.
    if (c >= RawByteBase) {
        return static_cast<unsigned char>(c - RawByteBase);
    }
    if (c < 0x80) {
        return static_cast<unsigned char>(c);
    }
    if (c < 0x800) {
        return static_cast<unsigned char>(0xC0 | (c >> 6));
    }
    if (c < 0x10000) {
        return static_cast<unsigned char>(0xE0 | (c >> 12));
    }
    return static_cast<unsigned char>(0xF0 | (c >> 18));
}

} // namespace

std::size_t Utf8StepLength(const unsigned char* p, std::size_t n) {
    const std::size_t length = Utf8LeadLength(p[0]);
    // A sequence cut off by the end of the text counts as a single byte, so a caller that steps by
    // the result stays within n.
    if (n < length) {
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsUtf8Continuation(p[i])) {
            return 1;
        }
    }
    return length;
}

TDecoded DecodeUtf8(const unsigned char* p, std::size_t n) {
    // By sequence length: the lead byte's payload bits and the least code point that needs it.
    static constexpr unsigned char LeadMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // Rejects overlong forms: E0 80 80 would decode to 0, which is below the 0x800 that three
    // bytes are for.
    static constexpr char32_t Least[5] = {0, 0, 0x80, 0x800, 0x10000};
    unsigned char b = p[0];
    TDecoded raw{RawByteBase + b, 1};
    if (b < 0x80) {
        return {b, 1};
    }
    const std::size_t length = Utf8LeadLength(b);
    // A stray continuation byte or one that can't start a sequence has length 1 here, since ASCII
    // has already returned.
    if (length == 1 || n < length) {
        return raw;
    }
    char32_t c = b & LeadMask[length];
    const char32_t min = Least[length];
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsUtf8Continuation(p[i])) {
            return raw;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        c = (c << 6) | (p[i] & 0x3F);
    }
    // The upper limit also keeps decoded characters below RawByteBase: F4 90 80 80 would give
    // 0x110000, the value that stands for raw byte 0. A refusal consumes one byte, so decoding
    // resumes at the next.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return raw;
    }
    return {c, length};
}

char32_t FoldCase(char32_t codePoint) {
    if (codePoint < 0x800) {
        return SmallFolds()[codePoint];
    }
    // Raw bytes have no case and keep their value.
    if (codePoint >= RawByteBase) {
        return codePoint;
    }
    return FoldByRanges(codePoint);
}

// The argument must already be folded, since it is compared with folds. For 'k' the result is
// 0x6B, then 0x4B from 'K' and 0xE2 from U+212A.
std::vector<unsigned char> FoldLeadBytes(char32_t folded) {
    std::vector<unsigned char> leads{LeadByte(folded)};
    auto add = [&](char32_t c) {
        if (FoldCase(c) == folded) {
            unsigned char lead = LeadByte(c);
            if (std::find(leads.begin(), leads.end(), lead) == leads.end()) {
                leads.push_back(lead);
            }
        }
    };
    // Walking the table is enough: a code point outside it folds to itself, and that one is
    // already in the list.
    for (const TFoldRange& r : FoldRanges) {
        for (char32_t c = r.First; c <= r.Last; ++c) {
            add(c);
        }
    }
    return leads;
}

// UTF-8 decoding and simple one-to-one case folding of code points, for case-blind search.
#pragma once

#include <cstddef>
#include <vector>

// An invalid byte decodes to RawByteBase plus the byte, so it matches only itself.
inline constexpr char32_t RawByteBase = 0x110000;

struct TDecoded {
    char32_t CodePoint;
    std::size_t Length;
};

// True for a UTF-8 continuation byte, 10xxxxxx.
constexpr bool IsUtf8Continuation(unsigned char Byte) {
    return (Byte & 0xC0) == 0x80;
}
// The length of the sequence that Lead starts: 2 to 4 for a lead byte, 1 for any other.
constexpr std::size_t Utf8LeadLength(unsigned char Lead) {
    if (Lead >= 0xC2 && Lead <= 0xDF)
        return 2;
    if (Lead >= 0xE0 && Lead <= 0xEF)
        return 3;
    if (Lead >= 0xF0 && Lead <= 0xF4)
        return 4;
    return 1;
}
// The bytes of the character at p, of at most n (> 0), by shape alone: a lead byte with all
// its continuation bytes, else the one byte. Unlike DecodeUtf8 it takes overlong forms and
// surrogates whole, as the system's character stepping does.
std::size_t Utf8StepLength(const unsigned char* p, std::size_t n);
// Decodes the code point at p, of at most n (> 0) bytes.
TDecoded DecodeUtf8(const unsigned char* p, std::size_t n);
// The simple case fold of a code point (its lower-case form for the cased scripts).
char32_t FoldCase(char32_t codePoint);
// The first UTF-8 bytes of every code point whose fold is folded.
std::vector<unsigned char> FoldLeadBytes(char32_t folded);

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

// Decodes the code point at p, of at most n (> 0) bytes.
TDecoded DecodeUtf8(const unsigned char* p, std::size_t n);
// The simple case fold of a code point (its lower-case form for the cased scripts).
char32_t FoldCase(char32_t codePoint);
// The first UTF-8 bytes of every code point whose fold is folded.
std::vector<unsigned char> FoldLeadBytes(char32_t folded);

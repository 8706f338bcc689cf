// The gap buffer of the edit engine.
#include "platform/mle/TGapBuffer.h"

#include <cassert>
#include <cstdlib>
#include <cstring>
#include <new>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Holds text in one malloc block with a gap of free bytes from FGapStart to FGapEnd, so that edits
// close together move little memory. Positions passed in count text bytes and leave out the gap.
// Insert and Erase bring the gap to the place of the edit, and Reserve enlarges the block when the
// gap is too small. Readers go through Spans, which returns up to two pieces, or through
// Contiguous, which may move the gap. Pointers and views into the block last until the next call
// that moves the gap or the block.
constexpr std::size_t MinGap = 64 * 1024;

// Counts n down in the caller's variable. At 0 the result is the index of the last hit; otherwise
// it is size, and n says how many are still to be found. In "a\nb\nc" the second newline is at 3.
// n must start above 0.
std::size_t FindNthIn(const char* p, std::size_t size, char byte, std::size_t& n) {
    const char* end = p + size;
    const char* q = p;
    while (n > 0) {
        if (q >= end) {
            return size;
        }
        const void* hit = std::memchr(q, byte, end - q);
        if (!hit) {
            return size;
        }
        q = static_cast<const char*>(hit) + 1;
        --n;
    }
    return (q - 1) - p;
}

} // namespace

std::size_t CountByteIn(const char* p, std::size_t n, char byte) {
    std::size_t count = 0;
    std::size_t i = 0;
#ifdef __SSE2__
    const __m128i needle = _mm_set1_epi8(byte);
    for (; i + 16 <= n; i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        // The mask has one bit per equal byte, so its set bits are the matches in these 16 bytes.
        count += __builtin_popcount(_mm_movemask_epi8(_mm_cmpeq_epi8(v, needle)));
    }
#endif
    // Takes what is left over, 5 bytes of 37, or the whole range without SSE2.
    for (; i < n; ++i) {
        count += p[i] == byte;
    }
    return count;
}

TGapBuffer::~TGapBuffer() {
    std::free(FData);
}

void TGapBuffer::Spans(std::size_t from, std::size_t to, std::string_view& first,
                       std::string_view& second) const {
    assert(from <= to && to <= Size());
    std::size_t gap = FGapEnd - FGapStart;
    // With the gap from 4 to 10, positions 2 to 7 give two bytes at offset 2 and three at offset
    // 10. A range behind the gap is shifted by the gap's length.
    if (to <= FGapStart) {
        first = std::string_view(FData + from, to - from);
        second = {};
    } else if (from >= FGapStart) {
        first = std::string_view(FData + from + gap, to - from);
        second = {};
    } else {
        first = std::string_view(FData + from, FGapStart - from);
        second = std::string_view(FData + FGapEnd, to - FGapStart);
    }
}

const char* TGapBuffer::Contiguous(std::size_t from, std::size_t to) {
    assert(from <= to && to <= Size());
    if (from < FGapStart && to > FGapStart) {
        // Moves the gap to the nearer end of the range, which copies fewer bytes.
        MoveGap(FGapStart - from < to - FGapStart ? from : to);
    }
    if (FData == nullptr) {
        return "";
    }
    return from < FGapStart || (from == FGapStart && to == from)
               ? FData + from
               : FData + from + (FGapEnd - FGapStart);
}

void TGapBuffer::Copy(std::size_t from, std::size_t count, char* out) const {
    std::string_view a, b;
    Spans(from, from + count, a, b);
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!a.empty()) {
        std::memcpy(out, a.data(), a.size());
    }
    if (!b.empty()) {
        std::memcpy(out + a.size(), b.data(), b.size());
    }
}

// Takes ownership of data, which must come from malloc, since it is later passed to free or
// realloc. The whole block becomes gap, so its bytes don't count as text yet.
void TGapBuffer::Adopt(char* data, std::size_t capacity) {
    assert(Size() == 0 && data != nullptr);
    std::free(FData);
    FData = data;
    FCapacity = capacity;
    FGapStart = 0;
    FGapEnd = capacity;
}

void TGapBuffer::Insert(std::size_t pos, const char* data, std::size_t count) {
    if (count == 0) {
        return;
    }
    // If data lies in the gap, the gap must already have room for count bytes, because Grow can
    // move the block away from under it.
    char* room = Reserve(pos, count);
    // The bytes may already lie in the gap, as an import from an adopted block does.
    std::memmove(room, data, count);
    Commit(count);
}

void TGapBuffer::Erase(std::size_t pos, std::size_t count) {
    assert(pos + count <= Size());
    // Bytes just before the gap join it where they are.
    if (pos + count == FGapStart) {
        FGapStart = pos;
        return;
    }
    MoveGap(pos);
    // The erased bytes now directly follow the gap, which swallows them without copying. The block
    // doesn't shrink.
    FGapEnd += count;
}

char* TGapBuffer::Reserve(std::size_t pos, std::size_t count) {
    assert(pos <= Size());
    MoveGap(pos);
    if (FGapEnd - FGapStart < count) {
        Grow(count);
    }
    // Worked out after Grow, which may have moved the block.
    return FData + FGapStart;
}

void TGapBuffer::MoveGap(std::size_t pos) {
    if (pos < FGapStart) {
        std::size_t n = FGapStart - pos;
        // Moves the text between pos and the gap to the gap's far end. It overlaps itself when
        // longer than the gap, hence memmove.
        std::memmove(FData + FGapEnd - n, FData + pos, n);
        FGapStart -= n;
        FGapEnd -= n;
    } else if (pos > FGapStart) {
        std::size_t n = pos - FGapStart;
        std::memmove(FData + FGapStart, FData + FGapEnd, n);
        FGapStart += n;
        FGapEnd += n;
    }
}

void TGapBuffer::Grow(std::size_t need) {
    std::size_t size = Size() + need;
    // Spare room is an eighth of the size but at least MinGap: a size of 1,000,000 gets 125,000,
    // one of 100,000 gets 65,536. Growing in proportion keeps repeated inserts from reallocating
    // each time.
    std::size_t extra = size / 8 > MinGap ? size / 8 : MinGap;
    std::size_t capacity = size + extra;
    std::size_t tail = FCapacity - FGapEnd;
    // realloc of a large block remaps its pages instead of copying them.
    char* data = static_cast<char*>(std::realloc(FData, capacity));
    if (data == nullptr) {
        // A failed realloc leaves the old block in place and no field has changed yet, so the text
        // survives.
        throw std::bad_alloc();
    }
    // The text behind the gap goes to the end of the larger block. It is still at the old FGapEnd,
    // so this must precede the update of that field.
    std::memmove(data + capacity - tail, data + FGapEnd, tail);
    FData = data;
    FGapEnd = capacity - tail;
    FCapacity = capacity;
}

std::size_t TGapBuffer::CountByte(std::size_t from, std::size_t to, char byte) const {
    std::string_view a, b;
    Spans(from, to, a, b);
    return CountByteIn(a.data(), a.size(), byte) + CountByteIn(b.data(), b.size(), byte);
}

std::size_t TGapBuffer::FindNth(std::size_t from, std::size_t to, char byte, std::size_t n) const {
    assert(n > 0);
    std::string_view a, b;
    Spans(from, to, a, b);
    std::size_t at = FindNthIn(a.data(), a.size(), byte, n);
    if (n == 0) {
        return from + at;
    }
    // n now holds what the first piece left over: looking for the third with one found there, this
    // searches for the second. With too few in both, the result is to.
    at = FindNthIn(b.data(), b.size(), byte, n);
    return n == 0 ? from + a.size() + at : to;
}

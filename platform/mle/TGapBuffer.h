// The edit engine's byte storage: one buffer with a movable gap at the last edit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// A gap buffer rather than a piece table: edits cluster at the cursor, so moving the gap
// costs the distance between edits only; a search or an export reads one or two plain
// spans; and the memory is the text plus a gap of at most an eighth of it, where a piece
// table would keep every imported chunk and every insertion apart.
class TGapBuffer {
public:
    TGapBuffer() = default;
    TGapBuffer(const TGapBuffer&) = delete;
    TGapBuffer& operator=(const TGapBuffer&) = delete;
    ~TGapBuffer();

    std::size_t Size() const { return FCapacity - (FGapEnd - FGapStart); }
    std::size_t Capacity() const { return FCapacity; }
    char At(std::size_t pos) const {
        return pos < FGapStart ? FData[pos] : FData[pos + (FGapEnd - FGapStart)];
    }

    // The bytes [from, to) as the part before the gap and the part after it.
    void Spans(std::size_t from, std::size_t to, std::string_view& first,
               std::string_view& second) const;
    // The bytes [from, to) as one span; moves the gap out of the range when needed.
    const char* Contiguous(std::size_t from, std::size_t to);
    void Copy(std::size_t from, std::size_t count, char* out) const;

    // Takes a block from std::malloc as the storage of an empty buffer: all of it is gap.
    void Adopt(char* data, std::size_t capacity);
    // Whether count bytes at p lie in the gap at or after the gap's start, where Reserve
    // at the gap's start writes without moving or growing anything.
    bool InGap(const char* p, std::size_t count) const {
        return FData != nullptr && p >= FData + FGapStart && count <= FGapEnd - FGapStart &&
               p - (FData + FGapStart) <= static_cast<std::ptrdiff_t>(FGapEnd - FGapStart - count);
    }
    bool Holds(const char* p) const {
        return FData != nullptr && p >= FData && p < FData + FCapacity;
    }
    std::size_t GapStart() const { return FGapStart; }

    void Insert(std::size_t pos, const char* data, std::size_t count);
    void Erase(std::size_t pos, std::size_t count);
    // Room for up to count bytes at pos, to be written and then taken with Commit.
    char* Reserve(std::size_t pos, std::size_t count);
    void Commit(std::size_t written) { FGapStart += written; }

    std::size_t CountByte(std::size_t from, std::size_t to, char byte) const;
    // Position of the n-th (from 1) byte in [from, to), or to when there are fewer.
    std::size_t FindNth(std::size_t from, std::size_t to, char byte, std::size_t n) const;

private:
    void MoveGap(std::size_t pos);
    void Grow(std::size_t need);

    char* FData = nullptr;
    std::size_t FCapacity = 0;
    std::size_t FGapStart = 0;
    std::size_t FGapEnd = 0;
};

// Number of bytes equal to byte in [p, p + n).
std::size_t CountByteIn(const char* p, std::size_t n, char byte);

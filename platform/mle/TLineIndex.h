// The edit engine's logical line index over the text's line feeds.
#pragma once

#include "platform/mle/TGapBuffer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// The text is cut into blocks of a few kilobytes; each block keeps its byte length and its
// line-feed count, and two Fenwick trees over the blocks give the prefix sums. A position
// or a line is found in O(log blocks) plus a scan of one block, an edit updates one block,
// and the index costs a few bytes per block instead of bytes per line.
class TLineIndex {
public:
    explicit TLineIndex(const TGapBuffer& text) : FText(text) { Clear(); }

    void Clear();
    // Call after count bytes were inserted at pos; returns the line feeds among them.
    std::size_t Inserted(std::size_t pos, std::size_t count);
    // Call before count bytes at pos are erased; returns the line feeds among them.
    std::size_t Erasing(std::size_t pos, std::size_t count);

    // Number of line feeds before pos: the logical line that pos lies on.
    std::size_t LineFromChar(std::size_t pos) const;
    // Position of the first byte of a logical line; past the last line, the last line's.
    std::size_t CharFromLine(std::size_t line) const;
    std::size_t LineBreaks() const { return FTotalBreaks; }
    std::size_t MemoryUsed() const;

private:
    struct TLocation {
        std::size_t Block;
        std::size_t Start;
    };
    TLocation Locate(std::size_t pos) const;
    std::size_t Resplit(std::size_t block, std::size_t start, std::size_t end);
    void Update(std::size_t block, std::int64_t deltaLength, std::int64_t deltaBreaks);
    void Invalidate(std::size_t block) { FDirtyFrom = std::min(FDirtyFrom, block); }
    void Rebuild() const;

    const TGapBuffer& FText;
    std::vector<std::uint32_t> FLength;
    std::vector<std::uint32_t> FBreaks;
    mutable std::vector<std::uint64_t> FTreeLength;
    mutable std::vector<std::uint64_t> FTreeBreaks;
    // The first block whose place or count the trees no longer hold (Clean: none). Only the
    // trees' entries from there on are rebuilt, so appending blocks costs only the new ones.
    mutable std::size_t FDirtyFrom = 0;
    std::size_t FTotalLength = 0;
    std::size_t FTotalBreaks = 0;
};

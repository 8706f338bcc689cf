// The blocked line index of the edit engine.
#include "platform/mle/TLineIndex.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <limits>

namespace {

// Resplit cuts pieces of 4096 bytes, while a block may grow to 8192, so a piece takes at least
// 4096 more inserted bytes before it is split again.
constexpr std::size_t TargetBlock = 4096;
constexpr std::size_t MaxBlock = 2 * TargetBlock;
constexpr std::size_t Clean = std::numeric_limits<std::size_t>::max();

// The lowest set bit of i, which is the number of blocks that the 1-based tree entry i sums:
// LowBit(12) is 4, so entry 12 covers blocks 8 to 11.
std::size_t LowBit(std::size_t i) {
    return i & (~i + 1);
}

} // namespace

void TLineIndex::Clear() {
    // One empty block always remains, because Locate reads FLength.back() without a check.
    FLength.assign(1, 0);
    FBreaks.assign(1, 0);
    FTotalLength = 0;
    FTotalBreaks = 0;
    FDirtyFrom = 0;
}

std::size_t TLineIndex::MemoryUsed() const {
    return (FLength.capacity() + FBreaks.capacity()) * sizeof(std::uint32_t) +
           (FTreeLength.capacity() + FTreeBreaks.capacity()) * sizeof(std::uint64_t);
}

// Runs lazily, from the lookups that read the trees. Dropping empty blocks renumbers those after
// them, so a block number must not be kept across a call.
void TLineIndex::Rebuild() const {
    if (FDirtyFrom == Clean) {
        return;
    }
    auto& self = const_cast<TLineIndex&>(*this);
    // Entry 0 of the trees is unused, so they cover one block fewer than they have entries;
    // nothing past that can count as unchanged.
    const std::size_t from =
        std::min({FDirtyFrom, FLength.size(), std::max<std::size_t>(FTreeLength.size(), 1) - 1});
    // Empty blocks from there on go; the searches step over those before it.
    std::size_t kept = from;
    for (std::size_t i = from; i < FLength.size(); ++i) {
        if (FLength[i] != 0) {
            self.FLength[kept] = FLength[i];
            self.FBreaks[kept] = FBreaks[i];
            ++kept;
        }
    }
    kept = std::max<std::size_t>(kept, 1);
    self.FLength.resize(kept);
    self.FBreaks.resize(kept);
    FTreeLength.resize(kept + 1);
    FTreeBreaks.resize(kept + 1);
    // The entries up to from cover unchanged blocks only; each later one is its block plus
    // the entries below it, which pass their sums up in order.
    for (std::size_t i = from + 1; i <= kept; ++i) {
        FTreeLength[i] = FLength[i - 1];
        FTreeBreaks[i] = FBreaks[i - 1];
    }
    auto addToParent = [&](std::size_t i) {
        const std::size_t parent = i + LowBit(i);
        if (parent <= kept) {
            FTreeLength[parent] += FTreeLength[i];
            FTreeBreaks[parent] += FTreeBreaks[i];
        }
    };
    // These are the unchanged entries whose parents lie past from and have just been reset, so
    // they must pass their sums up again. With from at 6, entries 6 and 4 both add to entry 8.
    for (std::size_t i = from; i > 0; i -= LowBit(i)) {
        addToParent(i);
    }
    for (std::size_t i = from + 1; i <= kept; ++i) {
        addToParent(i);
    }
    FDirtyFrom = Clean;
}

TLineIndex::TLocation TLineIndex::Locate(std::size_t pos) const {
    assert(pos <= FTotalLength);
    // The end of the text counts as part of the last block. This needs no trees, so a run of
    // appends never pays for a rebuild.
    if (pos == FTotalLength) {
        return {FLength.size() - 1, FTotalLength - FLength.back()};
    }
    Rebuild();
    std::size_t n = FLength.size();
    std::size_t idx = 0;
    std::size_t rest = pos;
    // Descends the tree, stepping over whole blocks while they fit into rest. As equality also
    // steps, a position on a border belongs to the later block, and empty blocks are passed: with
    // two blocks of 4096, position 4096 gives block 1 with start 4096.
    for (std::size_t step = std::bit_floor(n); step > 0; step >>= 1) {
        if (idx + step <= n && FTreeLength[idx + step] <= rest) {
            idx += step;
            rest -= FTreeLength[idx];
        }
    }
    return {idx, pos - rest};
}

void TLineIndex::Update(std::size_t block, std::int64_t deltaLength, std::int64_t deltaBreaks) {
    FLength[block] = static_cast<std::uint32_t>(FLength[block] + deltaLength);
    FBreaks[block] = static_cast<std::uint32_t>(FBreaks[block] + deltaBreaks);
    // Every tree entry that covers this block lies past FDirtyFrom and will be rebuilt from the
    // vectors anyway.
    if (FDirtyFrom <= block) {
        return;
    }
    for (std::size_t i = block + 1; i < FTreeLength.size(); i += LowBit(i)) {
        // A negative delta wraps in the unsigned sum and so subtracts correctly.
        FTreeLength[i] += deltaLength;
        FTreeBreaks[i] += deltaBreaks;
    }
}

std::size_t TLineIndex::Inserted(std::size_t pos, std::size_t count) {
    if (count == 0) {
        return 0;
    }
    // Must come before FTotalLength grows, since Locate works on the lengths from before the
    // insertion.
    TLocation at = Locate(pos);
    FTotalLength += count;
    std::size_t length = FLength[at.Block] + count;
    if (length > MaxBlock) {
        std::size_t old = FBreaks[at.Block];
        std::size_t now = Resplit(at.Block, at.Start, at.Start + length);
        FTotalBreaks += now - old;
        return now - old;
    }
    std::size_t breaks = FText.CountByte(pos, pos + count, '\n');
    FTotalBreaks += breaks;
    Update(at.Block, static_cast<std::int64_t>(count), static_cast<std::int64_t>(breaks));
    return breaks;
}

// Recounts [start, end) from the text, which must already hold the new bytes, and puts the pieces
// in place of the one block: 10000 bytes become 4096, 4096 and 1808.
std::size_t TLineIndex::Resplit(std::size_t block, std::size_t start, std::size_t end) {
    std::vector<std::uint32_t> lengths;
    std::vector<std::uint32_t> breaks;
    std::size_t total = 0;
    for (std::size_t p = start; p < end; p += TargetBlock) {
        std::size_t q = std::min(end, p + TargetBlock);
        std::size_t b = FText.CountByte(p, q, '\n');
        lengths.push_back(static_cast<std::uint32_t>(q - p));
        breaks.push_back(static_cast<std::uint32_t>(b));
        total += b;
    }
    FLength.erase(FLength.begin() + block);
    FBreaks.erase(FBreaks.begin() + block);
    FLength.insert(FLength.begin() + block, lengths.begin(), lengths.end());
    FBreaks.insert(FBreaks.begin() + block, breaks.begin(), breaks.end());
    Invalidate(block);
    return total;
}

std::size_t TLineIndex::Erasing(std::size_t pos, std::size_t count) {
    if (count == 0) {
        return 0;
    }
    assert(pos + count <= FTotalLength);
    TLocation at = Locate(pos);
    std::size_t total = 0;
    std::size_t block = at.Block;
    std::size_t offset = pos - at.Start;
    std::size_t rest = count;
    std::size_t p = pos;
    bool single = true;
    while (rest > 0) {
        assert(block < FLength.size());
        std::size_t part = std::min<std::size_t>(FLength[block] - offset, rest);
        std::size_t b = part == 0 ? 0 : FText.CountByte(p, p + part, '\n');
        // Only the first block is patched in the trees; later ones change in the vectors alone and
        // are marked dirty. Erasing 5000 bytes at 3000 from blocks of 4096, 4096 and 1808 takes
        // 1096 from the first and 3904 from the second.
        if (single) {
            Update(block, -static_cast<std::int64_t>(part), -static_cast<std::int64_t>(b));
        } else {
            FLength[block] -= static_cast<std::uint32_t>(part);
            FBreaks[block] -= static_cast<std::uint32_t>(b);
        }
        total += b;
        rest -= part;
        p += part;
        offset = 0;
        ++block;
        if (rest > 0 && single) {
            single = false;
            Invalidate(block);
        }
    }
    FTotalLength -= count;
    FTotalBreaks -= total;
    return total;
}

std::size_t TLineIndex::LineFromChar(std::size_t pos) const {
    pos = std::min(pos, FTotalLength);
    // Locate skips the rebuild at the end of the text, but the sum below reads the trees in that
    // case too.
    Rebuild();
    TLocation at = Locate(pos);
    std::size_t before = 0;
    for (std::size_t i = at.Block; i > 0; i -= LowBit(i)) {
        before += FTreeBreaks[i];
    }
    return before + FText.CountByte(at.Start, pos, '\n');
}

std::size_t TLineIndex::CharFromLine(std::size_t line) const {
    line = std::min(line, FTotalBreaks);
    if (line == 0) {
        return 0;
    }
    Rebuild();
    std::size_t n = FLength.size();
    std::size_t idx = 0;
    std::size_t rest = line;
    std::size_t start = 0;
    for (std::size_t step = std::bit_floor(n); step > 0; step >>= 1) {
        if (idx + step <= n && FTreeBreaks[idx + step] < rest) {
            idx += step;
            rest -= FTreeBreaks[idx];
            start += FTreeLength[idx];
        }
    }
    assert(idx < n);
    return FText.FindNth(start, start + FLength[idx], '\n', rest) + 1;
}

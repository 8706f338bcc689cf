// The undo history of the edit engine.
#include "platform/mle/TUndoStack.h"

#include <cassert>
#include <cstdint>

// Keeps three arrays that refer to each other by index: steps name their first record, and records
// point to their removed bytes in the pool. A step has to be open before Add, and entries are
// added and dropped at the end, which keeps the indexes valid.
void TUndoStack::Clear() {
    FSteps.clear();
    FRecords.clear();
    FPool.clear();
    FSteps.shrink_to_fit();
    FRecords.shrink_to_fit();
    FPool.shrink_to_fit();
}

void TUndoStack::OpenStep(std::int64_t anchor, std::int64_t cursor) {
    FSteps.push_back({FRecords.size(), anchor, cursor});
}

void TUndoStack::Add(std::uint64_t pos, std::string_view removed, std::size_t inserted,
                     std::string_view removedRest) {
    assert(!FSteps.empty());
    assert(removed.size() + removedRest.size() <= UINT32_MAX && inserted <= UINT32_MAX);
    FRecords.push_back({pos, FPool.size(),
                        static_cast<std::uint32_t>(removed.size() + removedRest.size()),
                        static_cast<std::uint32_t>(inserted)});
    FPool.append(removed);
    FPool.append(removedRest);
}

bool TUndoStack::Extend(std::uint64_t pos, std::string_view removed, std::size_t inserted) {
    if (FSteps.empty() || FRecords.size() == FSteps.back().FirstRecord) {
        return false;
    }
    TUndoRecord& last = FRecords.back();
    // The change must continue where the last insertion ended: after 2 bytes inserted at 5, only
    // position 7 joins. The record's removed bytes must also end the pool, so that the appended
    // ones stay contiguous with them.
    if (last.Pos + last.Inserted != pos || last.PoolOffset + last.Removed != FPool.size()) {
        return false;
    }
    last.Removed += static_cast<std::uint32_t>(removed.size());
    last.Inserted += static_cast<std::uint32_t>(inserted);
    FPool.append(removed);
    return true;
}

void TUndoStack::DropStep() {
    assert(!FSteps.empty());
    const TUndoStep& step = FSteps.back();
    if (step.FirstRecord < FRecords.size()) {
        // The pool is cut first, while the step's first record still exists to give the offset.
        FPool.resize(FRecords[step.FirstRecord].PoolOffset);
    }
    FRecords.resize(step.FirstRecord);
    FSteps.pop_back();
}

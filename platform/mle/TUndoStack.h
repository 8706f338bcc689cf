// The edit engine's undo history: steps of replacements, with the bytes they removed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One replacement: at Pos, Removed bytes (kept in the pool) gave way to Inserted bytes.
struct TUndoRecord {
    std::uint64_t Pos;
    std::uint64_t PoolOffset;
    std::uint32_t Removed;
    std::uint32_t Inserted;
};

// A step is what one Undo takes back: its records and the selection before it.
struct TUndoStep {
    std::size_t FirstRecord;
    std::int64_t Anchor;
    std::int64_t Cursor;
};

// Records are appended to the newest step; Undo pops a whole step.
class TUndoStack {
public:
    bool Empty() const { return FSteps.empty(); }
    void Clear();
    void OpenStep(std::int64_t anchor, std::int64_t cursor);
    // Removed text may come in two parts (before and after the text's gap).
    void Add(std::uint64_t pos, std::string_view removed, std::size_t inserted,
             std::string_view removedRest = {});
    // Extends the newest record when a typed byte run continues it directly.
    bool Extend(std::uint64_t pos, std::string_view removed, std::size_t inserted);

    const TUndoStep& LastStep() const { return FSteps.back(); }
    std::size_t RecordCount() const { return FRecords.size(); }
    const TUndoRecord& Record(std::size_t i) const { return FRecords[i]; }
    std::string_view Removed(const TUndoRecord& r) const {
        return std::string_view(FPool).substr(r.PoolOffset, r.Removed);
    }
    // Forgets the newest step once its records have been taken back.
    void DropStep();

private:
    std::vector<TUndoStep> FSteps;
    std::vector<TUndoRecord> FRecords;
    std::string FPool;
};

// The stored sections of header controls, resource "rnHeaders": a 32-bit count, then per
// section its text (a length byte and the characters) and a 22-byte block, little-endian.
#pragma once

#include "platform/gui/HeaderTypes.h"
#include "platform/gui/ResourceBytes.h"
#include "platform/gui/TAlignment.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class TBaseHeaderSection;
class TResourceStream;

extern const char* const ResHeaders;

// One section as stored, its numbers as they stand in the resource.
struct THeaderRecord {
    std::string Text;
    std::int32_t Style = 0;
    std::int32_t Width = 0;
    std::int32_t MinWidth = 0;
    std::int32_t MaxWidth = 0;
    bool AllowClick = false;
    bool AllowSize = false;
    std::int32_t Alignment = 0;
};

// Hands each whole record to Apply, in order. A resource that ends before the count it
// announces raises Exception once the whole records are applied; nothing past DataLen is read.
void ReadHeaderRecords(const std::uint8_t* Data, std::size_t DataLen,
                       const std::function<void(const THeaderRecord&)>& Apply);
// Enters "rnHeaders" with Count records, record I from RecordAt(I); the result of the entry.
bool WriteHeaderResource(TResourceStream& Stream, int Count,
                         const std::function<THeaderRecord(int)>& RecordAt);
// The exception of a resource that ends early: with no count, or before the Announced records
// (Found of them whole).
[[noreturn]] void RaiseDamagedResource(const std::string& ResName, std::int64_t Announced = -1,
                                       std::int64_t Found = 0);

// Gives a section the values of a record, in the stored order: text, style, alignment, width,
// then the bounds (so the stored bounds clamp the width), then the two flags.
void ApplyHeaderRecord(TBaseHeaderSection& Section, const THeaderRecord& R);
// The record of a section.
THeaderRecord HeaderRecordOf(const TBaseHeaderSection& Section);

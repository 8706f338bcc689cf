// Reading and writing the stored sections of header controls.
#include "platform/gui/HeaderRecords.h"

#include "platform/core/Exception.h"
#include "platform/core/TResourceStream.h"
#include "platform/gui/TBaseHeaderControl.h"

// Turns header sections into the bytes of one resource and back, with THeaderRecord as the step
// between. Reading hands over each record as soon as it is whole; writing fetches records by
// index. ReadRecord and WriteRecord both spell out the stored field order, so they have to change
// together.
const char* const ResHeaders = "rnHeaders";

namespace {

// The chain of reads stops at the first that fails, leaving R partly filled, so R counts only when
// the result is true. After the text come five 32-bit numbers and two flag bytes, 22 bytes in all.
bool ReadRecord(TResourceReader& Reader, THeaderRecord& R) {
    std::uint8_t AllowClick = 0;
    std::uint8_t AllowSize = 0;
    if (!Reader.ReadShortString(R.Text) || !Reader.ReadInt32(R.Style) ||
        !Reader.ReadInt32(R.Width) || !Reader.ReadInt32(R.MinWidth) ||
        !Reader.ReadInt32(R.MaxWidth) || !Reader.ReadByte(AllowClick) ||
        !Reader.ReadByte(AllowSize) || !Reader.ReadInt32(R.Alignment))
        return false;
    R.AllowClick = AllowClick != 0;
    R.AllowSize = AllowSize != 0;
    return true;
}

void WriteRecord(TResourceWriter& Writer, const THeaderRecord& R) {
    Writer.WriteShortString(R.Text);
    Writer.WriteInt32(R.Style);
    Writer.WriteInt32(R.Width);
    Writer.WriteInt32(R.MinWidth);
    Writer.WriteInt32(R.MaxWidth);
    Writer.WriteByte(R.AllowClick ? 1 : 0);
    Writer.WriteByte(R.AllowSize ? 1 : 0);
    Writer.WriteInt32(R.Alignment);
}

// A stored style or alignment; a number the enumeration lacks gives its first value.
THeaderSectionStyle StyleOfRecord(std::int32_t Value) {
    // Compared instead of cast, so an unknown number never becomes an enumeration value.
    return Value == hsOwnerDraw ? hsOwnerDraw : hsText;
}

TAlignment AlignmentOfRecord(std::int32_t Value) {
    return Value == taRightJustify || Value == taCenter ? TAlignment(Value) : taLeftJustify;
}

} // namespace

void RaiseDamagedResource(const std::string& ResName, std::int64_t Announced, std::int64_t Found) {
    const std::string Prefix = "The resource " + ResName + " is damaged: ";
    // The default of -1 stands for a count that could not be read.
    if (Announced < 0)
        throw Exception(Prefix + "it holds no count");
    throw Exception(Prefix + "it announces " + std::to_string(Announced) + " records but holds " +
                    std::to_string(Found));
}

void ReadHeaderRecords(const std::uint8_t* Data, std::size_t DataLen,
                       const std::function<void(const THeaderRecord&)>& Apply) {
    TResourceReader Reader(Data, DataLen);
    std::int32_t Count = 0;
    if (!Reader.ReadInt32(Count))
        RaiseDamagedResource(ResHeaders);
    // A count of zero or less applies nothing and raises nothing.
    for (std::int32_t I = 0; I < Count; ++I) {
        THeaderRecord R;
        if (!ReadRecord(Reader, R))
            RaiseDamagedResource(ResHeaders, Count, I);
        Apply(R);
    }
}

void ApplyHeaderRecord(TBaseHeaderSection& Section, const THeaderRecord& R) {
    Section.SetText(R.Text);
    Section.SetStyle(StyleOfRecord(R.Style));
    Section.SetAlignment(AlignmentOfRecord(R.Alignment));
    Section.SetWidth(R.Width);
    Section.SetMinWidth(R.MinWidth);
    Section.SetMaxWidth(R.MaxWidth);
    Section.SetAllowClick(R.AllowClick);
    Section.SetAllowSize(R.AllowSize);
}

THeaderRecord HeaderRecordOf(const TBaseHeaderSection& Section) {
    // Filled by position, so the order has to match the fields of THeaderRecord.
    return {Section.Text(),     Section.Style(),      Section.Width(),     Section.MinWidth(),
            Section.MaxWidth(), Section.AllowClick(), Section.AllowSize(), Section.Alignment()};
}

bool WriteHeaderResource(TResourceStream& Stream, int Count,
                         const std::function<THeaderRecord(int)>& RecordAt) {
    TResourceWriter Writer;
    // The count goes first, so RecordAt has to supply a record for every index below it.
    Writer.WriteInt32(Count);
    for (int I = 0; I < Count; ++I)
        WriteRecord(Writer, RecordAt(I));
    return Stream.NewResourceEntry(ResHeaders, Writer.Data().data(), Writer.Data().size());
}

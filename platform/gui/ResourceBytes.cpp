// Little-endian resource fields.
#include "platform/gui/ResourceBytes.h"

#include <algorithm>

bool TResourceReader::ReadInt32(std::int32_t& Value) {
    if (FLen - FPos < 4)
        return false;
    std::uint32_t V = 0;
    for (int I = 3; I >= 0; --I)
        V = (V << 8) | FData[FPos + static_cast<std::size_t>(I)];
    FPos += 4;
    Value = static_cast<std::int32_t>(V);
    return true;
}

bool TResourceReader::ReadByte(std::uint8_t& Value) {
    if (FPos >= FLen)
        return false;
    Value = FData[FPos++];
    return true;
}

bool TResourceReader::ReadShortString(std::string& Value) {
    std::uint8_t Len = 0;
    if (!ReadByte(Len) || FLen - FPos < Len)
        return false;
    Value.assign(reinterpret_cast<const char*>(FData + FPos), Len);
    FPos += Len;
    return true;
}

void TResourceWriter::WriteInt32(std::int32_t Value) {
    const auto V = static_cast<std::uint32_t>(Value);
    for (int I = 0; I < 4; ++I)
        FData.push_back(static_cast<std::uint8_t>(V >> (8 * I)));
}

void TResourceWriter::WriteByte(std::uint8_t Value) {
    FData.push_back(Value);
}

void TResourceWriter::WriteShortString(const std::string& Value) {
    const std::size_t Len = std::min<std::size_t>(Value.size(), 255);
    FData.push_back(static_cast<std::uint8_t>(Len));
    FData.insert(FData.end(), Value.begin(), Value.begin() + static_cast<std::ptrdiff_t>(Len));
}

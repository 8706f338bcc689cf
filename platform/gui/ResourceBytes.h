// Little-endian reading and writing of the binary resources in stored form data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads fields from a resource; every read past the end fails instead of reading on.
class TResourceReader {
public:
    TResourceReader(const std::uint8_t* Data, std::size_t DataLen) : FData(Data), FLen(DataLen) {}

    bool ReadInt32(std::int32_t& Value);
    bool ReadByte(std::uint8_t& Value);
    // A length byte and that many characters.
    bool ReadShortString(std::string& Value);

private:
    const std::uint8_t* FData;
    std::size_t FLen;
    std::size_t FPos = 0;
};

// Builds a resource field by field.
class TResourceWriter {
public:
    void WriteInt32(std::int32_t Value);
    void WriteByte(std::uint8_t Value);
    // At most 255 characters, after a length byte.
    void WriteShortString(const std::string& Value);

    const std::vector<std::uint8_t>& Data() const { return FData; }

private:
    std::vector<std::uint8_t> FData;
};

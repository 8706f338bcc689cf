// The named resources a component hands over when it is written to stored form data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One named block of bytes.
struct TResourceEntry {
    std::string Name;
    std::vector<std::uint8_t> Data;
};

// Collects the resources of one component in the order they are entered.
class TResourceStream {
public:
    // Adds a resource; false when the name is not an identifier or is already taken.
    bool NewResourceEntry(const std::string& Name, const void* Data, std::size_t DataLen);

    const std::vector<TResourceEntry>& Entries() const { return FEntries; }

private:
    std::vector<TResourceEntry> FEntries;
};

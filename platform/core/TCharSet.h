// The class library's set of characters.
#pragma once

#include <array>
#include <string_view>

// Membership of each of the 256 byte values; built from the characters it holds.
class TCharSet {
public:
    constexpr TCharSet() = default;
    constexpr explicit TCharSet(std::string_view chars) {
        for (char c : chars)
            Include(c);
    }

    constexpr void Include(char c) { FMembers[static_cast<unsigned char>(c)] = true; }
    constexpr bool Contains(char c) const { return FMembers[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> FMembers{};
};

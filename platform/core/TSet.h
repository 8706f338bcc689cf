// Pascal-style sets of a small enumeration: membership of up to 64 values.
#pragma once

#include <cassert>
#include <cstdint>
#include <initializer_list>

// A set of values of the enumeration E, whose values lie in 0 .. 63.
template <typename E> class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> values) {
        for (E value : values)
            FBits |= Bit(value);
    }

    static constexpr TSet FromBits(std::uint64_t bits) {
        TSet set;
        set.FBits = bits;
        return set;
    }
    constexpr std::uint64_t Bits() const { return FBits; }

    constexpr bool Contains(E value) const { return (FBits & Bit(value)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr void Include(E value) { FBits |= Bit(value); }
    constexpr void Exclude(E value) { FBits &= ~Bit(value); }

    constexpr TSet operator+(TSet other) const { return FromBits(FBits | other.FBits); }
    constexpr TSet operator-(TSet other) const { return FromBits(FBits & ~other.FBits); }
    constexpr TSet operator*(TSet other) const { return FromBits(FBits & other.FBits); }
    constexpr TSet operator+(E value) const { return FromBits(FBits | Bit(value)); }
    constexpr TSet operator-(E value) const { return FromBits(FBits & ~Bit(value)); }
    constexpr bool operator==(const TSet&) const = default;

private:
    static constexpr std::uint64_t Bit(E value) {
        const auto index = static_cast<std::int64_t>(value);
        assert(index >= 0 && index < 64);
        return std::uint64_t{1} << index;
    }

    std::uint64_t FBits = 0;
};

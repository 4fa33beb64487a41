#pragma once

#include <cstddef>
#include <string_view>

// Whether a computed checksum and the one the user expects are the same hexadecimal number
// written with the same digits, in either letter case. Only ASCII letters fold, so no other
// character can stand in for a digit; an empty computed checksum (no algorithm ran) matches
// nothing. The one rule, for texts of any code unit: bytes here, QString in checksumsmatch.h.
template <typename Unit>
bool hexTextsMatch(const Unit *computed, std::size_t computedSize, const Unit *expected,
                   std::size_t expectedSize)
{
    const auto fold = [](Unit c) { return c >= 'A' && c <= 'Z' ? Unit(c - 'A' + 'a') : c; };
    if (computedSize == 0 || computedSize != expectedSize)
        return false;
    for (std::size_t i = 0; i < computedSize; ++i) {
        if (fold(computed[i]) != fold(expected[i]))
            return false;
    }
    return true;
}

inline bool checksumsMatch(std::string_view computed, std::string_view expected)
{
    return hexTextsMatch(computed.data(), computed.size(), expected.data(), expected.size());
}

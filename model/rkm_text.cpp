// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/rkm_text.h"

#include <cstdint>
#include <utility>

namespace tavrel {

// Moves trailing zeros into the exponent, picks the largest prefix the value reaches and writes
// its letter in place of the decimal point; a negative value gives an empty text.
std::string rkmText(ExactOhms value)
{
    int64_t significand = value.significand;
    int64_t exponent = value.exponent;
    if (significand <= 0)
        return significand == 0 ? "0R" : "";
    while (significand % 10 == 0) {
        significand /= 10;
        ++exponent;
    }
    const std::string digits = std::to_string(significand);
    // Power of ten of the first digit: 4700 becomes 47 with exponent 2, so magnitude is 3, the
    // letter k, whole 1 and the text 4k7.
    const int64_t magnitude = exponent + int64_t(digits.size()) - 1;
    const auto [power, letter] = magnitude >= 12 ? std::pair(12, 'T')
        : magnitude >= 9                         ? std::pair(9, 'G')
        : magnitude >= 6                         ? std::pair(6, 'M')
        : magnitude >= 3                         ? std::pair(3, 'k')
                                                 : std::pair(0, 'R');
    // The digits before the letter.
    const int64_t whole = magnitude - power + 1;
    // At most three filler zeros are written on either side.
    if (whole < -3 || whole > int64_t(digits.size()) + 3)
        return {};
    if (whole <= 0)
        return letter + std::string(size_t(-whole), '0') + digits;
    if (size_t(whole) >= digits.size())
        return digits + std::string(size_t(whole) - digits.size(), '0') + letter;
    return digits.substr(0, size_t(whole)) + letter + digits.substr(size_t(whole));
}

} // namespace tavrel

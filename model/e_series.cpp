// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/e_series.h"

#include "model/decimal_text.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tavrel {
namespace {

// As published: mostly the geometric sequence 10^(i/n) rounded to two (E3-E24) or three digits,
// but E24 keeps the older 2.7, 3.0, 3.3, 3.6, 3.9, 4.3, 4.7 and 8.2, and E192 has 9.20 for 9.19.
constexpr std::array<uint16_t, 3> E3Values {
    100,
    220,
    470,
};
// Mantissas are held as three digits even where the series has two, 1.5 as 150, so one scale
// serves every series. Each list must stay ascending, because nearestBelow and nearestAbove search
// it by halves.
constexpr std::array<uint16_t, 6> E6Values {
    100, 150, 220, 330, 470, 680,
};
constexpr std::array<uint16_t, 12> E12Values {
    100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820,
};
constexpr std::array<uint16_t, 24> E24Values {
    100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
    330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910,
};
constexpr std::array<uint16_t, 48> E48Values {
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
    215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
    464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953,
};
constexpr std::array<uint16_t, 96> E96Values {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976,
};
constexpr std::array<uint16_t, 192> E192Values {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988,
};

// Indexed by ESeries, so the order here and in the names below must follow the enum.
constexpr std::array<std::span<const uint16_t>, ESeriesCount> Series {
    E3Values, E6Values, E12Values, E24Values, E48Values, E96Values, E192Values,
};

constexpr std::array<std::string_view, ESeriesCount> Names {
    "E3", "E6", "E12", "E24", "E48", "E96", "E192",
};

// A positive value as digits without trailing zeros, their count, and the power of ten.
struct Normal
{
    uint64_t digits;
    int length;
    int64_t exponent;
};

// The digits must not be zero, or the loop would never end; positive() sees to that. 4700 with
// exponent 0 becomes digits 47, length 2, exponent 2.
Normal normal(uint64_t digits, int64_t exponent)
{
    Normal n { digits, 0, exponent };
    while (n.digits % 10 == 0) {
        n.digits /= 10;
        ++n.exponent;
    }
    n.length = digitCount(n.digits);
    return n;
}

std::optional<Normal> positive(ExactOhms value)
{
    // Tested while still signed: after the cast a negative significand would look like a huge
    // positive one.
    if (value.significand <= 0)
        return std::nullopt;
    return normal(static_cast<uint64_t>(value.significand), value.exponent);
}

// Exponents are worked out in 64 bits, so a step to the next decade past the int32 range is
// noticed here instead of wrapping.
std::optional<ExactOhms> ohms(int64_t mantissa, int64_t exponent)
{
    if (exponent < INT32_MIN || exponent > INT32_MAX)
        return std::nullopt;
    return ExactOhms { static_cast<int32_t>(mantissa), static_cast<int32_t>(exponent) };
}

// The value's decade as mantissa scale: value = (whole + a fraction in [0, 1)) x 10^decade with
// 100 <= whole <= 999.
struct InDecade
{
    int64_t whole;
    bool fraction;
    int64_t decade;
};

// Up to three digits are padded: 47 becomes 470 x 10^-1. Longer values are cut: 4465 becomes 446
// and a fraction, x 10^1. The fraction is certain in that case, since normal() has removed
// trailing zeros and the last digit cut off is therefore not zero.
InDecade inDecade(Normal n)
{
    if (n.length <= 3)
        return { static_cast<int64_t>(n.digits * powerOfTen(3 - n.length)), false,
                 n.exponent + n.length - 3 };
    return { static_cast<int64_t>(n.digits / powerOfTen(n.length - 3)), true,
             n.exponent + n.length - 3 };
}

} // namespace

std::string_view seriesName(ESeries series)
{
    return Names[static_cast<size_t>(series)];
}

std::span<const uint16_t> seriesValues(ESeries series)
{
    return Series[static_cast<size_t>(series)];
}

bool holds(ESeries series, ExactOhms value)
{
    // Reading a colour reads this for every band and every look-alike: a lookup, not a search.
    static constexpr auto Members = [] {
        // Built at compile time, with one slot for each mantissa from 100 to 999; the slot number
        // is the mantissa less 100.
        std::array<std::array<bool, 900>, ESeriesCount> members {};
        for (size_t s = 0; s < ESeriesCount; ++s) {
            for (const uint16_t v : Series[s])
                members[s][v - 100] = true;
        }
        return members;
    }();
    // Besides ruling out values that no series has, this keeps zero from the loop below, which
    // would not end on it.
    if (value.significand <= 0)
        return false;
    auto digits = static_cast<uint32_t>(value.significand);
    // The exponent plays no part, as a series repeats in every decade. Both 47 and 4700 reduce to
    // 47, grow back to 470 and look up slot 370.
    while (digits % 10 == 0)
        digits /= 10;
    // More than three significant digits, as in 4465, cannot match a three-digit mantissa.
    if (digits > 999)
        return false;
    while (digits < 100)
        digits *= 10;
    return Members[static_cast<size_t>(series)][digits - 100];
}

// Works on the number and not the spelling, so "5.0" finds the same series as "5". The five larger
// tolerances must match exactly: "3" gets no series.
std::optional<ESeries> seriesForTolerance(std::string_view toleranceText)
{
    const std::optional<Decimal> t = parseDecimal(toleranceText);
    if (!t || t->digits == 0)
        return std::nullopt;
    // Compare t against whole per cents and against 0.5 without leaving the integers.
    const uint64_t scale = powerOfTen(-t->exponent);
    const auto is = [&](uint64_t percent) { return t->digits == percent * scale; };
    if (is(20))
        return ESeries::E6;
    if (is(10))
        return ESeries::E12;
    if (is(5))
        return ESeries::E24;
    if (is(2))
        return ESeries::E48;
    if (is(1))
        return ESeries::E96;
    // Doubling the digits tests for at most one half without a division: for "0.25", 50 <= 100
    // holds.
    if (2 * t->digits <= scale)
        return ESeries::E192;
    return std::nullopt;
}

// For 4465 in E24, whole is 446 with a fraction; the first value above it is 470, the one before
// that 430, and the result is 4300.
std::optional<ExactOhms> nearestBelow(ESeries series, ExactOhms value)
{
    const std::optional<Normal> n = positive(value);
    if (!n)
        return std::nullopt;
    const InDecade d = inDecade(*n);
    const std::span<const uint16_t> values = seriesValues(series);
    // With a fraction, whole itself is below the value; without, it is not.
    const auto it = d.fraction ? std::upper_bound(values.begin(), values.end(), d.whole)
                               : std::lower_bound(values.begin(), values.end(), d.whole);
    // Nothing in this decade is lower, so the answer is the last value of the decade beneath:
    // below 100 in E24 comes 910 x 10^-1, which is 91.
    if (it == values.begin())
        return ohms(values.back(), d.decade - 1);
    return ohms(*(it - 1), d.decade);
}

// The fraction needs no separate case here, unlike in nearestBelow. A value that is itself in the
// series is passed over, because upper_bound looks for a strictly greater one.
std::optional<ExactOhms> nearestAbove(ESeries series, ExactOhms value)
{
    const std::optional<Normal> n = positive(value);
    if (!n)
        return std::nullopt;
    const InDecade d = inDecade(*n);
    const std::span<const uint16_t> values = seriesValues(series);
    // Above whole + fraction means at least whole + 1, as series values are whole.
    const auto it = std::upper_bound(values.begin(), values.end(), d.whole);
    // Past the last value the series starts again one decade up: above 910 in E24 comes 100 x
    // 10^1.
    if (it == values.end())
        return ohms(values.front(), d.decade + 1);
    return ohms(*it, d.decade);
}

std::optional<ExactOhms> exactResistance(const BandState &state, BandCountMode mode)
{
    const auto isDigit = [](int32_t d) { return d >= 0 && d <= 9; };
    // The third digit is checked only in modes that use it, so whatever a two-digit mode leaves
    // there does not spoil the reading.
    if (!isDigit(state.Digit1) || !isDigit(state.Digit2) ||
        (info(mode).significantDigits > 2 && !isDigit(state.Digit3)))
        return std::nullopt;
    const auto n = static_cast<int32_t>(significantNumber(state, mode));
    // Zero is not among the exact multipliers, so it has to be answered before the lookup, which
    // would return nothing.
    if (state.Multiplier == 0)
        return ExactOhms {};
    const std::optional<int> exponent = exactMultiplierExponent(state.Multiplier);
    if (!exponent)
        return std::nullopt;
    return ExactOhms { n, *exponent };
}

// Zero ohms and an impossible state look the same in this result; a caller that must tell them
// apart needs exactResistance.
ExactOhms resistanceOf(const BandState &state, BandCountMode mode)
{
    return exactResistance(state, mode).value_or(ExactOhms {});
}

} // namespace tavrel

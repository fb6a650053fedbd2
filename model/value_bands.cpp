// SPDX-License-Identifier: GPL-3.0-or-later
// The bands that show a value: its digits and multiplier in a band count.
#include "model/decimal_text.h"
#include "model/value_entry.h"
#include "model/value_text.h"

#include <algorithm>

namespace tavrel {

namespace {

Colour multiplierColour(int exponent)
{
    if (exponent == -1)
        return Colour::Gold;
    if (exponent == -2)
        return Colour::Silver;
    return Colour(exponent);
}

// The fewest bands that read a value of this many significant digits.
BandCountMode bandsReading(int digits)
{
    const auto *fewest =
        std::find_if(BandCounts.begin(), BandCounts.end(),
                     [digits](const auto &b) { return b.significantDigits >= digits; });
    return fewest != BandCounts.end() ? fewest->mode : BandCounts.back().mode;
}

} // namespace

EntryResult bandsFor(ExactOhms value, BandCountMode mode)
{
    EntryResult result;
    BandSetting &s = result.setting;
    s.bandCountMode = info(mode).mode;
    s.digits = { Colour::Black, Colour::Black, Colour::Black };
    if (value.significand == 0) {
        // Three bands imply 20 %, a tolerance the link does not have.
        if (s.bandCountMode == ThreeBands)
            s.bandCountMode = FourBands;
        s.zeroOhmLink = true;
        return result;
    }
    if (value.significand < 0) {
        result.error = EntryError::NotAValue;
        return result;
    }

    int64_t significand = value.significand;
    int64_t exponent = value.exponent;
    while (significand % 10 == 0) {
        significand /= 10;
        ++exponent;
    }
    const int count = digitCount(static_cast<uint64_t>(significand));
    const int64_t magnitude = exponent + count - 1;
    if (count > 3)
        result.error = EntryError::TooManyDigits;
    else if (magnitude < MinExponent)
        result.error = EntryError::BelowMinimum;
    else if (exponent < MinExponent)
        result.error = EntryError::TooFine;
    if (result.error)
        return result;

    // Two digits above 99 G would need a multiplier beyond white: three are needed there.
    const int needed = std::max<int>(count, int(magnitude) - MaxExponent + 1);
    if (needed > info(s.bandCountMode).significantDigits)
        s.bandCountMode = bandsReading(needed);
    const int width = info(s.bandCountMode).significantDigits;
    // The lowest multiplier that keeps the digits within the bands fills the first band.
    const int64_t multiplier = std::max<int64_t>(magnitude - width + 1, MinExponent);
    if (multiplier > MaxExponent) {
        result.error = EntryError::AboveMaximum;
        return result;
    }
    for (int64_t i = multiplier; i < exponent; ++i)
        significand *= 10;
    for (int i = width - 1; i >= 0; --i) {
        s.digits[size_t(i)] = Colour(significand % 10);
        significand /= 10;
    }
    s.multiplier = multiplierColour(int(multiplier));
    return result;
}

bool markable(ExactOhms value)
{
    // Five bands hold three digits, the most any band count marks.
    return !bandsFor(value, FiveBands).error;
}

} // namespace tavrel

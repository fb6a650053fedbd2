// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How many bands the resistor has, and everything that follows from it: how many digits the
// value reads, whether the tolerance comes from a band, which rows are shown. The model, the
// window and the tests all read this one table.

#include "model/band_state.h"
#include "model/colour_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tavrel {

/** Number of bands being decoded: 0 to 3 for 3 to 6 bands; the band-count selector's index. */
enum BandCountMode : int {
    ThreeBands = 0,
    FourBands = 1,
    FiveBands = 2,
    SixBands = 3,
};

/** What a band count means. */
struct BandCountInfo
{
    BandCountMode mode;
    int bands;
    int significantDigits;
    /** "20" for 3 bands; empty: read from the tolerance band. */
    std::string_view impliedTolerance;
    /** The rows shown, top band first; the k-th takes the k-th place of the drawing. */
    std::span<const Row> rows;
    bool hasTempCo;
    /** The tolerance (per cent) and coefficient (ppm/K) most parts of the count have. */
    std::string_view usualTolerance;
    std::string_view usualTempCo;
};

inline constexpr std::array<Row, 3> ThreeBandRows { Row::Digit1, Row::Digit2, Row::Multiplier };
inline constexpr std::array<Row, 4> FourBandRows { Row::Digit1, Row::Digit2, Row::Multiplier,
                                                   Row::Tolerance };
inline constexpr std::array<Row, 5> FiveBandRows { Row::Digit1, Row::Digit2, Row::Digit3,
                                                   Row::Multiplier, Row::Tolerance };
inline constexpr std::array<Row, 6> SixBandRows { Row::Digit1,     Row::Digit2,    Row::Digit3,
                                                  Row::Multiplier, Row::Tolerance, Row::TempCo };

/** Every band count, indexed by BandCountMode. */
inline constexpr std::array<BandCountInfo, 4> BandCounts { {
    { ThreeBands, 3, 2, "20", ThreeBandRows, false, {}, {} },
    { FourBands, 4, 2, {}, FourBandRows, false, "5", {} },
    { FiveBands, 5, 3, {}, FiveBandRows, false, "1", {} },
    { SixBands, 6, 3, {}, SixBandRows, true, "1", "100" },
} };

/** Whether a band-count selector index names a band count. */
constexpr bool isBandCountIndex(int index)
{
    return index >= 0 && static_cast<size_t>(index) < BandCounts.size();
}

/** The band count of a selector index; an index the selector cannot have reads as 4 bands. */
constexpr BandCountMode bandCountFromIndex(int index)
{
    return isBandCountIndex(index) ? static_cast<BandCountMode>(index) : FourBands;
}

/** What a band count means; a value outside the modes reads as 4 bands. */
constexpr const BandCountInfo &info(BandCountMode mode)
{
    return BandCounts[static_cast<size_t>(bandCountFromIndex(mode))];
}

/** The tolerance a band count reads, per cent: the implied one, else the tolerance band's text. */
inline std::string_view toleranceOf(const BandState &state, BandCountMode mode)
{
    const std::string_view implied = info(mode).impliedTolerance;
    return implied.empty() ? std::string_view(state.ToleranceText) : implied;
}

/**
 * The digits a band count reads as one number: 10 x Digit1 + Digit2 with two, and
 * 100 x Digit1 + 10 x Digit2 + Digit3 with three. 64 bits hold it for any digits.
 */
constexpr int64_t significantNumber(const BandState &state, BandCountMode mode)
{
    const std::array<int64_t, 3> digits { state.Digit1, state.Digit2, state.Digit3 };
    int64_t n = 0;
    for (int i = 0; i < info(mode).significantDigits; ++i)
        n = 10 * n + digits[static_cast<size_t>(i)];
    return n;
}

} // namespace tavrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The band-count table as designed, written out by hand: where each row's band (in the
// resistor body) and its annotation and selection row (in the window) sit in 3, 4, 5 and
// 6 bands. The multiplier follows the last digit and the tolerance the multiplier, so the
// drawing has no gaps.

#include "model/colour_table.h"

#include <array>

namespace tavrel::test {

/** In a table of tops: the control is hidden in that mode, wherever it sits. */
inline constexpr int Hidden = -1;

struct BandCountRow
{
    Row row;
    std::array<int, 4> bandTop; // by mode: 0-3 for 3-6 bands
    std::array<int, 4> rowTop; // annotation and selection row alike
};

inline constexpr std::array<BandCountRow, RowCount> BandCountTable { {
    { Row::Digit1, { 15, 15, 15, 15 }, { 60, 60, 60, 60 } },
    { Row::Digit2, { 35, 35, 35, 35 }, { 80, 80, 80, 80 } },
    { Row::Digit3, { Hidden, Hidden, 55, 55 }, { Hidden, Hidden, 100, 100 } },
    { Row::Multiplier, { 55, 55, 75, 75 }, { 100, 100, 120, 120 } },
    { Row::Tolerance, { Hidden, 75, 95, 95 }, { Hidden, 120, 140, 140 } },
    { Row::TempCo, { Hidden, Hidden, Hidden, 115 }, { Hidden, Hidden, Hidden, 160 } },
} };

/** The tops as built, before the start-up switch to 4 bands moves anything. */
inline constexpr std::array<int, RowCount> DesignBandTops { 15, 35, 55, 75, 95, 115 };
inline constexpr std::array<int, RowCount> DesignRowTops { 60, 80, 100, 120, 140, 160 };

} // namespace tavrel::test

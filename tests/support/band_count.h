// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where each row's band (in the resistor body) and its annotation and selection row (in the
// window) sit in 3, 4, 5 and 6 bands. The design's tops are written out by hand; which rows a
// band count shows is the model's band-count table (checked against the design in
// tests/model/band_count_test.cpp). The bands shown take the design's places from the top
// down, so the drawing has no gaps.

#include "model/band_count.h"

#include <array>

namespace tavrel::test {

/** In a table of tops: the control is hidden in that mode, wherever it sits. */
inline constexpr int Hidden = -1;

/** The tops as built, before the start-up switch to 4 bands moves anything. */
inline constexpr std::array<int, RowCount> DesignBandTops { 15, 35, 55, 75, 95, 115 };
inline constexpr std::array<int, RowCount> DesignRowTops { 60, 80, 100, 120, 140, 160 };

struct BandCountRow
{
    Row row;
    std::array<int, BandCounts.size()> bandTop; // by mode
    std::array<int, BandCounts.size()> rowTop; // annotation and selection row alike
};

/** The design top of the place a band count gives a row, or Hidden. */
constexpr int topIn(const BandCountInfo &bands, Row row, const std::array<int, RowCount> &tops)
{
    for (size_t place = 0; place < bands.rows.size(); ++place) {
        if (bands.rows[place] == row)
            return tops[place];
    }
    return Hidden;
}

inline constexpr std::array<BandCountRow, RowCount> BandCountTable = [] {
    std::array<BandCountRow, RowCount> table {};
    for (size_t r = 0; r < RowCount; ++r) {
        const Row row = Row(r + 1);
        table[r].row = row;
        for (const BandCountInfo &bands : BandCounts) {
            table[r].bandTop[size_t(bands.mode)] = topIn(bands, row, DesignBandTops);
            table[r].rowTop[size_t(bands.mode)] = topIn(bands, row, DesignRowTops);
        }
    }
    return table;
}();

} // namespace tavrel::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/band_count.h"

namespace tavrel {
namespace {

// The colour code's order: the digits, the multiplier right below them, the tolerance below
// that unless implied, the coefficient last.
constexpr bool rowsFollowTheCode(const BandCountInfo &b)
{
    std::array<Row, RowCount> expected {};
    size_t n = 0;
    for (int d = 0; d < b.significantDigits; ++d)
        expected[n++] = static_cast<Row>(static_cast<int>(Row::Digit1) + d);
    expected[n++] = Row::Multiplier;
    if (b.impliedTolerance.empty())
        expected[n++] = Row::Tolerance;
    if (b.hasTempCo)
        expected[n++] = Row::TempCo;
    if (b.rows.size() != n || b.bands != static_cast<int>(n))
        return false;
    for (size_t i = 0; i < n; ++i) {
        if (b.rows[i] != expected[i])
            return false;
    }
    return true;
}

constexpr bool tableIsConsistent()
{
    for (size_t i = 0; i < BandCounts.size(); ++i) {
        const BandCountInfo &b = BandCounts[i];
        if (static_cast<size_t>(b.mode) != i || b.significantDigits < 1 ||
            b.significantDigits > 3 || !rowsFollowTheCode(b))
            return false;
    }
    return isBandCountIndex(FourBands);
}

static_assert(tableIsConsistent(), "a band count contradicts its rows or its place in the table");

} // namespace
} // namespace tavrel

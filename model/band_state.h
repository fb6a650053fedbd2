// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace tavrel {

/**
 * A choice of bands: what the swatches store for each row. The window keeps the user's
 * current choice, changed only through its swatch handlers (a click, a typed value and a step
 * all press swatches); the model builds others, such as the reading from the other end.
 *
 * Multiplier starts at 1, the x1 of the black multiplier band drawn at start, so
 * the window never shows a resistance that contradicts the drawing.
 */
struct BandState
{
    int32_t Digit1 = 0;
    int32_t Digit2 = 0;
    int32_t Digit3 = 0;
    long double Multiplier = 1.0L;
    std::string ToleranceText;
    std::string TempCoText;

    friend bool operator==(const BandState &, const BandState &) = default;
};

} // namespace tavrel

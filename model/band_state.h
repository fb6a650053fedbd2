// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace tavrel {

/**
 * The user's current choice of bands: one instance for the life of the window,
 * written only by the swatch handlers.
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
};

/** Number of bands being decoded: 0 to 3 for 3 to 6 bands; the band-count selector's index. */
enum BandCountMode : int {
    ThreeBands = 0,
    FourBands = 1,
    FiveBands = 2,
    SixBands = 3,
};

} // namespace tavrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Bands to set, colour by colour: what a typed value, a step, a measured part or a reading of
// the other end asks the window (or the terminal) to show.

#include "model/band_count.h"
#include "model/colour_table.h"

#include <array>
#include <optional>

namespace tavrel {

/** Bands to set: the digits and multiplier that show a value; tolerance and coefficient if given.
 */
struct BandSetting
{
    std::array<Colour, 3> digits {}; // the third counts in 5 and 6 bands only
    Colour multiplier = Colour::Black;
    BandCountMode bandCountMode = FourBands;
    std::optional<Colour> tolerance; // left as it is when empty
    std::optional<Colour> tempCo; // left as it is when empty
    // A zero-ohm link has neither: those left from the part before are cleared, not kept.
    bool zeroOhmLink = false;

    friend bool operator==(const BandSetting &, const BandSetting &) = default;
};

} // namespace tavrel

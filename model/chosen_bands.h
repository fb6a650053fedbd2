// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The reading the window shows, as one value: every row's colour and the band count. A click,
// a key, a typed value, a marking, a part picked from a measurement, the band-count selector
// and a step each make the next value from the last; BandState, the bands shown and all that
// is said about them derive from it. The terminal builds its readings the same way.

#include "model/band_count.h"
#include "model/band_setting.h"
#include "model/band_state.h"
#include "model/bands.h"
#include "model/colour_table.h"

#include <array>
#include <optional>

namespace tavrel {

struct ChosenBands
{
    BandCountMode mode = FourBands;
    /**
     * Each row's colour, by row: a row the count hides keeps its colour for when it shows
     * again. At start the black that digits and multiplier are drawn in; tolerance and
     * coefficient have none.
     */
    std::array<std::optional<Colour>, RowCount> colours { Colour::Black, Colour::Black,
                                                          Colour::Black, Colour::Black };
    /** Whether a band was chosen: the black bands drawn at start are no choice. */
    bool chosen = false;

    std::optional<Colour> colour(Row row) const { return colours[size_t(row) - 1]; }

    /** A swatch picked: its row shows the colour. A colour the row does not offer changes nothing.
     */
    ChosenBands withSwatch(Row row, Colour colour) const;
    /** Another band count; every row keeps its colour. */
    ChosenBands withCount(BandCountMode count) const;
    /**
     * A setting in one step: its band count and the rows that count shows; an empty tolerance
     * or coefficient keeps the band's colour, but for a zero-ohm link, which has none.
     */
    ChosenBands withSetting(const BandSetting &setting) const;

    /** What the swatches of these colours store, hidden rows included. */
    BandState state() const;
    /** The bands of the count shown, top band first. */
    Bands bands() const;

    friend bool operator==(const ChosenBands &, const ChosenBands &) = default;
};

} // namespace tavrel

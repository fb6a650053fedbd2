// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A part's colours band by band, top band first, each in the role its place has in the band
// count: the one view of a part that reading, misreading, measuring and the terminal share,
// and the one place where a part is read from its other end.

#include "model/band_count.h"
#include "model/band_setting.h"
#include "model/band_state.h"
#include "model/colour_table.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>

namespace tavrel {

/** The colours of the bands of a band count, top band first; a band not chosen yet has none. */
struct Bands
{
    BandCountMode mode = FourBands;
    /** The k-th band's colour, in the role of rows()[k]; none past count(). */
    std::array<std::optional<Colour>, RowCount> colours {};

    /** The role of each band, top band first. */
    std::span<const Row> rows() const { return info(mode).rows; }
    size_t count() const { return rows().size(); }
    /** Whether every band has a colour. */
    bool complete() const;

    friend bool operator==(const Bands &, const Bands &) = default;
};

/**
 * The colour a band shows in its row: the digit's colour, the multiplier's colour, the colour
 * of the tolerance or coefficient text. Nothing for a tolerance or coefficient not chosen yet
 * (and for values no colour gives).
 */
std::optional<Colour> bandColour(const BandState &state, Row row);

/** The bands of a band count as the state shows them. */
Bands bandsOf(const BandState &state, BandCountMode mode);

/** The bands a setting sets; a tolerance or coefficient it leaves as it is has none. */
Bands bandsOf(const BandSetting &setting);

/** The state the bands store, as pressing their swatches would; bands without colour store none. */
BandState stateOf(const Bands &bands);

/**
 * The state the bands of a setting store, as pressing their swatches would: the rows of its
 * band count, a tolerance or coefficient only where the setting gives one. The rest keeps the
 * start values.
 */
BandState stateOf(const BandSetting &setting);

/** The setting of complete bands (a band without colour sets black). */
BandSetting settingOf(const Bands &bands);

/** The bands read from the other end: each colour in the role of the band now in its place. */
struct Reversal
{
    /** The reversed bands, when every colour fits its new role. */
    std::optional<Bands> bands;
    /** Otherwise the first band that does not fit: its new role ... */
    Row role = Row::Digit1;
    /** ... and its colour, or nothing when that band is not chosen yet ... */
    std::optional<Colour> colour;
    /** ... in which case the role it has when read as entered. */
    Row chosenRole = Row::Digit1;
};

/** The bands read from the other end. */
Reversal reversed(const Bands &bands);

} // namespace tavrel

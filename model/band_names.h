// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a swatch or a band says to someone who cannot tell its colour: the colour's
// name and its meaning in its row, written as the annotation beside the band would
// write it ("violet: 7", "gold: x 0.10", "red: 2 %", "orange: 15 ppm/K"). These are
// the tooltips and accessible names of the window; the window shows none of them.

#include "model/colour_table.h"
#include "model/texts.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

/** A colour's name: "violet", "grey" in English; "violett", "grau" in German (UTF-8). */
std::string_view colourName(Colour colour, Language language);

/** The IEC 60757 code of a colour: "BK" for black to "SR" for silver and "GD" for gold. */
std::string_view iecCode(Colour colour);

/** What a band says before the user has chosen its colour: "not chosen", "nicht gewählt". */
std::string_view notChosenText(Language language);

/**
 * "<colour>: <meaning>" for a colour in a row, the meaning written exactly as that
 * row's annotation writes it (without its padding blanks), with the given separators.
 * A colour the row does not offer has no meaning there and gives just its name.
 */
std::string swatchDescription(Row row, Colour colour, Language language,
                              std::string_view decimalSeparator,
                              std::string_view thousandsSeparator);

/**
 * The description of a band: as the swatch of its colour describes it, or notChosenText while
 * it has none the row offers (the olive start fill).
 */
std::string bandDescription(Row row, std::optional<Colour> colour, Language language,
                            std::string_view decimalSeparator, std::string_view thousandsSeparator);

} // namespace tavrel

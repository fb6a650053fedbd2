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

/** The palette colour with exactly this RGB value, if any. */
std::optional<Colour> colourOf(Rgb rgb);

/**
 * The description of a band filled with rgb: as its swatch describes it, or
 * notChosenText while the band still shows a fill no swatch has (the olive start fill).
 */
std::string bandDescription(Row row, Rgb fill, Language language, std::string_view decimalSeparator,
                            std::string_view thousandsSeparator);

} // namespace tavrel

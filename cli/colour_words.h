// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colours as a terminal user types them: the names the details write, in English and German,
// and the letter codes of IEC 60757.

#include "model/colour_table.h"

#include <optional>
#include <string_view>

namespace tavrel::cli {

/**
 * The colour a word names: "violet", "violett", "VT", in any case ("Grün", "GRÜN" and "grün"
 * alike), the German names without umlauts ("gruen", "weiss"), and the common spellings
 * "gray" and "purple". Nothing for any other word.
 */
std::optional<Colour> colourFromWord(std::string_view word);

/** The IEC 60757 code of a colour: "BK" for black to "SR" for silver and "GD" for gold. */
std::string_view iecCode(Colour colour);

} // namespace tavrel::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colours as a terminal user types them: the names the details write, in English and German,
// and the letter codes of IEC 60757.

#include "model/band_names.h" // iecCode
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

} // namespace tavrel::cli

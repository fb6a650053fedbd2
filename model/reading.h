// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a reading means beyond its value: the range its tolerance allows, the standard series
// that hold it, and what the same part reads from its other end. The window shows none of it;
// these lines are the result panel's tooltip, accessible description and clipboard text.

#include "model/band_count.h"
#include "model/band_names.h"
#include "model/bands.h"
#include "model/colour_table.h"
#include "model/decimal_text.h"
#include "model/e_series.h"
#include "model/tolerance_range.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

struct ResultTexts;

/**
 * The result in one line, "4.7 kΩ ±5 %, 50 ppm/K", from the result texts of a state; the
 * tolerance with the user's decimal separator.
 */
std::string valueLine(const ResultTexts &r, std::string_view decimalSeparator);

/** "4.465 kΩ … 4.935 kΩ" for what the bands show; nothing when there is no range. */
std::optional<std::string> toleranceRangeText(const BandState &state, BandCountMode mode,
                                              std::string_view decimalSeparator);

/** The bands read from the other end, and the state they give when every colour fits its role. */
struct OtherEnd : Reversal
{
    std::optional<BandState> state;
};

/** The reading from the other end, for the bands of the mode. */
OtherEnd readFromOtherEnd(const BandState &state, BandCountMode mode);

/**
 * Why a band cannot take a role, as the details say it: "yellow cannot be a tolerance"
 * ("Gelb kann keine Toleranz sein"); for a band not chosen yet, "the tolerance band is not
 * chosen yet", naming it by chosenRole, the role it has as entered.
 */
std::string misfitText(Row role, std::optional<Colour> colour, Row chosenRole, Language language);

/**
 * The lines that explain a reading (colours; value and tolerance; range; series; other end),
 * UTF-8, in the language given.
 */
std::vector<std::string> readingLines(const BandState &state, BandCountMode mode, Language language,
                                      std::string_view decimalSeparator,
                                      std::string_view thousandsSeparator);

} // namespace tavrel

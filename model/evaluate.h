// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/band_count.h"
#include "model/band_state.h"

#include <string>
#include <string_view>

namespace tavrel {

/** Everything the window shows as a result of one selection. */
struct ResultTexts
{
    std::string Annotation1; // Digit1 in decimal
    std::string Annotation2; // Digit2 in decimal
    std::string Annotation3; // Digit3 in decimal, in every mode
    std::string Annotation4; // " x " + multiplier + " "
    std::string Annotation5; // " " + shown tolerance + " % "
    std::string Annotation6; // " " + coefficient + " ppm/K ", in every mode
    std::string ValueText; // the resistance scaled to its prefix
    std::string PrefixText; // "T", "G", "M", "k" or empty
    std::string ToleranceShown;
    std::string TempCoShown; // the coefficient in 6-band mode, else empty
    bool PrefixShown = false;
};

/**
 * Turns a selection into display texts. Pure: the same inputs give the same texts,
 * whatever the process's C locale. bandCountMode is the selector's index, read by
 * bandCountFromIndex (outside 0-3: 4 bands). The separators are UTF-8 strings and come
 * through whole; the thousands separator may be empty.
 */
ResultTexts EvaluateResult(const BandState &state, int bandCountMode,
                           std::string_view decimalSeparator, std::string_view thousandsSeparator);

} // namespace tavrel

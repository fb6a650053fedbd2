// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The values a tolerance allows a resistance, exactly.

#include "model/decimal_text.h"
#include "model/exact_ohms.h"

#include <optional>
#include <string_view>

namespace tavrel {

/** The lowest and highest value a tolerance allows, R x (1 - t) and R x (1 + t), exactly. */
struct ToleranceRange
{
    Decimal low;
    Decimal high;
};

/**
 * The range of a resistance under a tolerance text (per cent). Nothing for R <= 0, for no
 * tolerance, and for a text that is no plain decimal of at most 100.
 */
std::optional<ToleranceRange> toleranceRange(ExactOhms resistance, std::string_view toleranceText);

} // namespace tavrel

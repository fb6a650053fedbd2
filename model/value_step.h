// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "+" and "-": from the value the bands show to its neighbour in the standard series.

#include "model/band_count.h"
#include "model/value_entry.h"

#include <optional>

namespace tavrel {

/**
 * One step from what the bands show to the next higher (direction > 0) or lower value of the
 * series the tolerance calls for: E24 without a tolerance, E6 in 3-band mode. The band count
 * stays, so 3 and 4 bands skip values that need a third digit. A value outside the series
 * steps to its nearest series neighbour in that direction; from 0 the first step up is
 * 0.01 ohm. Nothing at either end of what the bands can show.
 */
std::optional<BandSetting> stepValue(const BandState &state, BandCountMode mode, int direction);

} // namespace tavrel

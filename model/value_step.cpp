// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/value_step.h"

#include "model/e_series.h"

namespace tavrel {

namespace {

// The least the bands show, 0.01 ohm: mantissa 100 is in every series.
constexpr ExactOhms Lowest { 1, -2 };

} // namespace

std::optional<BandSetting> stepValue(const BandState &state, BandCountMode mode, int direction)
{
    const ESeries series = seriesForTolerance(toleranceOf(state, mode)).value_or(ESeries::E24);
    ExactOhms value = resistanceOf(state, mode);
    for (;;) {
        std::optional<ExactOhms> next;
        if (value.significand <= 0)
            next = direction > 0 ? std::optional<ExactOhms>(Lowest) : std::nullopt;
        else
            next = direction > 0 ? nearestAbove(series, value) : nearestBelow(series, value);
        if (!next || *next < Lowest)
            return std::nullopt;
        const EntryResult r = bandsFor(*next, mode);
        if (r.error == EntryError::AboveMaximum)
            return std::nullopt;
        if (!r.error && r.setting.bandCountMode == mode)
            return r.setting;
        // A value that needs a third digit the band count lacks, or a step finer than 0.01 ohm.
        value = *next;
    }
}

} // namespace tavrel

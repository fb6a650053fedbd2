// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A measured resistance against the bands: whether it lies in the reading's range, which
// readings of the part it fits, and failing those the standard parts that it fits.

#include "model/band_count.h"
#include "model/band_state.h"
#include "model/colour_table.h"
#include "model/e_series.h"
#include "model/meter_reading.h"
#include "model/misreading.h"
#include "model/reading.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/** A series the tolerance row offers in a band count, with its loosest tolerance colour. */
struct ShownSeries
{
    ESeries series = ESeries::E24;
    /** Nothing where the band count implies the tolerance (3 bands). */
    std::optional<Colour> tolerance;
    std::string_view toleranceText;
};

/**
 * The series a band count can mark as parts, in series order: E6 with the 20 % of 3 bands; the
 * series of every tolerance colour otherwise, less those with values of three digits where the
 * band count reads two (4 bands: E12 and E24).
 */
std::vector<ShownSeries> seriesShown(BandCountMode mode);

/** Whether value lies in range, both bounds included. */
bool inRange(ExactOhms value, const ToleranceRange &range);

/**
 * (measured - nominal) / nominal in hundredths of a per cent, rounded half away from zero:
 * 4.63 kΩ against 4.7 kΩ gives -149. Nothing for a nominal of 0 or less or a measurement below
 * 0; beyond int64 it stops at the largest value.
 */
std::optional<int64_t> deviationHundredths(ExactOhms measured, ExactOhms nominal);

/** A standard part: its series and the reading of its value in a band count. */
struct StandardPart
{
    ESeries series = ESeries::E24;
    PartReading reading;
};

/**
 * For every series the band count shows, the value whose range (at the series' loosest
 * tolerance) holds the measurement, the nearest when two do; none for a series where no range
 * holds it or its value would need bands the count does not have.
 */
std::vector<StandardPart> standardParts(ExactOhms measured, BandCountMode mode);

/** What a measurement says about the part in hand. */
struct MeasurementAnswer
{
    ExactOhms measured;
    /** The reading as entered, when every band has a colour. */
    std::optional<PartReading> current;
    /** Whether the measurement lies in the current reading's range. */
    bool inRange = false;
    /** From the current reading's nominal value, as deviationHundredths. */
    std::optional<int64_t> deviationHundredths;
    /**
     * The readings whose range holds the measurement: the current one, the other end (unless
     * it begins with black), then every misreading, most likely first.
     */
    std::vector<PartReading> fits;
    /** When nothing fits: the standard parts of the band count that do. */
    std::vector<StandardPart> standardParts;

    /** The meter showed an open circuit: the part is open or the range too low. */
    bool open = false;
    /** Nothing fits a measurement below 0.1 Ω: a short, or a zero-ohm link. */
    bool shortCircuit = false;
    /**
     * Outside the reading's range yet near 1000 times its nominal value (+1) or a thousandth of
     * it (-1), within the ±20 % of the loosest tolerance: the meter's digits read in the wrong
     * unit, as when a reading on the kΩ range is typed without its k. 0 otherwise.
     */
    int thousandfold = 0;
};

/**
 * Checks what the meter shows against the bands and the band count. Below 0.1 Ω a zero-ohm link
 * fits, and on other bands the answer is a short rather than a standard part.
 */
MeasurementAnswer checkMeasurement(const BandState &state, BandCountMode mode,
                                   MeterReading measured);

/**
 * The same before any band is chosen: no reading to check, so the answer is the standard parts
 * of the band count (or a short, or an open circuit). The colours the bands start with are no
 * reading, though on 3 bands they would read 0 Ω.
 */
MeasurementAnswer checkMeasurementAtStart(BandCountMode mode, MeterReading measured);

/**
 * The lines that say what a measurement means (the measured value, the reading's range and the
 * deviation, beyond +1000 % as a factor of the nominal value; the readings that fit; else the
 * standard parts that do and what else may be wrong), UTF-8, in the language given: for the
 * details, the popup and the terminal.
 */
std::vector<std::string> measurementLines(const MeasurementAnswer &answer, Language language,
                                          std::string_view decimalSeparator,
                                          std::string_view thousandsSeparator);

} // namespace tavrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/meter_reading.h"

#include "model/value_text.h"

namespace tavrel {

ParsedMeasurement parseMeasurement(std::string_view text)
{
    ParsedMeasurement m;
    if (meterOverload(text)) {
        m.reading = MeterReading::openCircuit();
        return m;
    }
    const Parts parts = partsOf(text);
    std::optional<EntryError> error = parts.error;
    ParsedValue value;
    if (!error) {
        value = meterValueOf(parts.number);
        error = value.error;
    }
    // Where the decimal reading is refused, that is the reason, not the mark.
    if (!error && couldGroupThousands(parts.number))
        error = EntryError::AmbiguousMark;
    if (error) {
        m.error = error;
        m.quote = quoteFor(*error, parts, meterValueOf);
        return m;
    }
    m.reading = value.value;
    for (const std::string_view part : { parts.tolerance, parts.tempCo, parts.power }) {
        if (!part.empty()) {
            m.unmeasured = part;
            break;
        }
    }
    return m;
}

} // namespace tavrel

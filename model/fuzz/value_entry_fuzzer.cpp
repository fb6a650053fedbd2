// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the input as typed text in every band-count mode. Whatever is accepted must set bands
// that the result's own texts read back as the same value, tolerance and coefficient, and that
// show the value exactly; whatever is refused has a message in both languages. Read as a
// meter's reading, it is refused with a message or answered in lines.
// The same text is read as an SMD marking too: each reading's value written back in its
// system reads as the same value, and its bands show it.

#include "model/bands.h"
#include "model/e_series.h"
#include "model/evaluate.h"
#include "model/measurement.h"
#include "model/meter_reading.h"
#include "model/smd_marking.h"
#include "model/value_entry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void checkMarking(std::string_view text)
{
    using namespace tavrel;
    const Marking marking = readMarking(text);
    if (marking.error.has_value() == (marking.count > 0))
        __builtin_trap();
    for (Language language : { Language::English, Language::German }) {
        if (marking.error ? markingMessage(marking, text, language).empty()
                          : markingLines(marking, language, ",").empty())
            __builtin_trap();
    }
    for (const MarkingReading &r : marking.readings()) {
        const std::optional<std::string> code = markingOf(r.value, r.system);
        if (!code)
            __builtin_trap();
        const Marking back = readMarking(*code);
        if (back.error || back.found[0].system != r.system || !(back.found[0].value == r.value))
            __builtin_trap();
        if (r.bands && !(resistanceOf(stateOf(*r.bands), r.bands->bandCountMode) == r.value))
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tavrel;
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    checkMarking(text);
    const ParsedValue parsed = parseValue(text);
    if (parsed.error) {
        for (Language language : { Language::English, Language::German }) {
            if (entryMessage(*parsed.error, parsed.quote, language).empty())
                __builtin_trap();
        }
    }
    const ParsedMeasurement measured = parseMeasurement(text);
    for (Language language : { Language::English, Language::German }) {
        if (measured.error ? measurementMessage(*measured.error, measured.quote, language).empty()
                           : measurementLines(checkMeasurementAtStart(FourBands, measured.reading),
                                              language, ",", ".")
                                 .empty())
            __builtin_trap();
    }
    for (const BandCountInfo &b : BandCounts) {
        const EntryResult entry = readEntry(text, b.mode);
        // The band count refuses nothing that was read: a value needing more bands gets them.
        if (parsed.error.has_value() != entry.error.has_value())
            __builtin_trap();
        if (entry.error)
            continue;
        const BandSetting &s = entry.setting;
        if ((parsed.tempCo && s.bandCountMode != SixBands) ||
            (parsed.twentyPercent && s.bandCountMode != ThreeBands) ||
            (parsed.tolerance && s.bandCountMode == ThreeBands) ||
            s.tolerance != parsed.tolerance || s.tempCo != parsed.tempCo)
            __builtin_trap();
        const BandState state = stateOf(s);
        if (!(resistanceOf(state, s.bandCountMode) == parsed.value))
            __builtin_trap();
        const ResultTexts shown = EvaluateResult(state, s.bandCountMode, ".", "");
        std::string typed = shown.ValueText + shown.PrefixText;
        if (!shown.ToleranceShown.empty())
            typed += " " + shown.ToleranceShown + "%";
        if (!shown.TempCoShown.empty())
            typed += " " + shown.TempCoShown + " ppm/K";
        const ParsedValue back = parseValue(typed);
        if (back.error || !(back.value == parsed.value) || back.tempCo != parsed.tempCo ||
            back.twentyPercent != (s.bandCountMode == ThreeBands) ||
            (s.bandCountMode != ThreeBands && back.tolerance != parsed.tolerance))
            __builtin_trap();
    }
    return 0;
}

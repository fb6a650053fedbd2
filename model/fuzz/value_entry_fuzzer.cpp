// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the input as typed text in every band-count mode. Whatever is accepted must set bands
// that the result's own texts read back as the same value, tolerance and coefficient, and that
// show the value exactly; whatever is refused has a message in both languages.

#include "model/bands.h"
#include "model/e_series.h"
#include "model/evaluate.h"
#include "model/value_entry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tavrel;
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const ParsedValue parsed = parseValue(text);
    if (parsed.error) {
        for (Language language : { Language::English, Language::German }) {
            if (entryMessage(*parsed.error, text, language).empty())
                __builtin_trap();
        }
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the input as typed text in every band-count mode. Whatever is accepted must set bands
// that the result's own texts read back as the same value, and that show it exactly.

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
    for (const BandCountInfo &b : BandCounts) {
        const EntryResult entry = readEntry(text, b.mode);
        if (parsed.error || entry.error) {
            // Only the band count can refuse what was read: a value too large for two digits.
            if (!parsed.error && *entry.error != EntryError::AboveMaximum)
                __builtin_trap();
            continue;
        }
        const BandSetting &s = entry.setting;
        BandState state;
        applySwatch(state, Row::Digit1, s.digits[0]);
        applySwatch(state, Row::Digit2, s.digits[1]);
        applySwatch(state, Row::Digit3, s.digits[2]);
        applySwatch(state, Row::Multiplier, s.multiplier);
        if (!(resistanceOf(state, s.bandCountMode) == parsed.value))
            __builtin_trap();
        const ResultTexts shown = EvaluateResult(state, s.bandCountMode, ".", "");
        const ParsedValue back = parseValue(shown.ValueText + shown.PrefixText);
        if (back.error || !(back.value == parsed.value))
            __builtin_trap();
    }
    return 0;
}

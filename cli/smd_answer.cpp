// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/smd_answer.h"

#include "model/decimal_text.h"
#include "model/e_series.h"
#include "model/smd_marking.h"

namespace tavrel::cli {

namespace {

void appendReading(std::string &out, const Marking &marking, const MarkingReading &r)
{
    out.append("{\"marking\":");
    appendJsonString(out, marking.code);
    out.append(",\"system\":");
    appendJsonString(out, systemName(r.system));
    out.append(",\"ohms\":");
    appendExactDecimal(out, toDecimal(r.value).digits, r.value.exponent, ".");
    out.append(",\"tolerance_percent\":");
    // A plain decimal of the colour table, which JSON reads as it is.
    out.append(r.tolerance.percent.empty() ? std::string_view("null") : r.tolerance.percent);
    out.append(",\"tolerance_assumed\":").append(r.tolerance.assumed ? "true" : "false");
    out.append(",\"bar\":").append(r.bar ? "true" : "false");
    out.append(",\"standard_in\":[");
    bool any = false;
    for (int s = 0; r.value.significand > 0 && s < ESeriesCount; ++s) {
        if (!holds(ESeries(s), r.value))
            continue;
        out.append(any ? "," : "");
        appendJsonString(out, seriesName(ESeries(s)));
        any = true;
    }
    out.append("],\"colours\":");
    if (!r.bands) {
        out.append("null");
        return;
    }
    out.push_back('[');
    if (r.value.significand == 0) {
        // A zero-ohm link has one band, black.
        appendJsonString(out, info(Colour::Black).name);
    } else {
        const BandSetting &b = *r.bands;
        for (int d = 0; d < info(b.bandCountMode).significantDigits; ++d) {
            appendJsonString(out, info(b.digits[size_t(d)]).name);
            out.push_back(',');
        }
        appendJsonString(out, info(b.multiplier).name);
        if (b.tolerance) {
            out.push_back(',');
            appendJsonString(out, info(*b.tolerance).name);
        }
    }
    out.push_back(']');
}

std::string markingJson(const Marking &marking)
{
    std::string out;
    const std::span<const MarkingReading> readings = marking.readings();
    appendReading(out, marking, readings.front());
    out.append(",\"alternatives\":[");
    for (size_t i = 1; i < readings.size(); ++i) {
        if (i > 1)
            out.push_back(',');
        appendReading(out, marking, readings[i]);
        out.push_back('}');
    }
    out.append("]}");
    return out;
}

} // namespace

Answer answerSmd(const Input &input, const Settings &settings)
{
    const std::string typed = inputText(input);
    const Marking marking = readMarking(typed);
    Answer a;
    if (marking.error) {
        std::string message = markingErrorText(marking, settings.locale.language);
        if (marking.error != MarkingError::Empty)
            message.insert(0, quoted(typed, settings.locale.language) + ": ");
        a.refusal = Refusal { markingErrorCode(*marking.error), std::move(message) };
        return a;
    }
    if (wantsLines(settings))
        a.lines = markingLines(marking, settings.locale.language, settings.locale.decimalMark);
    if (wantsJson(settings))
        a.json = markingJson(marking);
    return a;
}

} // namespace tavrel::cli

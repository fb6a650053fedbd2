// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/smd_answer.h"

#include "model/bands.h"
#include "model/decimal_text.h"
#include "model/smd_marking.h"

namespace tavrel::cli {

namespace {

// Turns one SMD marking into an answer: the typed code is read into a marking, which yields either
// a refusal or the forms the settings ask for. The JSON writer belongs to the caller and must
// already be inside an object, since the first reading's keys go straight into it. Further
// readings follow as nested objects with the same keys. A refused marking leaves the writer
// untouched.
void appendReading(JsonWriter &json, const Marking &marking, const MarkingReading &r,
                   Language language)
{
    json.key("marking").string(marking.code);
    json.key("system").string(systemName(r.system));
    json.key("tolerance_assumed").boolean(r.tolerance.assumed);
    json.key("bar").boolean(r.bar);
    // The leaded part of the same value, with every key a reading has.
    if (r.bands) {
        Reading part = readingOf(*r.bands);
        if (r.value.significand == 0) {
            // A zero-ohm link has one band, black.
            part = Reading { {}, ThreeBands, true };
            for (const Row row : info(ThreeBands).rows)
                applySwatch(part.state, row, Colour::Black);
        }
        appendReadingFields(json, part, language, true);
        return;
    }
    // No band code shows the value: the marking's own value, tolerance and range.
    json.key("colours").null();
    // Keys without a meaning here are written as null instead of being left out, so a consumer can
    // look them up for every reading.
    json.key("bands").null();
    json.key("ohms").decimal(toDecimal(r.value).digits, r.value.exponent);
    json.key("tolerance_percent").tableNumber(r.tolerance.percent);
    json.key("tempco_ppm_per_K").null();
    appendRangeFields(json, r.value, r.tolerance.percent);
    json.key("zero_ohm_link").boolean(false);
    json.key("other_end").null().key("reason").null().key("reason_code").null();
}

void appendMarking(JsonWriter &json, const Marking &marking, Language language)
{
    const std::span<const MarkingReading> readings = marking.readings();
    // Taking the front of an empty span is undefined, so the marking must hold at least one
    // reading; answerSmd comes here only after its error check.
    appendReading(json, marking, readings.front(), language);
    json.key("alternatives").beginArray();
    // A marking with a single reading still gets the key, with an empty array.
    for (const MarkingReading &r : readings.subspan(1)) {
        json.beginObject();
        appendReading(json, marking, r, language);
        json.endObject();
    }
    json.endArray();
}

} // namespace

Answer answerSmd(const Input &input, const Settings &settings, JsonWriter &json)
{
    const std::string typed = inputText(input);
    const Marking marking = readMarking(typed);
    Answer a;
    if (marking.error) {
        std::string message = markingErrorText(marking, settings.locale.language);
        // An empty marking has nothing to quote, so its message stands alone; other messages start
        // with the quoted input and a colon.
        if (marking.error != MarkingError::Empty)
            message.insert(0, quoted(typed, settings.locale.language) + ": ");
        a.refusal = Refusal { markingErrorCode(*marking.error), std::move(message) };
        return a;
    }
    if (wantsLines(settings))
        a.lines = markingLines(marking, settings.locale.language, settings.locale.decimalMark);
    if (wantsJson(settings))
        appendMarking(json, marking, settings.locale.language);
    return a;
}

} // namespace tavrel::cli

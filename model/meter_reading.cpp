// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/meter_reading.h"

#include "model/decimal_text.h"
#include "model/user_locale.h"
#include "model/value_text.h"

#include <algorithm>

namespace tavrel {

namespace {

// A value as a meter's display and its range show it, with a full stop as mark: "4.632k", "40M".
std::string meterText(ExactOhms value)
{
    const Decimal d = toDecimal(value);
    const PrefixRung rung = prefixRung(d);
    std::string text;
    appendExactDecimal(text, d.digits, d.exponent - rung.power, ".");
    return text.append(rung.prefix);
}

} // namespace

ParsedMeasurement parseMeasurement(std::string_view text)
{
    ParsedMeasurement m;
    if (meterOverload(text)) {
        m.reading = MeterReading::openCircuit();
        return m;
    }
    // "OL 5%": an open with a tolerance typed after it, kept to be refused as after a value.
    if (const size_t blank = text.find_first_of(" \t");
        blank != std::string_view::npos && meterOverload(text.substr(0, blank))) {
        const std::string asValue = "1" + std::string(text.substr(blank));
        const Parts after = partsOf(asValue);
        for (const std::string_view part : { after.tolerance, after.tempCo, after.power }) {
            if (!after.error && !part.empty()) {
                m.reading = MeterReading::openCircuit();
                m.unmeasured = part;
                return m;
            }
        }
    }
    const Parts parts = partsOf(text);
    std::optional<EntryError> error = parts.error;
    ParsedValue value;
    // A meter never groups thousands: its one mark is the decimal mark, "4,632" as "4.632",
    // never a question.
    if (!error) {
        value = meterValueOf(parts.number);
        error = value.error;
    }
    if (error) {
        m.error = error;
        m.quote = quoteFor(*error, parts, meterValueOf);
        // "4E7": the two readings as a meter would show them, not as codes on a part.
        const Number &n = parts.number;
        if (*error == EntryError::AmbiguousExponent && !m.quote.first.empty()) {
            const int integer = std::stoi(n.integer);
            const int exponent = std::stoi(std::string(parts.exponent));
            const auto places = int32_t(parts.exponent.size());
            int32_t withMark = integer;
            for (int32_t i = 0; i < places; ++i)
                withMark *= 10;
            m.quote.first = meterText({ withMark + exponent, -places });
            m.quote.second = meterText({ integer, exponent });
        }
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

std::string measurementMessage(EntryError error, const EntryQuote &quote, Language language)
{
    return measurementMessage(error, quote, language, quote.typed);
}

std::string measurementMessage(EntryError error, const EntryQuote &quote, Language language,
                               std::string_view shownTyped)
{
    const MeterTexts &meter = texts(language).meter;
    if (error == EntryError::Empty)
        return std::string(meter.empty);
    if (error == EntryError::NotAValue && !namesTypedPart(error, quote))
        return std::string(meter.notAValue);
    if (error != EntryError::AmbiguousExponent)
        return entryMessage(error, quote, language, shownTyped);
    // The readings were written with a full stop; the words read them with the language's mark.
    EntryQuote inLanguage = quote;
    const char mark = decimalMarkOf(language).front();
    std::replace(inLanguage.first.begin(), inLanguage.first.end(), '.', mark);
    std::replace(inLanguage.second.begin(), inLanguage.second.end(), '.', mark);
    return entryMessage(error, inLanguage, language, shownTyped);
}

} // namespace tavrel

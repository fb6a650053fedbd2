// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/answer.h"

#include "cli/colour_words.h"
#include "cli/smd_answer.h"
#include "model/bands.h"
#include "model/decimal_text.h"
#include "model/e_series.h"
#include "model/measurement.h"
#include "model/reading.h"
#include "model/texts.h"
#include "model/value_entry.h"

namespace tavrel::cli {

namespace {

std::string quoted(std::string_view word, Language language)
{
    const CommandLineTexts &t = texts(language).commandLine;
    std::string text(t.openQuote);
    text.append(word).append(t.closeQuote);
    return text;
}

Answer refused(std::string message)
{
    Answer a;
    a.refusal = std::move(message);
    return a;
}

Answer answerFor(const Reading &reading, const Settings &settings)
{
    Answer a;
    a.lines = readingLines(reading.state, reading.mode, settings.language,
                           settings.decimalSeparator, settings.thousandsSeparator);
    a.json = readingJson(reading, settings.language);
    return a;
}

// The bands a setting names, each pressed as its swatch would be.
Reading readingOf(const BandSetting &s)
{
    // A tolerance or coefficient typed with the value ("4k7 5 %", "J") counts as set.
    return { stateOf(s), s.bandCountMode };
}

Answer answerBands(const Input &input, const Settings &settings)
{
    const std::string typed = inputText(input);
    const BandCountMode mode =
        settings.bands ? bandCountFromIndex(*settings.bands - 3) : ThreeBands;
    const EntryResult entry = readEntry(typed, mode);
    if (entry.error) {
        return refused(quoted(typed, settings.language) + ": " +
                       std::string(entryErrorText(*entry.error, settings.language)));
    }
    // A count asked for stays that count: a value that calls for another is refused, not moved.
    if (settings.bands && entry.setting.bandCountMode != mode)
        return refused(quoted(typed, settings.language) +
                       std::string(texts(settings.language).commandLine.otherBandCount));
    return answerFor(readingOf(entry.setting), settings);
}

// The length of the well-formed UTF-8 character text starts with, or 0.
size_t utf8SequenceLength(std::string_view text)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the second byte's range (Unicode table 3-7)
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

// A per cent from hundredths of one, as a JSON number: -149 is -1.49.
void appendHundredths(std::string &out, int64_t hundredths)
{
    if (hundredths < 0)
        out.push_back('-');
    const uint64_t magnitude =
        hundredths < 0 ? 0 - static_cast<uint64_t>(hundredths) : static_cast<uint64_t>(hundredths);
    appendExactDecimal(out, magnitude, -2, ".");
}

void appendPartJson(std::string &out, const PartReading &part, Language language)
{
    const std::string object = readingJson(readingOf(part.bands), language);
    out.append(object, 0, object.size() - 1);
    out.append(",\"from_other_end\":").append(part.fromOtherEnd ? "true" : "false");
    out.append(",\"misread\":");
    if (part.swap) {
        out.append("{\"band\":").append(std::to_string(part.swap->band + 1));
        out.append(",\"seen\":");
        appendJsonString(out, info(part.swap->seen).name);
        out.append(",\"truly\":");
        appendJsonString(out, info(part.swap->truly).name);
        out.push_back('}');
    } else {
        out.append("null");
    }
    out.push_back('}');
}

std::string measurementJson(const MeasurementAnswer &m, const std::optional<Reading> &given,
                            Language language)
{
    std::string out("{\"measured_ohms\":");
    // An open circuit (OL) has no value.
    if (m.open)
        out.append("null");
    else
        appendExactDecimal(out, static_cast<uint64_t>(m.measured.significand), m.measured.exponent,
                           ".");
    out.append(",\"reading\":");
    out.append(given ? readingJson(*given, language) : "null");
    out.append(",\"in_range\":");
    out.append(!m.current || !m.current->range ? "null" : m.inRange ? "true" : "false");
    out.append(",\"deviation_percent\":");
    if (m.current && m.deviationHundredths)
        appendHundredths(out, *m.deviationHundredths);
    else
        out.append("null");
    out.append(",\"fits\":[");
    for (size_t i = 0; i < m.fits.size(); ++i) {
        if (i > 0)
            out.push_back(',');
        appendPartJson(out, m.fits[i], language);
    }
    out.append("],\"standard_parts\":[");
    for (size_t i = 0; i < m.standardParts.size(); ++i) {
        if (i > 0)
            out.push_back(',');
        const std::string object =
            readingJson(readingOf(m.standardParts[i].reading.bands), language);
        out.append(object, 0, object.size() - 1).append(",\"series\":");
        appendJsonString(out, seriesName(m.standardParts[i].series));
        out.push_back('}');
    }
    out.append("]}");
    return out;
}

Answer answerCheck(const Input &input, const Settings &settings)
{
    const CommandLineTexts &t = texts(settings.language).commandLine;
    if (input.empty())
        return refused(std::string(t.emptyLine));
    // A measurement is written as a value is typed; a tolerance says nothing about it.
    const ParsedMeasurement measured = parseMeasurement(input.front());
    if (measured.error) {
        return refused(quoted(input.front(), settings.language) + ": " +
                       std::string(entryErrorText(*measured.error, settings.language)));
    }
    std::optional<Reading> given;
    // Without colours, the start state: nothing chosen, 4 bands or those asked for.
    Reading reading;
    reading.mode = settings.bands ? bandCountFromIndex(*settings.bands - 3) : FourBands;
    if (input.size() > 1) {
        const ColourReading r = readColours(std::span(input).subspan(1), settings.language);
        if (r.refusal)
            return refused(*r.refusal);
        if (settings.bands && r.reading.mode != reading.mode)
            return refused(std::string(t.bandsNotColours));
        reading = r.reading;
        given = reading;
    }
    const MeasurementAnswer m = checkMeasurement(reading.state, reading.mode, measured.reading);
    Answer a;
    a.lines = measurementLines(m, settings.language, settings.decimalSeparator,
                               settings.thousandsSeparator);
    a.json = measurementJson(m, given, settings.language);
    return a;
}

void appendNumber(std::string &out, uint64_t digits, int exponent)
{
    appendExactDecimal(out, digits, exponent, ".");
}

// A text of the colour table that is a plain decimal ("0.05", "250"), which JSON reads as is.
void appendTableNumber(std::string &out, std::string_view text)
{
    if (text.empty())
        out.append("null");
    else
        out.append(text);
}

void appendReadingFields(std::string &out, const Reading &reading, Language language,
                         bool withOtherEnd)
{
    const BandState &state = reading.state;
    const std::span<const Row> rows = info(reading.mode).rows;
    out.append("\"colours\":[");
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            out.push_back(',');
        if (const std::optional<Colour> c = bandColour(state, rows[i]))
            appendJsonString(out, info(*c).name);
        else
            out.append("null");
    }
    out.append("],\"bands\":").append(std::to_string(rows.size()));

    const std::optional<ExactOhms> ohms = exactResistance(state, reading.mode);
    out.append(",\"ohms\":");
    if (ohms)
        appendNumber(out, static_cast<uint64_t>(ohms->significand), ohms->exponent);
    else
        out.append("null");

    const std::string_view tolerance = toleranceOf(state, reading.mode);
    out.append(",\"tolerance_percent\":");
    appendTableNumber(out, tolerance);
    out.append(",\"tempco_ppm_per_K\":");
    appendTableNumber(
        out, reading.mode == SixBands ? std::string_view(state.TempCoText) : std::string_view());

    const std::optional<ToleranceRange> range =
        ohms ? toleranceRange(*ohms, tolerance) : std::nullopt;
    out.append(",\"min_ohms\":");
    if (range)
        appendNumber(out, range->low.digits, range->low.exponent);
    else
        out.append("null");
    out.append(",\"max_ohms\":");
    if (range)
        appendNumber(out, range->high.digits, range->high.exponent);
    else
        out.append("null");

    out.append(",\"standard_in\":[");
    bool any = false;
    for (int i = 0; ohms && i < ESeriesCount; ++i) {
        const auto series = static_cast<ESeries>(i);
        if (!holds(series, *ohms))
            continue;
        if (any)
            out.push_back(',');
        appendJsonString(out, seriesName(series));
        any = true;
    }
    out.push_back(']');

    if (!withOtherEnd)
        return;
    const OtherEnd end = readFromOtherEnd(state, reading.mode);
    out.append(",\"other_end\":");
    if (end.state) {
        out.push_back('{');
        appendReadingFields(out, Reading { *end.state, reading.mode }, language, false);
        out.push_back('}');
    } else {
        out.append("null,\"reason\":");
        appendJsonString(out, misfitText(end.role, end.colour, end.chosenRole, language));
    }
}

} // namespace

ColourReading readColours(std::span<const std::string> words, Language language)
{
    const CommandLineTexts &t = texts(language).commandLine;
    ColourReading result;
    if (words.empty()) {
        result.refusal = std::string(t.emptyLine);
        return result;
    }
    if (words.size() < 3 || words.size() > 6) {
        result.refusal = std::string(t.colourCount) + std::to_string(words.size());
        return result;
    }
    result.reading.mode = bandCountFromIndex(static_cast<int>(words.size()) - 3);
    const std::span<const Row> rows = info(result.reading.mode).rows;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::optional<Colour> colour = colourFromWord(words[i]);
        if (!colour) {
            result.refusal = quoted(words[i], language) + std::string(t.notAColour);
            return result;
        }
        if (!offers(rows[i], *colour)) {
            result.refusal = misfitText(rows[i], colour, rows[i], language);
            return result;
        }
        applySwatch(result.reading.state, rows[i], *colour);
    }
    return result;
}

Answer answer(Command command, const Input &input, const Settings &settings)
{
    switch (command) {
    case Command::Read: {
        const ColourReading r = readColours(input, settings.language);
        if (r.refusal)
            return refused(*r.refusal);
        return answerFor(r.reading, settings);
    }
    case Command::Bands:
        return answerBands(input, settings);
    case Command::Check:
        return answerCheck(input, settings);
    case Command::Smd:
        return answerSmd(input, settings);
    default:
        return refused(std::string(texts(settings.language).commandLine.emptyLine));
    }
}

std::string readingJson(const Reading &reading, Language language)
{
    std::string out("{");
    appendReadingFields(out, reading, language, true);
    out.push_back('}');
    return out;
}

void appendJsonString(std::string &out, std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out.push_back('"');
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '"' || byte == '\\') {
            out.push_back('\\');
            out.push_back(text[i++]);
        } else if (byte < 0x20 || byte == 0x7F) {
            out.append("\\u00");
            out.push_back(Hex[byte >> 4]);
            out.push_back(Hex[byte & 0xF]);
            ++i;
        } else if (const size_t n = utf8SequenceLength(text.substr(i))) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            // JSON is Unicode: a byte that starts no UTF-8 character stands as U+FFFD.
            out.append("\uFFFD");
            ++i;
        }
    }
    out.push_back('"');
}

} // namespace tavrel::cli

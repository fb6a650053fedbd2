// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/answer.h"

#include "cli/colour_words.h"
#include "cli/smd_answer.h"
#include "model/band_names.h"
#include "model/bands.h"
#include "model/chosen_bands.h"
#include "model/decimal_text.h"
#include "model/e_series.h"
#include "model/measurement.h"
#include "model/reading.h"
#include "model/texts.h"
#include "model/value_entry.h"

#include <algorithm>

namespace tavrel::cli {

namespace {

Refusal refusal(std::string_view code, std::string message)
{
    return Refusal { code, std::move(message) };
}

Answer refused(Refusal why)
{
    Answer a;
    a.refusal = std::move(why);
    return a;
}

std::string_view entryErrorCode(EntryError error)
{
    switch (error) {
    case EntryError::Empty:
        return "empty";
    case EntryError::NotAValue:
        return "not_a_value";
    case EntryError::AmbiguousMark:
        return "ambiguous_mark";
    case EntryError::TooManyDigits:
        return "too_many_digits";
    case EntryError::BelowMinimum:
        return "below_minimum";
    case EntryError::TooFine:
        return "too_fine";
    case EntryError::AboveMaximum:
        return "above_maximum";
    case EntryError::AmbiguousExponent:
        return "ambiguous_exponent";
    case EntryError::ToleranceNotShown:
        return "tolerance_not_shown";
    case EntryError::TempCoNotShown:
        return "tempco_not_shown";
    case EntryError::NotAMeterReading:
        return "not_a_meter_reading";
    case EntryError::TwentyPercentTwoDigits:
        return "twenty_percent_two_digits";
    }
    return "not_a_value";
}

// Why a band cannot take a role, as misfitText says it.
std::string_view misfitCode(Row role, std::optional<Colour> colour)
{
    if (!colour)
        return "band_not_chosen";
    switch (role) {
    case Row::Digit1:
        return "not_a_first_digit";
    case Row::Digit2:
        return "not_a_second_digit";
    case Row::Digit3:
        return "not_a_third_digit";
    case Row::Multiplier:
        return "not_a_multiplier";
    case Row::Tolerance:
        return "not_a_tolerance";
    case Row::TempCo:
        return "not_a_tempco";
    }
    return "band_not_chosen";
}

// The window's message for a refused value or measurement (messageFor), quoting as the terminal
// does: the part not understood where the message names it, else the whole input before it.
Refusal entryRefusal(EntryError error, const EntryQuote &quote, std::string_view typed,
                     Language language,
                     std::string (*messageFor)(EntryError, const EntryQuote &, Language,
                                               std::string_view) = entryMessage)
{
    std::string message = messageFor(error, quote, language, quoted(quote.typed, language));
    if (namesTypedPart(error, quote))
        return refusal(entryErrorCode(error), std::move(message));
    if (typed.find_first_not_of(" \t") != std::string_view::npos)
        message.insert(0, quoted(typed, language) + ": ");
    return refusal(entryErrorCode(error), std::move(message));
}

// The window's lines in the terminal's words: the colours are given in reading order, so the
// likely end is the one given or the other, not a band at the top, and a reading that fits
// them is "as given", not "as shown".
std::vector<std::string> inTerminalWords(std::vector<std::string> lines, Language language)
{
    const ReadingTexts &window = texts(language).reading;
    const CommandLineTexts &terminal = texts(language).commandLine;
    const std::string shown = "(" + std::string(texts(language).whichPart.asEntered) + ")";
    for (std::string &line : lines) {
        if (line == std::string_view(window.likelyAsEntered))
            line = terminal.likelyAsGiven;
        else if (line == std::string_view(window.likelyOtherEnd))
            line = terminal.likelyFromOtherEnd;
        else if (line.ends_with(shown))
            line.replace(line.size() - shown.size(), shown.size(),
                         "(" + std::string(terminal.asGiven) + ")");
    }
    return lines;
}

std::vector<std::string> terminalLines(const Reading &reading, const Settings &settings)
{
    return inTerminalWords(readingLines(reading.state, reading.mode, settings.locale.language,
                                        settings.locale.decimalMark, settings.locale.thousandsMark),
                           settings.locale.language);
}

Answer answerFor(const Reading &reading, const Settings &settings)
{
    Answer a;
    if (wantsLines(settings))
        a.lines = terminalLines(reading, settings);
    if (wantsJson(settings))
        a.json = readingJson(reading, settings.locale.language);
    return a;
}

// Through the window's own reading, so both show the same part for the same input.
Reading readingOf(const ChosenBands &bands)
{
    return { bands.state(), bands.mode };
}

// The bands a setting names, as the window sets them.
Reading readingOf(const BandSetting &s)
{
    // A tolerance or coefficient typed with the value ("4k7 5 %", "J") counts as set.
    return readingOf(ChosenBands {}.withSetting(s));
}

Answer answerBands(const Input &input, const Settings &settings)
{
    const Language language = settings.locale.language;
    const ValueReading v = readValue(inputText(input), settings);
    if (v.refusal)
        return refused(*v.refusal);
    const bool toleranceAssumed = v.toleranceAssumed;
    const bool tempCoAssumed = v.tempCoAssumed;
    const BandCountInfo &count = info(v.reading.mode);
    Answer a = answerFor(v.reading, settings);
    if (wantsLines(settings) && (toleranceAssumed || tempCoAssumed)) {
        const CommandLineTexts &t = texts(language).commandLine;
        std::string note(toleranceAssumed && tempCoAssumed ? t.bothAssumed
                             : toleranceAssumed            ? t.toleranceAssumed
                                                           : t.tempCoAssumed);
        note.append(std::to_string(count.bands)).append(t.assumedBands);
        a.lines.insert(a.lines.begin() + 2, std::move(note));
    }
    // No band marks a power rating typed with the value: said, as the window says it.
    if (wantsLines(settings) && !v.power.empty())
        a.lines.push_back(powerNote(quoted(v.power, language), language));
    if (wantsJson(settings)) {
        a.json.pop_back();
        a.json.append(",\"tolerance_assumed\":").append(toleranceAssumed ? "true" : "false");
        a.json.append(",\"tempco_assumed\":").append(tempCoAssumed ? "true" : "false");
        a.json.append(",\"power_rating\":");
        if (v.power.empty())
            a.json.append("null");
        else
            appendJsonString(a.json, v.power);
        a.json.push_back('}');
    }
    return a;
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

// A reading's keys, without the braces, so that an object can add its own.
void appendReadingFields(std::string &out, const Reading &reading, Language language,
                         bool withOtherEnd);

void appendPartJson(std::string &out, const PartReading &part, Language language)
{
    out.push_back('{');
    appendReadingFields(out, readingOf(part.bands), language, true);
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
    std::string out;
    out.reserve(2048); // room for a reading and a few parts
    out.append("{\"measured_ohms\":");
    // An open circuit (OL) has no value.
    if (m.open)
        out.append("null");
    else
        appendExactDecimal(out, static_cast<uint64_t>(m.measured.significand), m.measured.exponent,
                           ".");
    out.append(",\"reading\":");
    if (given) {
        out.push_back('{');
        appendReadingFields(out, *given, language, true);
        out.push_back('}');
    } else {
        out.append("null");
    }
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
        out.push_back('{');
        appendReadingFields(out, readingOf(m.standardParts[i].reading.bands), language, true);
        out.append(",\"series\":");
        appendJsonString(out, seriesName(m.standardParts[i].series));
        out.push_back('}');
    }
    out.append("]}");
    return out;
}

Answer answerCheck(const Input &input, const Settings &settings)
{
    const Language language = settings.locale.language;
    const CommandLineTexts &t = texts(language).commandLine;
    if (input.empty())
        return refused(refusal("empty", std::string(t.emptyLine)));
    // A measurement is written as a value is typed; a tolerance says nothing about it. As a
    // meter shows it, it may take more than one word ("4,632 kΩ", "4632 ohm", "4 632"): the
    // words before the first colour, where they read as one.
    size_t words = 1;
    while (words < std::min<size_t>(input.size(), 3) && !colourFromWord(input[words]))
        ++words;
    ParsedMeasurement measured;
    if (words > 1) {
        measured = parseMeasurement(inputText(Input(input.begin(), input.begin() + long(words))));
        if (measured.error)
            words = 1;
    }
    if (words == 1)
        measured = parseMeasurement(input.front());
    if (measured.error)
        return refused(entryRefusal(*measured.error, measured.quote, input.front(), language,
                                    measurementMessage));
    std::optional<Reading> given;
    // Without colours, the start state: nothing chosen, 4 bands or those asked for.
    Reading reading;
    reading.mode = settings.bands ? bandCountFromIndex(*settings.bands - 3) : FourBands;
    if (input.size() > words) {
        const ColourReading r = readColours(std::span(input).subspan(words), language);
        if (r.refusal)
            return refused(*r.refusal);
        if (settings.bands && r.reading.mode != reading.mode)
            return refused(refusal("other_band_count", std::string(t.bandsNotColours)));
        reading = r.reading;
        given = reading;
    }
    const MeasurementAnswer m = given
        ? checkMeasurement(reading.state, reading.mode, measured.reading)
        : checkMeasurementAtStart(reading.mode, measured.reading);
    Answer a;
    if (wantsLines(settings))
        a.lines = inTerminalWords(measurementLines(m, language, settings.locale.decimalMark,
                                                   settings.locale.thousandsMark),
                                  language);
    if (wantsJson(settings))
        a.json = measurementJson(m, given, language);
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
    const Bands bands = bandsOf(state, reading.mode);
    out.append("\"colours\":[");
    for (size_t i = 0; i < bands.count(); ++i) {
        if (i > 0)
            out.push_back(',');
        if (const std::optional<Colour> c = bands.colours[i])
            appendJsonString(out, info(*c).name);
        else
            out.append("null");
    }
    out.append("],\"bands\":").append(std::to_string(bands.count()));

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
        // Every reading has the same keys: a script need not ask whether one is there.
        out.append("},\"reason\":null,\"reason_code\":null");
    } else {
        out.append("null,\"reason\":");
        appendJsonString(out, misfitText(end.role, end.colour, end.chosenRole, language));
        out.append(",\"reason_code\":");
        appendJsonString(out, misfitCode(end.role, end.colour));
    }
}

// The words a colour may be typed as, after the word that is none.
std::string acceptedColours(Language language)
{
    const CommandLineTexts &t = texts(language).commandLine;
    std::string list(t.acceptedColours);
    for (const ColourInfo &c : Palette) {
        if (c.colour != Palette.front().colour)
            list.append(", ");
        list.append(colourName(c.colour, language));
    }
    list.append(t.orCodes);
    for (const ColourInfo &c : Palette) {
        if (c.colour != Palette.front().colour)
            list.append(" ");
        list.append(iecCode(c.colour));
    }
    return list;
}

} // namespace

ValueReading readValue(std::string_view typed, const Settings &settings)
{
    const Language language = settings.locale.language;
    ValueReading v;
    const BandCountMode mode =
        settings.bands ? bandCountFromIndex(*settings.bands - 3) : ThreeBands;
    EntryResult entry = readEntry(typed, mode);
    if (entry.error) {
        v.refusal = entryRefusal(*entry.error, entry.quote, typed, language);
        return v;
    }
    // A count asked for stays that count: a value that calls for another is refused, not moved.
    if (settings.bands && entry.setting.bandCountMode != mode) {
        v.refusal = refusal("other_band_count",
                            quoted(typed, language) +
                                std::string(texts(language).commandLine.otherBandCount));
        return v;
    }
    // A part has a tolerance band whether or not one was typed: the usual one of its count.
    BandSetting &s = entry.setting;
    const BandCountInfo &count = info(s.bandCountMode);
    v.toleranceAssumed = !s.tolerance && !count.usualTolerance.empty();
    v.tempCoAssumed = !s.tempCo && !count.usualTempCo.empty();
    if (v.toleranceAssumed)
        s.tolerance = colourShowing(Row::Tolerance, count.usualTolerance);
    if (v.tempCoAssumed)
        s.tempCo = colourShowing(Row::TempCo, count.usualTempCo);
    v.reading = readingOf(s);
    v.power = std::move(entry.power);
    return v;
}

std::string refusalJson(std::string_view input, const Refusal &why)
{
    std::string json = "{\"input\":";
    appendJsonString(json, input);
    json.append(",\"error\":{\"code\":");
    appendJsonString(json, why.code);
    json.append(",\"message\":");
    appendJsonString(json, why.message);
    json.append("}}");
    return json;
}

ColourReading readColours(std::span<const std::string> words, Language language)
{
    const CommandLineTexts &t = texts(language).commandLine;
    ColourReading result;
    if (words.empty()) {
        result.refusal = refusal("empty", std::string(t.emptyLine));
        return result;
    }
    if (words.size() < 3 || words.size() > 6) {
        result.refusal =
            refusal("colour_count", std::string(t.colourCount) + std::to_string(words.size()));
        return result;
    }
    ChosenBands bands = ChosenBands {}.withCount(bandCountFromIndex(int(words.size()) - 3));
    const std::span<const Row> rows = info(bands.mode).rows;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::optional<Colour> colour = colourFromWord(words[i]);
        if (!colour) {
            result.refusal = refusal("not_a_colour",
                                     quoted(words[i], language) + std::string(t.notAColour) +
                                         acceptedColours(language));
            return result;
        }
        if (!offers(rows[i], *colour)) {
            result.refusal =
                refusal("colour_not_in_band", misfitText(rows[i], colour, rows[i], language));
            return result;
        }
        bands = bands.withSwatch(rows[i], *colour);
    }
    result.reading = readingOf(bands);
    return result;
}

Answer answer(Command command, const Input &input, const Settings &settings)
{
    Answer a;
    switch (command) {
    case Command::Read: {
        const ColourReading r = readColours(input, settings.locale.language);
        a = r.refusal ? refused(*r.refusal) : answerFor(r.reading, settings);
        break;
    }
    case Command::Bands:
        a = answerBands(input, settings);
        break;
    case Command::Check:
        a = answerCheck(input, settings);
        break;
    case Command::Smd:
        a = answerSmd(input, settings);
        break;
    default:
        a = refused(
            refusal("empty", std::string(texts(settings.locale.language).commandLine.emptyLine)));
        break;
    }
    if (a.refusal && wantsJson(settings))
        a.json = refusalJson(inputText(input), *a.refusal);
    return a;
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
        // Most text is plain ASCII: copied a run at a time.
        const size_t plain = i;
        while (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x20 &&
               static_cast<unsigned char>(text[i]) < 0x7F && text[i] != '"' && text[i] != '\\')
            ++i;
        out.append(text.substr(plain, i - plain));
        if (i == text.size())
            break;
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

std::string quoted(std::string_view word, Language language)
{
    const CommandLineTexts &t = texts(language).commandLine;
    std::string text(t.openQuote);
    text.append(visible(word)).append(t.closeQuote);
    return text;
}

std::string visible(std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const size_t n = utf8SequenceLength(text.substr(i));
        // C1 controls (U+0080 to U+009F) drive some terminals as ESC does.
        const bool c1 = n == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (byte == '\\') {
            out.append("\\\\");
        } else if (byte == 0x1B) {
            out.append("\\e");
        } else if (byte == 0) {
            out.append("\\0");
        } else if (byte == '\t') {
            out.append("\\t");
        } else if (byte == '\n') {
            out.append("\\n");
        } else if (byte == '\r') {
            out.append("\\r");
        } else if (byte < 0x20 || byte == 0x7F || n == 0 || c1) {
            const size_t count = c1 ? 2 : 1;
            for (size_t k = 0; k < count; ++k) {
                const auto b = static_cast<unsigned char>(text[i + k]);
                out.append("\\x").append(1, Hex[b >> 4]).append(1, Hex[b & 0xF]);
            }
            i += count;
            continue;
        } else {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        ++i;
    }
    return out;
}

} // namespace tavrel::cli

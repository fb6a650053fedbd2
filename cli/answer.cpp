// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/answer.h"

#include "cli/colour_words.h"
#include "cli/json_writer.h"
#include "cli/smd_answer.h"
#include "model/band_names.h"
#include "model/bands.h"
#include "model/chosen_bands.h"
#include "model/decimal_text.h"
#include "model/e_series.h"
#include "model/measurement.h"
#include "model/reading.h"
#include "model/texts.h"
#include "model/utf8.h"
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
    case EntryError::PowerWithoutValue:
        return "power_without_value";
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

Answer answerFor(const Reading &reading, const Settings &settings, JsonWriter &json)
{
    Answer a;
    if (wantsLines(settings)) {
        a.lines = terminalLines(reading, settings);
        if (reading.link) {
            // One black band: no other end to read it from.
            a.lines.front() = std::string(texts(settings.locale.language).reading.colours)
                                  .append(colourName(Colour::Black, settings.locale.language));
            std::erase_if(a.lines, [&](const std::string &line) {
                return line.starts_with(texts(settings.locale.language).reading.otherEnd);
            });
        }
    }
    if (wantsJson(settings))
        appendReadingFields(json, reading, settings.locale.language, true);
    return a;
}

// Through the window's own reading, so both show the same part for the same input.
Reading readingOfChosen(const ChosenBands &bands)
{
    return { bands.state(), bands.mode };
}

Answer answerBands(const Input &input, const Settings &settings, JsonWriter &json)
{
    const Language language = settings.locale.language;
    const ValueReading v = readValue(inputText(input), settings);
    if (v.refusal)
        return refused(*v.refusal);
    const bool toleranceAssumed = v.toleranceAssumed;
    const bool tempCoAssumed = v.tempCoAssumed;
    const BandCountInfo &count = info(v.reading.mode);
    Answer a = answerFor(v.reading, settings, json);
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
        json.key("tolerance_assumed").boolean(toleranceAssumed);
        json.key("tempco_assumed").boolean(tempCoAssumed);
        json.key("power_rating")
            .stringOrNull(v.power.empty() ? std::nullopt
                                          : std::optional<std::string_view>(v.power));
    }
    return a;
}

// link: the part is the zero-ohm link given as one black band, and listed as given.
void appendPartJson(JsonWriter &json, const PartReading &part, Language language, bool link)
{
    json.beginObject();
    appendReadingFields(json, link ? zeroOhmLink() : readingOf(part.bands), language, true);
    json.key("from_other_end").boolean(part.fromOtherEnd);
    json.key("misread");
    if (part.swap) {
        json.beginObject();
        json.key("band").integer(part.swap->band + 1);
        json.key("seen").string(info(part.swap->seen).name);
        json.key("truly").string(info(part.swap->truly).name);
        json.endObject();
    } else {
        json.null();
    }
    json.endObject();
}

// What a measurement says about the part, as one stable word a script can switch on.
std::string_view verdictOf(const MeasurementAnswer &m, bool readingGiven)
{
    if (m.open)
        return "open";
    if (m.shortCircuit)
        return "short";
    if (!m.fits.empty()) {
        const PartReading &best = m.fits.front();
        if (best.swap)
            return "misread";
        return best.fromOtherEnd ? "other_end" : "within";
    }
    if (m.standardParts.empty())
        return "no_standard_part";
    return readingGiven ? "outside" : "standard_part";
}

void appendMeasurementFields(JsonWriter &json, const MeasurementAnswer &m,
                             const std::optional<Reading> &given, Language language)
{
    json.key("verdict").string(verdictOf(m, given.has_value()));
    json.key("measured_ohms");
    // An open circuit (OL) has no value.
    if (m.open)
        json.null();
    else
        json.decimal(static_cast<uint64_t>(m.measured.significand), m.measured.exponent);
    json.key("reading");
    if (given) {
        json.beginObject();
        appendReadingFields(json, *given, language, true);
        json.endObject();
    } else {
        json.null();
    }
    json.key("in_range");
    // An open or a short measured nothing a range can hold.
    if (!m.current || !m.current->range || m.open || (m.shortCircuit && m.fits.empty()))
        json.null();
    else
        json.boolean(m.inRange);
    json.key("deviation_percent");
    if (m.current && m.deviationHundredths) {
        const int64_t h = *m.deviationHundredths;
        json.decimal(h < 0 ? 0 - static_cast<uint64_t>(h) : static_cast<uint64_t>(h), -2, h < 0);
    } else {
        json.null();
    }
    json.key("fits").beginArray();
    for (const PartReading &fit : m.fits)
        appendPartJson(json, fit, language, given && given->link && !fit.swap);
    json.endArray();
    json.key("standard_parts").beginArray();
    for (const StandardPart &part : m.standardParts) {
        json.beginObject();
        appendReadingFields(json, readingOf(part.reading.bands), language, true);
        json.key("series").string(seriesName(part.series));
        json.endObject();
    }
    json.endArray();
}

Answer answerCheck(const Input &input, const Settings &settings, JsonWriter &json)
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
    // A meter shows a value alone: a tolerance, coefficient or rating typed with it would be
    // dropped, so the input is refused rather than answered without it.
    if (!measured.unmeasured.empty())
        return refused(refusal("not_measured",
                               quoted(measured.unmeasured, language) + std::string(t.notMeasured)));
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
    if (wantsLines(settings)) {
        a.lines = inTerminalWords(measurementLines(m, language, settings.locale.decimalMark,
                                                   settings.locale.thousandsMark),
                                  language);
        // A link given as one black band is listed as given, not as the three that read it.
        if (given && given->link) {
            const std::string black(colourName(Colour::Black, language));
            const std::string three = "  " + black + " " + black + " " + black + ":";
            for (std::string &line : a.lines) {
                if (line.starts_with(three))
                    line.replace(0, three.size(), "  " + black + ":");
            }
        }
    }
    if (wantsJson(settings))
        appendMeasurementFields(json, m, given, language);
    return a;
}

} // namespace

Reading zeroOhmLink()
{
    // One black band: read as the three bands that read 0 Ω.
    Reading link;
    link.mode = ThreeBands;
    for (const Row row : info(ThreeBands).rows)
        applySwatch(link.state, row, Colour::Black);
    link.link = true;
    return link;
}

Reading readingOf(const BandSetting &s)
{
    // A tolerance or coefficient typed with the value ("4k7 5 %", "J") counts as set.
    return readingOfChosen(ChosenBands {}.withSetting(s));
}

void appendReadingFields(JsonWriter &json, const Reading &reading, Language language,
                         bool withOtherEnd)
{
    const BandState &state = reading.state;
    const Bands bands = bandsOf(state, reading.mode);
    json.key("colours").beginArray();
    for (size_t i = 0; i < (reading.link ? 1 : bands.count()); ++i) {
        if (const std::optional<Colour> c = bands.colours[i])
            json.string(info(*c).name);
        else
            json.null();
    }
    json.endArray();
    json.key("bands").integer(reading.link ? 1 : static_cast<int64_t>(bands.count()));

    const std::optional<ExactOhms> ohms = exactResistance(state, reading.mode);
    json.key("ohms");
    if (ohms)
        json.decimal(static_cast<uint64_t>(ohms->significand), ohms->exponent);
    else
        json.null();

    // A zero-ohm link has no tolerance, whatever its bands would say.
    const bool link = ohms && ohms->significand == 0; // as isZeroOhmLink, without reading again
    const std::string_view tolerance = link ? std::string_view() : toleranceOf(state, reading.mode);
    json.key("tolerance_percent").tableNumber(tolerance);
    json.key("tempco_ppm_per_K")
        .tableNumber(reading.mode == SixBands ? std::string_view(state.TempCoText)
                                              : std::string_view());
    appendRangeFields(json, ohms, tolerance);
    json.key("zero_ohm_link").boolean(link);

    if (!withOtherEnd)
        return;
    const OtherEnd end = readFromOtherEnd(state, reading.mode);
    json.key("other_end");
    if (reading.link) {
        // One band has no other end.
        json.null().key("reason").null().key("reason_code").null();
    } else if (end.state) {
        json.beginObject();
        appendReadingFields(json, Reading { *end.state, reading.mode }, language, false);
        json.endObject();
        // Every reading has the same keys: a script need not ask whether one is there.
        json.key("reason").null().key("reason_code").null();
    } else {
        json.null();
        json.key("reason").string(misfitText(end.role, end.colour, end.chosenRole, language));
        json.key("reason_code").string(misfitCode(end.role, end.colour));
    }
}

void appendRangeFields(JsonWriter &json, std::optional<ExactOhms> ohms, std::string_view tolerance)
{
    const std::optional<ToleranceRange> range =
        ohms ? toleranceRange(*ohms, tolerance) : std::nullopt;
    json.key("min_ohms");
    if (range)
        json.decimal(range->low.digits, range->low.exponent);
    else
        json.null();
    json.key("max_ohms");
    if (range)
        json.decimal(range->high.digits, range->high.exponent);
    else
        json.null();
    json.key("standard_in").beginArray();
    for (int i = 0; ohms && ohms->significand > 0 && i < ESeriesCount; ++i) {
        if (holds(static_cast<ESeries>(i), *ohms))
            json.string(seriesName(static_cast<ESeries>(i)));
    }
    json.endArray();
}

namespace {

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
    // Without a count asked for, the part one buys: 4 bands ±5 % for two digits, 5 bands ±1 %
    // for three; a typed tolerance or coefficient calls for its own count.
    const BandCountMode mode = settings.bands ? bandCountFromIndex(*settings.bands - 3) : FourBands;
    EntryResult entry = readEntry(typed, settings.bands ? mode : ThreeBands);
    if (entry.error) {
        v.refusal = entryRefusal(*entry.error, entry.quote, typed, language);
        return v;
    }
    const ParsedValue parsed = parseValue(typed);
    // 0 Ω is the part one buys as a zero-ohm link: one black band, no tolerance to assume and
    // none to take, as "read black" and "smd 000" answer.
    if (!settings.bands && parsed.value.significand == 0) {
        if (parsed.tolerance || parsed.twentyPercent || parsed.tempCo) {
            v.refusal = refusal("zero_ohm_link_tolerance",
                                quoted(typed, language) +
                                    std::string(texts(language).commandLine.linkTolerance));
            return v;
        }
        v.reading = zeroOhmLink();
        v.power = std::move(entry.power);
        return v;
    }
    if (!settings.bands && entry.setting.bandCountMode == ThreeBands && !parsed.twentyPercent)
        entry = readEntry(typed, FourBands);
    // Parts of ±2 % and finer are sold with 5 bands, as their SMD markings read.
    const bool fine = parsed.tolerance && *parsed.tolerance != Colour::Gold &&
        *parsed.tolerance != Colour::Silver;
    if (!settings.bands && fine && entry.setting.bandCountMode == FourBands)
        entry = readEntry(typed, FiveBands);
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
    std::string json;
    JsonWriter writer(json);
    writer.beginObject().key("input").string(input);
    writer.key("error").beginObject();
    writer.key("code").string(why.code);
    writer.key("message").string(why.message);
    writer.endObject().endObject();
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
    if (words.size() == 1 && colourFromWord(words.front()) == Colour::Black) {
        result.reading = zeroOhmLink();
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
    result.reading = readingOfChosen(bands);
    return result;
}

Answer answer(Command command, const Input &input, const Settings &settings, std::string_view given)
{
    Answer a;
    std::string json;
    JsonWriter writer(json);
    if (wantsJson(settings)) {
        json.reserve(4096); // a measurement's answer with its parts, without growing
        writer.beginObject().key("input").string(given);
    }
    switch (command) {
    case Command::Read: {
        const ColourReading r = readColours(input, settings.locale.language);
        a = r.refusal ? refused(*r.refusal) : answerFor(r.reading, settings, writer);
        break;
    }
    case Command::Bands:
        a = answerBands(input, settings, writer);
        break;
    case Command::Check:
        a = answerCheck(input, settings, writer);
        break;
    case Command::Smd:
        a = answerSmd(input, settings, writer);
        break;
    default:
        a = refused(
            refusal("empty", std::string(texts(settings.locale.language).commandLine.emptyLine)));
        break;
    }
    if (!wantsJson(settings))
        return a;
    if (a.refusal) {
        // What an answer began to write is no part of its refusal.
        a.json = refusalJson(given, *a.refusal);
        return a;
    }
    JsonWriter(json).endObject();
    a.json = std::move(json);
    return a;
}

Answer answer(Command command, const Input &input, const Settings &settings)
{
    return answer(command, input, settings, inputText(input));
}

std::string quoted(std::string_view word, Language language)
{
    const CommandLineTexts &t = texts(language).commandLine;
    // A long input is shortened here; JSON's "input" carries it whole.
    std::string text(t.openQuote);
    text.append(visible(utf8::shortened(word, QuotedCharacters))).append(t.closeQuote);
    return text;
}

std::string visible(std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const size_t n = utf8::sequenceLength(text.substr(i));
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

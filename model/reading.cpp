// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/reading.h"

#include "model/evaluate.h"
#include "model/misreading.h"
#include "model/value_entry.h"

#include <array>

namespace tavrel {

// Builds the explanatory text for a resistor's bands, from the one-line result down to the verdict
// on which end to read from. readingLines drives the rest and pushes the lines in display order;
// appendSeriesLine both adds a line and hands back whether the value fits its tolerance, which
// then helps decide if misreadings are listed. The reading from the other end passes through the
// same helpers with its own state, so both are worded alike. The append helpers extend a string or
// vector owned by their caller.
std::string valueLine(const ResultTexts &r, std::string_view decimalSeparator)
{
    std::string line = r.ValueText;
    line.push_back(' ');
    line.append(r.PrefixText).append("\u03A9");
    // An empty text drops its whole part, sign and unit included, which is how detailsValueLine
    // leaves tolerance and coefficient off a zero-ohm link.
    if (!r.ToleranceShown.empty())
        line.append(" \u00B1")
            .append(localTolerance(r.ToleranceShown, decimalSeparator))
            .append(" %");
    if (!r.TempCoShown.empty())
        line.append(", ").append(r.TempCoShown).append(" ppm/K");
    return line;
}

namespace {

// The series that hold the value and, when the tolerance's series is not among them, that
// one and its neighbours there: one verdict, never "standard" and "not standard" at once.
void appendSeriesStatement(std::string &out, ExactOhms value, std::string_view toleranceText,
                           const ReadingTexts &words, const WhichPartTexts &which,
                           std::string_view decimalSeparator)
{
    out.append(words.seriesHeld);
    // Set once a name is written: it puts the comma before later names and, if still false after
    // the loop, selects the wording for no series.
    bool any = false;
    for (int i = 0; i < ESeriesCount; ++i) {
        const auto series = static_cast<ESeries>(i);
        if (!holds(series, value))
            continue;
        out.append(any ? ", " : "").append(seriesName(series));
        any = true;
    }
    if (!any)
        out.append(words.noSeries);
    const std::optional<ESeries> wanted = seriesForTolerance(toleranceText);
    // The list above is the whole verdict when the tolerance calls for no series or the value is
    // in that series.
    if (!wanted || holds(*wanted, value))
        return;
    out.append(words.notIn)
        .append(seriesName(*wanted))
        .append(words.callsFor)
        .append(localTolerance(toleranceText, decimalSeparator))
        .append(words.callsForEnd);
    // Only neighbours some band code marks: 999 GΩ has none above.
    const auto markedNeighbour = [](std::optional<ExactOhms> v) {
        return v && markable(*v) ? v : std::nullopt;
    };
    // For 4.8 kΩ in E24 the neighbours are 4.7 kΩ and 5.1 kΩ. Either may be empty, and the wording
    // then changes to name just one.
    const std::optional<ExactOhms> below = markedNeighbour(nearestBelow(*wanted, value));
    const std::optional<ExactOhms> above = markedNeighbour(nearestAbove(*wanted, value));
    if (below || above)
        out.append(below && above ? std::string_view(words.nearest) : which.nearestOne);
    if (below)
        appendOhms(out, toDecimal(*below), decimalSeparator);
    if (below && above)
        out.append(words.and_);
    if (above)
        appendOhms(out, toDecimal(*above), decimalSeparator);
}

// The series line of a reading, when it has a value above 0 Ω, and whether the value is in
// the series its tolerance calls for (0 Ω is in none), when it calls for one.
std::optional<bool> appendSeriesLine(std::vector<std::string> &lines, std::string_view indent,
                                     const BandState &state, BandCountMode mode,
                                     const ReadingTexts &words, const WhichPartTexts &which,
                                     std::string_view decimalSeparator)
{
    // There are three outcomes: true or false for in or out of the series the tolerance calls for,
    // and nothing when there is no value or no such series. A caller must not take nothing for
    // false.
    const std::optional<ExactOhms> value = exactResistance(state, mode);
    if (!value)
        return std::nullopt;
    const std::string_view tolerance = toleranceOf(state, mode);
    // Zero ohms gets no series line, but the function still goes on to its verdict, so a caller
    // has to rule out zero before acting on false.
    if (value->significand > 0) {
        std::string line(indent);
        appendSeriesStatement(line, *value, tolerance, words, which, decimalSeparator);
        lines.push_back(std::move(line));
    }
    const std::optional<ESeries> wanted = seriesForTolerance(tolerance);
    if (!wanted)
        return std::nullopt;
    return holds(*wanted, *value);
}

// "brown black black red brown", a band without a colour as "(not chosen)".
void appendBandColours(std::string &out, const BandState &state, BandCountMode mode,
                       Language language)
{
    // out may already hold a heading, so a blank goes in only after text this call has added.
    const size_t start = out.size();
    for (Row row : info(mode).rows) {
        if (out.size() > start)
            out.push_back(' ');
        if (const std::optional<Colour> c = bandColour(state, row))
            out.append(colourName(*c, language));
        else
            out.append("(").append(notChosenText(language)).append(")");
    }
}

// The result's line without the tolerance and coefficient a zero-ohm link does not have, though
// its bands and the result panel show them.
std::string detailsValueLine(const BandState &state, BandCountMode mode,
                             std::string_view decimalSeparator, std::string_view thousandsSeparator)
{
    // r is a local result: clearing its texts changes this line and leaves the state as it is.
    ResultTexts r = EvaluateResult(state, mode, decimalSeparator, thousandsSeparator);
    if (isZeroOhmLink(state, mode)) {
        r.ToleranceShown.clear();
        r.TempCoShown.clear();
    }
    return valueLine(r, decimalSeparator);
}

} // namespace

std::optional<std::string> toleranceRangeText(const BandState &state, BandCountMode mode,
                                              std::string_view decimalSeparator)
{
    const std::optional<ExactOhms> r = exactResistance(state, mode);
    if (!r)
        return std::nullopt;
    // A second way to end with nothing: the value is complete, but it has no range for its
    // tolerance.
    const std::optional<ToleranceRange> range = toleranceRange(*r, toleranceOf(state, mode));
    if (!range)
        return std::nullopt;
    std::string text;
    appendOhms(text, range->low, decimalSeparator);
    text.append(" \u2026 ");
    appendOhms(text, range->high, decimalSeparator);
    return text;
}

OtherEnd readFromOtherEnd(const BandState &state, BandCountMode mode)
{
    // The first initialiser fills the Reversal base, the second the state. The state stays empty
    // when a band does not fit, and the base's role, colour and chosenRole then tell misfitText
    // which one.
    OtherEnd end { reversed(bandsOf(state, mode)), std::nullopt };
    if (end.bands)
        end.state = stateOf(*end.bands);
    return end;
}

std::string misfitText(Row role, std::optional<Colour> colour, Row chosenRole, Language language)
{
    const ReadingTexts &words = texts(language).reading;
    std::string text;
    // role is the place the colour would take; without a colour the sentence ignores it and names
    // the band by chosenRole.
    if (colour)
        text.append(words.colourSubject[*colour])
            .append(words.cannotBe)
            .append(words.roleWithArticle[role]);
    else
        text.append(words.band[chosenRole]).append(words.notChosenYet);
    return text;
}

std::vector<std::string> readingLines(const BandState &state, BandCountMode mode, Language language,
                                      std::string_view decimalSeparator,
                                      std::string_view thousandsSeparator)
{
    const ReadingTexts &words = texts(language).reading;
    const WhichPartTexts &which = texts(language).whichPart;
    std::vector<std::string> lines;
    lines.reserve(12);

    std::string colours(words.colours);
    appendBandColours(colours, state, mode, language);
    lines.push_back(std::move(colours));

    lines.push_back(detailsValueLine(state, mode, decimalSeparator, thousandsSeparator));

    if (std::optional<std::string> range = toleranceRangeText(state, mode, decimalSeparator))
        lines.push_back(std::string(words.range).append(*range));

    // Besides adding the line, this keeps the series verdict that is needed below for the
    // misreadings.
    const std::optional<bool> inSeries =
        appendSeriesLine(lines, {}, state, mode, words, which, decimalSeparator);
    if (isZeroOhmLink(state, mode))
        lines.emplace_back(which.zeroOhmLink);

    const std::optional<PartReading> current = currentReading(state, mode);
    const bool blackFirst = current && startsWithBlack(*current);
    if (blackFirst)
        lines.emplace_back(which.blackFirstBand);
    // Misreadings are listed only for a suspicious reading: black first, or outside its series.
    // value_or(true) treats no called-for series as no suspicion, and the test for a value above 0
    // keeps out the zero-ohm link, which is in no series.
    if (current && current->value.significand > 0 && (blackFirst || !inSeries.value_or(true))) {
        const std::vector<PartReading> misread = misreadings(state, mode);
        if (!misread.empty())
            lines.emplace_back(which.misreadings);
        for (const PartReading &m : misread) {
            lines.push_back("  " + partReadingText(m, language, decimalSeparator, false) +
                            readingNote(m, language));
        }
    }

    const OtherEnd end = readFromOtherEnd(state, mode);
    std::string other(words.otherEnd);
    // Without a complete second reading there are no two ends to compare, so the list closes with
    // the reason and judgeEnds is not asked.
    if (!end.state) {
        other.append(words.notReadable)
            .append(misfitText(end.role, end.colour, end.chosenRole, language));
        lines.push_back(std::move(other));
        return lines;
    }
    appendBandColours(other, *end.state, mode, language);
    other.append(": ").append(
        detailsValueLine(*end.state, mode, decimalSeparator, thousandsSeparator));
    lines.push_back(std::move(other));
    // The returned verdict is dropped, since judgeEnds below compares the ends; the indent puts
    // this line under the other end's reading.
    appendSeriesLine(lines, "  ", *end.state, mode, words, which, decimalSeparator);

    const EndJudgement judged = judgeEnds(state, mode);
    // AsEntered with this reason means the other end begins with black, so the line is indented
    // beneath it. When the entered reading begins with black, its own line was added earlier.
    if (judged.reason == EndReason::BlackFirstBand && judged.likely == LikelyEnd::AsEntered)
        lines.push_back("  " + std::string(which.blackFirstBand));
    // Just these two reasons name a likelier end. Ends that read the same, or that tell nothing,
    // add no line.
    if (judged.reason == EndReason::SeriesValue || judged.reason == EndReason::BlackFirstBand)
        lines.emplace_back(judged.likely == LikelyEnd::AsEntered ? words.likelyAsEntered
                                                                 : words.likelyOtherEnd);
    else if (judged.likely == LikelyEnd::Undecidable)
        lines.emplace_back(which.endUndecidable);
    return lines;
}

} // namespace tavrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/reading.h"

#include "model/evaluate.h"

#include <array>

namespace tavrel {
namespace {

int validMode(int bandCountMode)
{
    return bandCountMode >= ThreeBands && bandCountMode <= SixBands ? bandCountMode : FourBands;
}

constexpr std::array<Row, 3> ThreeBandRows { Row::Digit1, Row::Digit2, Row::Multiplier };
constexpr std::array<Row, 4> FourBandRows { Row::Digit1, Row::Digit2, Row::Multiplier,
                                            Row::Tolerance };
constexpr std::array<Row, 5> FiveBandRows { Row::Digit1, Row::Digit2, Row::Digit3, Row::Multiplier,
                                            Row::Tolerance };
constexpr std::array<Row, 6> SixBandRows { Row::Digit1,     Row::Digit2,    Row::Digit3,
                                           Row::Multiplier, Row::Tolerance, Row::TempCo };

// The words, English then German.
struct Words
{
    std::string_view seriesHeld; // before the list of series
    std::string_view noStandardValue;
    std::string_view notA, value; // around a series name: "not an E24 value"
    std::string_view nearest, and_;
    std::string_view otherEnd;
    std::string_view notReadable;
    std::string_view cannotBe;
    std::array<std::string_view, RowCount> roleWithArticle; // after cannotBe
    std::array<std::string_view, RowCount> band; // "the tolerance band"
    std::string_view notChosenYet;
    std::string_view likelyAsEntered, likelyOtherEnd;
};

constexpr Words English {
    "standard value: ",
    "not a standard value",
    "not an ",
    " value",
    "; nearest ",
    " and ",
    "from the other end: ",
    "not readable \u2014 ",
    " cannot be ",
    { "a first digit", "a second digit", "a third digit", "a multiplier", "a tolerance",
      "a temperature coefficient" },
    { "the first digit band", "the second digit band", "the third digit band",
      "the multiplier band", "the tolerance band", "the temperature coefficient band" },
    " is not chosen yet",
    "likely reading: as entered",
    "likely reading: from the other end",
};

constexpr Words German {
    "Normwert: ",
    "kein Normwert",
    "kein ",
    "-Wert",
    "; n\u00E4chste Werte ",
    " und ",
    "von der anderen Seite: ",
    "nicht lesbar \u2014 ",
    " kann ",
    { "keine erste Ziffer sein", "keine zweite Ziffer sein", "keine dritte Ziffer sein",
      "kein Multiplikator sein", "keine Toleranz sein", "kein Temperaturkoeffizient sein" },
    { "das Band der ersten Ziffer", "das Band der zweiten Ziffer", "das Band der dritten Ziffer",
      "das Multiplikatorband", "das Toleranzband", "das Temperaturkoeffizientenband" },
    " ist noch nicht gew\u00E4hlt",
    "wahrscheinlich: wie eingegeben",
    "wahrscheinlich: von der anderen Seite",
};

const Words &wordsFor(Language language)
{
    return language == Language::German ? German : English;
}

size_t rowIndex(Row row)
{
    return static_cast<size_t>(row) - 1;
}

Decimal decimalOf(ExactOhms value)
{
    return { static_cast<uint64_t>(value.significand), value.exponent };
}

// "4.7 kΩ ±5 %, 50 ppm/K" from the result texts of the same state.
std::string valueLine(const ResultTexts &r)
{
    std::string line = r.ValueText;
    line.push_back(' ');
    line.append(r.PrefixText).append("\u03A9");
    if (!r.ToleranceShown.empty())
        line.append(" \u00B1").append(r.ToleranceShown).append(" %");
    if (!r.TempCoShown.empty())
        line.append(", ").append(r.TempCoShown).append(" ppm/K");
    return line;
}

// Which series hold the value and, when the tolerance's series does not, its neighbours there.
void appendSeriesStatement(std::string &out, ExactOhms value, std::string_view toleranceText,
                           const Words &words, std::string_view decimalSeparator)
{
    bool any = false;
    for (int i = 0; i < ESeriesCount; ++i) {
        const auto series = static_cast<ESeries>(i);
        if (!holds(series, value))
            continue;
        out.append(any ? ", " : words.seriesHeld).append(seriesName(series));
        any = true;
    }
    const std::optional<ESeries> wanted = seriesForTolerance(toleranceText);
    if (!wanted) {
        if (!any)
            out.append(words.noStandardValue);
        return;
    }
    if (holds(*wanted, value))
        return;
    if (any)
        out.append("; ");
    out.append(words.notA).append(seriesName(*wanted)).append(words.value);
    const std::optional<ExactOhms> below = nearestBelow(*wanted, value);
    const std::optional<ExactOhms> above = nearestAbove(*wanted, value);
    if (below && above) {
        out.append(words.nearest);
        appendOhms(out, decimalOf(*below), decimalSeparator);
        out.append(words.and_);
        appendOhms(out, decimalOf(*above), decimalSeparator);
    }
}

// The series line of a reading, when it has a value above 0 Ω, and whether the value is in
// the series its tolerance calls for (0 Ω is in none), when it calls for one.
std::optional<bool> appendSeriesLine(std::vector<std::string> &lines, std::string_view indent,
                                     const BandState &state, int mode, const Words &words,
                                     std::string_view decimalSeparator)
{
    const std::optional<ExactOhms> value = exactResistance(state, mode);
    if (!value)
        return std::nullopt;
    const std::string_view tolerance = toleranceOf(state, mode);
    if (value->significand > 0) {
        std::string line(indent);
        appendSeriesStatement(line, *value, tolerance, words, decimalSeparator);
        lines.push_back(std::move(line));
    }
    const std::optional<ESeries> wanted = seriesForTolerance(tolerance);
    if (!wanted)
        return std::nullopt;
    return holds(*wanted, *value);
}

void appendCapitalised(std::string &out, std::string_view word, Language language)
{
    const size_t at = out.size();
    out.append(word);
    // German colour names are nouns here; every one starts with an ASCII letter.
    if (language == Language::German && at < out.size() && out[at] >= 'a' && out[at] <= 'z')
        out[at] = static_cast<char>(out[at] - 'a' + 'A');
}

} // namespace

std::span<const Row> bandRows(int bandCountMode)
{
    switch (validMode(bandCountMode)) {
    case ThreeBands:
        return ThreeBandRows;
    case FiveBands:
        return FiveBandRows;
    case SixBands:
        return SixBandRows;
    default:
        return FourBandRows;
    }
}

std::optional<Colour> bandColour(const BandState &state, Row row)
{
    const auto digitColour = [](int32_t digit) -> std::optional<Colour> {
        if (digit < 0 || digit > 9)
            return std::nullopt;
        return static_cast<Colour>(digit);
    };
    switch (row) {
    case Row::Digit1:
        return digitColour(state.Digit1);
    case Row::Digit2:
        return digitColour(state.Digit2);
    case Row::Digit3:
        return digitColour(state.Digit3);
    default:
        break;
    }
    for (const ColourInfo &c : Palette) {
        if (!offers(row, c.colour))
            continue;
        if ((row == Row::Multiplier && c.multiplier == state.Multiplier) ||
            (row == Row::Tolerance && c.toleranceText == state.ToleranceText) ||
            (row == Row::TempCo && c.tempCoText == state.TempCoText))
            return c.colour;
    }
    return std::nullopt;
}

std::string_view toleranceOf(const BandState &state, int bandCountMode)
{
    return validMode(bandCountMode) == ThreeBands ? std::string_view("20")
                                                  : std::string_view(state.ToleranceText);
}

std::optional<ToleranceRange> toleranceRange(ExactOhms resistance, std::string_view toleranceText)
{
    const std::optional<Decimal> t = parseDecimal(toleranceText);
    if (resistance.significand <= 0 || !t)
        return std::nullopt;
    // t per cent = t.digits / hundred, with hundred = 100 x 10^-t.exponent, so
    // R x (1 -+ t) = R.digits x (hundred -+ t.digits) x 10^(R.exponent + t.exponent - 2).
    const uint64_t hundred = 100 * powerOfTen(-t->exponent);
    if (t->digits > hundred)
        return std::nullopt;
    const auto r = static_cast<uint64_t>(resistance.significand);
    const int64_t exponent = int64_t(resistance.exponent) + t->exponent - 2;
    ToleranceRange range;
    if (__builtin_mul_overflow(r, hundred - t->digits, &range.low.digits) ||
        __builtin_mul_overflow(r, hundred + t->digits, &range.high.digits) ||
        exponent < INT32_MIN || exponent > INT32_MAX)
        return std::nullopt;
    range.low.exponent = range.high.exponent = static_cast<int32_t>(exponent);
    return range;
}

std::optional<std::string> toleranceRangeText(const BandState &state, int bandCountMode,
                                              std::string_view decimalSeparator)
{
    const std::optional<ExactOhms> r = exactResistance(state, bandCountMode);
    if (!r)
        return std::nullopt;
    const std::optional<ToleranceRange> range =
        toleranceRange(*r, toleranceOf(state, bandCountMode));
    if (!range)
        return std::nullopt;
    std::string text;
    appendOhms(text, range->low, decimalSeparator);
    text.append(" \u2026 ");
    appendOhms(text, range->high, decimalSeparator);
    return text;
}

OtherEnd readFromOtherEnd(const BandState &state, int bandCountMode)
{
    const std::span<const Row> rows = bandRows(bandCountMode);
    OtherEnd end;
    BandState reversed;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row from = rows[rows.size() - 1 - i];
        const std::optional<Colour> colour = bandColour(state, from);
        if (!colour || !offers(rows[i], *colour)) {
            end.role = rows[i];
            end.colour = colour;
            end.chosenRole = from;
            return end;
        }
        applySwatch(reversed, rows[i], *colour);
    }
    end.state = reversed;
    return end;
}

std::string misfitText(Row role, std::optional<Colour> colour, Row chosenRole, Language language)
{
    const Words &words = wordsFor(language);
    std::string text;
    if (colour) {
        appendCapitalised(text, colourName(*colour, language), language);
        text.append(words.cannotBe).append(words.roleWithArticle[rowIndex(role)]);
    } else {
        text.append(words.band[rowIndex(chosenRole)]).append(words.notChosenYet);
    }
    return text;
}

std::vector<std::string> readingLines(const BandState &state, int bandCountMode, Language language,
                                      std::string_view decimalSeparator,
                                      std::string_view thousandsSeparator)
{
    const int mode = validMode(bandCountMode);
    const Words &words = wordsFor(language);
    std::vector<std::string> lines;
    lines.reserve(7);

    std::string colours;
    for (Row row : bandRows(mode)) {
        if (!colours.empty())
            colours.push_back(' ');
        if (const std::optional<Colour> c = bandColour(state, row))
            colours.append(colourName(*c, language));
        else
            colours.append("(").append(notChosenText(language)).append(")");
    }
    lines.push_back(std::move(colours));

    lines.push_back(valueLine(EvaluateResult(state, mode, decimalSeparator, thousandsSeparator)));

    if (std::optional<std::string> range = toleranceRangeText(state, mode, decimalSeparator))
        lines.push_back(std::move(*range));

    const std::optional<bool> inSeries =
        appendSeriesLine(lines, {}, state, mode, words, decimalSeparator);

    const OtherEnd end = readFromOtherEnd(state, mode);
    std::string other(words.otherEnd);
    if (!end.state) {
        other.append(words.notReadable)
            .append(misfitText(end.role, end.colour, end.chosenRole, language));
        lines.push_back(std::move(other));
        return lines;
    }
    other.append(valueLine(EvaluateResult(*end.state, mode, decimalSeparator, thousandsSeparator)));
    lines.push_back(std::move(other));

    const std::optional<bool> otherInSeries =
        appendSeriesLine(lines, "  ", *end.state, mode, words, decimalSeparator);
    if (inSeries && otherInSeries && *inSeries != *otherInSeries)
        lines.emplace_back(*inSeries ? words.likelyAsEntered : words.likelyOtherEnd);
    return lines;
}

} // namespace tavrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measurement.h"

#include "model/decimal_text.h"
#include "model/texts.h"
#include "model/value_entry.h"

#include <algorithm>
#include <limits>

namespace tavrel {
namespace {

// Judges a meter's reading against the chosen bands and writes the answer as lines of text. Both
// public checks go through check, which tries the present reading, the one from the other end and
// the misreadings, and turns to standardParts only when none of them fits and the reading is no
// short. measurementLines then words that answer without judging again. Relative distances,
// deviations and factors are worked out in 128-bit integers on significands stripped of trailing
// zeros, so nothing is lost before the final rounding.
__extension__ typedef __int128 Wide;

// A value with its significand stripped of trailing zeros: at most ten digits.
ExactOhms normalised(ExactOhms v)
{
    // Zero is left alone: it divides by ten without end. {4700, 0} becomes {47, 2}.
    while (v.significand != 0 && v.significand % 10 == 0) {
        v.significand /= 10;
        ++v.exponent;
    }
    return v;
}

// The significand v has when written with a lower exponent: {47, 2} at 0 is 4700. An exponent
// above v's own would leave it unscaled, so callers pass the smallest of those they compare.
Wide scaledTo(ExactOhms v, int64_t exponent)
{
    Wide w = v.significand;
    for (int64_t i = exponent; i < v.exponent; ++i)
        w *= 10;
    return w;
}

Wide magnitude(Wide w)
{
    return w < 0 ? -w : w;
}

// Whether m lies relatively closer to a than to b: |m - a| x b < |m - b| x a. The three are
// neighbours within a decade or two, so a common power of ten keeps the products small.
bool relativelyCloser(ExactOhms m, ExactOhms a, ExactOhms b)
{
    m = normalised(m);
    a = normalised(a);
    b = normalised(b);
    const int64_t at = std::min({ m.exponent, a.exponent, b.exponent });
    const Wide wm = scaledTo(m, at), wa = scaledTo(a, at), wb = scaledTo(b, at);
    // Cross-multiplied to avoid division, which holds only for positive a and b. For m = 40, a =
    // 39, b = 43: 1 x 43 < 3 x 39, so a is closer. A tie gives false.
    return magnitude(wm - wa) * wb < magnitude(wm - wb) * wa;
}

// Whether the band count marks the value in its own bands, not by switching to five.
std::optional<BandSetting> settingIn(ExactOhms value, BandCountMode mode)
{
    const EntryResult r = bandsFor(value, mode);
    if (r.error || r.setting.bandCountMode != mode)
        return std::nullopt;
    return r.setting;
}

// Series values are three-digit numbers: 470 ends in 0 and fits two digits, 475 does not. One such
// value is enough to rule the series out for two-digit bands.
bool needsThreeDigits(ESeries series)
{
    const std::span<const uint16_t> values = seriesValues(series);
    return std::any_of(values.begin(), values.end(), [](uint16_t v) { return v % 10 != 0; });
}

// "+0.5 %", "\u22121.49 %", "0 %".
void appendDeviation(std::string &out, int64_t hundredths, std::string_view decimalSeparator)
{
    if (hundredths > 0)
        out.push_back('+');
    else if (hundredths < 0)
        out.append("\u2212");
    // Negated after the conversion to unsigned, where even the smallest int64_t has a magnitude.
    const uint64_t magnitude =
        hundredths < 0 ? 0 - static_cast<uint64_t>(hundredths) : static_cast<uint64_t>(hundredths);
    appendExactDecimal(out, magnitude, -2, decimalSeparator);
    out.append(" %");
}

// round(m / n x 10^scale), for m / n above 1 and scale 0 or 1.
Wide ratioRounded(ExactOhms m, ExactOhms n, int scale)
{
    m = normalised(m);
    n = normalised(n);
    Wide numerator = m.significand, denominator = n.significand;
    // The power of ten still missing between the two significands. It goes to the numerator when
    // positive and to the denominator when negative, so both stay whole.
    const int64_t shift = int64_t(m.exponent) - n.exponent + scale;
    for (int64_t i = 0; i < shift; ++i)
        numerator *= 10;
    for (int64_t i = shift; i < 0; ++i)
        denominator *= 10;
    // Adds a half before the division cuts off. 54 kΩ to 4.7 kΩ at scale 1 is 5400 / 47, and
    // (10800 + 47) / 94 = 115 tenths.
    return (2 * numerator + denominator) / (2 * denominator);
}

// "11.5", "2,128": one decimal below 100, else whole and grouped by thousands.
void appendFactor(std::string &out, ExactOhms measured, ExactOhms nominal,
                  std::string_view decimalSeparator, std::string_view thousandsSeparator)
{
    const Wide tenths = ratioRounded(measured, nominal, 1);
    // Tested after rounding, so a factor of 99.96 becomes 1000 tenths and is written "100", not
    // "100.0".
    if (tenths < 1000) {
        appendExactDecimal(out, static_cast<uint64_t>(tenths), -1, decimalSeparator);
        return;
    }
    // Rounded afresh from the ratio. Going by way of the tenths would round twice: 104.46 to 104.5
    // to 105 instead of 104.
    Wide whole = ratioRounded(measured, nominal, 0);
    std::string digits;
    // Digits come from the right and go in at the front, with a separator ahead of each further
    // group of three: 8, 2, 1, then the separator, then 2 for "2,128".
    for (int group = 0; whole > 0; ++group) {
        if (group > 0 && group % 3 == 0)
            digits.insert(0, thousandsSeparator);
        digits.insert(digits.begin(), char('0' + int(whole % 10)));
        whole /= 10;
    }
    out.append(digits);
}

// Near 1000 times or a thousandth of nominal: +1 or -1, within the loosest tolerance; else 0.
int thousandfold(ExactOhms measured, ExactOhms nominal)
{
    constexpr int64_t Loosest = 2000; // ±20 % in hundredths of a per cent
    for (const int direction : { 1, -1 }) {
        // Direction 1 takes the reading down by 1000, -1 takes it up. 4.7 MΩ against 4.7 kΩ scales
        // to a deviation of 0 and gives 1; 5.64 MΩ is exactly 20 % off and still counts.
        const ExactOhms scaled { measured.significand, measured.exponent - 3 * direction };
        const std::optional<int64_t> off = deviationHundredths(scaled, nominal);
        if (measured.significand > 0 && off && *off >= -Loosest && *off <= Loosest)
            return direction;
    }
    return 0;
}

// The unit the meter's digits are in when they are taken as a thousand times what was typed:
// "kΩ" for a reading typed as 4.632 Ω, "mΩ" for one typed as 465 Ω.
std::string meterUnit(ExactOhms measured, int thousandfold)
{
    constexpr std::array<std::string_view, 6> Prefixes { "m", "", "k", "M", "G", "T" };
    // The 1 added is the place of "" in the table, after "m". 4.632 Ω has power 0, and with -1
    // gives 0 + 1 + 1 = 2, "k"; 465 Ω with 1 gives 0, "m". The clamp below keeps the index inside
    // the table.
    const int rung = prefixRung(toDecimal(measured)).power / 3 + 1 - thousandfold;
    return std::string(Prefixes[size_t(std::clamp(rung, 0, int(Prefixes.size()) - 1))])
        .append("\u03A9");
}

// Beyond it, a deviation in per cent is a number nobody reads: the factor says it.
constexpr int64_t FactorFromHundredths = 100000;

// 0.1 Ω: a reading below it is taken for a zero-ohm link or a short circuit.
const ExactOhms ShortBelow { 1, -1 };

void appendRange(std::string &out, const ToleranceRange &range, std::string_view decimalSeparator)
{
    appendOhms(out, range.low, decimalSeparator);
    out.append(" \u2026 ");
    appendOhms(out, range.high, decimalSeparator);
}

} // namespace

// Lists each series once, with the tolerance its parts are tested at. A mode with an implied
// tolerance gets one entry at most, and no colour, as there is no band to paint.
std::vector<ShownSeries> seriesShown(BandCountMode mode)
{
    std::vector<ShownSeries> out;
    const std::string_view implied = info(mode).impliedTolerance;
    if (!implied.empty()) {
        if (const std::optional<ESeries> s = seriesForTolerance(implied))
            out.push_back({ *s, std::nullopt, implied });
        return out;
    }
    // Two-digit bands cannot show a value such as 475, so series that hold one are left out.
    const bool twoDigits = info(mode).significantDigits < 3;
    for (const ColourInfo &c : Palette) {
        if (!offers(Row::Tolerance, c.colour))
            continue;
        const std::optional<ESeries> s = seriesForTolerance(c.toleranceText);
        if (!s || (twoDigits && needsThreeDigits(*s)))
            continue;
        // Several tolerance colours can lead to the same series. The loosest one is kept, whatever
        // the palette's order, so that standardParts tests against the widest range.
        const auto same = std::find_if(out.begin(), out.end(),
                                       [&](const ShownSeries &x) { return x.series == *s; });
        if (same == out.end())
            out.push_back({ *s, c.colour, c.toleranceText });
        else if (*parseDecimal(c.toleranceText) > *parseDecimal(same->toleranceText))
            *same = { *s, c.colour, c.toleranceText };
    }
    // The palette's order is not the series' order, and the parts are later listed as they stand
    // here.
    std::sort(out.begin(), out.end(),
              [](const ShownSeries &a, const ShownSeries &b) { return a.series < b.series; });
    return out;
}

bool inRange(ExactOhms value, const ToleranceRange &range)
{
    // Refused before toDecimal, whose cast to unsigned would turn -1 into a huge value. Both ends
    // of the range belong to it.
    if (value.significand < 0)
        return false;
    const Decimal v = toDecimal(value);
    return range.low <= v && v <= range.high;
}

std::optional<int64_t> deviationHundredths(ExactOhms measured, ExactOhms nominal)
{
    // No deviation exists from a nominal of 0, and none is given for a negative reading.
    if (nominal.significand <= 0 || measured.significand < 0)
        return std::nullopt;
    constexpr int64_t Whole = 10000; // hundredths of a per cent in 1
    if (measured.significand == 0)
        return -Whole;
    const ExactOhms m = normalised(measured), n = normalised(nominal);
    // m / n in hundredths of a per cent is m x 10^(shift) / n - Whole, with ten digits at most
    // on either side.
    const int64_t shift = int64_t(m.exponent) - n.exponent + 4;
    if (shift <= -12)
        return -Whole; // m / n below 10^-6: -100 % after rounding
    // Bounds the loop below and keeps the products within 128 bits: ten digits times 10^26 stay
    // under 10^36. Larger ratios answer with the largest int64_t.
    if (shift > 26)
        return std::numeric_limits<int64_t>::max();
    Wide numerator = m.significand, denominator = n.significand;
    for (int64_t i = 0; i < shift; ++i)
        numerator *= 10;
    for (int64_t i = shift; i < 0; ++i)
        denominator *= 10;
    // 4632 Ω against 4.7 kΩ: shift is 2, so 463200 - 10000 x 47 = -6800, then (13600 + 47) / 94 =
    // 145, and the answer is -145, or -1.45 %.
    numerator -= Whole * denominator;
    const Wide half = 2 * magnitude(numerator) + denominator;
    const Wide rounded = half / (2 * denominator);
    if (rounded > std::numeric_limits<int64_t>::max())
        return std::numeric_limits<int64_t>::max();
    // The magnitude was rounded, so putting the sign back last sends halves away from zero on both
    // sides.
    return numerator < 0 ? -static_cast<int64_t>(rounded) : static_cast<int64_t>(rounded);
}

std::vector<StandardPart> standardParts(ExactOhms measured, BandCountMode mode)
{
    std::vector<StandardPart> out;
    if (measured.significand <= 0)
        return out;
    for (const ShownSeries &shown : seriesShown(mode)) {
        // Neighbours two steps apart lie further than any tolerance of their series reaches.
        const std::array<std::optional<ExactOhms>, 3> candidates {
            holds(shown.series, measured) ? std::optional<ExactOhms>(measured) : std::nullopt,
            nearestBelow(shown.series, measured),
            nearestAbove(shown.series, measured),
        };
        std::optional<ExactOhms> best;
        std::optional<BandSetting> bestBands;
        std::optional<ToleranceRange> bestRange;
        for (const std::optional<ExactOhms> &v : candidates) {
            // Empty where the series does not hold the reading itself or has no neighbour on that
            // side.
            if (!v)
                continue;
            const std::optional<ToleranceRange> range = toleranceRange(*v, shown.toleranceText);
            if (!range || !inRange(measured, *range))
                continue;
            const std::optional<BandSetting> bands = settingIn(*v, mode);
            // A candidate must be in range, be shown by this band count and be strictly closer
            // than the best so far. A reading that is itself a series value comes first with
            // distance 0, so no neighbour displaces it.
            if (!bands || (best && !relativelyCloser(measured, *v, *best)))
                continue;
            best = v;
            bestBands = bands;
            bestRange = range;
        }
        // A series with no match adds nothing, so there is at most one part for each series and
        // perhaps none at all.
        if (!best)
            continue;
        StandardPart part;
        part.series = shown.series;
        part.reading.bands = *bestBands;
        // The bands were found from the value alone, so the series' tolerance is put in here. It
        // stays empty where the band count implies it.
        part.reading.bands.tolerance = shown.tolerance;
        // On 6 bands a part has a coefficient as well: the usual one.
        part.reading.bands.tempCo = colourShowing(Row::TempCo, info(mode).usualTempCo);
        part.reading.value = *best;
        part.reading.tolerance = shown.toleranceText;
        part.reading.range = bestRange;
        out.push_back(part);
    }
    return out;
}

namespace {

// With chosen false, nothing of state counts: no band is chosen yet.
MeasurementAnswer check(const BandState &state, bool chosen, BandCountMode mode,
                        MeterReading reading)
{
    MeasurementAnswer answer;
    const ExactOhms measured = reading.ohms;
    answer.measured = measured;
    // Left empty at the start, which skips the comparisons below and leaves only the short circuit
    // and the standard parts.
    if (chosen)
        answer.current = currentReading(state, mode);
    // An open circuit has no resistance to compare, so this returns before the ohms are judged.
    if (reading.open) {
        answer.open = true;
        return answer;
    }
    const bool belowShort = measured < ShortBelow;
    // A link is settled apart from the rest, because a deviation from 0 does not exist: any
    // reading below 0.1 Ω confirms it.
    if (answer.current && answer.current->value.significand == 0 && belowShort) {
        answer.inRange = true;
        answer.fits.push_back(*answer.current);
        return answer;
    }
    // A reading without a tolerance range never fits.
    const auto fits = [&](const PartReading &r) { return r.range && inRange(measured, *r.range); };
    if (answer.current) {
        answer.inRange = fits(*answer.current);
        answer.deviationHundredths = deviationHundredths(measured, answer.current->value);
        // Asked only outside the range, where a slip of the unit may explain the reading.
        if (!answer.inRange)
            answer.thousandfold = thousandfold(measured, answer.current->value);
        if (answer.inRange)
            answer.fits.push_back(*answer.current);
        const std::optional<PartReading> other = otherEndReading(state, mode);
        // Bands that read the same from both ends would otherwise be listed twice. A reading that
        // starts with black is passed over too.
        if (other && !startsWithBlack(*other) && other->bands != answer.current->bands &&
            fits(*other))
            answer.fits.push_back(*other);
        // Misreadings follow the present reading and the other end, and measurementLines keeps
        // that order.
        for (const PartReading &m : misreadings(state, mode, AllMisreadings)) {
            if (fits(m))
                answer.fits.push_back(m);
        }
    }
    // A reading that fits wins over a short, so a part whose range reaches below 0.1 Ω is not
    // called shorted. Standard parts are looked for only when neither applies.
    if (answer.fits.empty() && belowShort)
        answer.shortCircuit = true;
    else if (answer.fits.empty())
        answer.standardParts = standardParts(measured, mode);
    return answer;
}

} // namespace

MeasurementAnswer checkMeasurement(const BandState &state, BandCountMode mode, MeterReading reading)
{
    return check(state, true, mode, reading);
}

MeasurementAnswer checkMeasurementAtStart(BandCountMode mode, MeterReading reading)
{
    // With false, the empty state passed here is not read.
    return check({}, false, mode, reading);
}

std::vector<std::string> measurementLines(const MeasurementAnswer &answer, Language language,
                                          std::string_view decimalSeparator,
                                          std::string_view thousandsSeparator)
{
    const WhichPartTexts &words = texts(language).whichPart;
    const MeterTexts &meter = texts(language).meter;
    std::vector<std::string> lines;
    if (answer.open) {
        lines.emplace_back(meter.openCircuit);
        return lines;
    }

    std::string first(words.measured);
    // toDecimal is meant for values of at least 0, so a negative reading gets no number.
    if (answer.measured.significand >= 0)
        appendOhms(first, toDecimal(answer.measured), decimalSeparator);
    const PartReading *current = answer.current ? &*answer.current : nullptr;
    if (current && current->range) {
        first.append(answer.inRange ? words.within : words.outside);
        appendRange(first, *current->range, decimalSeparator);
    }
    // The first of three wordings that applies is used: a slip of 1000, a factor, a percentage.
    // The factor takes over above 1000 %, that is beyond 11 times nominal, so 54 kΩ against 4.7 kΩ
    // reads as 11.5 times.
    if (current && answer.thousandfold != 0) {
        std::string nominal;
        appendOhms(nominal, toDecimal(current->value), decimalSeparator);
        first.append(", ").append(
            filledIn(answer.thousandfold < 0 ? meter.thousandBelow : meter.thousandAbove,
                     { std::string("1").append(thousandsSeparator).append("000"), nominal,
                       meterUnit(answer.measured, answer.thousandfold) }));
    } else if (current && answer.deviationHundredths &&
               *answer.deviationHundredths > FactorFromHundredths) {
        std::string factor, nominal;
        appendFactor(factor, answer.measured, current->value, decimalSeparator, thousandsSeparator);
        appendOhms(nominal, toDecimal(current->value), decimalSeparator);
        first.append(", ").append(filledIn(meter.factorOfNominal, { factor, nominal }));
    } else if (current && answer.deviationHundredths) {
        first.append(", ");
        appendDeviation(first, *answer.deviationHundredths, decimalSeparator);
        first.append(words.deviationFrom);
        appendOhms(first, toDecimal(current->value), decimalSeparator);
    }
    lines.push_back(std::move(first));

    // Fits end the answer: a short circuit or standard parts are written only when this list is
    // empty.
    if (!answer.fits.empty()) {
        lines.emplace_back(words.readingsThatFit);
        for (const PartReading &r : answer.fits) {
            lines.push_back("  " + partReadingText(r, language, decimalSeparator, true) +
                            readingNote(r, language));
        }
        return lines;
    }

    if (answer.shortCircuit) {
        lines.emplace_back(meter.shortCircuit);
        return lines;
    }
    // The heading depends on whether bands were chosen: with them, the parts are offered as
    // alternatives to a reading that failed.
    lines.emplace_back(current ? words.noReadingFits : words.standardPartsThatFit);
    for (const StandardPart &p : answer.standardParts) {
        lines.push_back("  " + std::string(seriesName(p.series)) + ": " +
                        partReadingText(p.reading, language, decimalSeparator, true));
    }
    if (answer.standardParts.empty()) {
        // Replaces the heading just added, which would have nothing beneath it. Damage is
        // suggested only if there are bands for the reading to contradict.
        lines.back() = words.noStandardPart;
        if (current)
            lines.emplace_back(meter.damaged);
    } else if (current) {
        lines.emplace_back(words.elseWrong);
    }
    return lines;
}

} // namespace tavrel

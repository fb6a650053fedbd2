// SPDX-License-Identifier: GPL-3.0-or-later
#include "model_test_support.h"

#include "model/measurement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

namespace tavrel::test {
namespace {

using enum Colour;
using Colours = std::vector<Colour>;

// Checks what a measured resistance says about a part whose bands were read: whether it lies in
// the tolerance range, how far it is from the nominal value, and which other readings or standard
// parts would fit. A sweep builds bands from series values and probes the nominal value and both
// edges of the range. Tables then fix the order of the answers, the rounding of the deviation and
// the wording in two languages. Entered colours become a state first, and the answer made from
// that state is what the line formatter gets. An empty colour list stands for the start state, in
// which there is no current reading.
bool listsBands(const std::vector<PartReading> &readings, const BandSetting &bands)
{
    return std::any_of(readings.begin(), readings.end(),
                       [&](const PartReading &r) { return r.bands == bands; });
}

// Every series value the band count marks, at every tolerance its bands show: a measurement at
// the nominal value fits, one a last digit beyond either bound does not.
TEST(MeasurementSweep, NominalFitsAndJustOutsideDoesNot)
{
    // A set, because the series share values and each mantissa should be tried once for a band
    // count.
    std::set<uint16_t> mantissas;
    for (int s = 0; s < ESeriesCount; ++s) {
        for (uint16_t v : seriesValues(static_cast<ESeries>(s)))
            mantissas.insert(v);
    }
    size_t readings = 0;
    // Walks the band counts as numbers, so the enumerators from ThreeBands to SixBands must stay
    // consecutive.
    for (int m = ThreeBands; m <= SixBands; ++m) {
        const auto mode = static_cast<BandCountMode>(m);
        std::vector<std::optional<Colour>> tolerances;
        // Three bands have no tolerance band, so a single pass with no colour stands for them.
        // Without this entry the inner loop would be empty and three bands would go untested.
        if (mode == ThreeBands)
            tolerances.push_back(std::nullopt);
        for (const ColourInfo &c : Palette) {
            // The palette also holds colours that mark no tolerance; asking the tolerance row
            // keeps the sweep to colours that can stand there.
            if (mode != ThreeBands && offers(Row::Tolerance, c.colour))
                tolerances.push_back(c.colour);
        }
        for (uint16_t mantissa : mantissas) {
            // The exponents are tried without regard to what the bands can mark; values out of
            // reach are dropped by the check on the entry below.
            for (int exponent = -4; exponent <= 9; ++exponent) {
                const ExactOhms nominal { mantissa, exponent };
                const EntryResult entry = bandsFor(nominal, mode);
                // A value that cannot be marked, or whose bands come back with another count, is
                // no case for this mode. The count at the end makes sure that this skipping does
                // not empty the sweep.
                if (entry.error || entry.setting.bandCountMode != mode)
                    continue;
                for (const std::optional<Colour> &tolerance : tolerances) {
                    BandSetting bands = entry.setting;
                    // Replaces whatever tolerance came with the entry, so that one value is tested
                    // with each tolerance in the list.
                    bands.tolerance = tolerance;
                    // Six bands include a temperature coefficient; one fixed colour completes the
                    // setting and has no part in the resistance range.
                    if (mode == SixBands)
                        bands.tempCo = Brown;
                    const BandState state = stateFromBands(mode, coloursOf(bands));
                    const MeasurementAnswer at = checkMeasurement(state, mode, nominal);
                    // Fatal, since the range is dereferenced further down.
                    ASSERT_TRUE(at.current && at.current->range) << namesOf(coloursOf(bands));
                    EXPECT_TRUE(at.inRange) << namesOf(coloursOf(bands));
                    EXPECT_EQ(at.deviationHundredths, 0);
                    ASSERT_FALSE(at.fits.empty());
                    // The reading as entered must come first among the fits, ahead of any that
                    // assume a misread band.
                    EXPECT_EQ(at.fits.front().bands, bands) << namesOf(coloursOf(bands));

                    const ToleranceRange range = *at.current->range;
                    // Goes one step past the bound at one more digit of precision. A high bound
                    // held as 4935 with exponent 0 becomes 49351 with exponent -1, which is 4935.1
                    // Ω: the smallest excess at that precision, so a bound that was rounded would
                    // be noticed.
                    const ExactOhms above { static_cast<int32_t>(range.high.digits * 10 + 1),
                                            range.high.exponent - 1 };
                    // The same step downwards: 4465 with exponent 0 becomes 44649 with exponent
                    // -1, or 4464.9 Ω.
                    const ExactOhms below { static_cast<int32_t>(range.low.digits * 10 - 1),
                                            range.low.exponent - 1 };
                    for (const ExactOhms outside : { above, below }) {
                        const MeasurementAnswer out = checkMeasurement(state, mode, outside);
                        EXPECT_FALSE(out.inRange) << namesOf(coloursOf(bands));
                        // Other readings may still fit this measurement, so the list need not be
                        // empty; it must merely lack the bands under test.
                        EXPECT_FALSE(listsBands(out.fits, bands)) << namesOf(coloursOf(bands));
                    }
                    // Counts a combination of value, band count and tolerance once, after its
                    // probes have run.
                    ++readings;
                }
            }
        }
    }
    // Guards against a sweep that passes because nearly everything was skipped, for instance if
    // the entry step began to refuse valid values.
    EXPECT_GT(readings, 20000u);
}

struct StandardCase
{
    std::string name;
    Colours bands;
    ESeries series;
};

// One measurement with the full answer expected for it. The two lists are compared as a whole, so
// a missing, extra or misplaced entry fails the case.
struct MeasurementCase
{
    std::string name;
    BandCountMode mode;
    Colours entered; // empty: the start state
    ExactOhms measured;
    // False in the start state as well, where there is no range to be inside.
    bool inRange;
    // In hundredths of a percent, signed: 4630 Ω on a nominal 4700 Ω is -1.489 %, so -149. Empty
    // when no bands are entered, as there is no nominal value to compare with.
    std::optional<int64_t> deviation;
    // Readings near the entered bands. With 120 Ω measured on bands read as 10 kΩ, the first is
    // the same part read from the other end, followed by readings that also change one band.
    std::vector<Colours> fits; // in this order
    // Filled where no reading fits, including the start state; in the cases with fits this list is
    // empty.
    std::vector<std::pair<ESeries, Colours>> standardParts; // in this order
};

// GoogleTest finds this overload by the argument's namespace and prints the name in its messages,
// instead of a dump of the object's bytes.
void PrintTo(const MeasurementCase &c, std::ostream *os)
{
    *os << c.name;
}

// Empty on purpose: the fixture has no set-up and just carries the parameter type that the test
// and its instantiation share.
class MeasurementCases : public testing::TestWithParam<MeasurementCase>
{
};

// Takes the expected flags, deviation and lists from one table row, and also checks that what is
// offered really covers the measurement. A wrong entry in the table can therefore be told from a
// wrong range.
TEST_P(MeasurementCases, TellWhichPartIsInTheHand)
{
    const MeasurementCase &c = GetParam();
    const BandState state = stateFromBands(c.mode, c.entered);
    // Without entered colours the start state has its own entry point, which needs the band count
    // alone. This matters for three bands, whose start colours would otherwise count as a 0 Ω
    // reading.
    const MeasurementAnswer a = c.entered.empty() ? checkMeasurementAtStart(c.mode, c.measured)
                                                  : checkMeasurement(state, c.mode, c.measured);
    EXPECT_EQ(a.measured, c.measured);
    EXPECT_EQ(a.current.has_value(), !c.entered.empty());
    EXPECT_EQ(a.inRange, c.inRange);
    EXPECT_EQ(a.deviationHundredths, c.deviation);
    std::vector<Colours> fits;
    for (const PartReading &r : a.fits) {
        fits.push_back(coloursOf(r.bands));
        // The range is optional and is dereferenced in the next check, so a missing one has to end
        // the test here.
        ASSERT_TRUE(r.range);
        EXPECT_TRUE(inRange(c.measured, *r.range)) << namesOf(fits.back());
    }
    EXPECT_EQ(fits, c.fits);
    std::vector<std::pair<ESeries, Colours>> parts;
    for (const StandardPart &p : a.standardParts) {
        parts.emplace_back(p.series, coloursOf(p.reading.bands));
        // A standard part must have a value that its named series really contains, besides a range
        // around the measurement.
        EXPECT_TRUE(holds(p.series, p.reading.value)) << namesOf(parts.back().second);
        ASSERT_TRUE(p.reading.range);
        EXPECT_TRUE(inRange(c.measured, *p.reading.range)) << namesOf(parts.back().second);
        // Parts are suggested in the band count chosen by the user, never in another one.
        EXPECT_EQ(p.reading.bands.bandCountMode, c.mode);
    }
    EXPECT_EQ(parts, c.standardParts);
}

using enum ESeries;

// Reversing white, brown, black would start with black, so that end is not offered although it
// would read 1 GΩ, the measured value. In the case with two standard ends, the entered bands read
// 1 kΩ and the reversed ones 110 Ω; 110.5 Ω measured lies within even ±0.5 % of the latter. At 500
// GΩ nothing is offered, since two digits times the largest multiplier stop at 99 GΩ.
INSTANTIATE_TEST_SUITE_P(
    Model, MeasurementCases,
    testing::Values(
        MeasurementCase { "RedTakenForBrownInTheMultiplier",
                          FourBands,
                          { Yellow, Violet, Red, Gold },
                          { 470, 0 },
                          false,
                          -9000,
                          { { Yellow, Violet, Brown, Gold } },
                          {} },
        MeasurementCase { "InRangeBelowNominal",
                          FourBands,
                          { Yellow, Violet, Red, Gold },
                          { 463, 1 },
                          true,
                          -149,
                          { { Yellow, Violet, Red, Gold } },
                          {} },
        MeasurementCase {
            "StartStateFourBandsGivesTheStandardParts",
            FourBands,
            {},
            { 463, 1 },
            false,
            std::nullopt,
            {},
            { { E12, { Yellow, Violet, Red, Silver } }, { E24, { Yellow, Violet, Red, Gold } } } },
        // The start colours of 3 bands read 0 Ω, yet no band is chosen: no reading to miss.
        MeasurementCase { "StartStateThreeBandsIsNoZeroOhmReading",
                          ThreeBands,
                          {},
                          { 4632, 0 },
                          false,
                          std::nullopt,
                          {},
                          { { E6, { Yellow, Violet, Red } } } },
        // A part of 6 bands has a coefficient band: the usual 100 ppm/K.
        MeasurementCase { "StartStateSixBandsWithTheUsualCoefficient",
                          SixBands,
                          {},
                          { 9987, -2 },
                          false,
                          std::nullopt,
                          {},
                          { { E12, { Brown, Black, Black, Black, Silver, Brown } },
                            { E24, { Brown, Black, Black, Black, Gold, Brown } },
                            { E48, { Brown, Black, Black, Black, Red, Brown } },
                            { E96, { Brown, Black, Black, Black, Brown, Brown } },
                            { E192, { Brown, Black, Black, Black, Green, Brown } } } },
        MeasurementCase { "StartStateFiveBandsAddsThreeDigitSeries",
                          FiveBands,
                          {},
                          { 463, 1 },
                          false,
                          std::nullopt,
                          {},
                          { { E12, { Yellow, Violet, Black, Brown, Silver } },
                            { E24, { Yellow, Violet, Black, Brown, Gold } },
                            { E48, { Yellow, Blue, Yellow, Brown, Red } },
                            { E96, { Yellow, Blue, Yellow, Brown, Brown } },
                            { E192, { Yellow, Blue, Yellow, Brown, Green } } } },
        MeasurementCase { "ThreeBandsOnlyTheSixSeries",
                          ThreeBands,
                          { Black, Black, Black },
                          { 463, 1 },
                          false,
                          std::nullopt,
                          {},
                          { { E6, { Yellow, Violet, Red } } } },
        MeasurementCase { "OneHundredTwentyOnTenKiloIsTheOtherEnd",
                          FiveBands,
                          { Brown, Black, Black, Red, Brown },
                          { 120, 0 },
                          false,
                          -9880,
                          { { Brown, Red, Black, Black, Brown },
                            { Brown, Red, Black, Black, Gold },
                            { Brown, Red, Brown, Black, Brown },
                            { Brown, Red, Black, Black, Green } },
                          {} },
        MeasurementCase { "BlackFirstOtherEndNeverFits",
                          ThreeBands,
                          { White, Brown, Black },
                          { 1, 9 },
                          false,
                          109890099890,
                          {},
                          { { E6, { Brown, Black, Grey } } } },
        MeasurementCase { "BothEndsStandardTheMeasurementDecides",
                          FiveBands,
                          { Brown, Black, Black, Brown, Brown },
                          { 1105, -1 },
                          false,
                          -8895,
                          { { Brown, Brown, Black, Black, Brown },
                            { Brown, Brown, Black, Black, Red },
                            { Brown, Brown, Black, Black, Gold },
                            { Brown, Brown, Black, Black, Green } },
                          {} },
        MeasurementCase {
            "BeyondWhatFourBandsMark", FourBands, {}, { 5, 11 }, false, std::nullopt, {}, {} }),
    [](const auto &row) { return row.param.name; });

// A measured and a nominal value with the deviation between them, given apart from any bands so
// that extreme magnitudes can be tried.
struct DeviationCase
{
    std::string name;
    ExactOhms measured;
    ExactOhms nominal;
    // Hundredths of a percent; empty where no meaningful deviation exists, which is a different
    // result from 0.
    std::optional<int64_t> expected;
};

void PrintTo(const DeviationCase &c, std::ostream *os)
{
    *os << c.name;
}

class DeviationCases : public testing::TestWithParam<DeviationCase>
{
};

// Halves go away from zero on both sides, so equal errors above and below the nominal value give
// results that differ in sign alone.
TEST_P(DeviationCases, RoundHalfAwayFromZero)
{
    const DeviationCase &c = GetParam();
    EXPECT_EQ(deviationHundredths(c.measured, c.nominal), c.expected);
}

// 1000.05 Ω on 1000 Ω is half a hundredth of a percent and rounds to 1, 999.95 Ω rounds to -1, and
// 1000.049 Ω stays at 0. Equal compares 4700 with 47 times 100, so different digits and exponents
// for one value must agree. A result too large for 64 bits stops at INT64_MAX instead of wrapping.
// A nominal value of zero or a negative measurement gives no deviation.
INSTANTIATE_TEST_SUITE_P(
    Model, DeviationCases,
    testing::Values(DeviationCase { "Equal", { 4700, 0 }, { 47, 2 }, 0 },
                    DeviationCase { "FivePerCentAbove", { 1050, 0 }, { 1, 3 }, 500 },
                    DeviationCase { "HalfUpAwayFromZero", { 100005, -2 }, { 1, 3 }, 1 },
                    DeviationCase { "HalfDownAwayFromZero", { 99995, -2 }, { 1, 3 }, -1 },
                    DeviationCase { "JustBelowHalf", { 1000049, -3 }, { 1, 3 }, 0 },
                    DeviationCase { "ZeroMeasured", { 0, 0 }, { 47, 2 }, -10000 },
                    DeviationCase { "TinyMeasured", { 1, -2 }, { 999, 9 }, -10000 },
                    DeviationCase { "HugeMeasured", { 999, 9 }, { 1, -2 }, 998999999999990000 },
                    DeviationCase { "BeyondInt64", { 1, 30 }, { 1, -2 }, INT64_MAX },
                    DeviationCase { "NoNominal", { 47, 2 }, { 0, 0 }, std::nullopt },
                    DeviationCase { "NegativeMeasured", { -47, 2 }, { 47, 2 }, std::nullopt }),
    [](const auto &row) { return row.param.name; });

// Entered bands and a measurement with the text lines expected for them, in one language.
struct LinesCase
{
    std::string name;
    BandCountMode mode;
    Colours entered;
    ExactOhms measured;
    Language language;
    std::vector<std::string_view> expected; // full stop as decimal separator
};

void PrintTo(const LinesCase &c, std::ostream *os)
{
    *os << c.name;
}

// Pairs a case with a set of separators, so that wording and number format vary independently.
class MeasurementLines : public testing::TestWithParam<std::tuple<LinesCase, Separators>>
{
};

TEST_P(MeasurementLines, SayWhatTheMeasurementMeans)
{
    // Binds to the parameter by reference; the tuple holds the case first and the separators
    // second, in the order given to Combine below.
    const auto &[c, separators] = GetParam();
    const MeasurementAnswer answer =
        checkMeasurement(stateFromBands(c.mode, c.entered), c.mode, c.measured);
    // The expected lines are written once with a full stop and converted here for the separators
    // under test. The German cases therefore also hold full stops in the table.
    EXPECT_EQ(measurementLines(answer, c.language, separators.decimal, separators.thousands),
              replaceFullStops(c.expected, separators.decimal));
}

using enum Language;

// Eight cases with two separator sets give sixteen tests. In the other-end case 121.2 Ω is exactly
// the upper bound of 120 Ω ±1 %, which shows that bounds belong to the range; ±0.5 % would end at
// 120.6 Ω and is not listed. For 3.3 kΩ the list stops at E96, because 3.32 kΩ ±0.5 % starts at
// 3.3034 kΩ.
INSTANTIATE_TEST_SUITE_P(
    Model, MeasurementLines,
    testing::Combine(
        testing::Values(
            LinesCase { "MisreadMultiplierEnglish",
                        FourBands,
                        { Yellow, Violet, Red, Gold },
                        { 470, 0 },
                        English,
                        { "measured 470 \u03A9: outside 4.465 k\u03A9 \u2026 4.935 k\u03A9, "
                          "\u221290 % from the nominal 4.7 k\u03A9",
                          "readings that fit:",
                          "  yellow violet brown gold: 470 \u03A9 \u00B15 % (red may be brown)" } },
            LinesCase { "MisreadMultiplierGerman",
                        FourBands,
                        { Yellow, Violet, Red, Gold },
                        { 470, 0 },
                        German,
                        { "Messwert 470 \u03A9: au\u00DFerhalb des Toleranzbereichs 4.465 k\u03A9 "
                          "\u2026 4.935 k\u03A9, \u221290 % vom Nennwert 4.7 k\u03A9",
                          "passende Lesarten:",
                          "  gelb violett braun gold: 470 \u03A9 \u00B15 % (Rot k\u00F6nnte Braun "
                          "sein)" } },
            LinesCase { "WithinEnglish",
                        FourBands,
                        { Yellow, Violet, Red, Gold },
                        { 463, 1 },
                        English,
                        { "measured 4.63 k\u03A9: within 4.465 k\u03A9 \u2026 4.935 k\u03A9, "
                          "\u22121.49 % from the nominal 4.7 k\u03A9",
                          "readings that fit:",
                          "  yellow violet red gold: 4.7 k\u03A9 \u00B15 % (as shown)" } },
            LinesCase { "StartStateEnglish",
                        FourBands,
                        {},
                        { 463, 1 },
                        English,
                        { "measured 4.63 k\u03A9", "standard parts that fit:",
                          "  E12: yellow violet red silver: 4.7 k\u03A9 \u00B110 %",
                          "  E24: yellow violet red gold: 4.7 k\u03A9 \u00B15 %" } },
            LinesCase { "StartStateGerman",
                        FourBands,
                        {},
                        { 463, 1 },
                        German,
                        { "Messwert 4.63 k\u03A9", "passende Normwerte:",
                          "  E12: gelb violett rot silber: 4.7 k\u03A9 \u00B110 %",
                          "  E24: gelb violett rot gold: 4.7 k\u03A9 \u00B15 %" } },
            LinesCase {
                "OtherEndEnglish",
                FiveBands,
                { Brown, Black, Black, Red, Brown },
                { 1212, -1 },
                English,
                { "measured 121.2 \u03A9: outside 9.9 k\u03A9 \u2026 10.1 k\u03A9, "
                  "\u221298.79 % from the nominal 10 k\u03A9",
                  "readings that fit:",
                  "  brown red black black brown: 120 \u03A9 \u00B11 % (from the other end)",
                  "  brown red black black gold: 120 \u03A9 \u00B15 % (from the other end; "
                  "brown may be gold)",
                  "  brown red brown black brown: 121 \u03A9 \u00B11 % (from the other end; "
                  "black may be brown)" } },
            LinesCase { "NothingFitsGerman",
                        FiveBands,
                        { Brown, Black, Black, Red, Brown },
                        { 33, 2 },
                        German,
                        { "Messwert 3.3 k\u03A9: au\u00DFerhalb des Toleranzbereichs 9.9 k\u03A9 "
                          "\u2026 10.1 k\u03A9, \u221267 % vom Nennwert 10 k\u03A9",
                          "keine Lesart passt; passende Normwerte:",
                          "  E12: orange orange schwarz braun silber: 3.3 k\u03A9 \u00B110 %",
                          "  E24: orange orange schwarz braun gold: 3.3 k\u03A9 \u00B15 %",
                          "  E48: orange orange rot braun rot: 3.32 k\u03A9 \u00B12 %",
                          "  E96: orange orange rot braun braun: 3.32 k\u03A9 \u00B11 %",
                          "sonst ist das Bauteil vielleicht besch\u00E4digt oder wurde in der "
                          "Schaltung gemessen" } },
            LinesCase { "NoStandardPartEnglish",
                        FourBands,
                        {},
                        { 5, 11 },
                        English,
                        { "measured 500 G\u03A9", "no standard part fits" } }),
        testing::Values(SeparatorSets[0], SeparatorSets[1])),
    [](const auto &row) {
        // Joins both names, since the case name alone would occur once for each separator set and
        // GoogleTest needs unique test names.
        return std::get<0>(row.param).name + "_" + std::string(std::get<1>(row.param).name);
    });

// The number of digit bands decides which series can be shown, and the tolerance band decides the
// colour that goes with a series.
TEST(SeriesShown, FollowsTheDigitsAndTheToleranceRow)
{
    // Copies the shown series into pairs, which can be compared and printed as one list without
    // relying on operators of the original type.
    const auto shown = [](BandCountMode mode) {
        std::vector<std::pair<ESeries, std::optional<Colour>>> out;
        for (const ShownSeries &s : seriesShown(mode))
            out.emplace_back(s.series, s.tolerance);
        return out;
    };
    using Shown = std::vector<std::pair<ESeries, std::optional<Colour>>>;
    // The brace list sits in parentheses because the preprocessor would otherwise split the macro
    // arguments at its commas. E6 comes without a colour, as three bands have no tolerance band.
    EXPECT_EQ(shown(ThreeBands), (Shown { { E6, std::nullopt } }));
    // Two digits reach no further than E24; the finer series need a third digit.
    EXPECT_EQ(shown(FourBands), (Shown { { E12, Silver }, { E24, Gold } }));
    // Shared by five and six bands: both have three digits, and the coefficient band changes
    // nothing about the series. The tolerance narrows as the series gets finer, from silver at ±10
    // % for E12 to green at ±0.5 % for E192.
    const Shown threeDigits {
        { E12, Silver }, { E24, Gold }, { E48, Red }, { E96, Brown }, { E192, Green }
    };
    EXPECT_EQ(shown(FiveBands), threeDigits);
    EXPECT_EQ(shown(SixBands), threeDigits);
}

} // namespace
} // namespace tavrel::test

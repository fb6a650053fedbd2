// SPDX-License-Identifier: GPL-3.0-or-later
#include "model_test_support.h"

#include "model/reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrel::test {
namespace {

using enum Colour;

// Picked by position: the first two sets, full stop with comma and comma with full stop.
// Reordering SeparatorSets would change which separators the tests below run with.
constexpr std::array<Separators, 2> EnglishAndGerman { SeparatorSets[0], SeparatorSets[1] };

// A round trip: a colour is put into a row with applySwatch and read back with bandColour. It
// holds only if each colour a row offers leaves a different trace in the state, since two colours
// stored alike could not both be given back.
TEST(BandColour, GivesBackEveryColourARowOffers)
{
    // The cast needs the rows to be numbered without gaps from 1 to RowCount; there is no row 0.
    for (int r = 1; r <= RowCount; ++r) {
        const auto row = static_cast<Row>(r);
        for (const ColourInfo &c : Palette) {
            // Rows do not offer the same colours. Black, for one, cannot be a tolerance, so such a
            // pair has no round trip to check.
            if (!offers(row, c.colour))
                continue;
            // A fresh state for each colour, so that a swatch that stored nothing cannot pass on
            // what an earlier one left behind.
            BandState state;
            applySwatch(state, row, c.colour);
            EXPECT_EQ(bandColour(state, row), c.colour) << r << ' ' << c.name;
        }
    }
    // An untouched state differs by row: the multiplier already reads as Black, a factor of 1,
    // whereas tolerance and coefficient have no colour until one is chosen.
    const BandState start;
    EXPECT_EQ(bandColour(start, Row::Multiplier), Black);
    EXPECT_EQ(bandColour(start, Row::Tolerance), std::nullopt);
    EXPECT_EQ(bandColour(start, Row::TempCo), std::nullopt);
}

// One tolerance range to check. The state is built from colours with stateFromBands, and mode has
// to be the one it was built for, as the mode decides which row each band belongs to.
struct RangeCase
{
    std::string name;
    BandCountMode mode;
    BandState state;
    // Without a value the case expects no range at all, as when the tolerance is not chosen or the
    // resistance is zero.
    std::optional<std::string_view> expected; // full stop as decimal separator
};

// GoogleTest finds this by argument-dependent lookup, so a failure shows the case's name and not a
// dump of the object's bytes.
void PrintTo(const RangeCase &c, std::ostream *os)
{
    *os << c.name;
}

// The parameter pairs a case with a separator set, in the order testing::Combine is given its
// lists. The structured binding in the test and the name generator both depend on that order.
class RangeCases : public testing::TestWithParam<std::tuple<RangeCase, Separators>>
{
};

// Each bound chooses its own prefix. For 999 Ω at 1 % the lower one is 989.01 Ω, while the upper,
// 1008.99 Ω, has passed a thousand and is written 1.00899 kΩ.
TEST_P(RangeCases, WritesBothBoundsOnTheResultsLadder)
{
    const auto &[c, separators] = GetParam();
    const std::optional<std::string> text = toleranceRangeText(c.state, c.mode, separators.decimal);
    // Handled first because the expected text is dereferenced below; a case without one ends here.
    if (!c.expected) {
        EXPECT_EQ(text, std::nullopt);
        return;
    }
    // An optional without a value is unequal to any string, so a missing range fails here with no
    // check of its own.
    EXPECT_EQ(text, replaceFullStop(*c.expected, separators.decimal));
}

// Combine runs each of the twelve cases with both separator sets, which makes 24 tests. The
// expected numbers can be worked out by hand: yellow violet red is 47 × 100 = 4700 Ω, 5 % of it is
// 235 Ω, and so the bounds are 4465 Ω and 4935 Ω. The cases without a range cover an unchosen
// tolerance, the start state, and a zero value that does have a tolerance band.
INSTANTIATE_TEST_SUITE_P(
    Model, RangeCases,
    testing::Combine(
        testing::Values(
            RangeCase { "YellowVioletRedGold", FourBands,
                        stateFromBands(FourBands, { Yellow, Violet, Red, Gold }),
                        "4.465 k\u03A9 \u2026 4.935 k\u03A9" },
            RangeCase { "ThreeBandsTwentyPerCentAcrossPrefixes", ThreeBands,
                        stateFromBands(ThreeBands, { Brown, Black, Red }),
                        "800 \u03A9 \u2026 1.2 k\u03A9" },
            RangeCase { "FiveBandsOnePerCent", FiveBands,
                        stateFromBands(FiveBands, { Brown, Black, Black, Red, Brown }),
                        "9.9 k\u03A9 \u2026 10.1 k\u03A9" },
            RangeCase { "SixBandsFiveHundredthsPerCent", SixBands,
                        stateFromBands(SixBands, { Blue, Grey, Grey, Yellow, Orange, Black }),
                        "6.87656 M\u03A9 \u2026 6.88344 M\u03A9" },
            RangeCase { "SmallestValue", ThreeBands,
                        stateFromBands(ThreeBands, { Black, Brown, Silver }),
                        "0.008 \u03A9 \u2026 0.012 \u03A9" },
            RangeCase { "LargestValueReachesTera", FiveBands,
                        stateFromBands(FiveBands, { White, White, White, White, Gold }),
                        "949.05 G\u03A9 \u2026 1.04895 T\u03A9" },
            RangeCase { "SilverTenPerCent", FourBands,
                        stateFromBands(FourBands, { Brown, Black, Black, Silver }),
                        "9 \u03A9 \u2026 11 \u03A9" },
            RangeCase { "QuarterPerCentBelowOne", FourBands,
                        stateFromBands(FourBands, { White, White, Silver, Blue }),
                        "0.987525 \u03A9 \u2026 0.992475 \u03A9" },
            RangeCase { "NineNineNineCrossesToKilo", FiveBands,
                        stateFromBands(FiveBands, { White, White, White, Black, Brown }),
                        "989.01 \u03A9 \u2026 1.00899 k\u03A9" },
            RangeCase { "NoToleranceChosen", FourBands,
                        stateFromBands(FourBands, { Yellow, Violet, Red }), std::nullopt },
            RangeCase { "StartState", FourBands, BandState {}, std::nullopt },
            RangeCase { "ZeroOhms", FourBands,
                        stateFromBands(FourBands, { Black, Black, Red, Gold }), std::nullopt }),
        testing::ValuesIn(EnglishAndGerman)),
    [](const auto &row) {
        // GoogleTest needs unique names made of letters, digits and underscores. The separator
        // set's name is appended because each case occurs once per set and would otherwise clash
        // with itself.
        return std::get<0>(row.param).name + "_" + std::string(std::get<1>(row.param).name);
    });

// An independent route to the exact bounds: everything in micro-ohms, where every selection
// and every table tolerance (hundredths of a per cent) gives a whole number.
std::string expectedBound(uint64_t microOhms, std::string_view decimalSeparator)
{
    // The floating-point value serves only to pick the rung; the digits come from the integer.
    // front() needs a rung to exist, so the bound must be 0 or at least 1000 micro-ohms. The
    // smallest in the sweep, 0.01 Ω less 20 %, is 8000.
    const std::vector<Rung> rungs = ladderRungs(static_cast<long double>(microOhms) / 1e6L);
    // The number of digits behind the decimal separator: six lead from micro-ohms to ohms, and the
    // prefix adds its power. For kilo that is 9, so 4465000000 splits into "4" and "465000000",
    // which ends as 4.465.
    const int places = 6 + rungs.front().power;
    std::string digits = std::to_string(microOhms);
    // Padding leaves at least one digit in front of the separator. 8000 micro-ohms with six places
    // gets three zeros, "0008000", and splits into "0" and "008000", written 0.008.
    if (digits.size() <= static_cast<size_t>(places))
        digits.insert(0, static_cast<size_t>(places) + 1 - digits.size(), '0');
    std::string integer = digits.substr(0, digits.size() - static_cast<size_t>(places));
    std::string fraction = digits.substr(integer.size());
    // For a fraction of zeros only, find_last_not_of returns npos, and adding 1 wraps to 0, so the
    // whole fraction is erased. The separator is then left out as well, as in "800 Ω".
    fraction.erase(fraction.find_last_not_of('0') + 1);
    std::string text = integer;
    if (!fraction.empty())
        text.append(decimalSeparator).append(fraction);
    return text + " " + std::string(rungs.front().prefix) + "\u03A9";
}

// Turns a tolerance text into a whole number without floating point, by joining the digits on both
// sides of the full stop: "5" gives 500, "0.25" gives 25 and "0.05" gives 5. The text must use a
// full stop whatever separator is being tested, and must not be empty.
uint64_t hundredthsOfPerCent(std::string_view text)
{
    // Without a full stop, find returns npos and substr takes the whole text.
    std::string whole(text.substr(0, text.find('.')));
    std::string fraction = text.find('.') == std::string_view::npos
        ? ""
        : std::string(text.substr(text.find('.') + 1));
    // Pads as well as cuts: "5" after the full stop becomes "50". A third decimal would be dropped
    // silently, so this holds only for tolerances of at most two decimals.
    fraction.resize(2, '0');
    // stoull reads base 10 by default, so the leading zeros of "005" do not make it octal.
    return std::stoull(whole + fraction);
}

// The parameter is a separator set alone; the selections are walked inside the test, so that one
// set is one test and not many thousands.
class RangeSweep : public testing::TestWithParam<Separators>
{
};

// Compares toleranceRangeText with bounds computed in integers for the selections of
// forEachSelection. No rounding enters the expected side, so a single wrong digit in the tested
// text shows up.
TEST_P(RangeSweep, EveryBoundIsExact)
{
    const Separators &separators = GetParam();
    size_t ranges = 0;
    // return and the ASSERT macros leave only this lambda, not the test: forEachSelection goes on
    // with the next selection even after a failure.
    forEachSelection([&](const Selection &s) {
        const std::optional<std::string> text =
            toleranceRangeText(s.state, s.mode, separators.decimal);
        const BandCountInfo &bands = info(s.mode);
        // A tolerance implied by the mode takes precedence over the state's text. With three bands
        // it is 20 %, and the text that forEachSelection has filled in must have no effect.
        const std::string_view tolerance = bands.impliedTolerance.empty()
            ? std::string_view(s.state.ToleranceText)
            : bands.impliedTolerance;
        // Modes with two significant digits leave Digit3 out, though forEachSelection varies it
        // all the same. For digits 4, 7 and 2 the number is 47 there and 472 in the others.
        const uint64_t n = bands.significantDigits == 2
            ? uint64_t(10 * s.state.Digit1 + s.state.Digit2)
            : uint64_t(100 * s.state.Digit1 + 10 * s.state.Digit2 + s.state.Digit3);
        // The three reasons for having no range: a multiplier of 0, which carries no exponent,
        // digits that make zero, and no tolerance. The exponent must be ruled out here because it
        // is dereferenced below.
        if (!s.exponent || n == 0 || tolerance.empty()) {
            EXPECT_EQ(text, std::nullopt);
            return;
        }
        // Stops this selection before the text is dereferenced further down.
        ASSERT_TRUE(text);
        ++ranges;
        // R in hundredths of an ohm, times (10000 -+ t) ten-thousandths: micro-ohms.
        uint64_t r = n;
        // The smallest exponent is Silver's -2, so adding 2 keeps the count from going negative.
        // 47 with exponent 2 is multiplied by ten four times and gives 470000 hundredths of an
        // ohm, which is 4700 Ω.
        for (int i = 0; i < *s.exponent + 2; ++i)
            r *= 10;
        // At 5 %, t is 500 and the lower bound is 470000 × 9500 = 4465000000 micro-ohms. The
        // products fit 64 bits: 999 × 10^9 Ω at 10 % comes to about 1.1 × 10^18. t has to stay
        // below 10000, or the unsigned subtraction would wrap.
        const uint64_t t = hundredthsOfPerCent(tolerance);
        const std::string expected = expectedBound(r * (10000 - t), separators.decimal) +
            " \u2026 " + expectedBound(r * (10000 + t), separators.decimal);
        // The message names the selection, because the test's own name tells only the separator
        // set.
        ASSERT_EQ(*text, expected) << "mode " << s.mode << ", " << n << " x 10^" << *s.exponent
                                   << " \u00B1" << tolerance << " %";
    });
    // Keeps the sweep from passing without having compared anything, which would happen if the
    // early return above were taken for every selection.
    EXPECT_GT(ranges, 10000u);
}

// Runs with all the sets, so separators of several bytes and an empty thousands separator are
// covered too. The set's name alone is unique here.
INSTANTIATE_TEST_SUITE_P(Model, RangeSweep, testing::ValuesIn(SeparatorSets),
                         [](const auto &row) { return std::string(row.param.name); });

// toleranceRange takes the tolerance as text and must refuse what gives no meaningful range: an
// empty text, one that is no number, more than 100 %, and a resistance that is not positive.
TEST(ToleranceRange, RejectsWhatIsNoPerCent)
{
    // 47 × 10^2, thus 4700 Ω: the first member holds the digits, the second the power of ten.
    const ExactOhms r { 47, 2 };
    EXPECT_FALSE(toleranceRange(r, ""));
    EXPECT_FALSE(toleranceRange(r, "abc"));
    // Above 100 % the lower bound would fall below zero.
    EXPECT_FALSE(toleranceRange(r, "100.5"));
    EXPECT_FALSE(toleranceRange({ 0, 0 }, "5"));
    EXPECT_FALSE(toleranceRange({ -47, 2 }, "5"));
    // Exactly 100 % is still accepted, so the limit is inclusive and the lower bound is zero.
    const std::optional<ToleranceRange> whole = toleranceRange(r, "100");
    ASSERT_TRUE(whole);
    // Only the digits are compared: a zero may carry any exponent and still be the same value.
    EXPECT_EQ(whole->low.digits, 0u);
}

// Decimal compares by value, so the same number written with different exponents has to be equal,
// and neither the digits nor the exponent alone may decide the order.
TEST(DecimalOrder, ComparesValuesWhateverTheExponents)
{
    EXPECT_EQ((Decimal { 5, 0 }), (Decimal { 50, -1 }));
    // Zero is zero at any exponent; comparing exponents first would set these two apart.
    EXPECT_EQ((Decimal { 0, 7 }), (Decimal { 0, -3 }));
    // The zero has much the larger exponent here and must still be less than 10^-9.
    EXPECT_LT((Decimal { 0, 9 }), (Decimal { 1, -9 }));
    // 446.5 against 447: the greater digits belong to the smaller value.
    EXPECT_LT((Decimal { 4465, -1 }), (Decimal { 447, 0 }));
    EXPECT_GT((Decimal { 1, 1 }), (Decimal { 9999, -3 }));
    // These neighbours at the top of the 64-bit range would collapse into one value in a double,
    // so the comparison has to stay in integers.
    EXPECT_LT((Decimal { 18446744073709551614u, 0 }), (Decimal { 18446744073709551615u, 0 }));
    // 1.8446… against 1.8. Bringing both to the exponent -19 turns 18 into 18 × 10^18, which only
    // just fits into 64 bits.
    EXPECT_GT((Decimal { 18446744073709551615u, -19 }), (Decimal { 18, -1 }));
}

// A case is either readable or not, and value decides which: when it is set, the test checks value
// and tolerance and ignores the last three members; when it is empty, only those three count.
// Readable cases therefore fill them with placeholders.
struct OtherEndCase
{
    std::string name;
    BandCountMode mode;
    BandState state;
    std::optional<ExactOhms> value; // when readable
    std::string_view tolerance; // when readable
    // Roles are met in the order of the reversed reading, and the first that cannot be filled is
    // reported. With yellow violet red gold, gold comes first, so role is D1 and chosenRole is T,
    // the row in which gold was entered.
    Row role; // when not: the first failing role, its colour (none: not chosen), its old role
    std::optional<Colour> colour;
    Row chosenRole;
};

void PrintTo(const OtherEndCase &c, std::ostream *os)
{
    *os << c.name;
}

// Separators play no part, as the test compares numbers, roles and colours; a case is therefore
// the whole parameter.
class OtherEndCases : public testing::TestWithParam<OtherEndCase>
{
};

// The state is not mirrored by hand: readFromOtherEnd gives either a new state, which is evaluated
// by the same functions as an entered one, or the role at which the reversed reading fails.
TEST_P(OtherEndCases, ReadsTheBandsReversed)
{
    const OtherEndCase &c = GetParam();
    const OtherEnd end = readFromOtherEnd(c.state, c.mode);
    // An assertion that ends the test, because the branch below dereferences the state whenever
    // the case has a value.
    ASSERT_EQ(end.state.has_value(), c.value.has_value());
    if (c.value) {
        EXPECT_EQ(exactResistance(*end.state, c.mode), c.value);
        EXPECT_EQ(toleranceOf(*end.state, c.mode), c.tolerance);
        // Read back from its other end, the reading is the one entered.
        const OtherEnd back = readFromOtherEnd(*end.state, c.mode);
        // A readable reversal has to be reversible in turn: the colours were valid in their first
        // places, so going back cannot fail.
        ASSERT_TRUE(back.state);
        EXPECT_EQ(exactResistance(*back.state, c.mode), exactResistance(c.state, c.mode));
        // The failing role and its colours are specified for unreadable cases only, so they are
        // not looked at here.
        return;
    }
    EXPECT_EQ(end.role, c.role);
    // An empty colour means that the band was not chosen, as opposed to a colour that its new role
    // does not offer.
    EXPECT_EQ(end.colour, c.colour);
    EXPECT_EQ(end.chosenRole, c.chosenRole);
}

constexpr Row D1 = Row::Digit1, D2 = Row::Digit2, M = Row::Multiplier, T = Row::Tolerance,
              C = Row::TempCo;

// Brown black red brown with four bands reads brown red black brown from the other end: 12 × 1 =
// 12 Ω at 1 %. Black brown black red brown with five bands fails only at its last role: black,
// entered as the first digit, would have to be the tolerance. An unchosen last band fails at once,
// since it comes first in the reversed order.
INSTANTIATE_TEST_SUITE_P(
    Model, OtherEndCases,
    testing::Values(
        OtherEndCase { "ThreeBandsReadable",
                       ThreeBands,
                       stateFromBands(ThreeBands, { Brown, Black, Red }),
                       ExactOhms { 20, 1 },
                       "20",
                       D1,
                       {},
                       D1 },
        OtherEndCase { "ThreeBandsGoldMultiplierAsDigit", ThreeBands,
                       stateFromBands(ThreeBands, { Red, Red, Gold }), std::nullopt, "", D1, Gold,
                       M },
        OtherEndCase { "FourBandsReadable",
                       FourBands,
                       stateFromBands(FourBands, { Brown, Black, Red, Brown }),
                       ExactOhms { 12, 0 },
                       "1",
                       D1,
                       {},
                       D1 },
        OtherEndCase { "FourBandsGoldAsFirstDigit", FourBands,
                       stateFromBands(FourBands, { Yellow, Violet, Red, Gold }), std::nullopt, "",
                       D1, Gold, T },
        OtherEndCase { "FourBandsSilverAsSecondDigit", FourBands,
                       stateFromBands(FourBands, { Brown, Black, Silver, Brown }), std::nullopt, "",
                       D2, Silver, M },
        OtherEndCase { "FourBandsToleranceNotChosen", FourBands, BandState {}, std::nullopt, "", D1,
                       std::nullopt, T },
        OtherEndCase { "FiveBandsMirror",
                       FiveBands,
                       stateFromBands(FiveBands, { Brown, Black, Black, Red, Brown }),
                       ExactOhms { 120, 0 },
                       "1",
                       D1,
                       {},
                       D1 },
        OtherEndCase { "FiveBandsBlackAsTolerance", FiveBands,
                       stateFromBands(FiveBands, { Black, Brown, Black, Red, Brown }), std::nullopt,
                       "", T, Black, D1 },
        OtherEndCase { "SixBandsReadable",
                       SixBands,
                       stateFromBands(SixBands, { Red, Brown, Black, Black, Brown, Red }),
                       ExactOhms { 210, 0 },
                       "1",
                       D1,
                       {},
                       D1 },
        OtherEndCase { "SixBandsCoefficientNotChosen", SixBands,
                       stateFromBands(SixBands, { Red, Brown, Black, Black, Brown }), std::nullopt,
                       "", D1, std::nullopt, C },
        OtherEndCase { "SixBandsSilverToleranceAsDigit", SixBands,
                       stateFromBands(SixBands, { Red, Brown, Black, Black, Silver, Red }),
                       std::nullopt, "", D2, Silver, T },
        OtherEndCase { "SixBandsWhiteAsCoefficient", SixBands,
                       stateFromBands(SixBands, { White, Brown, Black, Black, Brown, Red }),
                       std::nullopt, "", C, White, D1 }),
    [](const auto &row) { return row.param.name; });

// The complete explanation expected for one setting in one language. The lines depend on the
// setting: a zero-ohm link has no range line, and hints on misread colours or on the likely
// reading direction appear only in some cases.
struct LinesCase
{
    std::string name;
    BandCountMode mode;
    BandState state;
    // Chosen apart from the separators, so English texts are also checked with a decimal comma and
    // German ones with a full stop.
    Language language;
    // One element per line, in the order shown. Leading blanks belong to the text: they indent
    // what refers to the line above. Full stops may occur only inside numbers, since
    // replaceFullStops changes each one it finds.
    std::vector<std::string_view> expected; // full stop as decimal separator
};

void PrintTo(const LinesCase &c, std::ostream *os)
{
    *os << c.name;
}

// Like RangeCases, the parameter holds the case first and the separator set second.
class ReadingLines : public testing::TestWithParam<std::tuple<LinesCase, Separators>>
{
};

// Comparing the whole list at once also fixes the number and the order of the lines, so an extra
// or a missing line fails like a wrong word.
TEST_P(ReadingLines, ExplainTheWholeReading)
{
    const auto &[c, separators] = GetParam();
    // The thousands separator is handed on but needs no replacement in the expected lines: the
    // prefixes keep the integer parts there below a thousand, so nothing is grouped.
    EXPECT_EQ(readingLines(c.state, c.mode, c.language, separators.decimal, separators.thousands),
              replaceFullStops(c.expected, separators.decimal));
}

using enum Language;

// The likely direction follows from the series the tolerance calls for. Brown black black red
// brown is 10 kΩ, which E96 contains; reversed it is 120 Ω, which E96 lacks at 1 %, so the reading
// as shown is likely. Entering the reversed colours turns the verdict round. Brown black black
// brown brown gives 1 kΩ or 110 Ω, both in E96, and the colours cannot decide. An other end that
// starts with black is not called likely, even though its 1 GΩ is a standard value.
INSTANTIATE_TEST_SUITE_P(
    Model, ReadingLines,
    testing::Combine(
        testing::Values(
            LinesCase { "YellowVioletRedGoldEnglish",
                        FourBands,
                        stateFromBands(FourBands, { Yellow, Violet, Red, Gold }),
                        English,
                        { "colours: yellow violet red gold", "4.7 k\u03A9 \u00B15 %",
                          "range: 4.465 k\u03A9 \u2026 4.935 k\u03A9",
                          "standard series: E3, E6, E12, E24, E192",
                          "from the other end: not readable \u2014 gold cannot be a first "
                          "digit" } },
            LinesCase { "YellowVioletRedGoldGerman",
                        FourBands,
                        stateFromBands(FourBands, { Yellow, Violet, Red, Gold }),
                        German,
                        { "Farbringe: gelb violett rot gold", "4.7 k\u03A9 \u00B15 %",
                          "Toleranzbereich: 4.465 k\u03A9 \u2026 4.935 k\u03A9",
                          "Normreihen: E3, E6, E12, E24, E192",
                          "vom anderen Ende gelesen: nicht lesbar \u2013 Gold kann nicht die "
                          "erste Ziffer sein" } },
            LinesCase { "StartStateEnglish",
                        FourBands,
                        BandState {},
                        English,
                        { "colours: black black black (not chosen)", "0 \u03A9",
                          "zero-ohm link, in no series",
                          "from the other end: not readable \u2014 the tolerance band is not "
                          "chosen yet" } },
            LinesCase { "StartStateGerman",
                        FourBands,
                        BandState {},
                        German,
                        { "Farbringe: schwarz schwarz schwarz (nicht gew\u00E4hlt)", "0 \u03A9",
                          "Null-Ohm-Br\u00FCcke, in keiner Normreihe",
                          "vom anderen Ende gelesen: nicht lesbar \u2013 der Toleranzring ist "
                          "noch nicht gew\u00E4hlt" } },
            LinesCase { "MirrorEnglish",
                        FiveBands,
                        stateFromBands(FiveBands, { Brown, Black, Black, Red, Brown }),
                        English,
                        { "colours: brown black black red brown", "10 k\u03A9 \u00B11 %",
                          "range: 9.9 k\u03A9 \u2026 10.1 k\u03A9",
                          "standard series: E3, E6, E12, E24, E48, E96, E192",
                          "from the other end: brown red black black brown: 120 \u03A9 \u00B11 %",
                          "  standard series: E12, E24, E192 \u2014 not E96, which \u00B11 % calls "
                          "for; nearest 118 \u03A9, 121 \u03A9",
                          "likely: as shown, band 1 at the top" } },
            LinesCase { "MirrorGerman",
                        FiveBands,
                        stateFromBands(FiveBands, { Brown, Black, Black, Red, Brown }),
                        German,
                        { "Farbringe: braun schwarz schwarz rot braun", "10 k\u03A9 \u00B11 %",
                          "Toleranzbereich: 9.9 k\u03A9 \u2026 10.1 k\u03A9",
                          "Normreihen: E3, E6, E12, E24, E48, E96, E192",
                          "vom anderen Ende gelesen: braun rot schwarz schwarz braun: 120 "
                          "\u03A9 \u00B11 %",
                          "  Normreihen: E12, E24, E192 \u2013 nicht in E96, der Reihe f\u00FCr "
                          "\u00B11 %; n\u00E4chstgelegene Normwerte 118 \u03A9 und 121 \u03A9",
                          "wahrscheinliche Leserichtung: wie dargestellt, Ring 1 oben" } },
            LinesCase {
                "MirrorTheOtherWayEnglish",
                FiveBands,
                stateFromBands(FiveBands, { Brown, Red, Black, Black, Brown }),
                English,
                { "colours: brown red black black brown", "120 \u03A9 \u00B11 %",
                  "range: 118.8 \u03A9 \u2026 121.2 \u03A9",
                  "standard series: E12, E24, E192 \u2014 not E96, which \u00B11 % calls for; "
                  "nearest 118 \u03A9, 121 \u03A9",
                  "with one colour misread, perhaps:",
                  "  brown brown black black brown: 110 \u03A9 (red may be brown)",
                  "  brown orange black black brown: 130 \u03A9 (red may be orange)",
                  "  brown black black red red: 10 k\u03A9 (from the other end; brown may be red)",
                  "  brown black black brown brown: 1 k\u03A9 (from the other end; red may be "
                  "brown)",
                  "from the other end: brown black black red brown: 10 k\u03A9 \u00B11 %",
                  "  standard series: E3, E6, E12, E24, E48, E96, E192",
                  "likely: from the other end, band 1 at the bottom" } },
            LinesCase {
                "MirrorTheOtherWayGerman",
                FiveBands,
                stateFromBands(FiveBands, { Brown, Red, Black, Black, Brown }),
                German,
                { "Farbringe: braun rot schwarz schwarz braun", "120 \u03A9 \u00B11 %",
                  "Toleranzbereich: 118.8 \u03A9 \u2026 121.2 \u03A9",
                  "Normreihen: E12, E24, E192 \u2013 nicht in E96, der Reihe f\u00FCr \u00B11 %; "
                  "n\u00E4chstgelegene Normwerte 118 \u03A9 und 121 \u03A9",
                  "bei einer verwechselten Farbe vielleicht:",
                  "  braun braun schwarz schwarz braun: 110 \u03A9 (Rot k\u00F6nnte Braun sein)",
                  "  braun orange schwarz schwarz braun: 130 \u03A9 (Rot k\u00F6nnte Orange sein)",
                  "  braun schwarz schwarz rot rot: 10 k\u03A9 (vom anderen Ende gelesen; "
                  "Braun k\u00F6nnte Rot sein)",
                  "  braun schwarz schwarz braun braun: 1 k\u03A9 (vom anderen Ende gelesen; "
                  "Rot k\u00F6nnte Braun sein)",
                  "vom anderen Ende gelesen: braun schwarz schwarz rot braun: 10 k\u03A9 "
                  "\u00B11 %",
                  "  Normreihen: E3, E6, E12, E24, E48, E96, E192",
                  "wahrscheinliche Leserichtung: vom anderen Ende, Ring 1 unten" } },
            // The tolerance takes the user's decimal separator, in the series line too.
            LinesCase {
                "FractionalToleranceGerman",
                FiveBands,
                stateFromBands(FiveBands, { Yellow, Blue, Grey, Brown, Orange }),
                German,
                { "Farbringe: gelb blau grau braun orange", "4.68 k\u03A9 \u00B10.05 %",
                  "Toleranzbereich: 4.67766 k\u03A9 \u2026 4.68234 k\u03A9",
                  "Normreihen: keine \u2013 nicht in E192, der Reihe f\u00FCr \u00B10.05 %; "
                  "n\u00E4chstgelegene Normwerte 4.64 k\u03A9 und 4.7 k\u03A9",
                  "vom anderen Ende gelesen: nicht lesbar \u2013 Gelb kann nicht "
                  "die Toleranz sein" } },
            LinesCase {
                "SixBandsNotStandardGerman",
                SixBands,
                stateFromBands(SixBands, { Yellow, Yellow, Black, Brown, Gold, Red }),
                German,
                { "Farbringe: gelb gelb schwarz braun gold rot", "4.4 k\u03A9 \u00B15 %, 50 ppm/K",
                  "Toleranzbereich: 4.18 k\u03A9 \u2026 4.62 k\u03A9",
                  "Normreihen: keine \u2013 nicht in E24, der Reihe f\u00FCr \u00B15 %; "
                  "n\u00E4chstgelegene Normwerte 4.3 k\u03A9 und 4.7 k\u03A9",
                  "bei einer verwechselten Farbe vielleicht:",
                  "  gelb orange schwarz braun gold rot: 4.3 k\u03A9 (Gelb k\u00F6nnte Orange "
                  "sein)",
                  "vom anderen Ende gelesen: nicht lesbar \u2013 Gold kann nicht die zweite "
                  "Ziffer sein" } },
            LinesCase { "ThreeBandsEnglish",
                        ThreeBands,
                        stateFromBands(ThreeBands, { Brown, Black, Red }),
                        English,
                        { "colours: brown black red", "1 k\u03A9 \u00B120 %",
                          "range: 800 \u03A9 \u2026 1.2 k\u03A9",
                          "standard series: E3, E6, E12, E24, E48, E96, E192",
                          "from the other end: red black brown: 200 \u03A9 \u00B120 %",
                          "  standard series: E24, E96, E192 \u2014 not E6, which \u00B120 % calls "
                          "for; nearest 150 \u03A9, 220 \u03A9",
                          "likely: as shown, band 1 at the top" } },
            // A zero-ohm link has no tolerance, whatever the count implies or a band shows.
            LinesCase { "ThreeBandsZeroEnglish",
                        ThreeBands,
                        stateFromBands(ThreeBands, { Black, Black, Brown }),
                        English,
                        { "colours: black black brown", "0 \u03A9", "zero-ohm link, in no series",
                          "from the other end: brown black black: 10 \u03A9 \u00B120 %",
                          "  standard series: E3, E6, E12, E24, E48, E96, E192",
                          "likely: from the other end, band 1 at the bottom" } },
            LinesCase { "FourBandsZeroGerman",
                        FourBands,
                        stateFromBands(FourBands, { Black, Black, Black, Gold }),
                        German,
                        { "Farbringe: schwarz schwarz schwarz gold", "0 \u03A9",
                          "Null-Ohm-Br\u00FCcke, in keiner Normreihe",
                          "vom anderen Ende gelesen: nicht lesbar \u2013 Gold kann nicht die "
                          "erste Ziffer sein" } },
            LinesCase { "SixBandsZeroNoCoefficientEnglish",
                        SixBands,
                        stateFromBands(SixBands, { Black, Black, Black, Black, Brown, Brown }),
                        English,
                        { "colours: black black black black brown brown", "0 \u03A9",
                          "zero-ohm link, in no series",
                          "from the other end: not readable \u2014 black cannot be a "
                          "tolerance" } },
            LinesCase { "ThreeBlackBandsZeroFromEitherEndEnglish",
                        ThreeBands,
                        stateFromBands(ThreeBands, { Black, Black, Black }),
                        English,
                        { "colours: black black black", "0 \u03A9", "zero-ohm link, in no series",
                          "from the other end: black black black: 0 \u03A9" } },
            LinesCase {
                "NotStandardListsMisreadingsEnglish",
                FourBands,
                stateFromBands(FourBands, { Yellow, Yellow, Red, Gold }),
                English,
                { "colours: yellow yellow red gold", "4.4 k\u03A9 \u00B15 %",
                  "range: 4.18 k\u03A9 \u2026 4.62 k\u03A9",
                  "standard series: none \u2014 not E24, which \u00B15 % calls for; nearest 4.3 "
                  "k\u03A9, 4.7 k\u03A9",
                  "with one colour misread, perhaps:",
                  "  yellow orange red gold: 4.3 k\u03A9 (yellow may be orange)",
                  "from the other end: not readable \u2014 gold cannot be a first digit" } },
            LinesCase { "BlackFirstOtherEndNeverLikelyEnglish",
                        ThreeBands,
                        stateFromBands(ThreeBands, { White, Brown, Black }),
                        English,
                        { "colours: white brown black", "91 \u03A9 \u00B120 %",
                          "range: 72.8 \u03A9 \u2026 109.2 \u03A9",
                          "standard series: E24 \u2014 not E6, which \u00B120 % calls for; nearest "
                          "68 \u03A9, 100 \u03A9",
                          "from the other end: black brown white: 1 G\u03A9 \u00B120 %",
                          "  standard series: E3, E6, E12, E24, E48, E96, E192",
                          "  no maker prints black as the first band",
                          "likely: as shown, band 1 at the top" } },
            LinesCase { "BlackFirstAsEnteredGerman",
                        FourBands,
                        stateFromBands(FourBands, { Black, Brown, Red, Gold }),
                        German,
                        { "Farbringe: schwarz braun rot gold", "100 \u03A9 \u00B15 %",
                          "Toleranzbereich: 95 \u03A9 \u2026 105 \u03A9",
                          "Normreihen: E3, E6, E12, E24, E48, E96, E192",
                          "kein Hersteller druckt Schwarz als ersten Ring",
                          "bei einer verwechselten Farbe vielleicht:",
                          "  braun braun rot gold: 1.1 k\u03A9 (Schwarz k\u00F6nnte Braun sein)",
                          "vom anderen Ende gelesen: nicht lesbar \u2013 Gold kann nicht die "
                          "erste Ziffer sein" } },
            LinesCase {
                "BothEndsStandardGerman",
                FiveBands,
                stateFromBands(FiveBands, { Brown, Black, Black, Brown, Brown }),
                German,
                { "Farbringe: braun schwarz schwarz braun braun", "1 k\u03A9 \u00B11 %",
                  "Toleranzbereich: 990 \u03A9 \u2026 1.01 k\u03A9",
                  "Normreihen: E3, E6, E12, E24, E48, E96, E192",
                  "vom anderen Ende gelesen: braun braun schwarz schwarz braun: 110 \u03A9 "
                  "\u00B11 %",
                  "  Normreihen: E24, E48, E96, E192",
                  "die Farben lassen die Leserichtung offen; eine Messung kl\u00E4rt sie" } },
            LinesCase { "BothEndsStandardEnglish",
                        FiveBands,
                        stateFromBands(FiveBands, { Brown, Black, Black, Brown, Brown }),
                        English,
                        { "colours: brown black black brown brown", "1 k\u03A9 \u00B11 %",
                          "range: 990 \u03A9 \u2026 1.01 k\u03A9",
                          "standard series: E3, E6, E12, E24, E48, E96, E192",
                          "from the other end: brown brown black black brown: 110 \u03A9 \u00B11 %",
                          "  standard series: E24, E48, E96, E192",
                          "the colours cannot tell which end to read from; a measurement can" } },
            LinesCase { "NoNeighbourBeyondWhatBandsMarkGerman",
                        FiveBands,
                        stateFromBands(FiveBands, { White, White, White, White, Brown }),
                        German,
                        { "Farbringe: wei\u00DF wei\u00DF wei\u00DF wei\u00DF braun",
                          "999 G\u03A9 \u00B11 %",
                          "Toleranzbereich: 989.01 G\u03A9 \u2026 1.00899 T\u03A9",
                          "Normreihen: keine \u2013 nicht in E96, der Reihe f\u00FCr \u00B11 %; "
                          "n\u00E4chstgelegener Normwert 976 G\u03A9",
                          "vom anderen Ende gelesen: nicht lesbar \u2013 Wei\u00DF kann nicht "
                          "die Toleranz sein" } },
            LinesCase { "NoToleranceNoSeriesEnglish",
                        FourBands,
                        stateFromBands(FourBands, { Yellow, Yellow, Red }),
                        English,
                        { "colours: yellow yellow red (not chosen)", "4.4 k\u03A9",
                          "standard series: none",
                          "from the other end: not readable \u2014 the tolerance band is not "
                          "chosen yet" } },
            LinesCase { "NoToleranceNoSeriesGerman",
                        FourBands,
                        stateFromBands(FourBands, { Yellow, Yellow, Red }),
                        German,
                        { "Farbringe: gelb gelb rot (nicht gew\u00E4hlt)", "4.4 k\u03A9",
                          "Normreihen: keine",
                          "vom anderen Ende gelesen: nicht lesbar \u2013 der Toleranzring ist "
                          "noch nicht gew\u00E4hlt" } }),
        testing::ValuesIn(EnglishAndGerman)),
    [](const auto &row) {
        // Case names must stay unique within this list, which is why the English and German
        // versions of a setting carry the language in their names; the separator set alone would
        // not tell them apart.
        return std::get<0>(row.param).name + "_" + std::string(std::get<1>(row.param).name);
    });

} // namespace
} // namespace tavrel::test

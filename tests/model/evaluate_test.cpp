// SPDX-License-Identifier: GPL-3.0-or-later
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace tavrel::test {
namespace {

using enum Colour;

// Expected texts are written with a full stop as decimal and a comma as thousands separator.
struct Expected
{
    // The annotations are compared with their padding spaces, so those are part of the expected
    // text.
    std::string_view annotation1, annotation2, annotation3, annotation4, annotation5, annotation6;
    std::string_view value, prefix, tolerance, tempCo;
};

struct Case
{
    // First half of the test name; the name of the separator set follows it.
    std::string name;
    // The plain selector index that EvaluateResult takes: 0 to 3 stand for three to six bands.
    int mode;
    BandState state;
    Expected expected;
};

// Works on a copy, for multipliers that no swatch may offer, such as zero.
BandState withMultiplier(BandState s, long double multiplier)
{
    s.Multiplier = multiplier;
    return s;
}

// Tolerance violet, coefficient brown and digit 3 grey, chosen while more bands were shown.
BandState storedLongerModeChoices()
{
    // Serves as the base state below. stateFromBands writes a shorter mode's bands over it, and
    // what that mode has no band for keeps these values: 8 as digit 3, "0.1" as tolerance, "100"
    // as coefficient.
    return stateFromBands(SixBands, { Black, Black, Grey, Black, Violet, Brown });
}

std::vector<Case> cases()
{
    // Each row gives the mode, the state, the six annotations and then the four result texts. In
    // the first row 47 x 100 = 4700, which the ladder writes as 4.7 with k. In
    // FourBandsIgnoreDigit3 the stored 8 is still annotated, but the value is 10 x 1,000 = 10 k
    // and not 108 k.
    return {
        // The worked cases, the last with the start multiplier 1.
        { "FourBandsYellowVioletRedGold",
          1,
          stateFromBands(FourBands, { Yellow, Violet, Red, Gold }),
          { "4", "7", "0", " x 100 ", " 5 % ", "  ppm/K ", "4.7", "k", "5", "" } },
        { "SixBandsBrownBlackBlackOrangeBrownRed",
          3,
          stateFromBands(SixBands, { Brown, Black, Black, Orange, Brown, Red }),
          { "1", "0", "0", " x 1,000 ", " 1 % ", " 50 ppm/K ", "100", "k", "1", "50" } },
        { "ThreeBandsRedRedSilver",
          0,
          stateFromBands(ThreeBands, { Red, Red, Silver }),
          { "2", "2", "0", " x 0.01 ", " 20 % ", "  ppm/K ", "0.22", "", "20", "" } },
        { "FiveBandsWhiteWhiteWhiteWhiteGold",
          2,
          stateFromBands(FiveBands, { White, White, White, White, Gold }),
          { "9", "9", "9", " x 1,000,000,000 ", " 5 % ", "  ppm/K ", "999", "G", "5", "" } },
        { "FourBandsBrownBlackGoldSilver",
          1,
          stateFromBands(FourBands, { Brown, Black, Gold, Silver }),
          { "1", "0", "0", " x 0.10 ", " 10 % ", "  ppm/K ", "1", "", "10", "" } },
        { "StartState",
          1,
          BandState {},
          { "0", "0", "0", " x 1 ", "  % ", "  ppm/K ", "0", "", "", "" } },

        // Brown and black read 10 before a multiplier is picked: the black band drawn is x1.
        { "BrownBlackBeforeAnyMultiplier",
          1,
          stateFromBands(FourBands, { Brown, Black }),
          { "1", "0", "0", " x 1 ", "  % ", "  ppm/K ", "10", "", "", "" } },
        { "MultiplierExactlyZero",
          1,
          withMultiplier(stateFromBands(FourBands, { Brown, Black }), 0.0L),
          { "1", "0", "0", " x 0 ", "  % ", "  ppm/K ", "0", "", "", "" } },

        // Products that are not exact in binary still print cleanly.
        { "FortySevenTimesGold",
          1,
          stateFromBands(FourBands, { Yellow, Violet, Gold, Gold }),
          { "4", "7", "0", " x 0.10 ", " 5 % ", "  ppm/K ", "4.7", "", "5", "" } },
        { "ThirtyThreeTimesSilver",
          1,
          stateFromBands(FourBands, { Orange, Orange, Silver, Brown }),
          { "3", "3", "0", " x 0.01 ", " 1 % ", "  ppm/K ", "0.33", "", "1", "" } },
        { "HundredTimesSilver",
          2,
          stateFromBands(FiveBands, { Brown, Black, Black, Silver, Red }),
          { "1", "0", "0", " x 0.01 ", " 2 % ", "  ppm/K ", "1", "", "2", "" } },
        { "SmallestResistance",
          0,
          stateFromBands(ThreeBands, { Black, Brown, Silver }),
          { "0", "1", "0", " x 0.01 ", " 20 % ", "  ppm/K ", "0.01", "", "20", "" } },

        // Range bounds are inclusive below.
        { "NineHundredNinetyNine",
          2,
          stateFromBands(FiveBands, { White, White, White, Black, Brown }),
          { "9", "9", "9", " x 1 ", " 1 % ", "  ppm/K ", "999", "", "1", "" } },
        { "OneThousand",
          1,
          stateFromBands(FourBands, { Brown, Black, Red, Gold }),
          { "1", "0", "0", " x 100 ", " 5 % ", "  ppm/K ", "1", "k", "5", "" } },
        { "ZeroPointNineNine",
          1,
          stateFromBands(FourBands, { White, White, Silver, Gold }),
          { "9", "9", "0", " x 0.01 ", " 5 % ", "  ppm/K ", "0.99", "", "5", "" } },
        { "OneMegohm",
          1,
          stateFromBands(FourBands, { Brown, Black, Green, Brown }),
          { "1", "0", "0", " x 100,000 ", " 1 % ", "  ppm/K ", "1", "M", "1", "" } },
        { "TenGigohm",
          1,
          stateFromBands(FourBands, { Brown, Black, White, Brown }),
          { "1", "0", "0", " x 1,000,000,000 ", " 1 % ", "  ppm/K ", "10", "G", "1", "" } },
        { "ZeroInsideTheDecimals",
          2,
          stateFromBands(FiveBands, { Brown, Black, Brown, Brown, Red }),
          { "1", "0", "1", " x 10 ", " 2 % ", "  ppm/K ", "1.01", "k", "2", "" } },

        // Tolerance texts are literals: "0.05" keeps its full stop under any separators.
        { "SixBandsLiteralTolerance",
          3,
          stateFromBands(SixBands, { Blue, Grey, Grey, Yellow, Orange, Black }),
          { "6", "8", "8", " x 10,000 ", " 0.05 % ", " 250 ppm/K ", "6.88", "M", "0.05", "250" } },

        // Choices of a longer mode stay stored and annotated but do not count.
        { "ThreeBandsTwentyOverStoredTolerance",
          0,
          stateFromBands(ThreeBands, { Red, Red, Brown }, storedLongerModeChoices()),
          { "2", "2", "8", " x 10 ", " 20 % ", " 100 ppm/K ", "220", "", "20", "" } },
        { "FourBandsIgnoreDigit3",
          1,
          stateFromBands(FourBands, { Brown, Black, Orange, Gold }, storedLongerModeChoices()),
          { "1", "0", "8", " x 1,000 ", " 5 % ", " 100 ppm/K ", "10", "k", "5", "" } },
        { "FourBandsWithoutToleranceChosen",
          1,
          stateFromBands(FourBands, { Brown, Black, Orange }, BandState {}),
          { "1", "0", "0", " x 1,000 ", "  % ", "  ppm/K ", "10", "k", "", "" } },
        { "FiveBandsUseDigit3NotCoefficient",
          2,
          stateFromBands(FiveBands, { Brown, Black, Violet, Orange }, storedLongerModeChoices()),
          { "1", "0", "7", " x 1,000 ", " 0.1 % ", " 100 ppm/K ", "107", "k", "0.1", "" } },
        { "SixBandsShowStoredCoefficient",
          3,
          stateFromBands(SixBands, { Brown, Black, Violet, Orange }, storedLongerModeChoices()),
          { "1", "0", "7", " x 1,000 ", " 0.1 % ", " 100 ppm/K ", "107", "k", "0.1", "100" } },
    };
}

// The canonical full stop and comma of a number text, as these separators write it.
std::string localised(std::string_view text, const Separators &separators)
{
    std::string out;
    // One pass over the original characters, so that a stop turned into a comma is not then
    // replaced as a thousands separator. Two replacements in a row would do that with German
    // separators.
    for (char c : text) {
        if (c == '.')
            out.append(separators.decimal);
        else if (c == ',')
            out.append(separators.thousands);
        else
            out.push_back(c);
    }
    return out;
}

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

// Each parameter is a pair of one case and one separator set, so every case runs under every set.
class EvaluateCases : public testing::TestWithParam<std::tuple<Case, Separators>>
{
};

TEST_P(EvaluateCases, GivesTheTextsOfTheSelection)
{
    const auto &[c, separators] = GetParam();
    const ResultTexts r = EvaluateResult(c.state, c.mode, separators.decimal, separators.thousands);
    const Expected &e = c.expected;
    EXPECT_EQ(r.Annotation1, e.annotation1);
    EXPECT_EQ(r.Annotation2, e.annotation2);
    EXPECT_EQ(r.Annotation3, e.annotation3);
    // Only the multiplier annotation and the value follow the separators. The tolerance and
    // coefficient texts are compared as they stand.
    EXPECT_EQ(r.Annotation4, localised(e.annotation4, separators));
    EXPECT_EQ(r.Annotation5, e.annotation5);
    EXPECT_EQ(r.Annotation6, e.annotation6);
    EXPECT_EQ(r.ValueText, localised(e.value, separators));
    EXPECT_EQ(r.PrefixText, e.prefix);
    // PrefixShown has no column of its own in the table: it must be true exactly when a prefix is
    // expected.
    EXPECT_EQ(r.PrefixShown, !e.prefix.empty());
    EXPECT_EQ(r.ToleranceShown, e.tolerance);
    EXPECT_EQ(r.TempCoShown, e.tempCo);
}

// Combine forms every pairing of case and separator set, so a new row in cases() is run under all
// sets without further work.
INSTANTIATE_TEST_SUITE_P(Model, EvaluateCases,
                         testing::Combine(testing::ValuesIn(cases()),
                                          testing::ValuesIn(SeparatorSets)),
                         [](const auto &p) {
                             // gtest needs unique names, and a case name alone would repeat once
                             // per separator set.
                             return std::get<0>(p.param).name + "_" +
                                 std::string(std::get<1>(p.param).name);
                         });

// The same texts spelt out byte for byte, so a fault in localised() cannot hide one.
TEST(EvaluateResult, WritesSeparatorsWhole)
{
    // Between them these give a grouped multiplier with one separator, one with three, and a value
    // with a decimal.
    const BandState kilo = stateFromBands(SixBands, { Brown, Black, Black, Orange, Brown, Red });
    const BandState giga = stateFromBands(FiveBands, { White, White, White, White, Gold });
    const BandState fraction = stateFromBands(FourBands, { Yellow, Violet, Red, Gold });

    EXPECT_EQ(EvaluateResult(kilo, 3, ",", ".").Annotation4, " x 1.000 ");
    EXPECT_EQ(EvaluateResult(fraction, 1, ",", ".").ValueText, "4,7");
    // The literal is split because a \x escape takes in every hex digit that follows: without the
    // break the zeros after \xAF would become part of the escape. Keep the breaks when editing.
    EXPECT_EQ(EvaluateResult(giga, 2, ",", "\xE2\x80\xAF").Annotation4,
              " x 1\xE2\x80\xAF"
              "000\xE2\x80\xAF"
              "000\xE2\x80\xAF"
              "000 ");
    EXPECT_EQ(EvaluateResult(giga, 2, ".", "").Annotation4, " x 1000000000 ");
    // Split for the same reason, as 7 is a hex digit too. The decimal separator here is two bytes
    // long and has to arrive whole.
    EXPECT_EQ(EvaluateResult(fraction, 1, "\xD9\xAB", "\xD9\xAC").ValueText,
              "4\xD9\xAB"
              "7");
}

TEST(EvaluateResult, ModeOutsideTheSelectorReadsAsFourBands)
{
    // A six-band state, chosen so that the modes read it differently: four bands give 10 x 1,000,
    // five or six give 107 x 1,000.
    const BandState state = stateFromBands(SixBands, { Brown, Black, Violet, Orange, Brown, Red });
    const ResultTexts fourBands = EvaluateResult(state, 1, ".", ",");
    // Makes sure the reference is the four-band reading, since the loop only shows that the other
    // modes agree with it.
    ASSERT_EQ(fourBands.ValueText, "10");
    // The values just outside 0 to 3 on both sides, one further out, and the limits of int.
    for (int mode : { -1, 4, 255, INT_MIN, INT_MAX }) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(fields(EvaluateResult(state, mode, ".", ",")), fields(fourBands));
    }
}

// Values no swatch can produce take the general path; it must agree with printf and never
// read undefined data (the sanitizer build runs this too).
TEST(EvaluateResult, ValuesOutsideTheTablesFollowThePrintfFormats)
{
    // Fractions, values with more digits than a band gives, powers of ten beyond the white band,
    // and one negative.
    const long double multipliers[] = { 0.5L,  2.2L,  4.7e-3L, 0.005L,  123456.789L, 1e10L,
                                        1e12L, 1e15L, 1e300L,  3.3e-5L, -10.0L };
    // Two of the sets are enough to show that the separators are passed on along this path.
    for (const Separators &sep : { SeparatorSets[0], SeparatorSets[2] }) {
        for (long double m : multipliers) {
            BandState state;
            state.Digit1 = 4;
            state.Digit2 = 7;
            state.Multiplier = m;
            const ResultTexts r = EvaluateResult(state, 1, sep.decimal, sep.thousands);
            SCOPED_TRACE(referenceGeneral(m, "."));
            // The negative multiplier is below 1 and so gets two decimals, like the fractions.
            EXPECT_EQ(r.Annotation4,
                      " x " + referenceGrouped(m, m >= 1 ? 0 : 2, sep.decimal, sep.thousands) +
                          " ");
            // Digits 4 and 7 read as four bands. The stored digit 3 does not count, so N is 47
            // throughout.
            const long double resistance = 47 * m;
            const std::vector<Rung> rungs = ladderRungs(resistance);
            // At most one here, not exactly one as for real selections: -10 gives -470, which no
            // range covers.
            ASSERT_LE(rungs.size(), 1u);
            // Outside the ladder the value stays blank and no prefix is shown, while the
            // multiplier annotation checked above is still written.
            if (rungs.empty()) {
                EXPECT_EQ(r.ValueText, "");
                EXPECT_FALSE(r.PrefixShown);
            } else {
                // Scales the long double before formatting, so the expected text carries the same
                // rounding as a direct printf of the scaled value.
                EXPECT_EQ(r.ValueText, referenceGeneral(resistance * rungs[0].scale, sep.decimal));
                EXPECT_EQ(r.PrefixText, rungs[0].prefix);
            }
        }
    }
}

TEST(EvaluateResult, NonsenseInputsStayDefined)
{
    // Ten times this digit no longer fits into an int: with two digits the number is 11 x
    // 2147483647 = 23622320117. The sum has to be formed in a wider type.
    BandState huge;
    huge.Digit1 = INT_MAX;
    huge.Digit2 = INT_MAX;
    huge.Digit3 = INT_MAX;
    for (int mode = 0; mode < 4; ++mode) {
        const ResultTexts r = EvaluateResult(huge, mode, ".", ",");
        EXPECT_EQ(r.Annotation1, "2147483647");
        // Only asks for some text, as the point is that the sum is formed without undefined
        // behaviour.
        EXPECT_FALSE(r.ValueText.empty());
    }

    // INT_MIN is the awkward one for code that writes the sign and then negates, because its
    // positive counterpart does not fit into an int.
    BandState negative;
    negative.Digit1 = INT_MIN;
    negative.Digit2 = INT_MIN;
    const ResultTexts r = EvaluateResult(negative, 1, ".", ",");
    EXPECT_EQ(r.Annotation1, "-2147483648");
    EXPECT_EQ(r.ValueText, ""); // below 0 no range of the ladder applies

    // NaN fails every comparison, the infinities have no digits to group, the largest value needs
    // a very long text without an exponent, and the smallest is far below the two decimals shown.
    const long double odd[] = { std::numeric_limits<long double>::quiet_NaN(),
                                std::numeric_limits<long double>::infinity(),
                                -std::numeric_limits<long double>::infinity(),
                                std::numeric_limits<long double>::max(),
                                std::numeric_limits<long double>::denorm_min() };
    for (long double m : odd) {
        BandState state;
        state.Digit1 = 1;
        state.Multiplier = m;
        const ResultTexts texts = EvaluateResult(state, 1, ",", "\xE2\x80\xAF");
        // NaN is neither at least 1 nor equal to 0, so it takes the two-decimal format, as do
        // minus infinity and the smallest value. Only this annotation is compared; the call itself
        // must also get through the value text without a crash.
        EXPECT_EQ(texts.Annotation4,
                  " x " + referenceGrouped(m, m >= 1 || m == 0 ? 0 : 2, ",", "\xE2\x80\xAF") + " ");
    }
}

} // namespace
} // namespace tavrel::test

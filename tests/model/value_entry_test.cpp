// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/value_entry.h"
#include "model/value_step.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

namespace tavrel {

void PrintTo(const BandSetting &s, std::ostream *os)
{
    *os << info(s.digits[0]).name << ' ' << info(s.digits[1]).name << ' ' << info(s.digits[2]).name
        << " x " << info(s.multiplier).name << " mode " << s.bandCountMode;
}

namespace test {
namespace {

using enum Colour;
using enum EntryError;

constexpr BandSetting bands(BandCountMode mode, Colour d1, Colour d2, Colour d3, Colour multiplier)
{
    return { { d1, d2, d3 }, multiplier, mode, {}, {} };
}

// Two digits: the third stays black.
constexpr BandSetting bands(BandCountMode mode, Colour d1, Colour d2, Colour multiplier)
{
    return bands(mode, d1, d2, Black, multiplier);
}

struct EntryCase
{
    const char *name;
    const char *text;
    BandCountMode mode;
    std::variant<BandSetting, EntryError> expected;
};

const EntryCase EntryCases[] = {
    // Plain numbers and SI prefixes.
    { "Plain", "470", FourBands, bands(FourBands, Yellow, Violet, Brown) },
    { "FullStop", "4.7k", FourBands, bands(FourBands, Yellow, Violet, Red) },
    { "Comma", "4,7k", FourBands, bands(FourBands, Yellow, Violet, Red) },
    { "Mega", "1M", FourBands, bands(FourBands, Brown, Black, Green) },
    { "BlanksAndOmega", " 2.2 M\u03A9 ", FourBands, bands(FourBands, Red, Red, Green) },
    { "OhmSign", "2.2M\u2126", FourBands, bands(FourBands, Red, Red, Green) },
    { "OhmWord", "470 ohm", FourBands, bands(FourBands, Yellow, Violet, Brown) },
    { "OhmWordCapital", "4.7 kOhm", FourBands, bands(FourBands, Yellow, Violet, Red) },
    { "BelowOne", "0.22", FourBands, bands(FourBands, Red, Red, Silver) },
    { "LeadingMark", ",47", FourBands, bands(FourBands, Yellow, Violet, Silver) },
    { "Giga", "1G", FourBands, bands(FourBands, Brown, Black, Grey) },
    { "CapitalK", "10K", FourBands, bands(FourBands, Brown, Black, Orange) },
    { "ZerosAfterMarkAreNotDigits", "4.70k", FourBands, bands(FourBands, Yellow, Violet, Red) },
    { "TrailingZerosOfAnInteger", "1000000", FourBands, bands(FourBands, Brown, Black, Green) },
    { "LeadingZeroBeforeThreeDecimals", "0,470", FourBands,
      bands(FourBands, Yellow, Violet, Silver) },
    // The RKM code of IEC 60062.
    { "RkmKilo", "4k7", FourBands, bands(FourBands, Yellow, Violet, Red) },
    { "RkmCapitalKilo", "4K7", FourBands, bands(FourBands, Yellow, Violet, Red) },
    { "RkmOhms", "4R7", FourBands, bands(FourBands, Yellow, Violet, Gold) },
    { "RkmLeadingR", "R22", FourBands, bands(FourBands, Red, Red, Silver) },
    { "RkmTrailingR", "47R", FourBands, bands(FourBands, Yellow, Violet, Black) },
    { "RkmMega", "2M2", FourBands, bands(FourBands, Red, Red, Green) },
    { "RkmGiga", "1G0", FourBands, bands(FourBands, Brown, Black, Grey) },
    { "RkmWithOmega", "4k7 \u03A9", FourBands, bands(FourBands, Yellow, Violet, Red) },
    // Zero, and the band counts.
    { "Zero", "0", FourBands, bands(FourBands, Black, Black, Black) },
    { "ZeroRkm", "0R", FiveBands, bands(FiveBands, Black, Black, Black, Black) },
    { "ThreeDigitsSwitchFourToFive", "475R", FourBands,
      bands(FiveBands, Yellow, Violet, Green, Black) },
    { "ThreeDigitsSwitchThreeToFive", "4k75", ThreeBands,
      bands(FiveBands, Yellow, Violet, Green, Brown) },
    { "TwoDigitsKeepThree", "4k7", ThreeBands, bands(ThreeBands, Yellow, Violet, Red) },
    { "TwoDigitsKeepSix", "4k7", SixBands, bands(SixBands, Yellow, Violet, Black, Brown) },
    { "FiveBandsFillTheFirstDigit", "1k", FiveBands, bands(FiveBands, Brown, Black, Black, Brown) },
    // A leading black digit only where the value has no other form.
    { "LeastInTwoDigits", "0.01", FourBands, bands(FourBands, Black, Brown, Silver) },
    { "TenthInTwoDigits", "0.1", FourBands, bands(FourBands, Brown, Black, Silver) },
    { "LeastInThreeDigits", "0.01", FiveBands, bands(FiveBands, Black, Black, Brown, Silver) },
    { "TenthInThreeDigits", "R1", FiveBands, bands(FiveBands, Black, Brown, Black, Silver) },
    { "OneInThreeDigits", "1R", FiveBands, bands(FiveBands, Brown, Black, Black, Silver) },
    // The ends of what the bands show.
    { "MostInTwoDigits", "99G", FourBands, bands(FourBands, White, White, White) },
    { "MostInThreeDigits", "999G", FiveBands, bands(FiveBands, White, White, White, White) },
    { "ThreeDigitsAtTheTopSwitch", "999G", FourBands,
      bands(FiveBands, White, White, White, White) },
    { "AboveTwoDigits", "100G", FourBands, AboveMaximum },
    { "HundredGigaInThreeDigits", "100G", SixBands, bands(SixBands, Brown, Black, Black, White) },
    { "Tera", "1T", FiveBands, AboveMaximum },
    { "LongZeroRun", "1000000000000000000000000000000000000000000", FiveBands, AboveMaximum },
    { "BelowLeast", "0.009", FourBands, BelowMinimum },
    { "FinerThanLeast", "0.015", FiveBands, TooFine },
    { "FourDigitsRkm", "1R005", FiveBands, TooManyDigits },
    // Refusals.
    { "Empty", "  ", FourBands, Empty },
    { "ThousandsComma", "1,000", FourBands, AmbiguousMark },
    { "ThousandsFullStop", "4.700", FourBands, AmbiguousMark },
    { "ThousandsBeforePrefix", "4.700 k", FourBands, AmbiguousMark },
    { "TwoRkmLetters", "4k7k", FourBands, NotAValue },
    { "PrefixAlone", "k", FourBands, NotAValue },
    { "RAlone", "R", FourBands, NotAValue },
    { "UnitAlone", "ohm", FourBands, NotAValue },
    { "Negative", "-5", FourBands, NotAValue },
    { "TwoMarks", "4..7", FourBands, NotAValue },
    { "TrailingMark", "4.", FourBands, NotAValue },
    { "MarkAndRkm", "4.7k7", FourBands, NotAValue },
    { "BlankInsideRkm", "4 k7", FourBands, NotAValue },
    { "GroupedByBlank", "4 700", FourBands, NotAValue },
    { "Milli", "4m7", FourBands, NotAValue },
    { "Exponent", "4.7e3", FourBands, NotAValue },
    { "FourDigits", "4701", FourBands, TooManyDigits },
    { "FourDigitsAfterMark", "4.7012k", FourBands, TooManyDigits },
};

void PrintTo(const EntryCase &c, std::ostream *os)
{
    *os << c.name;
}

class EntryTest : public ::testing::TestWithParam<EntryCase>
{
};

TEST_P(EntryTest, ReadsOrRefuses)
{
    const EntryCase &c = GetParam();
    const EntryResult r = readEntry(c.text, c.mode);
    if (const auto *setting = std::get_if<BandSetting>(&c.expected)) {
        ASSERT_FALSE(r.error) << int(*r.error);
        EXPECT_EQ(r.setting, *setting);
    } else {
        ASSERT_TRUE(r.error);
        EXPECT_EQ(int(*r.error), int(std::get<EntryError>(c.expected)));
    }
}

INSTANTIATE_TEST_SUITE_P(Values, EntryTest, ::testing::ValuesIn(EntryCases),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(EntryMessages, OneDistinctLinePerReasonInEachLanguage)
{
    std::set<std::string_view> seen;
    for (EntryError e :
         { Empty, NotAValue, AmbiguousMark, TooManyDigits, BelowMinimum, TooFine, AboveMaximum }) {
        for (Language language : { Language::English, Language::German }) {
            const std::string_view text = entryErrorText(e, language);
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text.find('\n'), std::string_view::npos) << text;
            EXPECT_LE(text.size(), 80u) << text;
            EXPECT_TRUE(seen.insert(text).second) << text;
        }
    }
    EXPECT_EQ(entryErrorText(BelowMinimum, Language::German),
              "Unter 0,01 \u03A9, dem kleinsten Wert der Ringe");
    EXPECT_EQ(entryErrorText(BelowMinimum, Language::English),
              "Below 0.01 \u03A9, the least the bands can show");
}

BandState stateOf(const BandSetting &s, BandState start = {})
{
    applySwatch(start, Row::Digit1, s.digits[0]);
    applySwatch(start, Row::Digit2, s.digits[1]);
    applySwatch(start, Row::Digit3, s.digits[2]);
    applySwatch(start, Row::Multiplier, s.multiplier);
    return start;
}

// Whatever the window shows can be typed back and gives the same reading: the value text and
// prefix of every selection the swatches make, read in the mode it was shown in.
TEST(EntryRoundTrip, EveryShownValueReadsBackAsItself)
{
    forEachSelection([](const Selection &sel) {
        if (!sel.exponent)
            return; // multiplier 0 is no colour
        const ResultTexts shown = EvaluateResult(sel.state, sel.mode, ".", "");
        const std::string typed = shown.ValueText + shown.PrefixText;
        const EntryResult r = readEntry(typed, sel.mode);
        ASSERT_FALSE(r.error) << typed << " in mode " << sel.mode;
        const ResultTexts back =
            EvaluateResult(stateOf(r.setting), r.setting.bandCountMode, ".", "");
        EXPECT_EQ(back.ValueText + back.PrefixText, typed) << "mode " << sel.mode;
        EXPECT_EQ(r.setting.bandCountMode, sel.mode) << typed;
    });
}

struct StepCase
{
    const char *name;
    BandCountMode mode;
    BandState from;
    int direction;
    std::optional<BandSetting> expected;
};

// The bands are given top down, as the mode shows them.
const StepCase StepCases[] = {
    { "E24Up", FourBands, stateFromBands(FourBands, { Yellow, Violet, Red }), 1,
      bands(FourBands, Green, Brown, Red) },
    { "E24Down", FourBands, stateFromBands(FourBands, { Yellow, Violet, Red }), -1,
      bands(FourBands, Yellow, Orange, Red) },
    { "OutsideUp", FourBands, stateFromBands(FourBands, { Yellow, Yellow, Red }), 1,
      bands(FourBands, Yellow, Violet, Red) },
    { "OutsideDown", FourBands, stateFromBands(FourBands, { Yellow, Yellow, Red }), -1,
      bands(FourBands, Yellow, Orange, Red) },
    { "DecadeUp", FourBands, stateFromBands(FourBands, { White, Brown, Red }), 1,
      bands(FourBands, Brown, Black, Orange) },
    { "DecadeDown", FourBands, stateFromBands(FourBands, { Brown, Black, Orange }), -1,
      bands(FourBands, White, Brown, Red) },
    { "E12BySilverTolerance", FourBands, stateFromBands(FourBands, { Yellow, Violet, Red, Silver }),
      1, bands(FourBands, Green, Blue, Red) },
    { "E96SkipsThreeDigitValues", FourBands,
      stateFromBands(FourBands, { Yellow, Violet, Red, Brown }), 1,
      bands(FourBands, Green, White, Red) },
    { "E96InFiveBands", FiveBands,
      stateFromBands(FiveBands, { Yellow, Violet, Black, Brown, Brown }), 1,
      bands(FiveBands, Yellow, Violet, Green, Brown) },
    { "ThreeBandsE6", ThreeBands, stateFromBands(ThreeBands, { Yellow, Violet, Red }), 1,
      bands(ThreeBands, Blue, Grey, Red) },
    { "ThreeBandsE6Down", ThreeBands, stateFromBands(ThreeBands, { Brown, Black, Orange }), -1,
      bands(ThreeBands, Blue, Grey, Red) },
    { "FiveBandsOutsideUp", FiveBands, stateFromBands(FiveBands, { Yellow, Violet, Green, Black }),
      1, bands(FiveBands, Green, Brown, Black, Black) },
    { "ZeroUp", FourBands, stateFromBands(FourBands, { Black, Black, Black }), 1,
      bands(FourBands, Black, Brown, Silver) },
    { "ZeroDown", FourBands, stateFromBands(FourBands, { Black, Black, Black }), -1, std::nullopt },
    { "LeastDown", FourBands, stateFromBands(FourBands, { Black, Brown, Silver }), -1,
      std::nullopt },
    { "LeastUpSkipsFinerSteps", FourBands, stateFromBands(FourBands, { Black, Brown, Silver }), 1,
      bands(FourBands, Black, Red, Silver) },
    { "TopOfTwoDigits", FourBands, stateFromBands(FourBands, { White, Brown, White }), 1,
      std::nullopt },
    { "TopOfThreeDigits", FiveBands, stateFromBands(FiveBands, { White, Brown, Black, White }), 1,
      std::nullopt },
    { "NearTheTopOfTwoDigits", FourBands, stateFromBands(FourBands, { Grey, Red, White }), 1,
      bands(FourBands, White, Brown, White) },
};

void PrintTo(const StepCase &c, std::ostream *os)
{
    *os << c.name;
}

class StepTest : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(StepTest, Steps)
{
    const StepCase &c = GetParam();
    const std::optional<BandSetting> r = stepValue(c.from, c.mode, c.direction);
    ASSERT_EQ(r.has_value(), c.expected.has_value());
    if (r) {
        EXPECT_EQ(*r, *c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, StepTest, ::testing::ValuesIn(StepCases),
                         [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace test
} // namespace tavrel

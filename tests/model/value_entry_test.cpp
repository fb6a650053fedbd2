// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/value_entry.h"
#include "model/value_step.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

namespace tavrel {

// Checks how typed resistor values become colour bands: reading whole entries such as 4k7 5%
// 50ppm, reading the tolerance and coefficient fields, wording refusals, and stepping to a
// neighbouring value. Most tests are tables whose rows hold an input and the expected setting or
// error; a parameterised test runs once per row. The round trips go the other way, from bands
// shown as text back through the reader. Small helpers build the expected settings. This printer
// spells a failing one by colour names and stays in the namespace of BandSetting, where GoogleTest
// finds it by argument-dependent lookup.
void PrintTo(const BandSetting &s, std::ostream *os)
{
    *os << info(s.digits[0]).name << ' ' << info(s.digits[1]).name << ' ' << info(s.digits[2]).name
        << " x " << info(s.multiplier).name << " mode " << s.bandCountMode << " tolerance "
        << (s.tolerance ? info(*s.tolerance).name : "-") << " coefficient "
        << (s.tempCo ? info(*s.tempCo).name : "-");
}

namespace test {
namespace {

using enum Colour;
using enum EntryError;

// Fills the fields by position, so the order must follow the members of BandSetting. Tolerance and
// coefficient stay empty, which in an expected result means that the entry set neither. Yellow,
// Violet, Green, Brown with FiveBands is 475 times 10, so 4.75 kΩ. The number of colours picks the
// overload: with one colour fewer the call still compiles, and the last colour given is the
// multiplier.
constexpr BandSetting bands(BandCountMode mode, Colour d1, Colour d2, Colour d3, Colour multiplier)
{
    return { { d1, d2, d3 }, multiplier, mode, {}, {} };
}

// Two digits: the third stays black.
constexpr BandSetting bands(BandCountMode mode, Colour d1, Colour d2, Colour multiplier)
{
    return bands(mode, d1, d2, Black, multiplier);
}

// Black digits and multiplier that clear any tolerance and coefficient left from before.
constexpr BandSetting zeroOhmLink(BandCountMode mode)
{
    // Calls the overload with three digits: 000 times 1. The flag is set afterwards because bands
    // does not set it, and it is what tells the link from the same black bands built without it.
    BandSetting s = bands(mode, Black, Black, Black, Black);
    s.zeroOhmLink = true;
    return s;
}

// Works on a copy of the setting and overwrites both fields, so leaving out tempCo also clears one
// that was set before. A row with a coefficient but no tolerance, such as 4k7 50 ppm/K, has to
// pass std::nullopt for the tolerance.
constexpr BandSetting with(BandSetting s, std::optional<Colour> tolerance,
                           std::optional<Colour> tempCo = std::nullopt)
{
    s.tolerance = tolerance;
    s.tempCo = tempCo;
    return s;
}

// One typed text and what must come of it. The variant makes a row state either bands or a
// refusal, never both, and both convert implicitly, so a row just names the one it expects.
struct EntryCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold letters, digits
    // and underscores only.
    const char *name;
    const char *text;
    // The band count picked before typing. The expected setting may have another one, as when 475R
    // switches four bands to five.
    BandCountMode mode;
    std::variant<BandSetting, EntryError> expected;
};

// The multiplier follows from the digits the band count offers. 4.7k in four bands is 47 times
// 100, so the third colour is Red; in six bands it is 470 times 10, so a Black digit and Brown.
// The count moves when the entry needs it: a third digit turns three or four bands into five, a
// tolerance other than 20 % turns three into four, 20 % turns four or five into three, a
// coefficient turns three or four into six. 100G needs three digits, since 99 times the highest
// multiplier, 1 G, is the most for two.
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
    { "Zero", "0", FourBands, zeroOhmLink(FourBands) },
    { "ZeroRkm", "0R", FiveBands, zeroOhmLink(FiveBands) },
    { "ZeroOnSixBands", "0R", SixBands, zeroOhmLink(SixBands) },
    // Three bands would give the link the 20 % they imply.
    { "ZeroNotOnThreeBands", "0", ThreeBands, zeroOhmLink(FourBands) },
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
    { "AboveTwoDigitsSwitchFourToFive", "100G", FourBands,
      bands(FiveBands, Brown, Black, Black, White) },
    { "AboveTwoDigitsSwitchThreeToFive", "100G", ThreeBands,
      bands(FiveBands, Brown, Black, Black, White) },
    { "LargestThreeDigitsSwitch", "9.99G", FourBands,
      bands(FiveBands, White, White, White, Violet) },
    { "HundredGigaInThreeDigits", "100G", SixBands, bands(SixBands, Brown, Black, Black, White) },
    { "Tera", "1T", FiveBands, AboveMaximum },
    { "LongZeroRun", "1000000000000000000000000000000000000000000", FiveBands, AboveMaximum },
    { "MarkAboveEitherWay", "1.000T", FourBands, AboveMaximum },
    { "BelowLeast", "0.009", FourBands, BelowMinimum },
    { "FinerThanLeast", "0.015", FiveBands, TooFine },
    { "FourDigitsRkm", "1R005", FiveBands, TooManyDigits },
    // Refusals.
    { "Empty", "  ", FourBands, Empty },
    { "ThousandsComma", "1,000", FourBands, AmbiguousMark },
    { "ThousandsFullStop", "4.700", FourBands, AmbiguousMark },
    // Before a prefix a single mark is decimal: thousands of kilohms are megohms.
    { "MarkBeforePrefixIsDecimal", "4.700 k", FourBands, bands(FourBands, Yellow, Violet, Red) },
    { "ThreeDecimalsBeforePrefix", "4.750k", FourBands,
      bands(FiveBands, Yellow, Violet, Green, Brown) },
    { "CommaBeforePrefixUnit", "1,000 kΩ", FourBands, bands(FourBands, Brown, Black, Red) },
    // A decimal mark, then R for ohms, as parts lists write it.
    { "MarkThenR", "4.7R", FourBands, bands(FourBands, Yellow, Violet, Gold) },
    { "LeadingZeroMarkThenR", "0.1R", FourBands, bands(FourBands, Brown, Black, Silver) },
    { "CommaThenR", "0,1R", FourBands, bands(FourBands, Brown, Black, Silver) },
    { "MarkThenRAndLetter", "4.7RJ", FourBands,
      with(bands(FourBands, Yellow, Violet, Gold), Gold) },
    // A power rating is read and left out: no band marks it.
    { "PowerFraction", "4k7 1/4W", FourBands, bands(FourBands, Yellow, Violet, Red) },
    { "PowerDecimalBeforeTolerance", "4k7 0.25 W 5%", FourBands,
      with(bands(FourBands, Yellow, Violet, Red), Gold) },
    { "PowerAfterTolerance", "4K7J 250mW", FourBands,
      with(bands(FourBands, Yellow, Violet, Red), Gold) },
    { "LetterWIsATolerance", "4K7W", FiveBands,
      with(bands(FiveBands, Yellow, Violet, Black, Brown), Orange) },
    { "PowerTwice", "4k7 1/4W 1W", FourBands, NotAValue },
    // A W after a plain number is a rating, never the tolerance letter W: no value is given.
    { "PowerAloneDecimal", "0.25 W", FourBands, PowerWithoutValue },
    { "PowerAloneFraction", "1/4W", FourBands, PowerWithoutValue },
    { "PowerAloneMilliwatts", "250 mW", FourBands, PowerWithoutValue },
    { "PowerAloneWhole", "2W", FourBands, PowerWithoutValue },
    { "RkmWithLetterWIsNoRating", "0R25W", FiveBands,
      with(bands(FiveBands, Black, Red, Green, Silver), Orange) },
    { "PowerAgainstValue", "4k7/4W", FourBands, NotAValue },
    { "TwoRkmLetters", "4k7k", FourBands, NotAValue },
    { "PrefixAlone", "k", FourBands, NotAValue },
    { "RAlone", "R", FourBands, NotAValue },
    { "UnitAlone", "ohm", FourBands, NotAValue },
    { "Negative", "-5", FourBands, NotAValue },
    { "TwoMarks", "4..7", FourBands, NotAValue },
    { "TrailingMark", "4.", FourBands, NotAValue },
    { "MarkAndRkm", "4.7k7", FourBands, NotAValue },
    { "BlankInsideRkm", "4 k7", FourBands, NotAValue },
    { "Milli", "4m7", FourBands, NotAValue },
    { "Exponent", "4.7e3", FourBands, NotAValue },
    { "FourDigits", "4701", FourBands, TooManyDigits },
    { "FourDigitsAfterMark", "4.7012k", FourBands, TooManyDigits },
    // Four digits either way the mark is read: not the thousands question.
    { "FourDigitsMarkBeforeThree", "4.752k", FourBands, TooManyDigits },
    { "FourDigitsCommaBeforeThree", "1,543k", FourBands, TooManyDigits },
    // Thousands grouped by blanks, which are never a decimal mark.
    { "GroupedByBlank", "4 700", FourBands, bands(FourBands, Yellow, Violet, Red) },
    { "GroupedTwice", "4 700 000", FourBands, bands(FourBands, Yellow, Violet, Green) },
    { "GroupedByNoBreakSpace", "4\u00A0700", FourBands, bands(FourBands, Yellow, Violet, Red) },
    { "GroupedByNarrowNoBreakSpace", "4\u202F700\u202F000", FourBands,
      bands(FourBands, Yellow, Violet, Green) },
    { "GroupedBeforePrefix", "4 700 k", FourBands, bands(FourBands, Yellow, Violet, Green) },
    { "GroupedBeforeMark", "1 000,5", FiveBands, TooManyDigits },
    { "GroupOfTwo", "4 70", FourBands, NotAValue },
    { "GroupOfFour", "4 7000", FourBands, NotAValue },
    { "GroupedByTab", "4\t700", FourBands, NotAValue },
    { "GroupedByTwoBlanks", "4  700", FourBands, NotAValue },
    { "GroupAfterZero", "0 470", FourBands, NotAValue },
    // A pasted spreadsheet cell.
    { "LineEnd", "4k7\n", FourBands, bands(FourBands, Yellow, Violet, Red) },
    { "TabAndCarriageReturn", "\t4k7\r\n", FourBands, bands(FourBands, Yellow, Violet, Red) },
    { "LineEndAlone", "\r\n", FourBands, Empty },
    // Mega as circuit simulators write it, E for ohms as parts lists do.
    { "Meg", "2.2MEG", FourBands, bands(FourBands, Red, Red, Green) },
    { "MegLowerCase", "2.2meg", FourBands, bands(FourBands, Red, Red, Green) },
    { "MegAfterBlank", "10 Meg", FourBands, bands(FourBands, Brown, Black, Blue) },
    { "MegWithOhm", "1MEG\u03A9", FourBands, bands(FourBands, Brown, Black, Green) },
    { "MegIsNoRkmLetter", "2MEG2", FourBands, NotAValue },
    { "TrailingE", "47E", FourBands, bands(FourBands, Yellow, Violet, Black) },
    { "TrailingEHundred", "100E", FourBands, bands(FourBands, Brown, Black, Brown) },
    { "TrailingEAfterMark", "4.7E", FourBands, bands(FourBands, Yellow, Violet, Gold) },
    { "EAsMarkOrExponent", "4E7", FourBands, AmbiguousExponent },
    { "EAsMarkOrExponentLowerCase", "4e7", FourBands, AmbiguousExponent },
    { "ELeading", "E47", FourBands, NotAValue },
    { "EAfterPrefix", "4kE", FourBands, NotAValue },
    // Tolerance letters of IEC 60062, read after the value.
    { "LetterJ", "4K7J", FourBands, with(bands(FourBands, Yellow, Violet, Red), Gold) },
    { "LetterFAfterRkmZero", "10K0F", FourBands,
      with(bands(FourBands, Brown, Black, Orange), Brown) },
    { "LetterGAfterMega", "1M0G", FourBands, with(bands(FourBands, Brown, Black, Green), Red) },
    { "LetterKAfterR", "4R7K", FourBands, with(bands(FourBands, Yellow, Violet, Gold), Silver) },
    { "LetterKAfterRkmK", "4K7K", FourBands, with(bands(FourBands, Yellow, Violet, Red), Silver) },
    { "LetterKAfterPrefixK", "10KK", FourBands,
      with(bands(FourBands, Brown, Black, Orange), Silver) },
    { "LetterMIsThreeBands", "1M0M", FourBands, bands(ThreeBands, Brown, Black, Green) },
    { "LetterD", "100RD", FourBands, with(bands(FourBands, Brown, Black, Brown), Green) },
    { "LetterC", "1K00C", FiveBands, with(bands(FiveBands, Brown, Black, Black, Brown), Blue) },
    { "LetterB", "1K00B", FiveBands, with(bands(FiveBands, Brown, Black, Black, Brown), Violet) },
    { "LetterW", "1K00W", FiveBands, with(bands(FiveBands, Brown, Black, Black, Brown), Orange) },
    { "LetterAfterPlainNumber", "100J", FourBands,
      with(bands(FourBands, Brown, Black, Brown), Gold) },
    { "LetterAfterBlankAndOhm", "4k7 \u03A9 J", FourBands,
      with(bands(FourBands, Yellow, Violet, Red), Gold) },
    { "LetterLeavesThreeBands", "4K7J", ThreeBands,
      with(bands(FourBands, Yellow, Violet, Red), Gold) },
    { "LetterKeepsSixBands", "4K7J", SixBands,
      with(bands(SixBands, Yellow, Violet, Black, Brown), Gold) },
    { "LetterWithThreeDigits", "4K75F", FourBands,
      with(bands(FiveBands, Yellow, Violet, Green, Brown), Brown) },
    { "LetterNoBandShows", "4K7N", FourBands, ToleranceNotShown },
    { "LetterLNoBandShows", "4K7L", FourBands, ToleranceNotShown },
    { "LowerCaseLetter", "4k7j", FourBands, NotAValue },
    { "TwoLetters", "4K7JJ", FourBands, NotAValue },
    { "LetterAlone", "J", FourBands, NotAValue },
    // Written tolerances.
    { "WrittenPercent", "10k 1%", FourBands, with(bands(FourBands, Brown, Black, Orange), Brown) },
    { "WrittenPlusMinus", "10k \u00B15 %", FourBands,
      with(bands(FourBands, Brown, Black, Orange), Gold) },
    { "WrittenPlusSlashMinus", "10k +/-10%", FourBands,
      with(bands(FourBands, Brown, Black, Orange), Silver) },
    { "WrittenDecimalComma", "4,7k 5 %", FourBands,
      with(bands(FourBands, Yellow, Violet, Red), Gold) },
    { "WrittenFractionComma", "4,7k 0,25 %", FourBands,
      with(bands(FourBands, Yellow, Violet, Red), Blue) },
    { "WrittenTrailingZeros", "4k7 5.00%", FourBands,
      with(bands(FourBands, Yellow, Violet, Red), Gold) },
    { "WrittenLeadingMark", "4k7 ,5%", FourBands,
      with(bands(FourBands, Yellow, Violet, Red), Green) },
    { "WrittenSignAgainstValue", "4,7k\u00B12%", FourBands,
      with(bands(FourBands, Yellow, Violet, Red), Red) },
    { "WrittenNarrowNoBreakSpace", "4,7k 5\u202F%", FourBands,
      with(bands(FourBands, Yellow, Violet, Red), Gold) },
    { "WrittenAfterOhm", "470 \u03A9 2 %", ThreeBands,
      with(bands(FourBands, Yellow, Violet, Brown), Red) },
    { "WrittenTwentyIsThreeBands", "4k7 20%", FiveBands, bands(ThreeBands, Yellow, Violet, Red) },
    { "WrittenNoBandShows", "4k7 3%", FourBands, ToleranceNotShown },
    { "WrittenAgainstValue", "10k5%", FourBands, NotAValue },
    { "WrittenTwoMarks", "4k7 0.2.5%", FourBands, NotAValue },
    { "WrittenTrailingMark", "4k7 5.%", FourBands, NotAValue },
    { "WrittenAlone", "5%", FourBands, NotAValue },
    { "WrittenTwice", "4k7 5% 1%", FourBands, NotAValue },
    { "LetterAndWritten", "4K7J 5%", FourBands, NotAValue },
    { "TwentyWithThreeDigits", "4k75 20%", FourBands, TwentyPercentTwoDigits },
    { "TwentyAbove99G", "100G M", FourBands, TwentyPercentTwoDigits },
    { "TwentyWithCoefficient", "4k7 20% 50ppm", FourBands, TwentyPercentTwoDigits },
    // Temperature coefficients: 6 bands.
    { "Coefficient", "220R 1% 50ppm", FourBands,
      with(bands(SixBands, Red, Red, Black, Black), Brown, Red) },
    { "CoefficientPerKelvin", "4k7 50 ppm/K", ThreeBands,
      with(bands(SixBands, Yellow, Violet, Black, Brown), std::nullopt, Red) },
    { "CoefficientPerDegree", "4k7 \u00B1100ppm/\u00B0C", FourBands,
      with(bands(SixBands, Yellow, Violet, Black, Brown), std::nullopt, Brown) },
    { "CoefficientBeforeTolerance", "4K7 15ppm 1%", FourBands,
      with(bands(SixBands, Yellow, Violet, Black, Brown), Brown, Orange) },
    { "CoefficientAfterLetter", "4K7F 25PPM", FourBands,
      with(bands(SixBands, Yellow, Violet, Black, Brown), Brown, Yellow) },
    { "CoefficientNoBandShows", "4k7 30ppm", FourBands, TempCoNotShown },
    { "CoefficientFraction", "4k7 2.5ppm", FourBands, TempCoNotShown },
    { "CoefficientTwice", "4k7 50ppm 50ppm", FourBands, NotAValue },
    { "CoefficientAlone", "50ppm", FourBands, NotAValue },
};

// Without this overload GoogleTest would print the bytes of the row, since it knows no other way
// to show the struct. It has to stay in the namespace of EntryCase to be found.
void PrintTo(const EntryCase &c, std::ostream *os)
{
    *os << c.name;
}

class EntryTest : public ::testing::TestWithParam<EntryCase>
{
};

// Runs readEntry once for a row and takes the branch that the row's variant asks for. An accepted
// entry is compared as one setting, not colour by colour, so the row has to give the band count
// after reading, not the one before.
TEST_P(EntryTest, ReadsOrRefuses)
{
    const EntryCase &c = GetParam();
    const EntryResult r = readEntry(c.text, c.mode);
    if (const auto *setting = std::get_if<BandSetting>(&c.expected)) {
        // Stops here on a refusal, because the setting is worth comparing only when the entry was
        // read. GoogleTest evaluates the message only on failure, so the error is dereferenced
        // only when there is one.
        ASSERT_FALSE(r.error) << int(*r.error);
        EXPECT_EQ(r.setting, *setting);
    } else {
        ASSERT_TRUE(r.error);
        EXPECT_EQ(int(*r.error), int(std::get<EntryError>(c.expected)));
    }
}

// Gives each row its name in the test's name, for example Values/EntryTest.ReadsOrRefuses/Plain,
// so a single row can be picked with a filter. Without the function the rows would be numbered,
// and the numbers would shift with each row inserted.
INSTANTIATE_TEST_SUITE_P(Values, EntryTest, ::testing::ValuesIn(EntryCases),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(EntryMessages, OneDistinctLinePerReasonInEachLanguage)
{
    // Shared by both loops, so a German line equal to an English one counts as a duplicate too. It
    // holds views, not copies, so the texts have to outlive the calls that return them.
    std::set<std::string_view> seen;
    // The errors are listed by hand: a new one is covered only once it is added here.
    for (EntryError e : { Empty, NotAValue, AmbiguousMark, TooManyDigits, BelowMinimum, TooFine,
                          AboveMaximum, AmbiguousExponent, ToleranceNotShown, TempCoNotShown,
                          TwentyPercentTwoDigits, NotAMeterReading, PowerWithoutValue }) {
        for (Language language : { Language::English, Language::German }) {
            const std::string_view text = entryErrorText(e, language);
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text.find('\n'), std::string_view::npos) << text;
            // The limit counts bytes, not characters: ü and Ω take two each and the dash three, so
            // a German line may have fewer than 80 characters and still be at it.
            EXPECT_LE(text.size(), 80u) << text;
            EXPECT_TRUE(seen.insert(text).second) << text;
        }
    }
    EXPECT_EQ(entryErrorText(BelowMinimum, Language::German),
              "kleiner als 0,01 \u03A9 \u2013 das k\u00F6nnen die Ringe nicht darstellen");
    EXPECT_EQ(entryErrorText(BelowMinimum, Language::English),
              "below 0.01 \u03A9, the least the bands can show");
}

// One refused text with the full message in both languages. Where the wording offers two ways out,
// they are the two readings of what was typed: 4.700 is either 4.7, typed 4R7, or 4700, typed 4k7;
// 4E7 is either 4.7 or 4 times ten to the seventh, which is 40M; 1e0 is 1.0 or 1 times ten to the
// zero, so 1R0 or 1R.
struct MessageCase
{
    const char *name;
    // Not always repeated whole in the message: of " 1,543k 5 %" only 1,543k is named, without the
    // leading blank and the tolerance.
    const char *typed;
    EntryError error;
    const char *english;
    const char *german;
};

// The refusals that name what was typed, and those that fall back to their one line.
const MessageCase MessageCases[] = {
    { "FourDigits", "4.752k", TooManyDigits, "4.752k: more than three significant digits",
      "4.752k: mehr als drei signifikante Ziffern" },
    { "FourDigitsWithTolerance", " 1,543k 5 %", TooManyDigits,
      "1,543k: more than three significant digits", "1,543k: mehr als drei signifikante Ziffern" },
    { "ThousandsOrOhms", "1,000", AmbiguousMark,
      "1,000: decimal mark or thousands separator? Type 1R or 1k",
      "1,000: Dezimal- oder Tausendertrennzeichen? 1R oder 1k eingeben" },
    { "ThousandsOrOhmsFullStop", "4.700 Ω", AmbiguousMark,
      "4.700 Ω: decimal mark or thousands separator? Type 4R7 or 4k7",
      "4.700 Ω: Dezimal- oder Tausendertrennzeichen? 4R7 oder 4k7 eingeben" },
    { "PartNotUnderstood", "4k7 1/4V", NotAValue, "1/4V is not a value, tolerance or coefficient",
      "1/4V ist weder Wert noch Toleranz noch TK" },
    { "EAsMarkOrExponent", "4E7", AmbiguousExponent,
      "4E7: E as decimal mark or exponent? Type 4R7 or 40M",
      "4E7: E als Komma oder Exponent? 4R7 oder 40M eingeben" },
    { "EBelowOne", "1e0", AmbiguousExponent, "1e0: E as decimal mark or exponent? Type 1R0 or 1R",
      "1e0: E als Komma oder Exponent? 1R0 oder 1R eingeben" },
    { "WrittenTolerance", "4k7 3%", ToleranceNotShown,
      "no tolerance band for 3% (0.05/0.1/0.25/0.5/1/2/5/10/20 %)",
      "f\u00FCr 3% gibt es keinen Toleranzring (0,05/0,1/0,25/0,5/1/2/5/10/20 %)" },
    { "ToleranceLetter", "4K7L", ToleranceNotShown,
      "no tolerance band for \u00B10.01 % (0.05/0.1/0.25/0.5/1/2/5/10/20 %)",
      "f\u00FCr \u00B10,01 % gibt es keinen Toleranzring (0,05/0,1/0,25/0,5/1/2/5/10/20 %)" },
    { "Coefficient", "4k7 1% 30 ppm/K", TempCoNotShown,
      "no coefficient band for 30 ppm/K (1/5/10/15/20/25/50/100/250 ppm/K)",
      "f\u00FCr 30 ppm/K gibt es keinen TK-Ring (1/5/10/15/20/25/50/100/250 ppm/K)" },
    { "TwentyPercent", "475R M", TwentyPercentTwoDigits,
      "\u00B120 % means 3 bands: two digits, no coefficient band",
      "\u00B120 % hei\u00DFt 3 Ringe: zwei Ziffern, kein TK-Ring" },
    { "TooLarge", "1T", AboveMaximum, "too large for the bands, which show at most 999 G\u03A9",
      "zu gro\u00DF \u2013 die Ringe zeigen h\u00F6chstens 999 G\u03A9" },
    { "LongInputNotRepeated", "4.444444444444444444444k", TooManyDigits,
      "more than three significant digits",
      "mehr als drei signifikante Ziffern \u2013 die Ringe zeigen h\u00F6chstens drei" },
    { "NotAValue", "4k7k", NotAValue, "not a value; try 470, 4.7k, 4k7 or R22",
      "kein g\u00FCltiger Wert \u2013 z. B. 470, 4,7k, 4k7 oder R22" },
};

void PrintTo(const MessageCase &c, std::ostream *os)
{
    *os << c.name;
}

class MessageTest : public ::testing::TestWithParam<MessageCase>
{
};

// Follows the quote from readEntry into entryMessage, once for each language. The quote belongs to
// the same result as the error, so the two must be passed on together; either one from another
// reading would give a message about the wrong text.
TEST_P(MessageTest, NamesWhatWasTyped)
{
    const MessageCase &c = GetParam();
    const EntryResult r = readEntry(c.typed, FourBands);
    ASSERT_TRUE(r.error);
    // Both checks stop the test: without an error there is nothing to dereference, and with
    // another one the texts would differ only as a consequence.
    ASSERT_EQ(int(*r.error), int(c.error));
    EXPECT_EQ(entryMessage(*r.error, r.quote, Language::English), c.english);
    EXPECT_EQ(entryMessage(*r.error, r.quote, Language::German), c.german);
}

INSTANTIATE_TEST_SUITE_P(Values, MessageTest, ::testing::ValuesIn(MessageCases),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(PowerRating, IsKeptForTheNoteOnly)
{
    const EntryResult r = readEntry("4k7 5% 1/4 W", FourBands);
    ASSERT_FALSE(r.error);
    // Kept as typed, with its fraction and inner blank, since powerNote repeats it word for word.
    EXPECT_EQ(r.power, "1/4 W");
    EXPECT_EQ(powerNote(r.power, Language::English),
              "1/4 W left out: no band marks the power rating");
    EXPECT_EQ(powerNote(r.power, Language::German),
              "1/4 W weggelassen: Kein Ring gibt die Belastbarkeit an");
    // An entry without a rating leaves the text empty, which is how it can be told from one whose
    // rating was left out.
    EXPECT_TRUE(readEntry("4k7", FourBands).power.empty());
}

// Turns a setting read from text back into a state that EvaluateResult can show. The parameter
// start is a copy that the calls change row by row. Tolerance and coefficient are not carried
// over, so only value and prefix of the resulting texts can be compared with the typed entry.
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
    // The checks sit in a lambda, so a return or a failing ASSERT leaves only the lambda, for the
    // current selection, and not the whole test.
    forEachSelection([](const Selection &sel) {
        if (!sel.exponent)
            return; // multiplier 0 is no colour
        const ResultTexts shown = EvaluateResult(sel.state, sel.mode, ".", "");
        const std::string typed = shown.ValueText + shown.PrefixText;
        const EntryResult r = readEntry(typed, sel.mode);
        ASSERT_FALSE(r.error) << typed << " in mode " << sel.mode;
        // The shown text is compared, not the colours, because several band combinations show one
        // value: 01 times 10 and 10 times 1 are both 10 Ω, and the reader gives just the form
        // without the leading zero.
        const ResultTexts back =
            EvaluateResult(stateOf(r.setting), r.setting.bandCountMode, ".", "");
        EXPECT_EQ(back.ValueText + back.PrefixText, typed) << "mode " << sel.mode;
        // A zero-ohm link leaves the three bands that imply 20 %.
        const bool link = r.setting.zeroOhmLink && sel.mode == ThreeBands;
        // Apart from the link, typing back a shown value must leave the band count alone: the text
        // of a two-digit value may not ask for a third digit, nor a short text in five bands drop
        // one.
        EXPECT_EQ(r.setting.bandCountMode, link ? FourBands : sel.mode) << typed;
    });
}

// Every tolerance and coefficient a band shows, typed as the result writes it, sets that band:
// 20 % as three bands, a coefficient as six.
TEST(EntryRoundTrip, EveryShownToleranceAndCoefficientReadsBack)
{
    // Goes through the colours and skips those the tolerance row does not offer. 20 % has no
    // colour of its own and is therefore tried separately at the end.
    for (const ColourInfo &tolerance : Palette) {
        if (!offers(Row::Tolerance, tolerance.colour))
            continue;
        const std::string typed = "4k7 " + std::string(tolerance.toleranceText) + "%";
        // Reading from three bands, which have no tolerance band, also checks the switch to four.
        const EntryResult r = readEntry(typed, ThreeBands);
        ASSERT_FALSE(r.error) << typed;
        EXPECT_EQ(r.setting, with(bands(FourBands, Yellow, Violet, Red), tolerance.colour));
        for (const ColourInfo &tempCo : Palette) {
            if (!offers(Row::TempCo, tempCo.colour))
                continue;
            const std::string six = typed + " " + std::string(tempCo.tempCoText) + " ppm/K";
            // The coefficient moves the entry from four bands to six. The value stays 4.7 kΩ but
            // needs three digits there: 47 times 100 becomes 470 times 10, hence Black and Brown
            // instead of Red.
            const EntryResult s = readEntry(six, FourBands);
            ASSERT_FALSE(s.error) << six;
            EXPECT_EQ(s.setting,
                      with(bands(SixBands, Yellow, Violet, Black, Brown), tolerance.colour,
                           tempCo.colour));
        }
    }
    const ResultTexts threeBands = EvaluateResult({}, ThreeBands, ".", "");
    const EntryResult r = readEntry("4k7 " + threeBands.ToleranceShown + "%", SixBands);
    ASSERT_FALSE(r.error);
    // The tolerance stays empty: the count of three bands alone stands for 20 %. Although read
    // from six bands, the value goes back to two digits, 47 times 100.
    EXPECT_EQ(r.setting, bands(ThreeBands, Yellow, Violet, Red));
}

// The tolerance and the coefficient field: what they read, from yellow violet red gold (4.7 kΩ,
// 5 %) in the band count given; the bands keep showing 4.7 kΩ.
struct BandEntryCase
{
    const char *name;
    // The field typed into. It decides the unit of a bare number: 2 is 2 % in the tolerance field,
    // 50 is 50 ppm/K in the coefficient field, and what belongs to the other field is refused.
    Row row;
    const char *typed;
    BandCountMode mode;
    std::variant<BandSetting, EntryError> expected;
};

// Letters are read more freely than after a value: f is taken as F for 1 %, while readEntry
// refuses 4k7j. K alone is 10 % here, while readEntry takes a lone k as no value. A coefficient
// typed from six bands comes with the Gold of the starting bands; from four bands the expected
// setting leaves the tolerance empty. The band count switches as for a whole entry: a tolerance
// lifts three bands to four, 20 % gives three, a coefficient six.
const BandEntryCase BandEntryCases[] = {
    { "bare_number_is_per_cent", Row::Tolerance, "2", FourBands,
      with(bands(FourBands, Yellow, Violet, Red), Red) },
    { "per_cent", Row::Tolerance, " 2 % ", FourBands,
      with(bands(FourBands, Yellow, Violet, Red), Red) },
    { "sign_and_comma", Row::Tolerance, "\u00B10,5%", FiveBands,
      with(bands(FiveBands, Yellow, Violet, Black, Brown), Green) },
    { "letter", Row::Tolerance, "J", FourBands, with(bands(FourBands, Yellow, Violet, Red), Gold) },
    { "small_letter", Row::Tolerance, "f", FourBands,
      with(bands(FourBands, Yellow, Violet, Red), Brown) },
    { "letter_K_is_10_per_cent_not_kilo", Row::Tolerance, "K", FourBands,
      with(bands(FourBands, Yellow, Violet, Red), Silver) },
    { "tolerance_band_from_3_bands", Row::Tolerance, "1", ThreeBands,
      with(bands(FourBands, Yellow, Violet, Red), Brown) },
    { "20_per_cent_is_3_bands", Row::Tolerance, "20", FourBands,
      bands(ThreeBands, Yellow, Violet, Red) },
    { "no_band_for_3_per_cent", Row::Tolerance, "3", FourBands, ToleranceNotShown },
    { "a_value_is_no_tolerance", Row::Tolerance, "4k7", FourBands, NotAValue },
    { "a_coefficient_is_no_tolerance", Row::Tolerance, "50ppm", FourBands, NotAValue },
    { "empty", Row::Tolerance, "  ", FourBands, Empty },
    { "coefficient_unit", Row::TempCo, "50 ppm/K", SixBands,
      with(bands(SixBands, Yellow, Violet, Black, Brown), Gold, Red) },
    { "bare_number_is_ppm", Row::TempCo, "50", SixBands,
      with(bands(SixBands, Yellow, Violet, Black, Brown), Gold, Red) },
    { "coefficient_band_from_4_bands", Row::TempCo, "50ppm", FourBands,
      with(bands(SixBands, Yellow, Violet, Black, Brown), {}, Red) },
    { "no_band_for_30_ppm", Row::TempCo, "30", SixBands, TempCoNotShown },
    { "a_tolerance_is_no_coefficient", Row::TempCo, "5%", SixBands, NotAValue },
};

class BandEntryTest : public testing::TestWithParam<BandEntryCase>
{
};

TEST_P(BandEntryTest, ReadsOrRefuses)
{
    const BandEntryCase &c = GetParam();
    // Spells 4.7 kΩ for the count in question: 47 times 100 for three and four bands, 470 times 10
    // for five and six. The list has one colour per band; the last branch is the one for six.
    const std::vector<Colour> fourK7 = c.mode == ThreeBands ? std::vector { Yellow, Violet, Red }
        : c.mode == FourBands ? std::vector { Yellow, Violet, Red, Gold }
        : c.mode == FiveBands ? std::vector { Yellow, Violet, Black, Brown, Gold }
                              : std::vector { Yellow, Violet, Black, Brown, Gold, Brown };
    const EntryResult r = readBandEntry(c.row, c.typed, stateFromBands(c.mode, fourK7), c.mode);
    if (const auto *error = std::get_if<EntryError>(&c.expected)) {
        // Compares the optional itself with the error, so an accepted entry fails here without a
        // dereference.
        EXPECT_EQ(r.error, *error);
        EXPECT_FALSE(bandEntryMessage(c.row, r, Language::German).empty());
    } else {
        EXPECT_FALSE(r.error);
        EXPECT_EQ(r.setting, std::get<BandSetting>(c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Values, BandEntryTest, ::testing::ValuesIn(BandEntryCases),
                         [](const testing::TestParamInfo<BandEntryCase> &p) {
                             return std::string(p.param.name);
                         });

// What the fields cannot read at all is said in their own words, not as a refused value's.
TEST(BandEntryMessage, NamesTheField)
{
    const BandState state = stateFromBands(FourBands, { Yellow, Violet, Red, Gold });
    for (const Language language : { Language::English, Language::German }) {
        const std::string value = entryMessage(NotAValue, {}, language);
        const std::string tolerance = bandEntryMessage(
            Row::Tolerance, readBandEntry(Row::Tolerance, "x", state, FourBands), language);
        const std::string tempCo = bandEntryMessage(
            Row::TempCo, readBandEntry(Row::TempCo, "x", state, FourBands), language);
        EXPECT_NE(tolerance, value);
        EXPECT_NE(tempCo, value);
        EXPECT_NE(tolerance, tempCo);
    }
}

TEST(Markable, IsWhatSomeBandCodeShows)
{
    struct Case
    {
        // Significand times ten to the exponent, so 999 and 9 are 999 GΩ.
        ExactOhms value;
        bool markable;
    };
    // The bands show at most three digits times a power of ten from 0.01 to 1 G. 4640 fits because
    // its last zero moves into the multiplier: 464 times 10; 4642 has no such zero. 1 with 12 is 1
    // T and 976 with 10 is 9.76 T, both above 999 GΩ. 988 with -5 is 0.00988 Ω, below the least
    // value of 0.01 Ω, and 15 with -3 is 0.015 Ω, which would need a step finer than 0.01 Ω. Zero
    // counts as markable, a negative value does not.
    for (const Case &c :
         { Case { { 0, 0 }, true }, Case { { 1, -2 }, true }, Case { { 999, 9 }, true },
           Case { { 4640, 0 }, true }, Case { { 1, 12 }, false }, Case { { 976, 10 }, false },
           Case { { 988, -5 }, false }, Case { { 15, -3 }, false }, Case { { 4642, 0 }, false },
           Case { { -47, 2 }, false } })
        EXPECT_EQ(markable(c.value), c.markable) << c.value.significand << "e" << c.value.exponent;
}

// One step from given bands to the next value of a series. The tolerance in the starting bands
// chooses the series: Silver gives E12, so 47 goes to 56; Brown gives E96; three bands give E6, so
// 47 goes to 68; with no tolerance band given the rows expect E24, so 47 goes to 51. A value
// outside the series goes to its neighbour in the direction of the step: 44 up to 47, down to 43.
struct StepCase
{
    const char *name;
    BandCountMode mode;
    BandState from;
    int direction;
    // Empty where no further value can be shown: going down from 0 or 0.01 Ω, and going up from
    // 91G with two digits or 910G with three. The setting holds no tolerance, even if the starting
    // bands had one.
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

// A step skips values of the series that the digits cannot show. From 4.7k with Brown, two digits
// pass over 4.75k, 4.87k and others up to 5.9k, while five bands stop at 4.75k. From 0.01 Ω up,
// 0.011 to 0.018 are finer than the least multiplier allows, so the next is 0.02 Ω.
TEST_P(StepTest, Steps)
{
    const StepCase &c = GetParam();
    const std::optional<BandSetting> r = stepValue(c.from, c.mode, c.direction);
    // Compares the presence of a result first and stops if it differs, so that both optionals hold
    // a setting when they are dereferenced below.
    ASSERT_EQ(r.has_value(), c.expected.has_value());
    if (r) {
        EXPECT_EQ(*r, *c.expected);
    }
}

// Values is the prefix of the other suites too; the fixture's name keeps them apart, so row names
// need to be unique only within their own table.
INSTANTIATE_TEST_SUITE_P(Values, StepTest, ::testing::ValuesIn(StepCases),
                         [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace test
} // namespace tavrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model_test_support.h"

#include "model/measurement.h"
#include "model/meter_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace tavrel::test {
namespace {

using enum Colour;
using enum EntryError;
using Colours = std::vector<Colour>;

// Runs typed meter readings through parseMeasurement and follows the result to what is said about
// it. The first table checks the parsed value, open circuit or refusal, the second the message
// that a refusal produces, and two plain tests sweep the decimal marks and probe the bounds of a
// tolerance range. The last two tables pass the reading, with a set of colour bands, to
// checkMeasurement and compare the text that measurementLines makes of the answer. Rows share no
// state, and the tests look at the error before they use the reading.
struct OpenCircuit
{
};

// The type held in expected decides which checks a row gets, so a row needs no separate flag for
// success, open circuit or refusal.
struct MeterCase
{
    // Becomes the last part of the test's name, so it must be unique in its table and made of
    // characters GoogleTest accepts there, without blanks or punctuation.
    const char *name;
    const char *typed;
    // ExactOhms stands for a value, the empty OpenCircuit tag for an overload display, and
    // EntryError for the refusal the parser must give.
    std::variant<ExactOhms, OpenCircuit, EntryError> expected;
};

// The values are a significand and a power of ten, with trailing zeros moved into the exponent:
// 4.700k is 4700, expected as 47 and 2, and 1.99999 M is 1999990, expected as 199999 and 1. Digits
// finer than an ohm give a negative exponent, so 199.999999 kohm is 199999999 and -3. Zero is
// expected as 0 and 0.
const MeterCase MeterCases[] = {
    // What meters show: four to nine digits, with or without prefix, unit and blanks.
    { "FourDigitsPrefix", "4.632k", ExactOhms { 4632, 0 } },
    { "FourDigitsPlain", "4632", ExactOhms { 4632, 0 } },
    { "FiveDigits", "10.013k", ExactOhms { 10013, 0 } },
    { "CommaPrefixUnit", "4,632 k\u03A9", ExactOhms { 4632, 0 } },
    { "TrailingZerosBeforePrefix", "4.700k", ExactOhms { 47, 2 } },
    { "SixDigitsMega", "1.99999 M\u03A9", ExactOhms { 199999, 1 } },
    { "NineDigits", "199.999999 kohm", ExactOhms { 199999999, -3 } },
    { "Rkm", "4k632", ExactOhms { 4632, 0 } },
    { "FinerThanBands", "0.05", ExactOhms { 5, -2 } },
    { "Milliohms", "0,012 \u03A9", ExactOhms { 12, -3 } },
    { "Zero", "0", ExactOhms { 0, 0 } },
    { "Tera", "2.5 T", ExactOhms { 25, 11 } },
    { "ToleranceSaysNothing", "4.632k 5%", ExactOhms { 4632, 0 } },
    // A meter groups no thousands: its one mark is a decimal mark, in either locale.
    { "ThreeDecimalsNoPrefix", "4.632", ExactOhms { 4632, -3 } },
    { "ThreeDecimalsComma", "4,632", ExactOhms { 4632, -3 } },
    { "SixDigitsThreeDecimals", "179.161", ExactOhms { 179161, -3 } },
    { "ThreeDecimalsCommaUnit", "179,161 \u03A9", ExactOhms { 179161, -3 } },
    // An open circuit, as meters show it.
    { "Overload", "OL", OpenCircuit {} },
    { "OverloadWithMarkAndUnit", " O.L M\u03A9 ", OpenCircuit {} },
    { "OverloadLowerCase", "ol", OpenCircuit {} },
    { "Open", "Open", OpenCircuit {} },
    // Read off seven segments, where O and 0 look alike: never a short.
    { "OverloadWithZero", "0L", OpenCircuit {} },
    { "OverloadWithZeroAndMark", "0.L", OpenCircuit {} },
    // Refusals.
    { "TwoMarks", "1,234.5", NotAValue },
    { "Exponent", "4E7", AmbiguousExponent },
    { "TenDigits", "1234567891", NotAMeterReading },
    { "BelowNanohm", "0.0000000001", NotAMeterReading },
    { "AboveTera", "1000T", NotAMeterReading },
    { "Empty", " ", Empty },
    { "Word", "short", NotAValue },
    { "OverloadAndValue", "OL 4k7", NotAValue },
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const MeterCase &c, std::ostream *os)
{
    *os << c.name;
}

class MeterTest : public testing::TestWithParam<MeterCase>
{
};

// Only one of the three branches runs for a row, chosen by the type in expected. An open circuit
// is a successful parse with a flag set, not an error, which is why two of the branches demand
// that there is no error.
TEST_P(MeterTest, ReadsWhatTheMeterShows)
{
    const MeterCase &c = GetParam();
    const ParsedMeasurement m = parseMeasurement(c.typed);
    // get_if gives null when the row holds another type, so the value is bound and the branch
    // chosen in one step, without the exception std::get would throw.
    if (const auto *ohms = std::get_if<ExactOhms>(&c.expected)) {
        // The streamed part is evaluated only when the assertion fails, that is when an error is
        // present, so dereferencing it here is valid. ASSERT then leaves the test before the
        // reading is used.
        ASSERT_FALSE(m.error) << int(*m.error);
        EXPECT_FALSE(m.reading.open);
        // Comparing the two fields apart pins the stored form as well as the value: 4700 and 0
        // would equal 47 and 2 in ohms, yet fail here.
        EXPECT_EQ(m.reading.ohms.significand, ohms->significand);
        EXPECT_EQ(m.reading.ohms.exponent, ohms->exponent);
    } else if (std::holds_alternative<OpenCircuit>(c.expected)) {
        ASSERT_FALSE(m.error) << int(*m.error);
        // Nothing is expected of the ohms in this branch; for an open circuit the flag alone
        // carries the result.
        EXPECT_TRUE(m.reading.open);
    } else {
        // This has to be an ASSERT, since the next line dereferences the error.
        ASSERT_TRUE(m.error);
        // Both sides are compared as int, so a mismatch is reported as two plain numbers.
        EXPECT_EQ(int(*m.error), int(std::get<EntryError>(c.expected)));
    }
}

// The lambda turns the row's name into the suffix, which gives names such as
// Model/MeterTest.ReadsWhatTheMeterShows/FourDigitsPrefix that a test filter can select.
INSTANTIATE_TEST_SUITE_P(Model, MeterTest, testing::ValuesIn(MeterCases),
                         [](const auto &row) { return std::string(row.param.name); });

// The typed text of a row must be one the parser refuses; a text that parses fails the test before
// any message is made.
struct MeterMessageCase
{
    const char *name;
    const char *typed;
    // Sets the wording and also the decimal mark of the examples inside the message: 4.632k in
    // English, 4,632k in German.
    Language language;
    // The complete message, compared character by character, including the Ω and the dash.
    const char *expected;
};

void PrintTo(const MeterMessageCase &c, std::ostream *os)
{
    *os << c.name;
}

// A fixture of its own is needed because TestWithParam is tied to one row type.
class MeterMessages : public testing::TestWithParam<MeterMessageCase>
{
};

// A refusal suggests what a meter shows, never a code printed on a part ("4R7", "4k7").
TEST_P(MeterMessages, SuggestWhatAMeterShows)
{
    const MeterMessageCase &c = GetParam();
    const ParsedMeasurement m = parseMeasurement(c.typed);
    ASSERT_TRUE(m.error);
    // The parser hands on both the kind of error and the piece of text it concerns. That quote is
    // how the message can name just xyz out of "4.632k xyz", or open with 4E7.
    EXPECT_EQ(measurementMessage(*m.error, m.quote, c.language), c.expected);
}

// The exponent rows show how both suggestions follow from the typed text. 4E7 is either 4.7, with
// E as the mark, or 4 times ten to the seventh, which is 40M; 47E3 is either 47,3 or 47 thousand,
// 47k. A blank entry gets a prompt of its own, different from the refusal of a word.
INSTANTIATE_TEST_SUITE_P(
    Model, MeterMessages,
    testing::Values(
        MeterMessageCase { "ExponentEnglish", "4E7", Language::English,
                           "4E7: E as decimal mark or exponent? Type 4.7 or 40M" },
        MeterMessageCase { "ExponentGerman", "47E3", Language::German,
                           "47E3: E als Komma oder Exponent? 47,3 oder 47k eingeben" },
        MeterMessageCase { "EmptyGerman", " ", Language::German,
                           "Messwert eingeben, wie ihn das Messger\u00E4t zeigt, z. B. 4,632k, "
                           "179,16 oder OL" },
        MeterMessageCase { "NotAValueEnglish", "short", Language::English,
                           "not a meter reading; type it as the meter shows it: 4.632k, 179.16 "
                           "or OL" },
        MeterMessageCase { "NotAValueGerman", "4..7", Language::German,
                           "kein Messwert \u2013 so eingeben, wie ihn das Messger\u00E4t zeigt: "
                           "4,632k, 179,16 oder OL" },
        MeterMessageCase { "NamesTheWordNotUnderstood", "4.632k xyz", Language::English,
                           "xyz is not a value, tolerance or coefficient" },
        MeterMessageCase { "TenDigits", "1234567891", Language::English,
                           "more than a meter shows (at most nine digits, 1 n\u03A9 to "
                           "999 T\u03A9)" }),
    [](const auto &row) { return std::string(row.param.name); });

// What a meter with four digits shows, every reading with its one mark in every place, full
// stop or comma: each is answered, and read as the decimal it shows.
TEST(MeterReadings, EveryMarkIsADecimalMark)
{
    // Counts the readings that got through both assertions, so that a loop that ran too seldom
    // can't pass unnoticed.
    size_t answered = 0;
    for (int32_t digits = 1000; digits <= 9999; ++digits) {
        const std::string shown = std::to_string(digits);
        // Stops at three, so at least one of the four digits stays in front of the mark.
        for (int32_t decimals = 1; decimals <= 3; ++decimals) {
            for (const char mark : { '.', ',' }) {
                std::string typed = shown;
                // The position is counted from the end: for 4632, one decimal inserts at index 3
                // and gives 463.2, three insert at index 1 and give 4.632. The text is a fresh
                // copy of shown on each pass, as insert changes it.
                typed.insert(typed.size() - size_t(decimals), 1, mark);
                const ParsedMeasurement m = parseMeasurement(typed);
                ASSERT_FALSE(m.error) << typed;
                // Compared with == rather than field by field, because the expected pair keeps its
                // trailing zeros: 470.0 is written here as 4700 and -1, whereas the table expects
                // a parsed 4.700k to hold 47 and 2.
                ASSERT_EQ(m.reading.ohms, (ExactOhms { digits, -decimals })) << typed;
                ++answered;
            }
        }
    }
    // 9000 four-digit numbers, three places for the mark and two marks make 54,000 readings.
    EXPECT_EQ(answered, 9000u * 3 * 2);
}

// A six-digit reading compares exactly with the bounds of the range.
TEST(MeterReadings, CompareExactlyAtTheBounds)
{
    // Yellow, violet and red make 47 times 100, or 4700 Ω; gold allows 5 %, which is 235 Ω either
    // way, so the range runs from 4465 Ω to 4935 Ω.
    const BandState state = stateFromBands(FourBands, { Yellow, Violet, Red, Gold });
    const auto within = [&](const char *typed) {
        const ParsedMeasurement m = parseMeasurement(typed);
        // EXPECT is used since ASSERT returns without a value and would not compile in a lambda
        // that returns one.
        EXPECT_FALSE(m.error) << typed;
        return checkMeasurement(state, FourBands, m.reading).inRange;
    };
    // The bounds themselves belong to the range: 4465 Ω and 4935 Ω are in, while 4464.99 Ω and
    // 4935.001 Ω are out. Rounding to fewer digits before the comparison would turn the refused
    // ones into accepted ones.
    EXPECT_TRUE(within("4.46500k"));
    EXPECT_FALSE(within("4.46499k"));
    EXPECT_TRUE(within("4935.00"));
    EXPECT_FALSE(within("4.935001 k"));
}

// Holds all that shapes the answer: the bands and their mode, the typed reading, the language and
// the number format.
struct MeterLinesCase
{
    std::string name;
    BandCountMode mode;
    // May be empty, for a user who has chosen no bands yet; the expected lines then carry no range
    // and no nominal value.
    Colours entered;
    const char *typed;
    Language language;
    // Passed on separately from the language, so a row has to pair the two sensibly itself.
    Separators separators;
    // The whole list in order, so an extra, absent or moved line fails; the two leading blanks of
    // the listed parts count too.
    std::vector<std::string> expected;
};

void PrintTo(const MeterLinesCase &c, std::ostream *os)
{
    *os << c.name;
}

class MeterLines : public testing::TestWithParam<MeterLinesCase>
{
};

// Takes the whole path from typed text to sentences. The mode is given twice, to build the state
// from the colours and to check the reading against it, and both must be the same.
TEST_P(MeterLines, SayWhatTheMeterShows)
{
    const MeterLinesCase &c = GetParam();
    const ParsedMeasurement m = parseMeasurement(c.typed);
    ASSERT_FALSE(m.error);
    const MeasurementAnswer answer =
        checkMeasurement(stateFromBands(c.mode, c.entered), c.mode, m.reading);
    EXPECT_EQ(measurementLines(answer, c.language, c.separators.decimal, c.separators.thousands),
              c.expected);
}

// Picked by position, so the order of SeparatorSets matters: the first must give 4.465 and
// 106,382,979, the second 4,465 and 2.128.
constexpr Separators FullStop = SeparatorSets[0];
constexpr Separators Comma = SeparatorSets[1];

// The factors are the reading divided by the nominal value, with fewer decimals as they grow: 100k
// over 4.7k is 21.28, shown as 21.3; 10M gives 2127.66, shown as 2.128 in German; 500G gives
// 106,382,979. The small readings mark out what counts as a short: 0.05 Ω is one when no bands are
// chosen, but 0.02 Ω fits a zero-ohm link and 0.095 Ω fits a 0.1 Ω part, so fitting bands come
// first.
INSTANTIATE_TEST_SUITE_P(
    Model, MeterLines,
    testing::Values(
        MeterLinesCase { "FactorWithOneDecimal",
                         FourBands,
                         { Yellow, Violet, Red, Gold },
                         "100k",
                         Language::English,
                         FullStop,
                         { "measured 100 k\u03A9: outside 4.465 k\u03A9 \u2026 4.935 k\u03A9, "
                           "21.3 \u00D7 the nominal 4.7 k\u03A9",
                           "no reading fits; standard parts that do:",
                           "  E12: brown black yellow silver: 100 k\u03A9 \u00B110 %",
                           "  E24: brown black yellow gold: 100 k\u03A9 \u00B15 %",
                           "otherwise the part may be damaged, or was measured in circuit" } },
        MeterLinesCase { "FactorGroupedGerman",
                         FourBands,
                         { Yellow, Violet, Red, Gold },
                         "10M",
                         Language::German,
                         Comma,
                         { "Messwert 10 M\u03A9: au\u00DFerhalb des Toleranzbereichs 4,465 k\u03A9 "
                           "\u2026 4,935 k\u03A9, "
                           "das 2.128-Fache des Nennwerts 4,7 k\u03A9",
                           "keine Lesart passt; passende Normwerte:",
                           "  E12: braun schwarz blau silber: 10 M\u03A9 \u00B110 %",
                           "  E24: braun schwarz blau gold: 10 M\u03A9 \u00B15 %",
                           "sonst ist das Bauteil vielleicht besch\u00E4digt oder wurde in der "
                           "Schaltung gemessen" } },
        MeterLinesCase { "NoStandardPartThenASentenceOfItsOwn",
                         FourBands,
                         { Yellow, Violet, Red, Gold },
                         "500G",
                         Language::English,
                         FullStop,
                         { "measured 500 G\u03A9: outside 4.465 k\u03A9 \u2026 4.935 k\u03A9, "
                           "106,382,979 \u00D7 the nominal 4.7 k\u03A9",
                           "no standard part fits",
                           "perhaps the part is damaged, or it was measured in circuit" } },
        MeterLinesCase { "ZeroIsAShort",
                         FourBands,
                         { Yellow, Violet, Red, Gold },
                         "0",
                         Language::English,
                         FullStop,
                         { "measured 0 \u03A9: outside 4.465 k\u03A9 \u2026 4.935 k\u03A9, "
                           "\u2212100 % from the nominal 4.7 k\u03A9",
                           "a short or a zero-ohm link" } },
        MeterLinesCase {
            "BelowOneTenthAtStartIsAShortGerman",
            FourBands,
            {},
            "0,05",
            Language::German,
            Comma,
            { "Messwert 0,05 \u03A9", "ein Kurzschluss oder eine Null-Ohm-Br\u00FCcke" } },
        MeterLinesCase { "ZeroOhmLinkFits",
                         FourBands,
                         { Black, Black, Black, Gold },
                         "0.02",
                         Language::English,
                         FullStop,
                         { "measured 0.02 \u03A9", "readings that fit:",
                           "  black black black gold: 0 \u03A9, zero-ohm link (as shown)" } },
        MeterLinesCase { "OneTenthPartStillFits",
                         FourBands,
                         { Brown, Black, Silver, Silver },
                         "0.095",
                         Language::English,
                         FullStop,
                         { "measured 0.095 \u03A9: within 0.09 \u03A9 \u2026 0.11 \u03A9, "
                           "\u22125 % from the nominal 0.1 \u03A9",
                           "readings that fit:",
                           "  brown black silver silver: 0.1 \u03A9 \u00B110 % (as shown)" } },
        MeterLinesCase { "OpenEnglish",
                         FourBands,
                         { Yellow, Violet, Red, Gold },
                         "OL",
                         Language::English,
                         FullStop,
                         { "measured OL: the part is open, or the meter\u2019s range is too "
                           "low" } },
        MeterLinesCase { "OpenGerman",
                         FourBands,
                         {},
                         "O.L",
                         Language::German,
                         Comma,
                         { "Messwert OL: das Bauteil ist unterbrochen oder der Messbereich zu "
                           "klein" } },
        // A meter on kΩ shows 4.632 for 4.632 kΩ; typed without its k, the reading says so.
        MeterLinesCase { "ThousandBelowEnglish",
                         FourBands,
                         { Yellow, Violet, Red, Gold },
                         "4.632",
                         Language::English,
                         FullStop,
                         { "measured 4.632 \u03A9: outside 4.465 k\u03A9 \u2026 4.935 k\u03A9, "
                           "1,000 \u00D7 below the nominal 4.7 k\u03A9: is the meter on k\u03A9?",
                           "no reading fits; standard parts that do:",
                           "  E12: yellow violet gold silver: 4.7 \u03A9 \u00B110 %",
                           "  E24: yellow violet gold gold: 4.7 \u03A9 \u00B15 %",
                           "otherwise the part may be damaged, or was measured in circuit" } },
        MeterLinesCase { "ThousandAboveGerman",
                         FourBands,
                         { Yellow, Violet, Gold, Gold },
                         "4,632k",
                         Language::German,
                         Comma,
                         { "Messwert 4,632 k\u03A9: au\u00DFerhalb des Toleranzbereichs "
                           "4,465 \u03A9 \u2026 4,935 \u03A9, 1.000-mal gr\u00F6\u00DFer als "
                           "der Nennwert 4,7 \u03A9: Steht das Messger\u00E4t auf \u03A9?",
                           "keine Lesart passt; passende Normwerte:",
                           "  E12: gelb violett rot silber: 4,7 k\u03A9 \u00B110 %",
                           "  E24: gelb violett rot gold: 4,7 k\u03A9 \u00B15 %",
                           "sonst ist das Bauteil vielleicht besch\u00E4digt oder wurde in der "
                           "Schaltung gemessen" } }),
    [](const auto &row) { return row.param.name; });

// A shorter row for a single sentence; the test itself fixes four bands, English and the full stop
// as decimal mark.
struct FirstLineCase
{
    const char *name;
    Colours entered;
    const char *typed;
    const char *expected;
};

void PrintTo(const FirstLineCase &c, std::ostream *os)
{
    *os << c.name;
}

class ThousandfoldLines : public testing::TestWithParam<FirstLineCase>
{
};

// Within the loosest tolerance of a thousandfold, the first line asks about the unit the
// meter's digits are in, a step from the one typed; further off it gives the deviation.
TEST_P(ThousandfoldLines, AskWhichUnitTheMeterIsOn)
{
    const FirstLineCase &c = GetParam();
    const ParsedMeasurement m = parseMeasurement(c.typed);
    ASSERT_FALSE(m.error);
    const MeasurementAnswer answer =
        checkMeasurement(stateFromBands(FourBands, c.entered), FourBands, m.reading);
    // Only the first line is compared, as the question about the unit stands there; the standard
    // parts that may follow are left to the MeterLines rows.
    EXPECT_EQ(measurementLines(answer, Language::English, ".", ",").front(), c.expected);
}

// The reading is moved by a factor of 1000 and then held against the nominal value. 465 becomes
// 0.465, about 1 % from 0.47, so the question is about mΩ. 3.76 becomes 3760, exactly 20 % below
// 4700, and still brings the question; 3.7 becomes 3700, over 21 % below, so the plain deviation
// is given, 3.7 over 4700 less one, or −99.92 %.
INSTANTIATE_TEST_SUITE_P(
    Model, ThousandfoldLines,
    testing::Values(
        FirstLineCase { "MilliohmsTypedAsOhms",
                        { Yellow, Violet, Silver, Gold },
                        "465",
                        "measured 465 \u03A9: outside 0.4465 \u03A9 \u2026 0.4935 \u03A9, "
                        "1,000 \u00D7 above the nominal 0.47 \u03A9: is the meter on m\u03A9?" },
        FirstLineCase { "MegohmsTypedAsKiloohms",
                        { Yellow, Violet, Green, Gold },
                        "4.9k",
                        "measured 4.9 k\u03A9: outside 4.465 M\u03A9 \u2026 4.935 M\u03A9, "
                        "1,000 \u00D7 below the nominal 4.7 M\u03A9: is the meter on M\u03A9?" },
        FirstLineCase { "TwentyPerCentOffStillNear",
                        { Yellow, Violet, Red, Gold },
                        "3.76",
                        "measured 3.76 \u03A9: outside 4.465 k\u03A9 \u2026 4.935 k\u03A9, "
                        "1,000 \u00D7 below the nominal 4.7 k\u03A9: is the meter on k\u03A9?" },
        FirstLineCase { "FurtherOffGivesTheDeviation",
                        { Yellow, Violet, Red, Gold },
                        "3.7",
                        "measured 3.7 \u03A9: outside 4.465 k\u03A9 \u2026 4.935 k\u03A9, "
                        "\u221299.92 % from the nominal 4.7 k\u03A9" }),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace tavrel::test

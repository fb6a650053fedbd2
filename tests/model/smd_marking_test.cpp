// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/smd_marking.h"

#include "model/e_series.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {
namespace {

// The EIA-96 code as its table prints it, typed apart from the model's E96 table: code 01 to 96,
// then the three significant digits.
constexpr std::string_view Eia96Table = "01 100 02 102 03 105 04 107 05 110 06 113 07 115 08 118 "
                                        "09 121 10 124 11 127 12 130 13 133 14 137 15 140 16 143 "
                                        "17 147 18 150 19 154 20 158 21 162 22 165 23 169 24 174 "
                                        "25 178 26 182 27 187 28 191 29 196 30 200 31 205 32 210 "
                                        "33 215 34 221 35 226 36 232 37 237 38 243 39 249 40 255 "
                                        "41 261 42 267 43 274 44 280 45 287 46 294 47 301 48 309 "
                                        "49 316 50 324 51 332 52 340 53 348 54 357 55 365 56 374 "
                                        "57 383 58 392 59 402 60 412 61 422 62 432 63 442 64 453 "
                                        "65 464 66 475 67 487 68 499 69 511 70 523 71 536 72 549 "
                                        "73 562 74 576 75 590 76 604 77 619 78 634 79 649 80 665 "
                                        "81 681 82 698 83 715 84 732 85 750 86 768 87 787 88 806 "
                                        "89 825 90 845 91 866 92 887 93 909 94 931 95 953 96 976";

// The code stays text so that its leading zero survives: "01" has to be joined to a letter as it
// stands. The digits become a number because they are compared with the mantissa of an ExactOhms.
struct Eia96Row
{
    std::string code;
    int32_t digits;
};

std::vector<Eia96Row> eia96Rows()
{
    std::vector<Eia96Row> rows;
    // Each entry takes six characters and a blank, hence the step of 7. The last entry has no
    // blank after it, so the bound asks for six characters only: the table is 671 long, the last
    // start is 665, and 665 + 6 just fits. A table row typed without its trailing blank would
    // shift every entry after it.
    for (size_t at = 0; at + 6 <= Eia96Table.size(); at += 7)
        rows.push_back({ std::string(Eia96Table.substr(at, 2)),
                         std::stoi(std::string(Eia96Table.substr(at + 3, 3))) });
    return rows;
}

// The power is the exponent of ten applied to the three table digits, so {'C', 2} turns 100 into
// 100 x 10^2 = 10 kΩ. Two letters may share one power.
struct Letter
{
    char letter;
    int32_t power;
};

// The letter multipliers: Z x0.001, Y or R x0.01, X or S x0.1, A x1, B or H x10, C to F x100
// to x100 000.
constexpr Letter Letters[] = { { 'Z', -3 }, { 'Y', -2 }, { 'R', -2 }, { 'X', -1 },
                               { 'S', -1 }, { 'A', 0 },  { 'B', 1 },  { 'H', 1 },
                               { 'C', 2 },  { 'D', 3 },  { 'E', 4 },  { 'F', 5 } };

// Runs all 96 codes with all 12 letters in both cases, 2304 inputs. The expected value is built
// from the two tables above, not from the model's own E96 values, so a wrong entry on either side
// shows up as a difference.
TEST(SmdMarking, Eia96EveryCodeWithEveryLetter)
{
    const std::vector<Eia96Row> rows = eia96Rows();
    ASSERT_EQ(rows.size(), 96u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Checks the typed table itself before it serves as a reference: row 0 must be "01", row 9
        // must be "10". A skipped or swapped entry stops here instead of looking like an error of
        // readMarking.
        ASSERT_EQ(rows[i].code, (i + 1 < 10 ? "0" : "") + std::to_string(i + 1));
        for (const Letter &l : Letters) {
            // The second letter is the lower-case twin, at the same distance from 'a' as the first
            // is from 'A'.
            for (const char letter : { l.letter, char(l.letter - 'A' + 'a') }) {
                const std::string code = rows[i].code + letter;
                SCOPED_TRACE(code);
                const Marking m = readMarking(code);
                ASSERT_FALSE(m.error);
                // R is the only multiplier letter that is also a decimal mark, so such a code has
                // two readings. This must be an ASSERT, as the lines below index into found.
                ASSERT_EQ(m.count, l.letter == 'R' ? 2u : 1u);
                const MarkingReading &r = m.found[0];
                EXPECT_EQ(r.system, MarkingSystem::Eia96);
                // For 68X this expects 499 x 10^-1, that is 49.9 ohm.
                EXPECT_EQ(r.value, (ExactOhms { rows[i].digits, l.power }));
                EXPECT_EQ(r.tolerance.percent, "1");
                EXPECT_FALSE(r.tolerance.assumed);
                // The code is reported in upper case whichever case was typed, which is why
                // l.letter is used here and not the loop's letter.
                EXPECT_EQ(m.code, rows[i].code + l.letter);
                if (l.letter == 'R') {
                    // Read as three digits, R is the decimal mark after them: 47R is 47 ohm.
                    EXPECT_EQ(m.found[1].system, MarkingSystem::ThreeDigit);
                    // stoi drops the leading zero, so 01R is expected as 1 ohm. The EIA-96 reading
                    // stays in front as found[0].
                    EXPECT_EQ(m.found[1].value, (ExactOhms { std::stoi(rows[i].code), 0 }));
                }
            }
        }
    }
}

// The index 01 is valid, so the letter is the only thing that can be refused. The loop skips the
// 12 multipliers and leaves 14 letters, each of which must be reported back in m.letter.
TEST(SmdMarking, Eia96LettersThatMultiplyNothing)
{
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (std::string_view("ZYRXSABHCDEF").find(letter) != std::string_view::npos)
            continue;
        const Marking m = readMarking(std::string("01") + letter);
        EXPECT_EQ(m.error, MarkingError::NotAMultiplier) << letter;
        EXPECT_EQ(m.letter, letter);
        EXPECT_EQ(m.count, 0u);
    }
}

TEST(SmdMarking, Eia96IndexOutsideTheTable)
{
    // These four are the only two-digit numbers outside 01 to 96.
    for (const std::string index : { "00", "97", "98", "99" }) {
        for (const Letter &l : Letters) {
            const Marking m = readMarking(index + l.letter);
            SCOPED_TRACE(index + l.letter);
            // With R the invalid index costs only the EIA-96 reading: the three-digit one remains
            // and moves up to found[0], where a valid index has it in found[1].
            if (l.letter == 'R') {
                // Still three digits with R: 97R is 97 ohm, 00R a zero-ohm link.
                ASSERT_FALSE(m.error);
                ASSERT_EQ(m.count, 1u);
                EXPECT_EQ(m.found[0].system, MarkingSystem::ThreeDigit);
            } else {
                EXPECT_EQ(m.error, MarkingError::Eia96Index);
            }
        }
    }
}

// Every digit pair with every power, below and above 1 GΩ.
TEST(SmdMarking, DigitCodesAcrossAllPowers)
{
    // The power is the last printed digit, so 0 to 9 covers whatever can stand in that place.
    for (int power = 0; power <= 9; ++power) {
        for (const int32_t digits : { 10, 47, 99 }) {
            const std::string code = std::to_string(digits) + char('0' + power);
            const Marking m = readMarking(code);
            SCOPED_TRACE(code);
            // The limit is 1 GΩ inclusive. 108 is 10 x 10^8, exactly 1 GΩ, and is read; 478 would
            // be 4.7 GΩ and is refused. At power 9 even the smallest pair, 10, gives 10 GΩ.
            if (power > 8 || (power == 8 && digits > 10)) {
                EXPECT_EQ(m.error, MarkingError::TooLarge);
                continue;
            }
            ASSERT_FALSE(m.error);
            ASSERT_EQ(m.count, 1u);
            EXPECT_EQ(m.found[0].system, MarkingSystem::ThreeDigit);
            EXPECT_EQ(m.found[0].value, (ExactOhms { digits, power }));
            EXPECT_EQ(m.found[0].tolerance.percent, "5");
            // The digits say nothing about tolerance, so the usual one for the system is filled in
            // and flagged as assumed. An EIA-96 code implies its 1 %, and there the flag is false.
            EXPECT_TRUE(m.found[0].tolerance.assumed);
        }
        for (const int32_t digits : { 100, 475, 999 }) {
            const std::string code = std::to_string(digits) + char('0' + power);
            const Marking m = readMarking(code);
            SCOPED_TRACE(code);
            // One more significant digit moves the limit down by one power: 1007 is 100 x 10^7,
            // exactly 1 GΩ, while 4757 would be 4.75 GΩ.
            if (power > 7 || (power == 7 && digits > 100)) {
                EXPECT_EQ(m.error, MarkingError::TooLarge);
                continue;
            }
            ASSERT_FALSE(m.error);
            EXPECT_EQ(m.found[0].system, MarkingSystem::FourDigit);
            EXPECT_EQ(m.found[0].value, (ExactOhms { digits, power }));
            EXPECT_EQ(m.found[0].tolerance.percent, "1");
            EXPECT_TRUE(m.found[0].tolerance.assumed);
        }
    }
}

struct Case
{
    // Becomes the last part of the test's name, so GoogleTest needs it unique within the table and
    // made of letters, digits and underscores.
    const char *name;
    const char *typed;
    MarkingSystem system;
    ExactOhms value;
    // The cleaned code expected in Marking::code: upper case, without blanks and without the bar.
    // "  r47\t" gives "R47" and "102_" gives "102".
    const char *code;
};

class ReadsMarking : public testing::TestWithParam<Case>
{
};

TEST_P(ReadsMarking, AsTheStandardsWriteIt)
{
    const Case &c = GetParam();
    const Marking m = readMarking(c.typed);
    ASSERT_FALSE(m.error);
    // At least one reading, not exactly one: the table fixes only the preferred reading, found[0].
    // The ASSERT also guards the index below.
    ASSERT_GE(m.count, 1u);
    EXPECT_EQ(m.found[0].system, c.system);
    EXPECT_EQ(m.found[0].value, c.value);
    EXPECT_EQ(m.code, c.code);
}

constexpr auto Three = MarkingSystem::ThreeDigit;
constexpr auto Four = MarkingSystem::FourDigit;
constexpr auto Eia = MarkingSystem::Eia96;

// The number of characters, decimal mark included, chooses between the two digit systems. 4R7 has
// three and is 47 x 10^-1 as ThreeDigit; 4R70 has four and is the same 4.7 ohm as FourDigit, with
// the other usual tolerance. Likewise 100 is 10 x 10^0 = 10 ohm, but 1000 is 100 x 10^0 = 100 ohm.
// One bar, before or after a three-digit code, is accepted and left out of the code.
INSTANTIATE_TEST_SUITE_P(
    Codes, ReadsMarking,
    testing::Values(Case { "ThreeDigits", "472", Three, { 47, 2 }, "472" },
                    Case { "TenOhmNotHundred", "100", Three, { 10, 0 }, "100" },
                    Case { "ZeroOhmLink", "000", Three, { 0, 0 }, "000" },
                    Case { "ZeroAlone", "0", Three, { 0, 0 }, "0" },
                    Case { "ZeroWithMark", "0R0", Three, { 0, 0 }, "0R0" },
                    Case { "MarkInside", "4R7", Three, { 47, -1 }, "4R7" },
                    Case { "MarkFirst", "R47", Three, { 47, -2 }, "R47" },
                    Case { "LowerCase", "4r7", Three, { 47, -1 }, "4R7" },
                    Case { "Blanks", "  r47\t", Three, { 47, -2 }, "R47" },
                    Case { "FourDigits", "1002", Four, { 100, 2 }, "1002" },
                    Case { "HundredOhm", "1000", Four, { 100, 0 }, "1000" },
                    Case { "FourWithMark", "4R70", Four, { 470, -2 }, "4R70" },
                    Case { "FourMarkFirst", "R100", Four, { 100, -3 }, "R100" },
                    Case { "FourZeros", "0000", Four, { 0, 0 }, "0000" },
                    Case { "MilliOhm", "R001", Four, { 1, -3 }, "R001" },
                    Case { "Eia96", "01C", Eia, { 100, 2 }, "01C" },
                    Case { "Eia96BelowHundred", "68X", Eia, { 499, -1 }, "68X" },
                    Case { "Eia96LowerCase", "68x", Eia, { 499, -1 }, "68X" },
                    Case { "Eia96Largest", "96F", Eia, { 976, 5 }, "96F" },
                    Case { "BarAfter", "102_", Three, { 10, 2 }, "102" },
                    Case { "BarBefore", "_4R7", Three, { 47, -1 }, "4R7" },
                    Case { "OneGigaohm", "108", Three, { 10, 8 }, "108" }),
    [](const testing::TestParamInfo<Case> &row) { return std::string(row.param.name); });

struct Refusal
{
    const char *name;
    const char *typed;
    MarkingError error;
};

// A fixture is tied to one parameter type, so the refusals need a class of their own beside
// ReadsMarking.
class RefusesMarking : public testing::TestWithParam<Refusal>
{
};

TEST_P(RefusesMarking, NamingTheFault)
{
    const Refusal &r = GetParam();
    const Marking m = readMarking(r.typed);
    EXPECT_EQ(m.error, r.error);
    // A refused marking carries no reading at all, so callers must check the error before they
    // look at found[0].
    EXPECT_EQ(m.count, 0u);
    for (Language language : Languages) {
        const std::string message = markingMessage(m, r.typed, language);
        EXPECT_FALSE(message.empty());
        // Blank input has nothing to quote, so its message stands alone. Every other message
        // begins with the echo of the input, not the raw input: the control character in the last
        // row must appear as its replacement sign.
        if (r.error != MarkingError::Empty) {
            EXPECT_TRUE(message.starts_with(markingEcho(r.typed) + ": ")) << message;
        }
    }
}

// The shape is judged before the content: 01G has two digits and a letter, so its letter is at
// fault, while 4K7 and A01 fit no system and are NotAMarking. A bar goes with three-digit codes
// only, so 01C_ and 1002_ get an error of their own. 109 and 1008 would both be 10 GΩ, the first
// step past the limit for their leading digits.
INSTANTIATE_TEST_SUITE_P(
    Codes, RefusesMarking,
    testing::Values(Refusal { "Empty", "  ", MarkingError::Empty },
                    Refusal { "IndexBeyond96", "97A", MarkingError::Eia96Index },
                    Refusal { "IndexZero", "00C", MarkingError::Eia96Index },
                    Refusal { "TwoMarks", "4R7R", MarkingError::DecimalMarks },
                    Refusal { "OnlyMarks", "RR", MarkingError::DecimalMarks },
                    Refusal { "NoMultiplier", "01G", MarkingError::NotAMultiplier },
                    Refusal { "RkmWithPrefix", "4K7", MarkingError::NotAMarking },
                    Refusal { "TypedValue", "4.7k", MarkingError::NotAMarking },
                    Refusal { "FiveDigits", "10025", MarkingError::NotAMarking },
                    Refusal { "TwoDigits", "47", MarkingError::NotAMarking },
                    Refusal { "LetterFirst", "A01", MarkingError::NotAMarking },
                    Refusal { "BarAlone", "_", MarkingError::NotAMarking },
                    Refusal { "TwoBars", "_102_", MarkingError::NotAMarking },
                    Refusal { "BarUnderEia96", "01C_", MarkingError::BarNotThreeDigit },
                    Refusal { "BarUnderFourDigits", "1002_", MarkingError::BarNotThreeDigit },
                    Refusal { "BeyondOneGigaohm", "109", MarkingError::TooLarge },
                    Refusal { "FourDigitsBeyond", "1008", MarkingError::TooLarge },
                    Refusal { "ControlCharacter", "4\x1b[2J", MarkingError::NotAMarking }),
    [](const testing::TestParamInfo<Refusal> &row) { return std::string(row.param.name); });

TEST(SmdMarking, ErrorCodesAreDistinct)
{
    std::set<std::string_view> codes;
    // Counts on the enumerators running from 0 without gaps and on TooLarge being the last one. A
    // new error belongs before it, or this bound and the size below have to change too.
    for (int e = 0; e <= int(MarkingError::TooLarge); ++e)
        codes.insert(markingErrorCode(MarkingError(e)));
    // The set drops duplicates, so two errors sharing one code leave it smaller than the number of
    // enumerators.
    EXPECT_EQ(codes.size(), size_t(MarkingError::TooLarge) + 1);
    EXPECT_EQ(markingErrorCode(MarkingError::Eia96Index), "eia96_index");
}

TEST(SmdMarking, EchoQuotesControlCharacters)
{
    // Only the escape character is replaced; the printable rest of the sequence stays and does
    // nothing on a terminal without it.
    EXPECT_EQ(markingEcho("4\x1b[2J"), "4\uFFFD[2J");
    // C2 9B is the UTF-8 form of the control character U+009B, and each of its two bytes becomes a
    // replacement sign. The literal is split because a hex escape runs on over every hex digit
    // that follows, and would swallow the 1.
    EXPECT_EQ(markingEcho("\xC2\x9B"
                          "1"),
              "\uFFFD\uFFFD1");
    EXPECT_EQ(markingEcho("4,7 k\u03A9"), "4,7 k\u03A9");
    // Long input is cut to 24 characters and an ellipsis, so 30 ones come back as 24 ones and the
    // sign.
    EXPECT_EQ(markingEcho(std::string(30, '1')), std::string(24, '1') + "\u2026");
}

// The bands are optional, since some values cannot be painted, so each block asserts that they
// exist before it dereferences them.
TEST(SmdMarking, BandsOfTheLeadedTwin)
{
    // 01C: three significant digits, so five bands, brown for 1 %.
    const Marking eia = readMarking("01C");
    ASSERT_TRUE(eia.found[0].bands);
    const BandSetting &five = *eia.found[0].bands;
    // 10 kΩ is 100 x 10^2: brown, black, black for the digits and red for the multiplier.
    EXPECT_EQ(five.bandCountMode, FiveBands);
    EXPECT_EQ(five.digits, (std::array { Colour::Brown, Colour::Black, Colour::Black }));
    EXPECT_EQ(five.multiplier, Colour::Red);
    EXPECT_EQ(five.tolerance, Colour::Brown);

    const Marking three = readMarking("472");
    ASSERT_TRUE(three.found[0].bands);
    // Two significant digits make four bands: 47 x 10^2 has red as multiplier, and the assumed 5 %
    // is painted gold.
    EXPECT_EQ(three.found[0].bands->bandCountMode, FourBands);
    EXPECT_EQ(three.found[0].bands->multiplier, Colour::Red);
    EXPECT_EQ(three.found[0].bands->tolerance, Colour::Gold);

    // R100: three digits would begin with black, which no maker prints; brown black silver
    // keeps the 1 %.
    const Marking below1 = readMarking("R100");
    ASSERT_TRUE(below1.found[0].bands);
    // 0.1 ohm is 10 x 10^-2, and silver stands for 10^-2. Four bands usually go with 5 %, so the
    // brown tolerance checked below shows that the 1 % of the four-digit code is not lost with the
    // third digit.
    EXPECT_EQ(below1.found[0].bands->bandCountMode, FourBands);
    EXPECT_EQ(below1.found[0].bands->digits[0], Colour::Brown);
    EXPECT_EQ(below1.found[0].bands->multiplier, Colour::Silver);
    EXPECT_EQ(below1.found[0].bands->tolerance, Colour::Brown);

    // 0.102 ohm steps finer than the silver multiplier.
    EXPECT_FALSE(readMarking("02Z").found[0].bands);
    // A zero-ohm link has no tolerance, which shows as an empty text.
    EXPECT_FALSE(readMarking("000").found[0].tolerance.percent.size());
}

TEST(SmdMarking, LinesInBothLanguages)
{
    // The last argument is the decimal mark, given apart from the language, as the number format
    // need not follow the words.
    EXPECT_EQ(markingLines(readMarking("01c"), Language::English, "."),
              (std::vector<std::string> { "SMD 01C (EIA-96): 10 k\u03A9 \u00B11 %",
                                          "standard series: E3, E6, E12, E24, E48, E96, E192",
                                          "leaded part: brown black black red brown" }));
    EXPECT_EQ(
        markingLines(readMarking("4R7"), Language::German, ","),
        (std::vector<std::string> {
            "SMD 4R7 (3-stellig): 4,7 \u03A9 \u00B15 % (\u00FCbliche Toleranz, nicht aufgedruckt)",
            "Normreihen: E3, E6, E12, E24, E192", "bedrahtetes Bauteil: gelb violett gold gold" }));
    // Both readings are written in order of likelihood. As EIA-96, 47 stands for 301 and R for
    // 10^-2, so 3.01 ohm comes first; the three-digit 47 ohm follows with "less likely:", its
    // further lines indented by two blanks.
    EXPECT_EQ(
        markingLines(readMarking("47R"), Language::English, "."),
        (std::vector<std::string> {
            "SMD 47R (EIA-96): 3.01 \u03A9 \u00B11 %", "standard series: E48, E96, E192",
            "leaded part: orange black brown silver brown",
            "less likely: SMD 47R (3-digit): 47 \u03A9 \u00B15 % (usual tolerance, not marked)",
            "  standard series: E3, E6, E12, E24, E192",
            "  leaded part: yellow violet black gold" }));
    // The zero-ohm link drops the tolerance from its first line and has a single black band.
    EXPECT_EQ(markingLines(readMarking("0"), Language::English, "."),
              (std::vector<std::string> { "SMD 0 (3-digit): 0 \u03A9",
                                          "zero-ohm link, in no series", "leaded part: black" }));
    // The bar turns the usual 5 % into a marked 1 %, so the note about an unmarked tolerance is
    // gone. The summary leaves out the series and the leaded part.
    EXPECT_EQ(markingSummary(readMarking("_102"), Language::English, "."),
              (std::vector<std::string> { "SMD 102 (3-digit): 1 k\u03A9 \u00B11 %" }));
}

// Every value a system writes comes back from its code, and the code is the one read.
TEST(SmdMarking, EncodedCodesReadBack)
{
    std::vector<std::pair<ExactOhms, MarkingSystem>> values;
    for (const uint16_t digits : seriesValues(ESeries::E96)) {
        // The powers -3 to 5 are the range of the letters Z to F.
        for (int power = -3; power <= 5; ++power)
            values.push_back({ { int32_t(digits), power }, MarkingSystem::Eia96 });
    }
    // Steps of 7 give 143 mantissas from 0 to 994. The exponents reach past both ends of what the
    // digit codes can express, so refusals by markingOf are part of the run.
    for (int32_t digits = 0; digits <= 999; digits += 7) {
        for (int exponent = -4; exponent <= 9; ++exponent) {
            values.push_back({ { digits, exponent }, MarkingSystem::ThreeDigit });
            values.push_back({ { digits, exponent }, MarkingSystem::FourDigit });
        }
    }
    int written = 0;
    for (const auto &[value, system] : values) {
        const std::optional<std::string> code = markingOf(value, system);
        // No code means that the system cannot write this value, which is a valid answer here; the
        // counter below keeps it from becoming the only one.
        if (!code)
            continue;
        ++written;
        const Marking m = readMarking(*code);
        SCOPED_TRACE(*code);
        ASSERT_FALSE(m.error);
        EXPECT_EQ(m.code, *code);
        // The system asked for must be the first reading, not just one of them. So 49 ohm may not
        // be written 49R in three digits, as that reads as EIA-96 first; 490 is the form that
        // comes back.
        EXPECT_EQ(m.found[0].system, system);
        // The pair may be split differently after the round trip: {7, 1} is written 700 and read
        // as {70, 0}. The equality of ExactOhms has to treat both as the same resistance.
        EXPECT_EQ(m.found[0].value, value);
    }
    // Keeps the loop from passing on skipped values. The E96 part holds 96 x 9 = 864 pairs, so the
    // digit systems must contribute as well.
    EXPECT_GT(written, 1500);
    EXPECT_EQ(markingOf({ 47, 2 }, MarkingSystem::ThreeDigit), "472");
    EXPECT_EQ(markingOf({ 1, -2 }, MarkingSystem::ThreeDigit), "R01");
    EXPECT_EQ(markingOf({ 499, -1 }, MarkingSystem::FourDigit), "49R9");
    EXPECT_EQ(markingOf({ 10, 3 }, MarkingSystem::Eia96), "01C");
    // The refusals, one reason each: 475 needs three significant digits, 470 is no E96 value, 1 mΩ
    // lies below R01, the finest three-digit code, and 2 GΩ is above the limit.
    EXPECT_EQ(markingOf({ 475, 0 }, MarkingSystem::ThreeDigit), std::nullopt);
    EXPECT_EQ(markingOf({ 470, 0 }, MarkingSystem::Eia96), std::nullopt);
    EXPECT_EQ(markingOf({ 1, -3 }, MarkingSystem::ThreeDigit), std::nullopt);
    EXPECT_EQ(markingOf({ 2, 9 }, MarkingSystem::ThreeDigit), std::nullopt);
}

// Joins the codes into one text, so that a mismatch prints both lists legibly and their order is
// compared along with their content. An empty list gives an empty text.
std::string codesText(const std::vector<SmdCode> &codes)
{
    std::string text;
    for (const SmdCode &c : codes)
        text.append(systemName(c.system)).append(" ").append(c.code).append("; ");
    return text;
}

TEST(SmdMarking, CodesOfAValue)
{
    using S = MarkingSystem;
    struct CodesCase
    {
        // Used only for the trace, not as a test name, so blanks and punctuation are allowed here.
        const char *name;
        ExactOhms value;
        std::vector<SmdCode> codes;
    };
    // The expected order is three-digit, four-digit, EIA-96, and a system that cannot write the
    // value is left out. 4.75 kΩ is 475 x 10^1, so 4751 and, with 66 for 475 and B for x10, 66B. 1
    // GΩ has no EIA-96 code because that system ends at 96F, 97.6 MΩ.
    const CodesCase cases[] = {
        { "10k in every system",
          { 10, 3 },
          { { S::ThreeDigit, "103" }, { S::FourDigit, "1002" }, { S::Eia96, "01C" } } },
        { "4k7 in no E96 decade",
          { 47, 2 },
          { { S::ThreeDigit, "472" }, { S::FourDigit, "4701" } } },
        { "4k75: three digits", { 475, 1 }, { { S::FourDigit, "4751" }, { S::Eia96, "66B" } } },
        { "decimal mark", { 47, -1 }, { { S::ThreeDigit, "4R7" }, { S::FourDigit, "4R70" } } },
        { "0.1 ohm",
          { 1, -1 },
          { { S::ThreeDigit, "R10" }, { S::FourDigit, "R100" }, { S::Eia96, "01Z" } } },
        { "zero-ohm link", { 0, 0 }, { { S::ThreeDigit, "000" }, { S::FourDigit, "0000" } } },
        { "1 G is the largest", { 1, 9 }, { { S::ThreeDigit, "108" }, { S::FourDigit, "1007" } } },
        { "above 1 G", { 11, 8 }, {} },
        { "finer than any code", { 5, -4 }, {} },
    };
    for (const CodesCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codesText(markingsOf(c.value)), codesText(c.codes));
    }
}

} // namespace
} // namespace tavrel

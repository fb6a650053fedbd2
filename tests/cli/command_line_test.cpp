// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrel::cli {
namespace {

using Args = std::vector<std::string_view>;
using enum UsageProblem;

// Builds the expected result with the rarely used parts last, so a row names only what differs
// from a plain command line. A row that expects standard input must therefore spell out json and
// bands before it, as "StandardInput" does with false and nullopt.
CommandLine line(Command command, std::vector<Input> inputs, bool json = false,
                 std::optional<int> bands = std::nullopt, bool standardInput = false)
{
    // The order here is that of CommandLine's members, not of this function's parameters: the
    // inputs come first above but last in the struct.
    return { command, json, bands, standardInput, std::move(inputs) };
}

struct Case
{
    const char *name;
    Args arguments;
    // The alternative a row holds chooses the checks made on it: a CommandLine is also turned back
    // into arguments and read again, while a UsageError is compared by problem and word.
    std::variant<CommandLine, UsageError> expected;
};

// The outer braces of the inputs list one entry per answer, the inner ones its words. Read and
// check put all their words into a single input. Bands, labels and smd make one input per value,
// and words that belong together are joined by one blank: "10k", "1%", "4k7", "J" become "10k 1%"
// and "4k7 J". A bare number joins only when a unit follows, so "0.25", "W" goes to the value
// before it, but "0.25" followed by "1k" is a value itself.
const Case Cases[] = {
    { "Read",
      { "read", "brown", "black", "red", "gold" },
      line(Command::Read, { { "brown", "black", "red", "gold" } }) },
    { "JsonBeforeTheCommand",
      { "--json", "read", "BN", "BK", "RD" },
      line(Command::Read, { { "BN", "BK", "RD" } }, true) },
    { "JsonAfterTheInputs",
      { "read", "BN", "BK", "RD", "--json" },
      line(Command::Read, { { "BN", "BK", "RD" } }, true) },
    { "BandsOneInputPerValue",
      { "bands", "4k7", "2.2 M" },
      line(Command::Bands, { { "4k7" }, { "2.2 M" } }) },
    { "BandsToleranceBelongsToTheValueBefore",
      { "bands", "10k", "1%", "4k7", "J" },
      line(Command::Bands, { { "10k 1%" }, { "4k7 J" } }) },
    { "BandsToleranceAndCoefficientTypedApart",
      { "bands", "100k", "\u00B15 %", "50ppm", "2k2" },
      line(Command::Bands, { { "100k \u00B15 % 50ppm" }, { "2k2" } }) },
    { "BandsTwentyPerCentBelongsToTheValueBefore",
      { "bands", "1k", "20%", "4k7" },
      line(Command::Bands, { { "1k 20%" }, { "4k7" } }) },
    { "BandsPowerRatingInTwoWordsBelongsToTheValueBefore",
      { "bands", "4k7", "0.25", "W", "1k", "1/4W", "2k2", "J", "250", "mW" },
      line(Command::Bands, { { "4k7 0.25 W" }, { "1k 1/4W" }, { "2k2 J 250 mW" } }) },
    // A rating with no value before it groups as one on a line: refused as a rating alone.
    { "BandsRatingWithoutValueGroupsAsOnALine",
      { "bands", "0.25", "W", "4k7", "2", "W" },
      line(Command::Bands, { { "0.25 W" }, { "4k7 2 W" } }) },
    { "BandsRatingFirstStandsApart", { "bands", "2", "W" }, line(Command::Bands, { { "2 W" } }) },
    { "BandsNumberWithoutUnitIsAValue",
      { "bands", "4k7", "0.25", "1k" },
      line(Command::Bands, { { "4k7" }, { "0.25" }, { "1k" } }) },
    { "BandsToleranceWithNoValueBeforeStandsAlone",
      { "bands", "J", "4k7" },
      line(Command::Bands, { { "J" }, { "4k7" } }) },
    // A carriage return ending an argument is a blank, as at the end of a line.
    { "CarriageReturnEndingAnArgument",
      { "read", "yellow", "violet", "red", "gold\r", "\r" },
      line(Command::Read, { { "yellow", "violet", "red", "gold" } }) },
    { "CarriageReturnAfterAnOption",
      { "bands", "4k7\r", "--json\r" },
      line(Command::Bands, { { "4k7" } }, true) },
    { "BandsCountSeparate",
      { "bands", "--bands", "5", "4k7" },
      line(Command::Bands, { { "4k7" } }, false, 5) },
    { "BandsCountJoined",
      { "bands", "--bands=6", "4k7" },
      line(Command::Bands, { { "4k7" } }, false, 6) },
    { "LabelsColoursApartAreOnePart",
      { "labels", "brown", "black", "red", "gold", "4k7", "J", "black", "10k", "1%" },
      line(Command::Labels,
           { { "brown black red gold" }, { "4k7 J" }, { "black" }, { "10k 1%" } }) },
    // A misspelt colour stays with its part, to be refused as no colour.
    { "LabelsMisspeltColourStaysWithItsPart",
      { "labels", "brwn", "black", "red", "gold", "1k", "yellow", "vilet", "RD", "GD" },
      line(Command::Labels, { { "brwn black red gold" }, { "1k" }, { "yellow vilet RD GD" } }) },
    { "LabelsWordsWithoutColourStayApart",
      { "labels", "foo", "4k7" },
      line(Command::Labels, { { "foo" }, { "4k7" } }) },
    { "CheckOneInput",
      { "check", "470", "yellow", "violet", "red", "gold" },
      line(Command::Check, { { "470", "yellow", "violet", "red", "gold" } }) },
    { "SmdOneInputPerMarking",
      { "smd", "01C", "4r7" },
      line(Command::Smd, { { "01C" }, { "4r7" } }) },
    { "StandardInput", { "read", "-" }, line(Command::Read, {}, false, std::nullopt, true) },
    { "StandardInputJson",
      { "bands", "--json", "-" },
      line(Command::Bands, {}, true, std::nullopt, true) },
    { "DashesEndOptions", { "bands", "--", "-5" }, line(Command::Bands, { { "-5" } }) },
    { "Help", { "--help" }, line(Command::Help, {}) },
    { "HelpShort", { "-h" }, line(Command::Help, {}) },
    { "HelpWinsOverAnError", { "reed", "--help" }, line(Command::Help, {}) },
    { "Version", { "-V" }, line(Command::Version, {}) },
    { "ShortOptionsCombined", { "-hV" }, line(Command::Help, {}) },
    { "LongOptionAbbreviated", { "--vers" }, line(Command::Version, {}) },
    { "AbbreviationsWithValues",
      { "bands", "--js", "--ban=4", "4k7" },
      line(Command::Bands, { { "4k7" } }, true, 4) },
    { "OptionsAfterTheCommandsInputs",
      { "check", "470", "--bands", "4", "YE", "VT", "RD", "GD" },
      line(Command::Check, { { "470", "YE", "VT", "RD", "GD" } }, false, 4) },
    { "InvisibleCharactersDroppedSpacesBlank",
      { "\uFEFF--json", "bands", "4.7\u2009k", "1\u200Bk" },
      line(Command::Bands, { { "4.7 k" }, { "1k" } }, true) },
    { "VersionLong", { "--version" }, line(Command::Version, {}) },
    // Usage errors: never the window, never a guess.
    { "NoCommand", { "--json" }, UsageError { NoCommand, {} } },
    { "UnknownCommand", { "decode", "red" }, UsageError { UnknownCommand, "decode" } },
    { "UnknownOption", { "read", "--colour", "red" }, UsageError { UnknownOption, "--colour" } },
    { "UnknownLetterOfCombined", { "read", "-jx", "red" }, UsageError { UnknownOption, "-j" } },
    // An option that takes no value is named as typed, abbreviated or not.
    { "ValueForAnOptionWithout",
      { "read", "--json=yes", "red" },
      UsageError { OptionTakesNoValue, "--json" } },
    { "ValueForVersionNamedLong", { "--vers=1" }, UsageError { OptionTakesNoValue, "--vers" } },
    { "ValueForHelpNamedLong", { "--help=1" }, UsageError { OptionTakesNoValue, "--help" } },
    { "NegativeValueIsAnOption", { "bands", "-5" }, UsageError { UnknownOption, "-5" } },
    { "NoInput", { "read" }, UsageError { MissingInput, "read" } },
    { "BandsWithoutCount", { "bands", "4k7", "--bands" }, UsageError { MissingBandCount, {} } },
    { "BandCountTooSmall", { "bands", "--bands", "2", "4k7" }, UsageError { BandCount, "2" } },
    { "BandCountNoNumber", { "bands", "--bands=four", "4k7" }, UsageError { BandCount, "four" } },
    { "BandsWithRead",
      { "read", "--bands", "4", "red", "red", "red" },
      UsageError { BandsWithRead, {} } },
    { "BandsWithSmd", { "smd", "--bands=5", "01C" }, UsageError { BandsWithSmd, {} } },
    { "DashAmongInputs", { "bands", "4k7", "-" }, UsageError { StandardInputNotAlone, {} } },
};

// Each row runs as a test of its own, so a failed ASSERT ends that row and leaves the others
// running.
class CommandLineCases : public testing::TestWithParam<Case>
{
};

TEST_P(CommandLineCases, ReadsWhatIsAskedOrSaysWhatIsWrong)
{
    const Case &c = GetParam();
    const auto got = parseCommandLine(c.arguments);
    // This has to hold before anything is taken out of the result, because std::get throws when
    // the variant holds the other alternative. Being an ASSERT, it stops the row here with a plain
    // failure instead of an exception.
    ASSERT_EQ(got.index(), c.expected.index());
    // get_if gives null when the row expects a command line, so this one test both picks the
    // branch and supplies the expected error.
    if (const auto *error = std::get_if<UsageError>(&c.expected)) {
        EXPECT_EQ(std::get<UsageError>(got).problem, error->problem);
        // The word is the part the message will quote, not always the whole argument: "--json=yes"
        // is reported as "--json" without its value, and "-jx" as "-j", the first letter that is
        // not known. Problems with nothing to quote leave it empty.
        EXPECT_EQ(std::get<UsageError>(got).word, error->word);
        // A refused line has no CommandLine to write out again, so the round trip below is for
        // accepted lines only.
        return;
    }
    const CommandLine &parsed = std::get<CommandLine>(got);
    // The whole struct is compared, so a row also fails when a flag it does not mention, such as
    // json or the band count, is set by mistake.
    EXPECT_EQ(parsed, std::get<CommandLine>(c.expected));

    // Its arguments read back as the same command line.
    const std::vector<std::string> back = argumentsOf(parsed);
    // These views point into the strings of back and own nothing, so back has to stay alive and
    // unchanged for as long as they are in use. Parsing argumentsOf's result directly from a
    // temporary would leave them dangling.
    const std::vector<std::string_view> views(back.begin(), back.end());
    const auto again = parseCommandLine(views);
    // The round trip compares meaning, not spelling. "--js" and "--ban=4" need not come back as
    // typed, as long as the new arguments again give json true and 4 bands. It also shows that
    // inputs joined from several arguments, such as "4k7 0.25 W", are not split or regrouped on
    // the second reading.
    ASSERT_TRUE(std::holds_alternative<CommandLine>(again));
    EXPECT_EQ(std::get<CommandLine>(again), parsed);
}

INSTANTIATE_TEST_SUITE_P(All, CommandLineCases, testing::ValuesIn(Cases),
                         [](const auto &row) { return std::string(row.param.name); });

// A row for text that arrives as a line instead of as separate arguments. It has no error
// alternative, since splitting a line cannot fail; whether the words make sense is decided later.
struct LineCase
{
    const char *name;
    Command command;
    std::string_view line;
    // Empty when the line holds no words, which is a valid result and not an error.
    Input expected;
};

// The command decides how a line is cut. Read and check split at blanks and tabs, and runs of them
// give no empty words. Bands keeps the line as one input with its leading blank, so " 2.2 M\r"
// becomes " 2.2 M": only the carriage return goes, for every command shown here.
const LineCase Lines[] = {
    { "ReadSplitsAtBlanks",
      Command::Read,
      " brown\tblack  red gold ",
      { "brown", "black", "red", "gold" } },
    { "CarriageReturnDropped", Command::Read, "BN BK RD\r", { "BN", "BK", "RD" } },
    { "EmptyLineNoWords", Command::Read, "", {} },
    { "CheckSplitsToo",
      Command::Check,
      "4,63k yellow violet red gold",
      { "4,63k", "yellow", "violet", "red", "gold" } },
    { "BandsTakesTheLineWhole", Command::Bands, " 2.2 M\r", { " 2.2 M" } },
};

class LineCases : public testing::TestWithParam<LineCase>
{
};

TEST_P(LineCases, HoldsTheInputOfOneAnswer)
{
    const LineCase &c = GetParam();
    EXPECT_EQ(inputFromLine(c.command, c.line), c.expected);
}

// Lines has its own fixture because its rows are of another type than Cases; the shared prefix
// "All" does not clash, since the fixture's name is part of each test's full name.
INSTANTIATE_TEST_SUITE_P(All, LineCases, testing::ValuesIn(Lines),
                         [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace tavrel::cli

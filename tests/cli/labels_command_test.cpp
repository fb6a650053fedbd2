// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/labels_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace tavrel::cli {
namespace {

using Args = std::vector<std::string_view>;

// What a run of the command said, and whether it left x.pdf behind.
struct Ran
{
    int status;
    std::string out, err;
};

// Takes the file over: it is closed here and must not be used afterwards. At most 1024 bytes come
// back, so a test whose command says more than that would see only the beginning.
std::string readBack(std::FILE *file)
{
    std::string said(1024, '\0');
    // The command left the position at the end of what it wrote, so reading from there would find
    // nothing. C also requires a reposition between writing and reading the same stream.
    std::rewind(file);
    // The buffer is cut to the bytes really read, so no padding zeros reach the comparisons and a
    // silent run gives an empty string.
    said.resize(std::fread(said.data(), 1, said.size(), file));
    std::fclose(file);
    return said;
}

Ran ran(const Args &arguments)
{
    // Temporary files stand in for the two output streams, because run writes to FILE handles.
    // They are open for both writing and reading, and vanish when readBack closes them.
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    const int status = run(arguments, Settings {}, { stdin, out, err });
    return { status, readBack(out), readBack(err) };
}

// Looks in the working directory for the name the refusal tests pass to -o. A file of that name
// left there earlier would count as written.
bool pdfWritten()
{
    std::FILE *written = std::fopen("x.pdf", "rb");
    if (written)
        std::fclose(written);
    return written != nullptr;
}

// What a command line leaves for every command's reading, and the labels options taken out.
TEST(LabelsCommand, TakesItsOwnOptions)
{
    struct TakeCase
    {
        const char *name;
        Args arguments;
        // What the general parser gets to see afterwards: the same words in the same order, less
        // the labels options and their values.
        Args rest;
        LabelOptions options;
    };
    // The options are listed as sheet, output, skip and outline. In the second row
    // "--sheet=roll62", "-oa.pdf" and "--skip=0" go, while "--bands", "5" and "-" stay for the
    // shared parser. In the third the first "labels" is the file name for -o, and only the second
    // is the command.
    const TakeCase cases[] = {
        { "every option, values apart",
          { "labels", "--sheet", "5160", "--skip", "3", "--outline", "-o", "a.pdf", "4k7" },
          { "labels", "4k7" },
          { "5160", "a.pdf", 3, true } },
        { "values joined, shared options kept in place",
          { "--json", "labels", "--sheet=roll62", "--bands", "5", "-oa.pdf", "--skip=0", "-" },
          { "--json", "labels", "--bands", "5", "-" },
          { "roll62", "a.pdf", 0, false } },
        { "an option's value is no command",
          { "-o", "labels", "labels", "10k", "1%" },
          { "labels", "10k", "1%" },
          { {}, "labels", 0, false } },
        { "after -- nothing is an option",
          { "labels", "-o", "x", "--", "--outline" },
          { "labels", "--", "--outline" },
          { {}, "x", 0, false } },
        { "another command keeps its line whole",
          { "bands", "--sheet", "x", "4k7" },
          { "bands", "--sheet", "x", "4k7" },
          {} },
    };
    for (const TakeCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Filled by takeLabelOptions beside its return value; a fresh one per row keeps words of
        // the previous row out.
        std::vector<std::string_view> rest;
        const auto taken = takeLabelOptions(c.arguments, rest);
        // A failure here ends the whole test, later rows included, since without options there is
        // nothing to compare.
        ASSERT_TRUE(std::holds_alternative<LabelOptions>(taken));
        const LabelOptions &o = std::get<LabelOptions>(taken);
        EXPECT_EQ(rest, c.rest);
        EXPECT_EQ(o.sheet, c.options.sheet);
        EXPECT_EQ(o.output, c.options.output);
        EXPECT_EQ(o.skip, c.options.skip);
        EXPECT_EQ(o.outline, c.options.outline);
    }
}

// Usage errors of the labels command: status 2 and the reason on standard error, nothing on
// standard output and no file written.
TEST(LabelsCommand, RefusesWrongUse)
{
    struct UsageCase
    {
        Args arguments;
        // Only the beginning of the message, so a row can stop before the longer explanation that
        // follows, as "a sheet of your own is" does.
        const char *message;
    };
    // The limit for --skip follows the sheet: 30 is refused for 5160 because it would leave no
    // label free, and the default sheet refuses 33 likewise. In the sheet that runs off the page,
    // three labels of 70 just fill the width of 210, but nine of 37 need 333 where the page has
    // 297.
    const UsageCase cases[] = {
        { { "labels", "4k7" }, "tavrel: labels needs -o FILE" },
        { { "labels", "-o" }, "tavrel: \u201C-o\u201D needs a value" },
        { { "labels", "-o", "x.pdf", "--sheet" }, "tavrel: \u201C--sheet\u201D needs a value" },
        { { "labels", "-o", "x.pdf" }, "tavrel: \u201Clabels\u201D needs at least one input" },
        { { "labels", "--skip", "-1", "-o", "x.pdf", "4k7" },
          "tavrel: --skip takes the number of labels already used, not \u201C-1\u201D" },
        { { "labels", "--skip", "33", "-o", "x.pdf", "4k7" },
          "tavrel: --skip counts the used labels of one sheet, fewer than 33" },
        { { "labels", "--sheet", "5160", "--skip", "30", "-o", "x.pdf", "4k7" },
          "tavrel: --skip counts the used labels of one sheet, fewer than 30" },
        { { "labels", "--sheet", "L7160", "-o", "x.pdf", "4k7" },
          "tavrel: \u201CL7160\u201D is no sheet; \u201Ctavrel labels --sheet list\u201D names "
          "them" },
        { { "labels", "--sheet", "210x297:3x8:70x37", "-o", "x.pdf", "4k7" },
          "tavrel: \u201C210x297:3x8:70x37\u201D is no sheet: a sheet of your own is" },
        { { "labels", "--sheet", "210x297:3x9:70x37:0x0", "-o", "x.pdf", "4k7" },
          "tavrel: \u201C210x297:3x9:70x37:0x0\u201D: the labels run off the page" },
        { { "labels", "--json", "-o", "-", "4k7" },
          "tavrel: --json writes its report to standard output, where -o - puts the PDF" },
        { { "labels", "--bands", "7", "-o", "x.pdf", "4k7" },
          "tavrel: --bands takes 3, 4, 5 or 6, not \u201C7\u201D" },
        { { "labels", "--frame", "-o", "x.pdf", "4k7" },
          "tavrel: unknown option \u201C--frame\u201D" },
        { { "labels", "-o", "x.pdf", "4k7", "-" },
          "tavrel: \u201C-\u201D stands alone: all inputs come from standard input" },
    };
    for (const UsageCase &c : cases) {
        SCOPED_TRACE(c.message);
        const Ran r = ran(c.arguments);
        EXPECT_EQ(r.status, UsageFault);
        EXPECT_TRUE(r.err.starts_with(c.message)) << r.err;
        EXPECT_TRUE(r.err.ends_with("Try \u201Ctavrel --help\u201D.\n")) << r.err;
        // This also covers the row with "-o -", whose PDF would go to standard output and not to
        // x.pdf.
        EXPECT_EQ(r.out, "");
    }
    // Checked once after all rows, so a failure tells that some row wrote the file, not which one.
    EXPECT_FALSE(pdfWritten());
}

// A misspelt colour, typed as one argument or apart, is refused as read refuses it, not as
// no value; with every input refused, nothing is written.
TEST(LabelsCommand, RefusesAMisspeltColourAsNoColour)
{
    struct ColourCase
    {
        Args arguments;
        // With --json a refused input is reported on standard output, so this is matched against
        // out and not err.
        const char *report;
    };
    // One argument and four separate ones must end as the same kind of input: the second row's
    // words come back joined by blanks as "yelow violet red gold".
    const ColourCase cases[] = {
        { { "labels", "--json", "-o", "x.pdf", "brwn black red gold" },
          "{\"input\":\"brwn black red gold\",\"error\":{\"code\":\"not_a_colour\","
          "\"message\":\"\u201Cbrwn\u201D is not a colour; " },
        { { "labels", "--json", "-o", "x.pdf", "yelow", "violet", "red", "gold" },
          "{\"input\":\"yelow violet red gold\",\"error\":{\"code\":\"not_a_colour\","
          "\"message\":\"\u201Cyelow\u201D is not a colour; " },
    };
    for (const ColourCase &c : cases) {
        SCOPED_TRACE(c.report);
        const Ran r = ran(c.arguments);
        // A refused input is not wrong use: the command line itself was fine, so the status
        // differs from UsageFault even though no input was left to print.
        EXPECT_EQ(r.status, SomeRefused);
        EXPECT_TRUE(r.out.starts_with(c.report)) << r.out;
        // One line break means one report, so the four words were not refused one by one.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    }
    EXPECT_FALSE(pdfWritten());
}

} // namespace
} // namespace tavrel::cli

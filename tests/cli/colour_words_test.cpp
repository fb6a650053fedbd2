// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/colour_words.h"

#include "model/band_names.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrel::cli {
namespace {

using enum Colour;

TEST(ColourWords, EveryNameTheDetailsWriteAndEveryCodeNamesItsColour)
{
    // Walking the whole palette means a colour added to the table is tested without a change here.
    // Both languages go through the same colourFromWord, which is told no language, so a word or
    // code must lead to one colour only; the name printed on failure tells which entry broke.
    for (const ColourInfo &c : Palette) {
        EXPECT_EQ(colourFromWord(colourName(c.colour, Language::English)), c.colour) << c.name;
        EXPECT_EQ(colourFromWord(colourName(c.colour, Language::German)), c.colour) << c.name;
        EXPECT_EQ(colourFromWord(iecCode(c.colour)), c.colour) << c.name;
    }
}

struct Case
{
    const char *name;
    std::string_view word;
    std::optional<Colour> expected;
};

// The rows mark where leniency ends: capitals and spelled-out umlauts pass, so "GRUEN" is Green,
// but "grun" with the dots simply dropped is nothing. Words must match whole, which is why "viol"
// and "red " with its trailing blank give nullopt.
const Case Cases[] = {
    { "CapitalisedEnglish", "Violet", Violet },
    { "AllCapitals", "GREY", Grey },
    { "LowerCaseCode", "vt", Violet },
    { "MixedCaseCode", "Gd", Gold },
    { "SilverCode", "SR", Silver },
    { "GermanCapitalised", "Gr\u00FCn", Green },
    { "GermanCapitalUmlaut", "GR\u00DCN", Green },
    { "GermanSharpS", "WEISS", White },
    { "GermanCapitalSharpS", "WEI\u1E9E", White },
    { "GermanSs", "weiss", White },
    { "AmericanSpelling", "Gray", Grey },
    { "Purple", "PURPLE", Violet },
    { "GermanWithoutUmlaut", "gruen", Green },
    { "GermanWithoutUmlautCapitals", "GRUEN", Green },
    { "UmlautWithoutDots", "grun", std::nullopt },
    { "Empty", "", std::nullopt },
    { "Prefix", "viol", std::nullopt },
    { "TrailingBlank", "red ", std::nullopt },
    { "NotAColour", "pink", std::nullopt },
    { "TruncatedUtf8", "gr\xC3", std::nullopt },
};

class ColourWordCases : public testing::TestWithParam<Case>
{
};

TEST_P(ColourWordCases, NamesTheColourInAnyCase)
{
    EXPECT_EQ(colourFromWord(GetParam().word), GetParam().expected);
}

// GoogleTest builds each test's name from the row's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, ColourWordCases, testing::ValuesIn(Cases),
                         [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace tavrel::cli

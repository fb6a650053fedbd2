// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/texts.h"

#include <gtest/gtest.h>

#include <utility>

namespace tavrel {
namespace {

struct LangCodeCase
{
    const char *name;
    const char *langCode;
    Language expected;
};

// LangCode is the low byte of the user's language id: one code for all its countries.
constexpr LangCodeCase LangCodeCases[] = {
    { "German", "07", Language::German },
    { "English", "09", Language::English },
    { "French", "0C", Language::English },
    { "Empty", "", Language::English },
};

class LanguageOf : public testing::TestWithParam<LangCodeCase>
{
};

TEST_P(LanguageOf, FollowsTheLangCode)
{
    EXPECT_EQ(languageOf(GetParam().langCode), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, LanguageOf, testing::ValuesIn(LangCodeCases),
                         [](const auto &row) { return std::string(row.param.name); });

// Each language has a catalogue of its own, which its users reach by their LangCode.
TEST(Texts, EveryLanguageIsReachedThroughItsOwnCatalogue)
{
    for (const Language language : Languages)
        EXPECT_EQ(languageOf(texts(language).langCode), language);
}

// A clause of the catalogue standing as a line of its own starts with a capital; what starts
// with a quote, a digit or a sign, or is a capital already, stays as it is.
TEST(Texts, ACapitalStartsAClauseAsALine)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        { "not a value; try 470", "Not a value; try 470" },
        { "f\u00FCr 3% gibt es keinen Toleranzring", "F\u00FCr 3% gibt es keinen Toleranzring" },
        { "\u00FCber 1 G\u03A9", "\u00DCber 1 G\u03A9" },
        { "Wert eingeben", "Wert eingeben" },
        { "4.752k: more than three significant digits",
          "4.752k: more than three significant digits" },
        { "\u00B120 % means 3 bands", "\u00B120 % means 3 bands" },
        { "\u00F7", "\u00F7" },
        { "", "" },
    };
    for (const auto &[clause, line] : cases)
        EXPECT_EQ(capitalised(clause), line);
}

} // namespace
} // namespace tavrel

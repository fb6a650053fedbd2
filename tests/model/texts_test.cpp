// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/texts.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace tavrel

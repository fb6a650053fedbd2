// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/texts.h"
#include "model/user_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tavrel {
namespace {

// The environment a case runs in; the lookup is a plain function, as std::getenv is.
std::map<std::string, std::string> g_environment;

const char *lookup(const char *name)
{
    const auto it = g_environment.find(name);
    return it == g_environment.end() ? nullptr : it->second.c_str();
}

struct Case
{
    const char *name;
    std::map<std::string, std::string> environment;
    Language expected;
};

const Case Cases[] = {
    { "NothingSetIsEnglish", {}, Language::English },
    { "LangGerman", { { "LANG", "de_DE.UTF-8" } }, Language::German },
    { "SwissAndAustrianGerman",
      { { "LANG", "de_CH.UTF-8" }, { "LC_MESSAGES", "de_AT" } },
      Language::German },
    { "MessagesOutrankLang",
      { { "LANG", "de_DE.UTF-8" }, { "LC_MESSAGES", "en_GB.UTF-8" } },
      Language::English },
    { "AllOutranksMessages",
      { { "LC_MESSAGES", "en_US.UTF-8" }, { "LC_ALL", "de_DE.UTF-8" } },
      Language::German },
    { "EmptyCountsAsUnset", { { "LC_ALL", "" }, { "LANG", "de_DE.UTF-8" } }, Language::German },
    { "NumbersDoNotChooseTheLanguage",
      { { "LANG", "en_US.UTF-8" }, { "LC_NUMERIC", "de_DE" } },
      Language::English },
    { "OtherLanguagesAreEnglish", { { "LANG", "fr_FR.UTF-8" } }, Language::English },
    { "GlibcAlias", { { "LANG", "German" } }, Language::German },
};

class UserLanguage : public testing::TestWithParam<Case>
{
};

TEST_P(UserLanguage, FollowsThePosixOrderOfTheMessagesLocale)
{
    g_environment = GetParam().environment;
    EXPECT_EQ(languageOf(langCodeOf(userLangId(lookup))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, UserLanguage, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case> &p) { return p.param.name; });

} // namespace
} // namespace tavrel

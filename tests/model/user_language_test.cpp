// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/texts.h"
#include "model/user_language.h"
#include "model/user_locale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tavrel {
namespace {

// The environment a case runs in; the lookup is a plain function, as std::getenv is.
std::map<std::string, std::string> g_environment;

// Keeps the contract of getenv: null for a variable that is not set, otherwise a pointer the
// caller does not own. It points into the map, so it holds only until g_environment is next
// assigned.
const char *lookup(const char *name)
{
    const auto it = g_environment.find(name);
    // A variable set to an empty text comes back as "" and not as null, so the code under test has
    // to tell the two apart itself; EmptyCountsAsUnset depends on that.
    return it == g_environment.end() ? nullptr : it->second.c_str();
}

// The marking tests have a Case of their own with other fields. The unnamed namespace keeps the
// two types apart when both files are linked into one program.
struct Case
{
    const char *name;
    std::map<std::string, std::string> environment;
    Language expected;
};

// The order under test is LC_ALL, then LC_MESSAGES, then LANG, with empty values passed over.
// LC_NUMERIC has no say in the language, and a language without a catalogue falls back to English.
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
    // Replaces the whole map, so no variable of an earlier case is left over. It has to come
    // before the lookup is handed on.
    g_environment = GetParam().environment;
    // Runs the full chain, from the environment to a language id, to its code, to the catalogue.
    EXPECT_EQ(languageOf(langCodeOf(userLangId(lookup))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, UserLanguage, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case> &p) { return p.param.name; });

// One locale for both front ends, from the names in the environment alone: the C library's
// installed locales play no part, so a locale it lacks reads as its name says.
struct LocaleCase
{
    const char *name;
    std::map<std::string, std::string> environment;
    Language language;
    const char *decimal;
    // A text and not a char, because the mark may take several bytes in UTF-8, as the no-break
    // space and the Swiss apostrophe do.
    const char *thousands;
    bool utf8;
};

// Three choices are made independently: the words from the messages locale, the marks from
// LC_NUMERIC, the character set from LC_CTYPE, each with LC_ALL above it and LANG below. With
// LC_NUMERIC=C, German words still take the German marks. The territory counts too: es_MX has a
// decimal point. UTF-8 must be named in the codeset, as "UTF-8" or "utf8"; without a codeset the
// answer is false.
const LocaleCase LocaleCases[] = {
    { "NothingSetIsCInAscii", {}, Language::English, ".", ",", false },
    { "CUtf8", { { "LANG", "C.UTF-8" } }, Language::English, ".", ",", true },
    { "German", { { "LANG", "de_DE.UTF-8" } }, Language::German, ",", ".", true },
    { "GermanNotInstalledAnywhere",
      { { "LANG", "de_LU.utf8" } },
      Language::German,
      ",",
      ".",
      true },
    { "AustrianGroupsWithNoBreakSpace",
      { { "LANG", "de_AT.UTF-8" } },
      Language::German,
      ",",
      "\u00A0",
      true },
    { "SwissGermanWordsTakeTheComma",
      { { "LANG", "de_CH.UTF-8" } },
      Language::German,
      ",",
      "\u2019",
      true },
    { "GermanWordsWithCNumbers",
      { { "LANG", "de_DE.UTF-8" }, { "LC_NUMERIC", "C" } },
      Language::German,
      ",",
      ".",
      true },
    { "EnglishWordsWithGermanNumbers",
      { { "LANG", "en_US.UTF-8" }, { "LC_NUMERIC", "de_DE.UTF-8" } },
      Language::English,
      ",",
      ".",
      true },
    { "FrenchNumbersEnglishWords",
      { { "LANG", "fr_FR.UTF-8" } },
      Language::English,
      ",",
      "\u202F",
      true },
    { "TerritoryOfItsOwn", { { "LANG", "es_MX.UTF-8" } }, Language::English, ".", ",", true },
    { "AllOutranksEverything",
      { { "LANG", "de_DE.UTF-8" }, { "LC_NUMERIC", "de_DE.UTF-8" }, { "LC_ALL", "C" } },
      Language::English,
      ".",
      ",",
      false },
    { "CtypeDecidesTheCharacterSet",
      { { "LANG", "de_DE.UTF-8" }, { "LC_CTYPE", "de_DE.ISO-8859-1" } },
      Language::German,
      ",",
      ".",
      false },
    { "NoCodesetIsNoUtf8", { { "LANG", "de_DE@euro" } }, Language::German, ",", ".", false },
};

class UserLocaleTable : public testing::TestWithParam<LocaleCase>
{
};

TEST_P(UserLocaleTable, ComesFromTheEnvironmentAlone)
{
    const LocaleCase &c = GetParam();
    g_environment = c.environment;
    const UserLocale locale = userLocale(lookup);
    EXPECT_EQ(locale.language, c.language);
    EXPECT_EQ(locale.decimalMark, c.decimal);
    EXPECT_EQ(locale.thousandsMark, c.thousands);
    EXPECT_EQ(locale.utf8, c.utf8);
}

// The prefix Table may appear twice, since the fixture's name is part of the full test name.
INSTANTIATE_TEST_SUITE_P(Table, UserLocaleTable, testing::ValuesIn(LocaleCases),
                         [](const testing::TestParamInfo<LocaleCase> &p) { return p.param.name; });

// One character may become several, as Ω becomes "ohm" and ß "ss", so the result can be longer
// than the input and columns must be measured after the conversion. In the last check the three
// bytes of U+4E2D give one question mark, while FF and the lone lead byte C3 give one each.
TEST(AsciiForm, WritesWhatATerminalWithoutUtf8Shows)
{
    EXPECT_EQ(asciiForm("4,7 k\u03A9 \u00B15 %: 4,465 k\u03A9 \u2026 4,935 k\u03A9"),
              "4,7 kohm +/-5 %: 4,465 kohm ... 4,935 kohm");
    EXPECT_EQ(asciiForm("\u201Egr\u00FCn\u201C \u2013 wei\u00DF, \u201Cx\u201D"),
              "\"gruen\" - weiss, \"x\"");
    // No form: one question mark a character; a byte that is no UTF-8: one a byte.
    EXPECT_EQ(asciiForm("a\u4E2Db\xFF\xC3"), "a?b??");
}

} // namespace
} // namespace tavrel

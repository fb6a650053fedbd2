// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user's locale as both front ends use it: the language of the words, the marks that
// write and read numbers, and whether the terminal shows more than ASCII. Made once, from the
// environment, by userLocale, and handed to everything that formats or parses.

#include "model/texts.h"
#include "model/user_language.h"

#include <string>
#include <string_view>

namespace tavrel {

struct UserLocale
{
    Language language = Language::English;
    std::string decimalMark = ".";
    std::string thousandsMark = ",";
    /** Whether the character set is UTF-8; else a terminal is written in ASCII. */
    bool utf8 = true;
};

/** The decimal and thousands mark of a locale name such as "de_CH.UTF-8" (UTF-8). */
struct NumberMarks
{
    std::string_view decimal;
    std::string_view thousands;
};
NumberMarks numberMarksOf(std::string_view localeName);

/** The decimal mark a language's words are read with: "," for German, "." for English. */
std::string_view decimalMarkOf(Language language);

/** Whether a locale name's character set is UTF-8: "de_DE.UTF-8", "C.utf8"; not "C". */
bool isUtf8LocaleName(std::string_view localeName);

/**
 * The user's locale, from the names in the environment alone, as POSIX orders them for each
 * category (LC_ALL, then LC_MESSAGES, LC_NUMERIC or LC_CTYPE, then LANG), so that it does not
 * depend on which locales are installed. A language that is read with one decimal mark only
 * (German: the comma) gets it, whatever the numeric locale says.
 */
UserLocale userLocale(EnvironmentLookup lookup);

/**
 * UTF-8 text as a terminal without UTF-8 shows it: "ohm" for Ω, "+/-" for ±, "..." for …,
 * straight quotes, "ue" for ü; "?" for what has no ASCII form, and for bytes that are no
 * UTF-8.
 */
std::string asciiForm(std::string_view utf8);

/** The text in the locale's character set: as it is in UTF-8, else its ASCII form. */
std::string inCharset(std::string_view utf8, const UserLocale &locale);

} // namespace tavrel

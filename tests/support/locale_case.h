// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The locales the window tests run in, each with what the window must make of it. CTest
// starts a test once per locale (LOCALES of tavrel_add_test) and names it in
// TAVREL_LOCALE; the separators are written out literally, so a change in where they come
// from, or a multi-byte separator cut short, shows.

#include "model/band_names.h"

#include <QString>

namespace tavrel::test {

struct LocaleCase
{
    const char *locale; // as tests/CMakeLists.txt registers it: LANG[+VAR=value...]
    const char *decimal;
    const char *thousands; // we group by three whatever the locale's own grouping
    const char *langCode; // the primary language as LangCode shows it
    Language language;
};

// Separators as Qt's locale data has them, the one source the program reads.
inline constexpr LocaleCase LocaleCases[] = {
    { "en_US.UTF-8", ".", ",", "09", Language::English },
    // Not installed everywhere: Qt reads the name, the C library falls back to C.
    { "en_GB.UTF-8", ".", ",", "09", Language::English },
    { "de_DE.UTF-8", ",", ".", "07", Language::German },
    { "de_CH.UTF-8", ".", "\u2019", "07", Language::German }, // right single quotation mark
    { "fr_FR.UTF-8", ",", "\u202F", "0C", Language::English }, // narrow no-break space
    { "hi_IN.UTF-8", ".", ",", "39", Language::English }, // Indian grouping (1,00,000) is not ours
    { "C", ".", ",", "09", Language::English },
    { "C.UTF-8", ".", ",", "09", Language::English },
    // Messages in English, numbers German, and the other way round: the language and the
    // separators follow different categories.
    { "en_US.UTF-8+LC_NUMERIC=de_DE.UTF-8", ",", ".", "09", Language::English },
    { "en_US.UTF-8+LC_NUMERIC=C.UTF-8+LC_MESSAGES=de_AT.UTF-8", ".", ",", "07", Language::German },
};

/** The row of the locale CTest started this process in, or nullptr when it names none. */
const LocaleCase *runningLocale();

/**
 * The text for a locale: the English or German one by its language, with {d} and {t}
 * replaced by its decimal and thousands separators.
 */
QString localized(const LocaleCase &locale, const char *english, const char *german);

} // namespace tavrel::test

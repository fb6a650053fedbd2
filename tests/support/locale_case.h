// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The locales the window tests run in, each with what the window must make of it. CTest
// starts a test once per locale (LOCALE_TABLE of tavrel_add_test) and names it in
// TAVREL_LOCALE.

#include "model/band_names.h"

#include <QString>

namespace tavrel::test {

struct LocaleCase
{
    const char *locale; // LANG[+VAR=value...]
    const char *decimal;
    const char *thousands; // we group by three whatever the locale's own grouping
    const char *langCode; // the primary language as LangCode shows it
    Language language;
};

// One row a locale of tests/support/locales.txt, which the build writes out here.
inline constexpr LocaleCase LocaleCases[] = {
#include "locale_cases.inc"
};

/** The row of the locale CTest started this process in, or nullptr when it names none. */
const LocaleCase *runningLocale();

/**
 * The text for a locale: the English or German one by its language, with {d} and {t}
 * replaced by its decimal and thousands separators.
 */
QString localized(const LocaleCase &locale, const char *english, const char *german);

} // namespace tavrel::test

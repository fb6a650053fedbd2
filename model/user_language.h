// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user's language as the window and the command line both take it: the language
// identifier from the POSIX locale, and its LangCode, which picks the catalogue of texts
// (languageOf, model/texts.h).

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrel {

/**
 * The language identifier of a locale name such as "de_CH.UTF-8@euro": primary language in
 * the low 10 bits, sublanguage above. C, POSIX or an empty name mean US English (0x0409); a
 * language without an identifier gives 0, which is not German.
 */
uint16_t langIdFromLocaleName(std::string_view name);

/** Reads an environment variable, as std::getenv does: nothing when it is not set. */
using EnvironmentLookup = const char *(*)(const char *name);

/**
 * The user's default language identifier: from the first of LC_ALL, LC_MESSAGES and LANG
 * that is set and not empty, as POSIX chooses the locale of messages; none means C.
 */
uint16_t userLangId(EnvironmentLookup lookup);

/**
 * The LangCode of a language identifier: the last two of its four upper-case hexadecimal
 * digits, its low 8 bits ("07" for 0x0407, 0x0807 and 0x0C07 alike).
 */
std::string langCodeOf(uint16_t langId);

} // namespace tavrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one rule for the language of Tavrel's own words, shared by the window and the command
// line: the user's language identifier from the POSIX locale, German when its primary
// language is German, else English.

#include "model/band_names.h"

#include <cstdint>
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
 * German when the identifier's low 8 bits are 0x07 (0x0407, 0x0807, 0x0C07 ...), else
 * English: the window's LangCode "07".
 */
Language languageOfLangId(uint16_t langId);

} // namespace tavrel

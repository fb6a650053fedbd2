// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace tavrel::platform {

/** The user's number separators as UTF-8, read from the numeric locale. */
struct NumberSeparators
{
    std::string decimal;
    std::string thousands; // "," where the locale has none
};

NumberSeparators userNumberSeparators();

/**
 * The user's default language identifier, from the POSIX locale the user runs in
 * (LC_ALL, then LC_MESSAGES, then LANG): primary language in the low 10 bits,
 * sublanguage above. C, POSIX or nothing set mean US English (0x0409).
 */
uint16_t userDefaultLangId();

/** The identifier for a locale name such as "de_CH.UTF-8@euro"; exposed for tests. */
uint16_t langIdFromLocaleName(const std::string &name);

} // namespace tavrel::platform

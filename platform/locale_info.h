// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tavrel::platform {

/** The user's number separators as UTF-8, read from the numeric locale. */
struct NumberSeparators
{
    std::string decimal;
    std::string thousands; // "," where the locale has none
};

NumberSeparators userNumberSeparators();

/** An environment variable of this process, or nothing when it is not set. */
const char *environmentVariable(const char *name);

} // namespace tavrel::platform

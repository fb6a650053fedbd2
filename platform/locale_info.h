// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The process environment, where the user's locale is read from (model/user_locale.h).

namespace tavrel::platform {

/** An environment variable of this process, or nothing when it is not set. */
const char *environmentVariable(const char *name);

} // namespace tavrel::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The modules the command loads only when asked for (the window, the label drawing): found
// in the private directory as installed, or beside the command in a build tree.

#include <string>

namespace tavrel::cli {

/**
 * The entry of a module file (such as "tavrel-window.so"), loaded into this process; nothing
 * when no module loads or it lacks the entry, with why in `failure`.
 */
void *moduleEntry(const char *file, const char *entry, std::string &failure);

} // namespace tavrel::cli

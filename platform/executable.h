// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tavrel::platform {

/**
 * The running executable's absolute path, symbolic links resolved, as the kernel
 * reports it; empty when it cannot be told. Never guessed from the working
 * directory or the command line.
 */
QString executablePath();

/** The executable's directory with a trailing separator, or empty. */
QString executableDir();

} // namespace tavrel::platform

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

/**
 * The directory of the program's own files, with a trailing separator: the directory of
 * the file this code was loaded from, which is the window module when the command loaded
 * it, and else the executable it is linked into. Links resolved; empty when it cannot be
 * told.
 */
QString programDir();

} // namespace tavrel::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/zoom.h"

namespace tavrel::platform {

/**
 * The zoom kept from the last time the user chose one, in Qt's settings in the user's
 * configuration directory ($XDG_CONFIG_HOME/tavrel/tavrel.conf). The design's size where none
 * is kept, where the file cannot be read and where what it holds is not a zoom step.
 */
Zoom savedZoom();

/** Keeps a zoom for the next start; a file that cannot be written keeps what it had. */
void saveZoom(Zoom zoom);

} // namespace tavrel::platform

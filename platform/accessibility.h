// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrel::platform {

/**
 * Teaches Qt's accessibility how the window's own controls read to a screen reader:
 * a label is a static text named by its text (a swatch, named by what it stands for,
 * is a button), and a label or panel that reacts to clicks offers a press action, so
 * assistive tools can activate it as they would a button.
 */
void installAccessibility();

} // namespace tavrel::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tavrel::platform {

/** The modifier keys as the user's keyboard labels them: "Strg" where German names Ctrl. */
struct ModifierNames
{
    QString ctrl;
    QString shift;
    QString alt;
};

/**
 * Makes every shortcut Qt shows (a menu entry's "Ctrl+C") name the modifier keys so. Qt's own
 * German translations would do the same, but loading them costs the start a file of thousands
 * of texts for three words.
 */
void nameModifierKeys(const ModifierNames &names);

} // namespace tavrel::platform

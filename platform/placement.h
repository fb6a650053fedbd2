// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

namespace tavrel::platform {

// Where the program's own windows go on the screen: a popup by what it belongs to, the help
// beside the main window, a zoomed window kept on the screen. All in global coordinates,
// frames included where the platform draws them.

/** r moved as little as needed to lie inside bounds; where it is larger, its top left is kept. */
QRect keptInside(QRect r, const QRect &bounds);

/**
 * A popup of a size for an anchor: below it, lined up with its left edge, or above it where
 * there is no room below, and kept inside the available area.
 */
QRect popupBeside(QSize size, const QRect &anchor, const QRect &available);

/**
 * The frame for a window of the preferred frame size beside its owner's frame, so that
 * neither hides the other: right, left, below or above it, on the side with the most room up
 * to the preferred size, shrunk to that room if need be and lined up with the owner's top or
 * left edge. Where no side has room for a usable window it goes to the screen's edge on the
 * roomier of left and right, no wider than a usable window, so over as little of the owner as
 * it can, and over its left side where both cover as much.
 */
QRect besideOwner(const QRect &owner, QSize preferred, const QRect &available);

/** The available area of the screen under a point, else of the widget's screen. */
QRect availableArea(QPoint at, const QWidget *widget);

} // namespace tavrel::platform

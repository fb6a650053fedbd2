// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/zoom.h"

#include <QFont>

class QRawFont;

#include <thread>

namespace tavrel::platform {

enum class FontFace {
    Window, // the window's sans-serif text face
    Symbol, // the symbol face in which "W" draws a capital omega
};

/**
 * Reads the system's font configuration in a thread of its own. That is the largest part of
 * drawing the first text and needs nothing of Qt, so it can run while the application
 * connects to the display; join the thread before any font is used.
 */
std::jthread readFontConfiguration();

/** Makes the design faces known to the application; call once after the application exists. */
void registerDesignFonts();

/**
 * The font for a face at a character height in pixels (the height without internal
 * leading, as the layout gives it). The window face prefers the crisp bitmap
 * strikes, whose cells are taller than the character height, and falls back to a
 * scalable face of similar widths on high-DPI screens or where the strikes are missing.
 */
QFont designFont(FontFace face, int charHeight);

/**
 * A design font drawn at a zoom: the same face at the zoomed character height, rendered anew
 * rather than enlarged. The bitmap strike, which has one size only, gives way to the window
 * face's scalable stand-in.
 */
QFont zoomedFont(const QFont &font, Zoom zoom);

/** The width of what font draws for c, its ink; 0 where the face has no glyph for it. */
qreal inkWidth(const QRawFont &font, QChar c);

/** Whether font draws a capital omega for "W", judged by the glyph it maps to. */
bool drawsOmegaForW(const QFont &font);

/**
 * Plain text as rich text for a label or tooltip in the window's face, which would otherwise
 * guess whether text is markup: escaped, so that what a user typed shows as typed, line ends
 * kept and nothing wrapped. A minus sign or en dash that the face at the design's size lacks,
 * or draws no wider than a hyphen, comes from the scalable face, which the zoom uses anyway.
 */
QString richTextInWindowFace(const QString &plain);

} // namespace tavrel::platform

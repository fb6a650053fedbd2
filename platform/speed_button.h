// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>

namespace tavrel::platform {

/**
 * A button that takes focus from Tab only, never from the mouse, and is pressed by Space or
 * Enter; it shows a glyph cut from one bitmap:
 * the left half is the normal image, the right half the disabled one. The bitmap's
 * background colour, given as transparent, is left out.
 */
class SpeedButton : public QToolButton
{
    Q_OBJECT
public:
    SpeedButton(QWidget *parent, const QString &name, QRect geometry, const QString &glyphPath,
                QColor transparent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

/** Splits a two-image glyph bitmap into an icon with a normal and a disabled image. */
QIcon glyphIcon(const QString &glyphPath, QColor transparent);

} // namespace tavrel::platform

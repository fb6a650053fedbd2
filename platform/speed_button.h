// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/zoom.h"

#include <QIcon>
#include <QToolButton>

namespace tavrel::platform {

/**
 * A button that takes focus from Tab only, never from the mouse, and is pressed by Space or
 * Enter; it shows a glyph cut from one bitmap:
 * the left half is the normal image, the right half the disabled one. The bitmap's
 * background colour, given as transparent, is left out. Zoomed, the glyph is scaled smoothly
 * from its largest image.
 */
class SpeedButton : public QToolButton, public Zoomable
{
    Q_OBJECT
public:
    SpeedButton(QWidget *parent, const QString &name, QRect geometry, const QString &glyphPath,
                QColor transparent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void zoomChanged() override;

private:
    QIcon m_glyph;
};

/** Splits a two-image glyph bitmap into an icon with a normal and a disabled image. */
QIcon glyphIcon(const QString &glyphPath, QColor transparent);

} // namespace tavrel::platform

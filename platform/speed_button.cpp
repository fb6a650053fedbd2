// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speed_button.h"

#include "platform/images.h"

#include <QBitmap>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>

namespace tavrel::platform {

QIcon glyphIcon(const QString &glyphPath, QColor transparent)
{
    QIcon icon;
    // The sheet and, for 2x screens, its @2x variant with twice the pixels: QIcon
    // picks by device pixels, so each screen gets an image drawn for it, not a scaled one.
    for (const QString &path : { glyphPath, atScaleVariant(glyphPath, 2) }) {
        const QImage sheet = readImage(path);
        if (sheet.isNull())
            continue;
        const int side = sheet.height();
        auto cut = [&](int index) {
            QPixmap image = QPixmap::fromImage(sheet.copy(index * side, 0, side, side));
            image.setMask(image.createMaskFromColor(transparent, Qt::MaskInColor));
            return image;
        };
        icon.addPixmap(cut(0), QIcon::Normal);
        if (sheet.width() >= 2 * side)
            icon.addPixmap(cut(1), QIcon::Disabled);
    }
    return icon;
}

SpeedButton::SpeedButton(QWidget *parent, const QString &name, QRect geometry,
                         const QString &glyphPath, QColor transparent)
    : QToolButton(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setFocusPolicy(Qt::TabFocus);
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    const QIcon icon = glyphIcon(glyphPath, transparent);
    setIcon(icon);
    setIconSize({ 16, 16 });
}

void SpeedButton::keyPressEvent(QKeyEvent *event)
{
    // Enter as well as Space: the one button of its window, like a dialog's default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        animateClick();
        return;
    }
    QToolButton::keyPressEvent(event);
}

} // namespace tavrel::platform

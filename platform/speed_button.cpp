// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speed_button.h"

#include "platform/images.h"

#include <QBitmap>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>

#include <algorithm>

namespace tavrel::platform {

namespace {

constexpr QSize GlyphSize(16, 16);

} // namespace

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
    : QToolButton(parent), Zoomable(this, geometry), m_glyph(glyphIcon(glyphPath, transparent))
{
    setObjectName(name);
    setFocusPolicy(Qt::TabFocus);
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIcon(m_glyph);
    setIconSize(GlyphSize);
}

// QIcon never enlarges an image, so a zoomed glyph is made from the largest one, once per zoom.
void SpeedButton::zoomChanged()
{
    const QSize size = zoom().scaled(GlyphSize);
    setIconSize(size);
    if (zoom().isActualSize()) {
        setIcon(m_glyph);
        return;
    }
    const qreal ratio = devicePixelRatio();
    QIcon zoomed;
    for (const QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled }) {
        const QList<QSize> sizes = m_glyph.availableSizes(mode);
        if (sizes.isEmpty())
            continue;
        const QSize largest = *std::max_element(
            sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        QPixmap image = m_glyph.pixmap(largest, 1.0, mode)
                            .scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(ratio);
        zoomed.addPixmap(image, mode);
    }
    setIcon(zoomed);
}

void SpeedButton::keyPressEvent(QKeyEvent *event)
{
    // Enter as well as Space: the one button of its window, like a dialog's default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        animateClick();
        return;
    }
    // A button of its own: the arrows would move on through the Tab chain, into the selector.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->ignore();
        return;
    default:
        QToolButton::keyPressEvent(event);
    }
}

} // namespace tavrel::platform

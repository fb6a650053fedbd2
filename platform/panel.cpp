// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/panel.h"

#include <QMetaMethod>
#include <QPainter>

namespace tavrel::platform {

Panel::Panel(QWidget *parent, const QString &name, QRect geometry, QColor color, Bevel bevel)
    : QWidget(parent), m_color(color), m_bevel(bevel)
{
    setObjectName(name);
    setGeometry(geometry);
}

void Panel::setColor(QColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

bool Panel::pressable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Panel::pressed));
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_color);
    if (m_bevel == Bevel::None)
        return;

    // Two one-pixel frames: the outer one raised (light top-left, dark bottom-right),
    // the inner one lowered (the other way round).
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    auto frame = [&p](QRect r, QColor topLeft, QColor bottomRight) {
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    };
    frame(rect(), light, QColor(64, 64, 64));
    frame(rect().adjusted(1, 1, -1, -1), dark, light);
}

} // namespace tavrel::platform

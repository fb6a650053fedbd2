// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/panel.h"

#include <QMetaMethod>
#include <QPainter>

namespace tavrel::platform {

Panel::Panel(QWidget *parent, const QString &name, QRect geometry, QColor color, Bevel bevel)
    : QWidget(parent), Zoomable(this, geometry), m_color(color), m_bevel(bevel)
{
    setObjectName(name);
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

    // Two frames a design pixel wide: the outer one raised (light top-left, dark
    // bottom-right), the inner one lowered (the other way round).
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    const int w = zoom().lineWidth();
    auto frame = [&p, w](QRect r, QColor topLeft, QColor bottomRight) {
        p.fillRect(r.left(), r.top(), r.width(), w, topLeft);
        p.fillRect(r.left(), r.top(), w, r.height(), topLeft);
        p.fillRect(r.left(), r.bottom() + 1 - w, r.width(), w, bottomRight);
        p.fillRect(r.right() + 1 - w, r.top(), w, r.height(), bottomRight);
    };
    frame(rect(), light, QColor(64, 64, 64));
    frame(rect().adjusted(w, w, -w, -w), dark, light);
}

} // namespace tavrel::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/zoom.h"

#include <QColor>
#include <QWidget>

namespace tavrel::platform {

/**
 * A filled rectangle that can hold children, with an optional two-level bevel, whose lines
 * widen with the zoom.
 */
class Panel : public QWidget, public Zoomable
{
    Q_OBJECT
public:
    enum class Bevel { None, RaisedOuterLoweredInner };

    explicit Panel(QWidget *parent, const QString &name, QRect geometry, QColor color,
                   Bevel bevel = Bevel::None);

    QColor color() const { return m_color; }
    void setColor(QColor color);

    /** Whether anything listens to presses; only then do assistive tools get a press action. */
    bool pressable() const;
    /** A press as assistive tools make it; the mouse has none on a panel. */
    void press() { emit pressed(); }

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    Bevel m_bevel;
};

} // namespace tavrel::platform

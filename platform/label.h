// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/zoom.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>

namespace tavrel::platform {

/**
 * A text label that reports left-button clicks. Its text is always plain text, drawn
 * from the top of the label, so blanks survive and nothing is read as markup.
 *
 * A fixed-size label keeps its geometry. An auto-size label fits its text; once
 * placed, a right-aligned one keeps its right edge when its text changes and grows
 * to the left, the others keep their left edge.
 *
 * A label given a focus policy draws a dotted frame in its text colour while it has focus:
 * inside its edges, or around it, clear of a text that fills it, once drawFocusAround() is called.
 *
 * Zoomed, its design font is drawn at the zoomed size and an auto-size label keeps the edge
 * it grows from at its zoomed design place.
 */
class Label : public QWidget, public Zoomable
{
    Q_OBJECT
public:
    enum class Size { Fixed, Auto };

    struct Design
    {
        QString name;
        QRect geometry; // for an auto-size label only the top-left counts
        Size size = Size::Fixed;
        Qt::Alignment alignment = Qt::AlignLeft;
        QColor background; // invalid: transparent
        QFont font;
        QColor textColor = Qt::black;
        QString text;
    };

    Label(QWidget *parent, const Design &design);

    QString text() const { return m_text; }
    void setText(const QString &text);

    Qt::Alignment alignment() const { return m_alignment; }
    QColor background() const { return m_background; }
    QColor textColor() const { return m_textColor; }
    bool autoSize() const { return m_size == Size::Auto; }

    /** Whether anything reacts to clicks; only then do assistive tools get a press action. */
    bool pressable() const;
    /** A click made without the mouse: by the keyboard or by assistive tools. */
    void press() { emit clicked(); }

    /** Its focus frame drawn around it from now on, not inside its edges. */
    void drawFocusAround() { m_focusAround = true; }

    QRect designGeometry() const override;
    void moveInDesign(QPoint topLeft) override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void applyGeometry() override;
    void zoomChanged() override;

private:
    QSize textSize() const;
    void fitToText(bool keepRightEdge);

    QString m_text;
    Size m_size;
    Qt::Alignment m_alignment;
    QColor m_background;
    QColor m_textColor;
    QFont m_designFont; // none resolved: the window's
    // An auto-size label's design x is its right edge while it grows to the left.
    bool m_anchoredRight = false;
    bool m_pressed = false;
    bool m_focusAround = false;
    QPointer<QWidget> m_focusRing; // made when it first takes the focus; its parent's child
};

} // namespace tavrel::platform

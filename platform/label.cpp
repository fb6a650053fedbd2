// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/label.h"

#include <QAccessible>
#include <QEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace tavrel::platform {

Label::Label(QWidget *parent, const Design &design)
    : QWidget(parent), m_text(design.text), m_size(design.size), m_alignment(design.alignment),
      m_background(design.background), m_textColor(design.textColor)
{
    setObjectName(design.name);
    if (design.font.resolveMask() != 0)
        setFont(design.font);
    setAttribute(Qt::WA_OpaquePaintEvent, m_background.isValid());
    setGeometry(design.geometry);
    if (m_size == Size::Auto)
        fitToText(false);
}

void Label::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (m_size == Size::Auto)
        fitToText(m_alignment & Qt::AlignRight);
    update();
    // A label without a name of its own is read by its text.
    if (accessibleName().isEmpty() && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

bool Label::pressable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Label::clicked));
}

QSize Label::textSize() const
{
    // An empty text is measured as one blank, so the label keeps a place to grow from.
    const QFontMetrics fm = fontMetrics();
    return { fm.horizontalAdvance(m_text.isEmpty() ? QStringLiteral(" ") : m_text), fm.height() };
}

void Label::fitToText(bool keepRightEdge)
{
    const int right = x() + width();
    const QSize size = textSize();
    if (keepRightEdge)
        setGeometry(right - size.width(), y(), size.width(), size.height());
    else
        resize(size);
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_background.isValid())
        p.fillRect(rect(), m_background);
    p.setPen(m_textColor);
    p.setFont(font());
    p.drawText(rect(), int(m_alignment | Qt::AlignTop) | Qt::TextSingleLine, m_text);
    // Only keyboard focus is ever drawn: a label takes no focus from the mouse.
    if (hasFocus()) {
        p.setPen(QPen(m_textColor, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void Label::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void Label::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange && m_size == Size::Auto)
        fitToText(m_alignment & Qt::AlignRight);
    QWidget::changeEvent(event);
}

} // namespace tavrel::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/label.h"

#include "platform/fonts.h"

#include <QAccessible>
#include <QEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace tavrel::platform {

namespace {

// The focus frame, drawn around a label rather than on it: a label's text may fill it to its
// edges, where a frame inside would cross the glyphs ("1" read as "I").
class FocusRing : public QWidget
{
public:
    explicit FocusRing(Label *label) : QWidget(label->parentWidget()), m_label(label)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    void follow()
    {
        // One line of the frame and one of space, both growing with the zoom.
        const int m = 2 * m_label->zoom().lineWidth();
        setGeometry(m_label->geometry().adjusted(-m, -m, m, m));
        raise();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const int line = m_label->zoom().lineWidth();
        QPen pen(m_label->textColor(), line, Qt::DotLine, Qt::FlatCap, Qt::MiterJoin);
        p.setPen(pen);
        if (line == 1) {
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        } else {
            const qreal middle = 0.5 * line;
            p.drawRect(QRectF(rect()).adjusted(middle, middle, -middle, -middle));
        }
    }

private:
    Label *m_label;
};

} // namespace

Label::Label(QWidget *parent, const Design &design)
    : QWidget(parent), Zoomable(this, design.geometry), m_text(design.text), m_size(design.size),
      m_alignment(design.alignment), m_background(design.background), m_textColor(design.textColor),
      m_designFont(design.font)
{
    setObjectName(design.name);
    if (design.font.resolveMask() != 0)
        setFont(design.font);
    setAttribute(Qt::WA_OpaquePaintEvent, m_background.isValid());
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
    if (keepRightEdge && !m_anchoredRight) {
        m_design.moveLeft(m_design.x() + qRound(zoom().unscaled(width())));
        m_anchoredRight = true;
    }
    applyGeometry();
}

void Label::applyGeometry()
{
    if (m_size == Size::Fixed) {
        Zoomable::applyGeometry();
        return;
    }
    const QSize size = textSize();
    const QPoint at = zoom().scaled(m_design.topLeft());
    setGeometry(m_anchoredRight ? at.x() - size.width() : at.x(), at.y(), size.width(),
                size.height());
}

QRect Label::designGeometry() const
{
    if (m_size == Size::Fixed)
        return m_design;
    const QSize size(qRound(zoom().unscaled(width())), qRound(zoom().unscaled(height())));
    return { QPoint(m_anchoredRight ? m_design.x() - size.width() : m_design.x(), m_design.y()),
             size };
}

void Label::moveInDesign(QPoint topLeft)
{
    m_anchoredRight = false;
    Zoomable::moveInDesign(topLeft);
}

void Label::zoomChanged()
{
    if (m_designFont.resolveMask() != 0)
        setFont(zoomedFont(m_designFont, zoom()));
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
    if (hasFocus() && !m_focusAround) {
        // Its dots and its distance from the edge grow with the zoom, so it stays as easy to see.
        const int line = zoom().lineWidth();
        if (line == 1) {
            p.setPen(QPen(m_textColor, 1, Qt::DotLine));
            p.drawRect(rect().adjusted(1, 1, -2, -2));
        } else {
            QPen pen(m_textColor, line, Qt::DotLine, Qt::FlatCap, Qt::MiterJoin);
            p.setPen(pen);
            const qreal middle = 1.5 * line;
            p.drawRect(QRectF(rect()).adjusted(middle, middle, -middle, -middle));
        }
    }
}

void Label::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (!m_focusAround || !parentWidget())
        return;
    if (!m_focusRing)
        m_focusRing = new FocusRing(this);
    static_cast<FocusRing *>(m_focusRing.data())->follow();
    m_focusRing->show();
}

void Label::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (m_focusRing)
        m_focusRing->hide();
}

void Label::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (m_focusRing && m_focusRing->isVisible())
        static_cast<FocusRing *>(m_focusRing.data())->follow();
}

void Label::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_focusRing && m_focusRing->isVisible())
        static_cast<FocusRing *>(m_focusRing.data())->follow();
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
    // The edge it grows from stays, whichever it is.
    if (event->type() == QEvent::FontChange && m_size == Size::Auto)
        applyGeometry();
    QWidget::changeEvent(event);
}

} // namespace tavrel::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/radio_group.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace tavrel::platform {

RadioGroup::RadioGroup(QWidget *parent, const QString &name, QRect geometry, const QString &caption,
                       int columns, const QStringList &items)
    : QWidget(parent), Zoomable(this, geometry), m_caption(caption),
      m_columns(std::max(columns, 1)), m_group(new QButtonGroup(this))
{
    setObjectName(name);
    m_group->setExclusive(true);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        button->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        // Explicit ids: the item index is the id, never Qt's automatic negative one.
        m_group->addButton(button, i);
    }
    connect(m_group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (!checked)
            return;
        tabToChecked();
        if (!m_settingIndex)
            emit clicked();
    });
    // Focus that comes from elsewhere (a Tab, or a control handing it back) onto an item that
    // is no longer checked moves on to the checked one; the mouse and the arrows go their way.
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
            const int checked = itemIndex();
            auto *landed = qobject_cast<QRadioButton *>(now);
            if (checked < 0 || !landed || landed->parentWidget() != this || landed->isChecked() ||
                (old && old->parentWidget() == this) ||
                QGuiApplication::mouseButtons() != Qt::NoButton)
                return;
            button(checked)->setFocus(Qt::TabFocusReason);
        });
    arrangeButtons();
}

RadioGroup::~RadioGroup()
{
    disconnect(m_focusWatch);
}

// Qt leaves Tab on the item that had the focus last, and at start on the first item: Space
// there would pick another count than the one shown. Only the checked item takes Tab, and focus
// inside the group follows the check when code moves it.
void RadioGroup::tabToChecked()
{
    const int checked = itemIndex();
    bool hadFocus = false;
    for (int i = 0; i < count(); ++i) {
        QRadioButton *b = button(i);
        hadFocus = hadFocus || b->hasFocus();
        b->setFocusPolicy(checked < 0 || i == checked ? Qt::StrongFocus : Qt::ClickFocus);
    }
    if (hadFocus && checked >= 0 && !button(checked)->hasFocus())
        button(checked)->setFocus(Qt::OtherFocusReason);
}

int RadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    m_settingIndex = true;
    if (QAbstractButton *b = m_group->button(index)) {
        b->setChecked(true);
    } else if (QAbstractButton *checked = m_group->checkedButton()) {
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
        tabToChecked();
    }
    m_settingIndex = false;
}

QRadioButton *RadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton *>(m_group->button(index));
}

int RadioGroup::count() const
{
    return int(m_group->buttons().size());
}

void RadioGroup::applyGeometry()
{
    Zoomable::applyGeometry();
    arrangeButtons();
}

// Buttons share the width inside a 5-pixel margin on each side and the height below
// the caption line, column by column.
void RadioGroup::arrangeButtons()
{
    const int n = count();
    if (n == 0)
        return;
    const Zoom z = zoom();
    const int perColumn = (n + m_columns - 1) / m_columns;
    const int textHeight = fontMetrics().height();
    const int buttonWidth = (width() - z.scaled(10)) / m_columns;
    const int free = height() - textHeight - z.scaled(5);
    const int buttonHeight = free / perColumn;
    const int topMargin = textHeight + z.scaled(1) + (free % perColumn) / 2;
    for (int i = 0; i < n; ++i) {
        button(i)->setGeometry((i / perColumn) * buttonWidth + z.scaled(8),
                               (i % perColumn) * buttonHeight + topMargin, buttonWidth,
                               buttonHeight);
    }
}

void RadioGroup::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    const int lineY = fm.height() / 2;

    // An etched frame: a dark line with a light one inside it, each a design pixel wide.
    const int w = zoom().lineWidth();
    const QRect frame = rect().adjusted(0, lineY, -w, -w);
    const auto outline = [&p, w](QRect r, QColor colour) {
        p.fillRect(r.left(), r.top(), r.width(), w, colour);
        p.fillRect(r.left(), r.top(), w, r.height(), colour);
        p.fillRect(r.left(), r.bottom() + 1 - w, r.width(), w, colour);
        p.fillRect(r.right() + 1 - w, r.top(), w, r.height(), colour);
    };
    outline(frame, QColor(128, 128, 128));
    outline(frame.adjusted(w, w, w, w), QColor(255, 255, 255));

    if (m_caption.isEmpty())
        return;
    // A substitute face (the scalable one on high-DPI screens) may run wider than
    // the design's: condense the caption to fit inside the frame rather than cut it.
    const int room = width() - zoom().scaled(16);
    int advance = fm.horizontalAdvance(m_caption);
    if (advance > room) {
        QFont condensed = font();
        condensed.setStretch(std::max(50, 100 * room / advance));
        p.setFont(condensed);
        advance = QFontMetrics(condensed).horizontalAdvance(m_caption);
    }
    const QRect textRect(zoom().scaled(8), 0, std::min(advance, room), fm.height());
    p.fillRect(textRect, palette().window());
    p.setPen(palette().windowText().color());
    // A face that cannot be condensed (some zoomed sizes) is narrowed as it is drawn.
    p.translate(textRect.topLeft());
    if (advance > room)
        p.scale(qreal(room) / advance, 1.0);
    p.drawText(QRect(0, 0, advance, fm.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               m_caption);
}

} // namespace tavrel::platform

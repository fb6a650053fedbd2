// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/value_entry_field.h"

#include "model/value_step.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "ui/from_utf8.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWheelEvent>

namespace tavrel {

namespace {

// Over the result value and wide enough for "2.2 MΩ"; the result panel's left part is empty.
constexpr QRect FieldGeometry(8, 5, 100, 24);

bool opensField(const QString &text)
{
    if (text.size() != 1)
        return false;
    const QChar c = text.front();
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('R') ||
        c == QLatin1Char('r') || c == QLatin1Char('.') || c == QLatin1Char(',');
}

// "+" and "-" from either keyboard part, and the minus sign where a layout types one.
int stepDirection(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Plus || event->text() == QLatin1String("+"))
        return 1;
    if (event->key() == Qt::Key_Minus || event->text() == QLatin1String("-") ||
        event->text() == QString(QChar(0x2212)))
        return -1;
    return 0;
}

} // namespace

ValueEntryField::ValueEntryField(BandWindow &form, Language language)
    : QObject(form.widget()), m_form(&form), m_language(language),
      m_edit(new QLineEdit(form.resultPanel())), m_message(new QLabel(m_edit, Qt::ToolTip)),
      m_prefix(form.prefixLabel())
{
    setObjectName(QStringLiteral("ValueEntry"));
    m_edit->setObjectName(QStringLiteral("ValueEntryField"));
    m_edit->setGeometry(FieldGeometry);
    m_edit->setAccessibleName(fromUtf8(texts(language).resistanceValue));
    m_edit->hide();
    m_message->setObjectName(QStringLiteral("ValueEntryMessage"));
    m_message->setMargin(2);
    m_message->hide();
    // An edit makes the reason given stale, for the eye and for a screen reader.
    connect(m_edit, &QLineEdit::textEdited, this, [this] {
        m_message->hide();
        m_edit->setAccessibleDescription({});
    });
    qApp->installEventFilter(this);
}

void ValueEntryField::open(const QString &typed)
{
    // The field's face is loaded when it first opens: loaded with the window, it would cost
    // the start a face of its own, one that may fall back to other faces for what is pasted.
    if (m_edit->font().resolveMask() == 0)
        m_edit->setFont(platform::designFont(platform::FontFace::Window, 13));
    if (!m_edit->isVisible() && m_form->widget()->focusWidget() != m_edit)
        m_returnFocus = m_form->widget()->focusWidget();
    m_measuring = false;
    m_edit->setPlaceholderText({});
    m_edit->setText(typed);
    m_edit->setAccessibleDescription({});
    // The prefix of the value shown before would read as part of what is typed: "4,000 kΩ".
    if (m_prefix)
        m_prefix->hide();
    m_edit->show();
    m_edit->raise();
    m_edit->setFocus(Qt::OtherFocusReason);
}

void ValueEntryField::openMeasurement()
{
    open({});
    m_measuring = true;
    const Texts &text = texts(m_language);
    m_edit->setPlaceholderText(fromUtf8(text.measuredValue));
    m_edit->setAccessibleDescription(fromUtf8(text.measuredValueDescription));
}

void ValueEntryField::apply()
{
    const QByteArray utf8 = m_edit->text().toUtf8();
    const std::string_view text(utf8.constData(), size_t(utf8.size()));
    if (m_measuring) {
        const ParsedValue measured = parseValue(text);
        if (measured.error) {
            showMessage(fromUtf8(entryMessage(*measured.error, text, m_language)));
            return;
        }
        close();
        m_form->enterMeasurement(measured.value);
        return;
    }
    const EntryResult result = readEntry(text, m_form->bandCountMode());
    if (result.error) {
        showMessage(fromUtf8(entryMessage(*result.error, text, m_language)));
        return;
    }
    close();
    m_form->setBands(result.setting);
}

void ValueEntryField::close()
{
    m_message->hide();
    if (m_prefix)
        m_prefix->show();
    if (!m_edit->isVisible())
        return;
    m_measuring = false;
    const bool hadFocus = m_edit->hasFocus();
    m_edit->hide();
    // Without a control to go back to, the window itself takes the keys, never the hidden field.
    if (hadFocus) {
        QWidget *next = m_returnFocus ? m_returnFocus.data() : m_form->widget();
        next->setFocus(Qt::OtherFocusReason);
    }
}

void ValueEntryField::step(int direction)
{
    close();
    if (const std::optional<BandSetting> s =
            stepValue(m_form->bandState(), m_form->bandCountMode(), direction))
        m_form->setBands(*s);
}

void ValueEntryField::showMessage(const QString &text)
{
    m_edit->setAccessibleDescription(text);
    m_message->setText(text);
    m_message->adjustSize();
    m_message->show();
    // Below the field, or above it at the screen's foot; moved left at its right edge. The
    // frame counts where the platform gives the popup one.
    const QSize size = m_message->frameGeometry().size();
    QPoint at = m_edit->mapToGlobal(QPoint(0, m_edit->height()));
    if (const QScreen *screen = m_edit->screen()) {
        const QRect room = screen->availableGeometry();
        if (at.y() + size.height() > room.bottom() + 1)
            at.setY(m_edit->mapToGlobal(QPoint(0, 0)).y() - size.height());
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - size.width())));
        at.setY(std::max(room.top(), at.y()));
    }
    m_message->move(at);
}

bool ValueEntryField::keyPressed(QWidget *target, const QKeyEvent *event)
{
    if (target == m_edit && m_edit->isVisible()) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            apply();
            return true;
        }
        if (event->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        return false;
    }
    // Pasting with the field closed opens it with what was copied, a spreadsheet cell's line
    // end left off.
    if (event->matches(QKeySequence::Paste)) {
        const QString pasted = QGuiApplication::clipboard()->text().trimmed();
        if (pasted.isEmpty())
            return false;
        open(pasted);
        return true;
    }
    // Shortcuts such as Ctrl+C and the window's own keys keep their meaning.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (opensField(event->text())) {
        open(event->text());
        return true;
    }
    if (const int direction = stepDirection(event)) {
        step(direction);
        return true;
    }
    return false;
}

bool ValueEntryField::eventFilter(QObject *watched, QEvent *event)
{
    auto *target = qobject_cast<QWidget *>(watched);
    if (!target || target->window() != m_form->widget())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(target, static_cast<QKeyEvent *>(event));
    case QEvent::FocusOut:
        if (target == m_edit && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            close();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The click that closes the field does nothing else.
        if (m_edit->isVisible() && target != m_edit) {
            close();
            return true;
        }
        return false;
    case QEvent::Wheel: {
        if (!m_form->inDrawingOrResult(target))
            return false;
        // One step per notch; touchpads send a notch in parts.
        m_wheelAngle += static_cast<QWheelEvent *>(event)->angleDelta().y();
        while (m_wheelAngle >= QWheelEvent::DefaultDeltasPerStep) {
            m_wheelAngle -= QWheelEvent::DefaultDeltasPerStep;
            step(1);
        }
        while (m_wheelAngle <= -QWheelEvent::DefaultDeltasPerStep) {
            m_wheelAngle += QWheelEvent::DefaultDeltasPerStep;
            step(-1);
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace tavrel

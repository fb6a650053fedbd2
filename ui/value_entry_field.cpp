// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/value_entry_field.h"

#include "model/meter_reading.h"
#include "model/smd_marking.h"
#include "model/value_step.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/placement.h"
#include "ui/from_utf8.h"
#include "ui/window_reading.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWheelEvent>

namespace tavrel {

namespace {

// Long enough to read a line of a dozen words.
constexpr std::chrono::milliseconds NoteShown(5000);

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
    // Open, it follows the window's zoom; the reason given below it would be out of place.
    if (auto *window = qobject_cast<platform::Form *>(form.widget())) {
        connect(window, &platform::Form::zoomChanged, this, [this] {
            m_message->hide();
            if (m_edit->isVisible())
                place();
        });
    }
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
    place();
    if (!m_edit->isVisible() && m_form->widget()->focusWidget() != m_edit)
        m_returnFocus = m_form->widget()->focusWidget();
    m_measuring = false;
    m_readingMarking = false;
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

void ValueEntryField::openMarking()
{
    open({});
    m_readingMarking = true;
    const SmdTexts &text = texts(m_language).smd;
    m_edit->setPlaceholderText(fromUtf8(text.markingHint));
    m_edit->setAccessibleDescription(fromUtf8(text.markingDescription));
}

void ValueEntryField::applyMarking(std::string_view text)
{
    const Marking marking = readMarking(text);
    if (marking.error || !marking.found[0].bands) {
        showMessage(marking.error
                        ? markingMessage(marking, text, m_language)
                        : markingWithoutBands(marking, m_language, m_form->decimalSeparator()));
        return;
    }
    close();
    m_form->enterMarking(marking);
}

void ValueEntryField::apply()
{
    const QByteArray utf8 = m_edit->text().toUtf8();
    const std::string_view text(utf8.constData(), size_t(utf8.size()));
    if (m_readingMarking) {
        applyMarking(text);
        return;
    }
    if (m_measuring) {
        const ParsedMeasurement measured = parseMeasurement(text);
        if (measured.error) {
            showMessage(entryMessage(*measured.error, measured.quote, m_language));
            return;
        }
        close();
        m_form->enterMeasurement(measured.reading);
        return;
    }
    const EntryResult result = readEntry(text, m_form->bandCountMode());
    if (result.error) {
        showMessage(entryMessage(*result.error, result.quote, m_language));
        return;
    }
    close();
    WindowReading &reading = m_form->reading();
    reading.set(reading.value().withSetting(result.setting), this);
    // The bands are set; the note says why the power rating typed with them is not.
    if (!result.power.empty()) {
        showMessage(powerNote(result.power, m_language));
        QTimer::singleShot(NoteShown, m_message, &QLabel::hide);
    }
}

void ValueEntryField::close()
{
    m_message->hide();
    if (m_prefix)
        m_prefix->show();
    if (!m_edit->isVisible())
        return;
    m_measuring = false;
    m_readingMarking = false;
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
    WindowReading &reading = m_form->reading();
    if (const std::optional<BandSetting> s =
            stepValue(m_form->bandState(), m_form->bandCountMode(), direction))
        reading.set(reading.value().withSetting(*s), this);
}

// The field's face is loaded when it first opens: loaded with the window, it would cost
// the start a face of its own, one that may fall back to other faces for what is pasted.
void ValueEntryField::place()
{
    const platform::Zoom zoom = m_form->resultPanel()->zoom();
    m_edit->setGeometry(zoom.scaled(FieldGeometry));
    m_edit->setFont(
        platform::zoomedFont(platform::designFont(platform::FontFace::Window, 13), zoom));
}

void ValueEntryField::showMessage(std::string_view clause)
{
    // The catalogue writes a refusal as the terminal says it, after a quote; here it stands alone.
    const QString text = fromUtf8(capitalised(clause));
    m_edit->setAccessibleDescription(text);
    m_message->setText(text);
    m_message->adjustSize();
    m_message->show();
    // The frame counts where the platform gives the popup one.
    const QRect field(m_edit->mapToGlobal(QPoint(0, 0)), m_edit->size());
    m_message->move(platform::popupBeside(m_message->frameGeometry().size(), field,
                                          platform::availableArea(field.center(), m_edit))
                        .topLeft());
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

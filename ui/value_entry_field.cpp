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
// Over the tolerance and its " %", and over the coefficient and its " ppm/K".
constexpr QRect ToleranceGeometry(6, 36, 72, 22);
constexpr QRect TempCoGeometry(83, 36, 92, 22);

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

bool withCommandModifier(const QKeyEvent *event)
{
    return event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// What was copied, a spreadsheet cell's line end left off.
QString pastedText()
{
    return QGuiApplication::clipboard()->text().trimmed();
}

// While the field is open, a click elsewhere in its window closes it and does nothing else, as a
// click outside a popup does.
class OutsideClicks : public QObject
{
public:
    OutsideClicks(ValueEntryField *field, QWidget *window)
        : QObject(field), m_field(field), m_window(window)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonDblClick)
            return false;
        auto *target = qobject_cast<QWidget *>(watched);
        if (!target || target->window() != m_window || target == m_field->lineEdit())
            return false;
        m_field->close();
        return true;
    }

private:
    ValueEntryField *m_field;
    QWidget *m_window;
};

} // namespace

ValueEntryField::ValueEntryField(BandWindow &form, Language language)
    : QObject(form.widget()), m_form(&form), m_language(language),
      m_edit(new QLineEdit(form.resultPanel())), m_message(new QLabel(m_edit, Qt::ToolTip)),
      m_outsideClicks(new OutsideClicks(this, form.widget())), m_prefix(form.prefixLabel())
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
    // Never guessed at: a message quotes what the user typed, which may look like markup.
    m_message->setTextFormat(Qt::RichText);
    m_message->setMargin(2);
    m_message->hide();
    // An edit makes the reason given stale, for the eye and for a screen reader.
    connect(m_edit, &QLineEdit::textEdited, this, [this] {
        m_message->hide();
        m_edit->setAccessibleDescription({});
    });
    // Keys reach the window when no control takes them; the field and the tolerance and
    // coefficient fields take their own. The wheel is the drawing's and the result's.
    form.widget()->installEventFilter(this);
    for (QWidget *w : form.widget()->findChildren<QWidget *>()) {
        if (form.inDrawingOrResult(w))
            w->installEventFilter(this);
    }
    m_edit->installEventFilter(this);
    for (Row row : { Row::Tolerance, Row::TempCo }) {
        platform::Label *field = form.bandField(row);
        field->setFocusPolicy(Qt::ClickFocus);
        // Its text fills it: a frame inside would cross the glyphs.
        field->drawFocusAround();
        field->installEventFilter(this);
    }
}

void ValueEntryField::open(const QString &typed)
{
    openAs(Takes::Value, typed);
}

void ValueEntryField::openAs(Takes kind, const QString &typed)
{
    QWidget *focus = m_form->widget()->focusWidget();
    // A tolerance or coefficient field takes the keys for one entry only: done or dropped, they
    // go back to the window, where a typed key is a value again, until the field is clicked anew.
    if (!m_edit->isVisible() && focus != m_edit)
        m_returnFocus = kind == Takes::Tolerance || kind == Takes::TempCo ? nullptr : focus;
    if (m_takes == Takes::Measurement && kind != Takes::Measurement)
        m_form->endMeasurement();
    m_takes = kind;
    m_answered = QString();
    m_message->hide();
    place();
    const Texts &text = texts(m_language);
    m_edit->setAccessibleName(fromUtf8(kind == Takes::Tolerance    ? text.toleranceValue
                                           : kind == Takes::TempCo ? text.tempCoValue
                                                                   : text.resistanceValue));
    m_edit->setPlaceholderText(kind == Takes::Measurement   ? fromUtf8(text.measuredValue)
                                   : kind == Takes::Marking ? fromUtf8(text.smd.markingHint)
                                                            : QString());
    m_edit->setAccessibleDescription(
        kind == Takes::Measurement   ? fromUtf8(text.measuredValueDescription)
            : kind == Takes::Marking ? fromUtf8(text.smd.markingDescription)
                                     : QString());
    m_edit->setText(typed);
    // The prefix of the value shown before would read as part of what is typed: "4,000 kΩ".
    if (m_prefix)
        m_prefix->setVisible(!overValue());
    m_edit->show();
    m_edit->raise();
    m_edit->setFocus(Qt::OtherFocusReason);
    qApp->installEventFilter(m_outsideClicks);
}

void ValueEntryField::openMeasurement()
{
    openAs(Takes::Measurement, {});
}

void ValueEntryField::openMarking()
{
    openAs(Takes::Marking, {});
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

void ValueEntryField::applyBandField(Row row, std::string_view text)
{
    const EntryResult result =
        readBandEntry(row, text, m_form->bandState(), m_form->bandCountMode());
    if (result.error) {
        showMessage(bandEntryMessage(row, result, m_language));
        return;
    }
    close();
    WindowReading &reading = m_form->reading();
    reading.set(reading.value().withSetting(result.setting), this);
}

void ValueEntryField::readTyped()
{
    const QByteArray utf8 = m_edit->text().toUtf8();
    const std::string_view text(utf8.constData(), size_t(utf8.size()));
    switch (m_takes) {
    case Takes::Marking:
        applyMarking(text);
        return;
    case Takes::Tolerance:
    case Takes::TempCo:
        applyBandField(m_takes == Takes::Tolerance ? Row::Tolerance : Row::TempCo, text);
        return;
    case Takes::Measurement: {
        // Enter on the reading just answered is done with it.
        if (!m_answered.isNull() && m_edit->text() == m_answered) {
            close();
            return;
        }
        const ParsedMeasurement measured = parseMeasurement(text);
        if (measured.error) {
            showMessage(measurementMessage(*measured.error, measured.quote, m_language));
            return;
        }
        // The field stays with the reading answered, marked, so the next one typed replaces it.
        m_answered = m_edit->text();
        m_edit->selectAll();
        m_form->enterMeasurement(measured.reading);
        return;
    }
    case Takes::Value:
        break;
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
    qApp->removeEventFilter(m_outsideClicks);
    const bool measured = m_takes == Takes::Measurement;
    m_takes = Takes::Value;
    m_answered = QString();
    // Where the window is not active, its focus widget is the field all the same.
    const bool hadFocus = m_edit->hasFocus() || m_form->widget()->focusWidget() == m_edit;
    m_edit->hide();
    // Without a control to go back to, the window itself takes the keys, never the hidden field.
    if (hadFocus) {
        QWidget *next = m_returnFocus ? m_returnFocus.data() : m_form->widget();
        next->setFocus(Qt::OtherFocusReason);
    }
    if (measured)
        m_form->endMeasurement();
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
    m_edit->setGeometry(zoom.scaled(m_takes == Takes::Tolerance    ? ToleranceGeometry
                                        : m_takes == Takes::TempCo ? TempCoGeometry
                                                                   : FieldGeometry));
    m_edit->setFont(
        platform::zoomedFont(platform::designFont(platform::FontFace::Window, 13), zoom));
}

void ValueEntryField::showMessage(std::string_view clause)
{
    // The catalogue writes a refusal as the terminal says it, after a quote; here it stands alone.
    const QString text = fromUtf8(capitalised(clause));
    m_edit->setAccessibleDescription(text);
    m_message->setText(platform::richTextInWindowFace(text));
    m_message->adjustSize();
    m_message->show();
    // The frame counts where the platform gives the popup one.
    const QRect field(m_edit->mapToGlobal(QPoint(0, 0)), m_edit->size());
    m_message->move(platform::popupBeside(m_message->frameGeometry().size(), field,
                                          platform::availableArea(field.center(), m_edit))
                        .topLeft());
}

// A key the open field has: Enter reads, Esc drops; the rest is typing.
bool ValueEntryField::fieldKey(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        readTyped();
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

// A key no control took: the start of a value, a paste, or a step. Shortcuts such as Ctrl+C and
// the window's own keys keep their meaning.
bool ValueEntryField::windowKey(const QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        const QString pasted = pastedText();
        if (pasted.isEmpty())
            return false;
        open(pasted);
        return true;
    }
    if (withCommandModifier(event))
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

// A key at the tolerance or coefficient field, once clicked: what it types opens the field over
// it; Enter opens it empty; Esc leaves it.
bool ValueEntryField::bandFieldKey(Takes kind, const QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        openAs(kind, pastedText());
        return true;
    }
    if (withCommandModifier(event))
        return false;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openAs(kind, {});
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        m_form->widget()->setFocus(Qt::OtherFocusReason);
        return true;
    }
    const QString text = event->text();
    if (text.isEmpty() || !text.front().isPrint() || text.front().isSpace())
        return false;
    openAs(kind, text);
    return true;
}

// The wheel over the drawing or the result steps, one step per notch; touchpads send a notch in
// parts.
bool ValueEntryField::wheel(QEvent *event)
{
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

bool ValueEntryField::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        const auto *w = qobject_cast<QWidget *>(watched);
        return w && m_form->inDrawingOrResult(w) && wheel(event);
    }
    if (watched == m_edit) {
        if (event->type() == QEvent::KeyPress)
            return fieldKey(static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            close();
        return false;
    }
    if (watched == m_form->widget()) {
        return event->type() == QEvent::KeyPress && windowKey(static_cast<QKeyEvent *>(event));
    }
    if (event->type() != QEvent::KeyPress ||
        (watched != m_form->bandField(Row::Tolerance) && watched != m_form->bandField(Row::TempCo)))
        return false;
    const Takes kind =
        watched == m_form->bandField(Row::Tolerance) ? Takes::Tolerance : Takes::TempCo;
    return bandFieldKey(kind, static_cast<QKeyEvent *>(event));
}

} // namespace tavrel

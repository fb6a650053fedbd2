// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/measurement_popup.h"

#include "model/texts.h"
#include "platform/fonts.h"
#include "platform/placement.h"
#include "ui/from_utf8.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavrel {

namespace {

// Keys 1 to 9 choose; more parts than that are never offered.
constexpr size_t KeyedChoices = 9;

} // namespace

MeasurementPopup::MeasurementPopup(QWidget *parent, Language language, Apply apply, PassOn passOn,
                                   Copy copy, Dismiss dismiss)
    : QFrame(parent, Qt::Popup), m_language(language), m_apply(std::move(apply)),
      m_passOn(std::move(passOn)), m_copy(std::move(copy)), m_dismiss(std::move(dismiss)),
      m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("MeasurementPopup"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAccessibleName(fromUtf8(texts(language).measurement));
    setZoom({});
}

void MeasurementPopup::setZoom(platform::Zoom zoom)
{
    m_zoom = zoom;
    m_layout->setContentsMargins(zoom.scaled(6), zoom.scaled(4), zoom.scaled(6), zoom.scaled(4));
    m_layout->setSpacing(zoom.scaled(2));
    // Before the lines are made: a button with a style sheet keeps the face it is made with.
    platform::applyZoomedLook(this, zoom);
}

void MeasurementPopup::clear()
{
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_buttons.clear();
    m_choices.clear();
}

void MeasurementPopup::showAnswer(const std::vector<std::string> &lines, size_t firstChoice,
                                  std::vector<BandSetting> choices, QRect below)
{
    clear();
    if (choices.size() > KeyedChoices)
        choices.resize(KeyedChoices);
    m_choices = std::move(choices);
    QStringList description;
    for (size_t i = 0; i < lines.size(); ++i) {
        const QString line = fromUtf8(lines[i]).trimmed();
        description << line;
        const size_t choice = i - firstChoice;
        if (i >= firstChoice && choice < m_choices.size()) {
            auto *button =
                new QPushButton(QStringLiteral("%1  %2").arg(choice + 1).arg(line), this);
            button->setObjectName(QStringLiteral("MeasurementChoice%1").arg(choice + 1));
            button->setFlat(true);
            button->setStyleSheet(QStringLiteral("text-align: left; padding: %1px %2px;")
                                      .arg(m_zoom.scaled(1))
                                      .arg(m_zoom.scaled(4)));
            connect(button, &QPushButton::clicked, this, [this, choice] { choose(choice); });
            m_layout->addWidget(button);
            m_buttons.push_back(button);
        } else {
            auto *label = new QLabel(platform::richTextInWindowFace(line), this);
            label->setTextFormat(Qt::RichText);
            label->setObjectName(QStringLiteral("MeasurementLine"));
            m_layout->addWidget(label);
        }
    }
    if (!m_buttons.empty()) {
        auto *hint = new QLabel(
            platform::richTextInWindowFace(fromUtf8(texts(m_language).applyReading)), this);
        hint->setTextFormat(Qt::RichText);
        hint->setObjectName(QStringLiteral("MeasurementHint"));
        hint->setEnabled(false);
        m_layout->addWidget(hint);
    }
    setAccessibleDescription(description.join(QLatin1Char('\n')));
    // The lines just made get the zoom's measures too.
    platform::applyZoomedLook(this, m_zoom);
    adjustSize();

    // Below the result where there is room, else above it; never past the screen's edges.
    move(platform::popupBeside(size(), below,
                               platform::availableArea(below.center(), parentWidget()))
             .topLeft());
    show();
    // The frame holds the keys, not a part: a reading typed next must never take one.
    setFocus(Qt::PopupFocusReason);
}

void MeasurementPopup::choose(size_t index)
{
    if (index >= m_choices.size())
        return;
    const BandSetting setting = m_choices[index];
    close();
    m_apply(setting);
}

std::optional<size_t> MeasurementPopup::markedChoice() const
{
    const auto marked = std::find(m_buttons.begin(), m_buttons.end(), focusWidget());
    if (marked == m_buttons.end())
        return std::nullopt;
    return size_t(marked - m_buttons.begin());
}

void MeasurementPopup::keyPressEvent(QKeyEvent *event)
{
    // The popup holds the keyboard, so the window's shortcut cannot see Ctrl+C: the details,
    // with this measurement, are copied here, and the popup stays.
    if (event->matches(QKeySequence::Copy)) {
        m_copy();
        return;
    }
    const int key = event->key();
    const std::optional<size_t> marked = markedChoice();
    if (marked && key >= Qt::Key_1 && key <= Qt::Key_9) {
        choose(size_t(key - Qt::Key_1));
        return;
    }
    if (marked && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        choose(*marked);
        return;
    }
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
        // Up from the first part leaves the parts: Enter is the field's again.
        if (key == Qt::Key_Up && marked == 0)
            setFocus(Qt::PopupFocusReason);
        else
            focusNextPrevChild(key == Qt::Key_Down);
        return;
    }
    if (key == Qt::Key_Escape) {
        close();
        m_dismiss();
        return;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        QFrame::keyPressEvent(event);
        return;
    }
    // Typing leaves the parts, so that Enter reads what is typed.
    if (marked)
        setFocus(Qt::PopupFocusReason);
    m_passOn(*event);
}

} // namespace tavrel

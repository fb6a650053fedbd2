// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a measured value says, in a small popup under the result: the lines of the answer, each
// reading or standard part that fits as a button. It opens with no part marked, and what it does
// not use is passed on to the measurement's field, which stays open: the next reading typed, and
// Enter, are the field's. A part is taken only by a click, or from the keyboard once Down or Tab
// has moved into the parts: its digit key, or Enter on the part marked. Esc ends the measurement;
// a click elsewhere closes the popup and leaves the field.

#include "model/band_names.h"
#include "model/value_entry.h"
#include "platform/zoom.h"

#include <QFrame>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPushButton;
class QVBoxLayout;

namespace tavrel {

class MeasurementPopup : public QFrame
{
    Q_OBJECT
public:
    using Apply = std::function<void(const BandSetting &)>;
    /** Takes a key the popup does not use; the popup stays. */
    using PassOn = std::function<void(const QKeyEvent &)>;
    /** The window's Copy, which Ctrl+C asks for while the popup has the keyboard. */
    using Copy = std::function<void()>;
    /** Ends the measurement (Esc). */
    using Dismiss = std::function<void()>;

    MeasurementPopup(QWidget *parent, Language language, Apply apply, PassOn passOn, Copy copy,
                     Dismiss dismiss);

    /**
     * Shows the answer's lines; those from firstChoice on, one for each setting, become
     * buttons. It opens below `below` (global coordinates) and stays on its screen.
     */
    void showAnswer(const std::vector<std::string> &lines, size_t firstChoice,
                    std::vector<BandSetting> choices, QRect below);

    /** The buttons of the parts it offers, in the order of their keys. */
    const std::vector<QPushButton *> &choiceButtons() const { return m_buttons; }

    /** Sets the bands of the choice with this index and closes. */
    void choose(size_t index);

    /** Draws the popup at the zoom of the window it belongs to, from the next answer on. */
    void setZoom(platform::Zoom zoom);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void clear();
    /** The index of the part button that has the focus, or none. */
    std::optional<size_t> markedChoice() const;

    Language m_language;
    Apply m_apply;
    PassOn m_passOn;
    Copy m_copy;
    Dismiss m_dismiss;
    QVBoxLayout *m_layout;
    std::vector<BandSetting> m_choices;
    std::vector<QPushButton *> m_buttons;
    platform::Zoom m_zoom;
};

} // namespace tavrel

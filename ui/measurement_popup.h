// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a measured value says, in a small popup under the result: the lines of the answer, each
// reading or standard part that fits as a button. A digit key, Enter on a button or a click sets
// that part's bands; Esc or a click elsewhere closes it.

#include "model/band_names.h"
#include "model/value_entry.h"
#include "platform/zoom.h"

#include <QFrame>

#include <functional>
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

    MeasurementPopup(QWidget *parent, Language language, Apply apply);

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

    Language m_language;
    Apply m_apply;
    QVBoxLayout *m_layout;
    std::vector<BandSetting> m_choices;
    std::vector<QPushButton *> m_buttons;
    platform::Zoom m_zoom;
};

} // namespace tavrel

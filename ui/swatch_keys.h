// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The swatch rows from the keyboard. Each visible row is one stop of the Tab chain, between
// the band-count selector and the help button: only the row's current swatch takes Tab focus.
// Left/Right and Home/End move along the row, Up/Down to the swatch of the same column (or the
// nearest one) in the row shown above or below; Space or Enter picks the swatch's colour, as a
// click does. Whatever picks a swatch (click, keyboard, screen reader, typed value) makes it its
// row's current one, and a row that has focus follows it. The mouse gives no focus, so nothing is
// marked until the keyboard is used.

#include "model/band_names.h"
#include "ui/band_window.h"

#include <QObject>

#include <array>
#include <vector>

namespace tavrel {

namespace platform {
class Label;
}

class SwatchKeys : public QObject
{
public:
    explicit SwatchKeys(BandWindow &form);

    /** The swatch of a row that Tab reaches. */
    platform::Label *current(Row row) const { return m_current[size_t(row) - 1]; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeCurrent(Row row, platform::Label *swatch);
    platform::Label *target(Row row, const platform::Label *from, int key) const;
    platform::Label *nearestInRowBeside(const platform::Label *from, int step) const;
    Row rowOf(const platform::Label *swatch) const;
    Colour colourOf(Row row, const platform::Label *swatch) const;

    BandWindow *m_form;
    std::array<std::vector<platform::Label *>, RowCount> m_rows; // each row left to right
    std::array<platform::Label *, RowCount> m_current {};
};

} // namespace tavrel

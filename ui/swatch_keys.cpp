// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/swatch_keys.h"

#include "model/colour_table.h"
#include "platform/label.h"
#include "ui/window_reading.h"

#include <QKeyEvent>

#include <algorithm>
#include <cstdlib>

namespace tavrel {

using platform::Label;

namespace {

// Gives every row of swatches a single keyboard position and moves it in response to key presses.
// The constructor collects each row's labels, sorts them left to right and installs the object as
// their event filter. From then on eventFilter() either puts a new colour into the form's shared
// reading or asks target() for the swatch to focus. makeCurrent() is the one place that records a
// row's position, called for key moves and by the handler of the reading's changed signal.
int centreX(const Label *swatch)
{
    return swatch->x() + swatch->width() / 2;
}

} // namespace

// Each row must offer at least one palette colour, as front() is called on its list here and in
// later moves.
SwatchKeys::SwatchKeys(BandWindow &form) : QObject(form.widget()), m_form(&form)
{
    for (int r = 1; r <= RowCount; ++r) {
        const Row row = Row(r);
        std::vector<Label *> &swatches = m_rows[size_t(r - 1)];
        for (const ColourInfo &colour : Palette) {
            if (Label *s = form.swatch(row, colour.colour))
                swatches.push_back(s);
        }
        // target() takes list neighbours as screen neighbours and the ends as Home and End, so
        // palette order won't do.
        std::sort(swatches.begin(), swatches.end(),
                  [](const Label *a, const Label *b) { return a->x() < b->x(); });
        // Tab first reaches the colour the band shows, where the row offers it.
        const std::optional<Colour> shown = form.reading().value().colour(row);
        Label *showing = shown ? form.swatch(row, *shown) : nullptr;
        makeCurrent(row, showing ? showing : swatches.front());
        for (Label *s : swatches)
            s->installEventFilter(this);
    }
    // Whatever picked a colour, its swatch is the row's current one.
    connect(&form.reading(), &WindowReading::changed, this, [this](const ChosenBands &before) {
        const ChosenBands &now = m_form->reading().value();
        for (int r = 1; r <= RowCount; ++r) {
            const std::optional<Colour> colour = now.colour(Row(r));
            if (colour != before.colour(Row(r)))
                if (Label *s = m_form->swatch(Row(r), *colour))
                    makeCurrent(Row(r), s);
        }
    });
}

Colour SwatchKeys::colourOf(Row row, const Label *swatch) const
{
    for (const ColourInfo &c : Palette) {
        if (m_form->swatch(row, c.colour) == swatch)
            return c.colour;
    }
    return Colour::Black;
}

// Focus moves only if some swatch of this row already has it, so a colour picked by other means
// leaves the focus elsewhere alone.
void SwatchKeys::makeCurrent(Row row, Label *swatch)
{
    const std::vector<Label *> &swatches = m_rows[size_t(row) - 1];
    const bool rowHasFocus =
        std::any_of(swatches.begin(), swatches.end(), [](const Label *s) { return s->hasFocus(); });
    m_current[size_t(row) - 1] = swatch;
    swatch->setFocusPolicy(Qt::TabFocus);
    if (rowHasFocus)
        swatch->setFocus(Qt::OtherFocusReason);
    for (Label *s : swatches) {
        if (s != swatch)
            s->setFocusPolicy(Qt::NoFocus);
    }
}

// List indexes start at 0 and rows at 1, hence r + 1: a swatch found in m_rows[2] is in row 3.
Row SwatchKeys::rowOf(const Label *swatch) const
{
    for (size_t r = 0; r < m_rows.size(); ++r) {
        if (std::find(m_rows[r].begin(), m_rows[r].end(), swatch) != m_rows[r].end())
            return Row(r + 1);
    }
    return Row::Digit1;
}

// In the next row shown above (step -1) or below, the swatch nearest to the column of from.
Label *SwatchKeys::nearestInRowBeside(const Label *from, int step) const
{
    const QWidget *panel = from->parentWidget();
    const std::vector<Label *> *beside = nullptr;
    int besideTop = 0;
    for (const std::vector<Label *> &other : m_rows) {
        const QWidget *p = other.front()->parentWidget();
        // Multiplying by step lets one test serve both directions. Going up from a panel at y 100,
        // one at 60 gives (60 - 100) * -1 = 40 and stays; one at 140 gives -40 and is skipped.
        if (p == panel || !p->isVisibleTo(m_form->widget()) || (p->y() - panel->y()) * step <= 0)
            continue;
        // Keeps the closest panel so far: going up, 60 replaces 20, since (60 - 20) * -1 is
        // negative.
        if (!beside || (p->y() - besideTop) * step < 0) {
            beside = &other;
            besideTop = p->y();
        }
    }
    if (!beside)
        return nullptr;
    // On a tie the first, so the left one, wins: from centre 50, 40 beats 60.
    return *std::min_element(
        beside->begin(), beside->end(), [from](const Label *a, const Label *b) {
            return std::abs(centreX(a) - centreX(from)) < std::abs(centreX(b) - centreX(from));
        });
}

// Expects from to be in row; null means there is nowhere to go, as moves don't wrap round.
Label *SwatchKeys::target(Row row, const Label *from, int key) const
{
    const std::vector<Label *> &swatches = m_rows[size_t(row) - 1];
    const auto at = std::find(swatches.begin(), swatches.end(), from);
    switch (key) {
    case Qt::Key_Left:
        return at != swatches.begin() ? *(at - 1) : nullptr;
    case Qt::Key_Right:
        return at + 1 != swatches.end() ? *(at + 1) : nullptr;
    case Qt::Key_Home:
        return swatches.front();
    case Qt::Key_End:
        return swatches.back();
    case Qt::Key_Up:
        return nearestInRowBeside(from, -1);
    case Qt::Key_Down:
        return nearestInRowBeside(from, 1);
    default:
        return nullptr;
    }
}

bool SwatchKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *swatch = static_cast<Label *>(watched);
    const auto *key = static_cast<const QKeyEvent *>(event);
    // Shift and the keypad flag are not in the mask, so the keypad's Enter still picks.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const Row row = rowOf(swatch);
        WindowReading &reading = m_form->reading();
        reading.set(reading.value().withSwatch(row, colourOf(row, swatch)), swatch);
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (Label *next = target(rowOf(swatch), swatch, key->key())) {
            const Row row = rowOf(next);
            next->setFocusPolicy(Qt::TabFocus);
            // Focus comes before makeCurrent(), which would not bring it into a row that has none,
            // as after Up or Down.
            next->setFocus(Qt::TabFocusReason);
            makeCurrent(row, next);
        }
        // Taken even when nothing moved, so an arrow at a row's end doesn't travel on to the
        // parent widgets.
        return true;
    }
    default:
        return false;
    }
}

} // namespace tavrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_table.h"

namespace tavrel {

// Looks up what a colour means and writes it to the one state field its row owns; a colour the row
// does not offer leaves the state untouched, so no -1 digit or empty text gets stored.
void applySwatch(BandState &state, Row row, Colour c)
{
    if (!offers(row, c))
        return;
    const ColourInfo &i = info(c);
    switch (row) {
    case Row::Digit1:
        state.Digit1 = i.digit;
        break;
    case Row::Digit2:
        state.Digit2 = i.digit;
        break;
    case Row::Digit3:
        state.Digit3 = i.digit;
        break;
    case Row::Multiplier:
        state.Multiplier = i.multiplier;
        break;
    case Row::Tolerance:
        state.ToleranceText = i.toleranceText;
        break;
    case Row::TempCo:
        state.TempCoText = i.tempCoText;
        break;
    }
}

} // namespace tavrel

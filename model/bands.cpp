// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/bands.h"

#include <algorithm>

namespace tavrel {

// Looks no further than count(), so with four bands the two unused places at the end of the array
// may stay empty.
bool Bands::complete() const
{
    return std::all_of(colours.begin(), colours.begin() + std::ptrdiff_t(count()),
                       [](std::optional<Colour> c) { return c.has_value(); });
}

std::optional<Colour> bandColour(const BandState &state, Row row)
{
    const auto digitColour = [](int32_t digit) -> std::optional<Colour> {
        // Colours run black to white as 0 to 9, so digit 7 casts to violet. Without this check a
        // 10 would come out as silver, which is no digit.
        if (digit < 0 || digit > 9)
            return std::nullopt;
        return static_cast<Colour>(digit);
    };
    switch (row) {
    case Row::Digit1:
        return digitColour(state.Digit1);
    case Row::Digit2:
        return digitColour(state.Digit2);
    case Row::Digit3:
        return digitColour(state.Digit3);
    default:
        break;
    }
    if (row == Row::Tolerance)
        return colourShowing(row, state.ToleranceText);
    if (row == Row::TempCo)
        return colourShowing(row, state.TempCoText);
    // The comparison is exact: a multiplier finds its colour only if it equals a Palette value to
    // the last bit, not if arithmetic left it a rounding step away. The start value 1 reads as
    // black.
    for (const ColourInfo &c : Palette) {
        if (c.multiplier == state.Multiplier)
            return c.colour;
    }
    return std::nullopt;
}

Bands bandsOf(const BandState &state, BandCountMode mode)
{
    Bands b;
    // Taken from the table entry rather than the argument, so a mode outside the enum is stored as
    // FourBands.
    b.mode = info(mode).mode;
    const std::span<const Row> rows = b.rows();
    for (size_t i = 0; i < rows.size(); ++i)
        b.colours[i] = bandColour(state, rows[i]);
    return b;
}

Bands bandsOf(const BandSetting &setting)
{
    Bands b;
    b.mode = info(setting.bandCountMode).mode;
    const std::span<const Row> rows = b.rows();
    // Counts digit rows apart from the band's place. No band count has more than three, so it
    // stays within digits; with two, the third digit is passed over.
    size_t digit = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        switch (rows[i]) {
        case Row::Digit1:
        case Row::Digit2:
        case Row::Digit3:
            b.colours[i] = setting.digits[digit++];
            break;
        case Row::Multiplier:
            b.colours[i] = setting.multiplier;
            break;
        case Row::Tolerance:
            b.colours[i] = setting.tolerance;
            break;
        case Row::TempCo:
            b.colours[i] = setting.tempCo;
            break;
        }
    }
    return b;
}

BandState stateOf(const Bands &bands)
{
    BandState state;
    const std::span<const Row> rows = bands.rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        // A band without colour must be skipped, not dereferenced; its field keeps the BandState
        // default.
        if (bands.colours[i])
            applySwatch(state, rows[i], *bands.colours[i]);
    }
    return state;
}

BandSetting settingOf(const Bands &bands)
{
    BandSetting s;
    s.bandCountMode = bands.mode;
    const std::span<const Row> rows = bands.rows();
    size_t digit = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The black fallback reaches digits and multiplier only. Tolerance and coefficient are
        // copied as they are, so an empty one still means "leave it".
        const Colour c = bands.colours[i].value_or(Colour::Black);
        switch (rows[i]) {
        case Row::Digit1:
        case Row::Digit2:
        case Row::Digit3:
            s.digits[digit++] = c;
            break;
        case Row::Multiplier:
            s.multiplier = c;
            break;
        case Row::Tolerance:
            s.tolerance = bands.colours[i];
            break;
        case Row::TempCo:
            s.tempCo = bands.colours[i];
            break;
        }
    }
    return s;
}

BandState stateOf(const BandSetting &setting)
{
    return stateOf(bandsOf(setting));
}

Reversal reversed(const Bands &bands)
{
    Reversal r;
    Bands out;
    out.mode = bands.mode;
    const std::span<const Row> rows = bands.rows();
    const size_t n = rows.size();
    for (size_t i = 0; i < n; ++i) {
        // With four bands, i = 0 takes the colour of place 3: the former tolerance band is tried
        // as Digit1, so on failure role is Digit1 and chosenRole is Tolerance.
        const std::optional<Colour> colour = bands.colours[n - 1 - i];
        if (!colour || !offers(rows[i], *colour)) {
            r.role = rows[i];
            r.colour = colour;
            r.chosenRole = rows[n - 1 - i];
            return r;
        }
        out.colours[i] = colour;
    }
    // Set only once every band has fitted; an early return leaves bands empty and drops the partly
    // filled copy.
    r.bands = out;
    return r;
}

} // namespace tavrel

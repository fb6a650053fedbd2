// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The resistor colour code as Tavrel uses it: twelve colours, six selection
// rows, and what each colour stands for in each row. The window builds its
// swatches and its click handlers from these tables.

#include "model/band_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrel {

/** A 24-bit colour. */
struct Rgb
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

/** The twelve colours of the code, in the order of their digits; silver and gold last. */
enum class Colour : uint8_t {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Violet,
    Grey,
    White,
    Silver,
    Gold,
};

inline constexpr int ColourCount = 12;

/** Caption colour of a digit written on a swatch: white, or the window text colour (black). */
enum class CaptionColour : uint8_t { White, WindowText };

/** A colour and everything it means. Empty texts and a negative digit mean "not offered". */
struct ColourInfo
{
    Colour colour;
    std::string_view name; // the swatch name suffix for silver and gold; users read texts.h
    Rgb rgb;
    CaptionColour caption;
    int32_t digit; // rows 1-3
    long double multiplier; // row 4
    std::string_view toleranceText; // row 5, per cent
    std::string_view tempCoText; // row 6, ppm/K
};

/**
 * Every colour with what it means, indexed by Colour. 0.1L and 0.01L are the
 * extended-precision values nearest to 10^-1 and 10^-2.
 */
inline constexpr std::array<ColourInfo, ColourCount> Palette { {
    { Colour::Black, "black", { 0, 0, 0 }, CaptionColour::White, 0, 1.0L, "", "250" },
    { Colour::Brown, "brown", { 128, 0, 0 }, CaptionColour::White, 1, 10.0L, "1", "100" },
    { Colour::Red, "red", { 255, 0, 0 }, CaptionColour::White, 2, 100.0L, "2", "50" },
    { Colour::Orange, "orange", { 255, 128, 0 }, CaptionColour::White, 3, 1e3L, "0.05", "15" },
    { Colour::Yellow, "yellow", { 255, 255, 0 }, CaptionColour::WindowText, 4, 1e4L, "", "25" },
    { Colour::Green, "green", { 0, 255, 0 }, CaptionColour::WindowText, 5, 1e5L, "0.5", "20" },
    { Colour::Blue, "blue", { 0, 0, 255 }, CaptionColour::White, 6, 1e6L, "0.25", "10" },
    { Colour::Violet, "violet", { 255, 128, 255 }, CaptionColour::White, 7, 1e7L, "0.1", "5" },
    { Colour::Grey, "grey", { 128, 128, 128 }, CaptionColour::White, 8, 1e8L, "", "1" },
    { Colour::White, "white", { 255, 255, 255 }, CaptionColour::WindowText, 9, 1e9L, "", "" },
    { Colour::Silver, "silver", { 192, 192, 192 }, CaptionColour::WindowText, -1, 0.01L, "10", "" },
    { Colour::Gold, "gold", { 214, 196, 33 }, CaptionColour::WindowText, -1, 0.1L, "5", "" },
} };

/** Fill of the tolerance and coefficient bands before the user picks a colour for them. */
inline constexpr Rgb Olive { 128, 128, 0 };
/** The resistor's leads. */
inline constexpr Rgb LeadGrey { 128, 128, 128 };

/** The table row of a colour. */
constexpr const ColourInfo &info(Colour c)
{
    return Palette[static_cast<size_t>(c)];
}

/** The six selection rows, top to bottom; each sets one field of BandState. */
enum class Row : uint8_t { Digit1 = 1, Digit2, Digit3, Multiplier, Tolerance, TempCo };

inline constexpr int RowCount = 6;

/** Whether a row offers a colour: rows 1-3 the ten digits, row 4 all twelve, 5 and 6 by the table.
 */
constexpr bool offers(Row row, Colour c)
{
    const ColourInfo &i = info(c);
    switch (row) {
    case Row::Digit1:
    case Row::Digit2:
    case Row::Digit3:
        return i.digit >= 0;
    case Row::Multiplier:
        return true;
    case Row::Tolerance:
        return !i.toleranceText.empty();
    case Row::TempCo:
        return !i.tempCoText.empty();
    }
    return false;
}

/**
 * The colour whose band shows a text of the table in the tolerance row (per cent, "5": gold)
 * or the coefficient row (ppm/K, "100": brown); nothing for a text no band of the row shows.
 */
constexpr std::optional<Colour> colourShowing(Row row, std::string_view text)
{
    for (const ColourInfo &c : Palette) {
        const std::string_view shown = row == Row::Tolerance ? c.toleranceText
            : row == Row::TempCo                             ? c.tempCoText
                                                             : std::string_view();
        if (!text.empty() && shown == text)
            return c.colour;
    }
    return std::nullopt;
}

/** Stores what a swatch of colour c in row means into its row's field of the state. */
void applySwatch(BandState &state, Row row, Colour c);

} // namespace tavrel

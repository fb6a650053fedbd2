// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A resistance typed at the keyboard: read as an exact value or refused with a reason, then
// turned into the bands that show it.

#include "model/band_count.h"
#include "model/band_names.h"
#include "model/colour_table.h"
#include "model/e_series.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrel {

/** Why a typed value is refused. */
enum class EntryError : uint8_t {
    Empty, // nothing but blanks
    NotAValue, // none of the forms read it: "4k7k", "k", "-5", "4..7"
    AmbiguousMark, // the mark could group thousands as well: "1,000", "4.700"
    TooManyDigits, // more than three significant digits
    BelowMinimum, // above 0 but below 0.01 ohm
    TooFine, // a step finer than 0.01 ohm: "0.015"
    AboveMaximum, // more than the bands of the band count can show
};

/** A typed value: exact, or the reason it is refused (value then 0). */
struct ParsedValue
{
    ExactOhms value;
    std::optional<EntryError> error;
};

/**
 * Reads a typed resistance: a plain number with an optional SI prefix ("470", "4.7k",
 * "4,7k", "2.2 M"), or the RKM code of IEC 60062 ("4k7", "4R7", "R22", "47R", "1G0"); then
 * an optional "Ω", "ohm" or "Ohm". Blanks may surround the whole and separate the number from
 * prefix and unit. Full stop and comma are both the decimal mark, whatever the locale; a mark
 * that could also group thousands is refused rather than guessed at. At most three
 * significant digits, 0 or 0.01 ohm to 999 gigaohm in steps the bands can show.
 */
ParsedValue parseValue(std::string_view text);

/** Bands to set: the digits and multiplier that show a value; tolerance and coefficient if given.
 */
struct BandSetting
{
    std::array<Colour, 3> digits {}; // the third counts in 5 and 6 bands only
    Colour multiplier = Colour::Black;
    BandCountMode bandCountMode = FourBands;
    std::optional<Colour> tolerance; // left as it is when empty
    std::optional<Colour> tempCo; // left as it is when empty

    friend bool operator==(const BandSetting &, const BandSetting &) = default;
};

/** Bands for a value, or the reason there are none. */
struct EntryResult
{
    BandSetting setting;
    std::optional<EntryError> error;
};

/**
 * The digits and multiplier that show value with the given band count. A value with more
 * significant digits than the count reads switches to the fewest bands that read them all
 * (three digits in 3 or 4 bands: 5 bands); otherwise the count stays. The form without a
 * leading black digit is preferred; 0.01 ohm in two digits has no other (black brown silver).
 */
EntryResult bandsFor(ExactOhms value, BandCountMode mode);

/** parseValue, then bandsFor. */
EntryResult readEntry(std::string_view text, BandCountMode mode);

/** One short line saying why a value is refused, in the window's language (UTF-8). */
std::string_view entryErrorText(EntryError error, Language language);

} // namespace tavrel

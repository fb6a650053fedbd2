// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What reading a typed value gives: the value exactly, or why it is refused and what of the
// text the message names. The reading itself (value_text), the bands for a value and the
// messages (value_entry) all speak it.

#include "model/colour_table.h"
#include "model/exact_ohms.h"

#include <cstdint>
#include <optional>
#include <string>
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
    AboveMaximum, // more than 999 gigaohm, the most the bands can show
    AmbiguousExponent, // "4E7": 4.7 ohm in some parts lists, 4 x 10^7 ohm in others
    ToleranceNotShown, // a tolerance no band colour shows: "3 %", "N" (30 %)
    TempCoNotShown, // a coefficient no band colour shows: "30 ppm"
    TwentyPercentTwoDigits, // 20 % is three bands: two digits, no coefficient band
    NotAMeterReading, // a measured value no meter shows: ten digits, below 1 nΩ, above 999 TΩ
    PowerWithoutValue, // a power rating alone, "0.25 W", "1/4W": never a value with letter W
};

/** What the message for a refusal names of the typed text; empty where it names nothing. */
struct EntryQuote
{
    std::string typed; // the part refused, as typed: "4.752k", "3%", "30 ppm/K", "1/4V"
    std::string_view letterPercent; // of a tolerance letter refused, as the colour table writes it
    std::string first, second; // the two readings of a mark or an E, as RKM codes: "1R", "1k"
};

/** A typed value: exact, or the reason it is refused (value then 0). */
struct ParsedValue
{
    ExactOhms value;
    std::optional<Colour> tolerance; // the tolerance band's colour, when one was typed
    bool twentyPercent = false; // 20 % typed: three bands, which have no tolerance band
    std::optional<Colour> tempCo; // the coefficient band's colour, when one was typed
    std::optional<EntryError> error;
    EntryQuote quote; // for the message when refused
    std::string power; // a power rating as typed: read, but no band marks it ("1/4W")
};

} // namespace tavrel

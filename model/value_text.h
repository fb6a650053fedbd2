// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a typed text holds, read from its characters alone: the value's digits, prefix and unit,
// and a tolerance and a coefficient as typed. value_entry.cpp judges what the parts mean.

#include "model/exact_ohms.h"
#include "model/parsed_value.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

// The multiplier band reaches from silver (10^-2) to white (10^9).
inline constexpr int MinExponent = -2;
inline constexpr int MaxExponent = 9;

/** The digits before and after the decimal mark (or RKM letter), and the prefix's power of ten. */
struct Number
{
    std::string integer; // thousands grouped by blanks joined: "4700" from "4 700"
    std::string_view fraction;
    int prefix = 0;
    bool mark = false;
};

/** What a typed text holds, each part as typed and empty when not typed. */
struct Parts
{
    std::string_view value; // with prefix and unit: "4,7k", "4K7", "2.2 MEG"
    std::string_view tolerance; // "5 %", "±1%" or a letter "J"
    std::string_view toleranceNumber; // "5", "1"; empty for a letter
    std::string_view tempCo; // "50ppm", "50 ppm/K"
    std::string_view tempCoNumber;
    std::string_view exponent; // the digits after E in "4E7"
    std::string_view power; // a power rating, which no band marks: "1/4W", "0.25 W", "250mW"
    std::string_view unknown; // what follows the value, set apart by a blank, and reads as nothing
    Number number;
    std::optional<EntryError> error;
};

/** The parts of a typed text; the views point into text. */
Parts partsOf(std::string_view text);

/** The per cent of an IEC 60062 tolerance letter as the colour table writes it; else empty. */
std::string_view letterPercent(char letter);

/**
 * The value of a number the bands can show (at most three significant digits, 0 or 0.01 ohm to
 * 999 gigaohm in steps of 0.01 ohm), or why it is refused.
 */
ParsedValue valueOf(const Number &n);

/**
 * The value of a number as a meter shows it: up to nine significant digits, from 1 nΩ to
 * 999 TΩ; else refused as NotAMeterReading.
 */
ParsedValue meterValueOf(const Number &n);

/** Whether text is what a meter shows for an open circuit: "OL", "O.L", "0L", "open", "OL MΩ". */
bool meterOverload(std::string_view text);

/**
 * What the message for a refusal names of the parts; valueRule reads the two readings of an
 * ambiguous mark.
 */
EntryQuote quoteFor(EntryError error, const Parts &parts,
                    ParsedValue (*valueRule)(const Number &) = valueOf);

/**
 * Whether the mark could group thousands as well: only a mark after one to three digits, the
 * first not 0, and before exactly three, with no prefix (before a prefix a mark is decimal).
 */
bool couldGroupThousands(const Number &n);

/**
 * A number as the colour table writes it: no leading or trailing zeros, a full stop as mark
 * ("0,50" gives "0.5", "05" "5"). Empty for no plain number and for more digits than any table
 * text has.
 */
class TableNumber
{
public:
    explicit TableNumber(std::string_view number);
    std::string_view text() const { return { m_text.data(), m_size }; }

private:
    void append(std::string_view s);
    std::array<char, 12> m_text {};
    size_t m_size = 0;
};

} // namespace tavrel

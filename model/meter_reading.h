// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a multimeter shows, typed as the user reads it off the display.

#include "model/exact_ohms.h"
#include "model/value_entry.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

/** What a meter shows: a resistance, or an open circuit ("OL"). */
struct MeterReading
{
    MeterReading() = default;
    // Implicit: every resistance is a reading.
    constexpr MeterReading(ExactOhms value) : ohms(value) { }

    static constexpr MeterReading openCircuit()
    {
        MeterReading r;
        r.open = true;
        return r;
    }

    ExactOhms ohms;
    bool open = false;
};

/** A measured value as typed: what the meter showed, or why it is refused. */
struct ParsedMeasurement
{
    MeterReading reading;
    std::optional<EntryError> error;
    EntryQuote quote; // for the message when refused
    /** A tolerance, coefficient or power rating typed with the value, which no meter shows. */
    std::string unmeasured;
};

/**
 * Reads a measured resistance as the meter shows it, in the forms parseValue reads a value
 * ("4.632k", "4,632 kΩ", "10.013 k", "4632", "0.05", "4k632"), exactly and with any number of
 * significant digits a meter shows: up to nine, from 1 nΩ to 999 TΩ. A single mark is always the
 * decimal mark, in any locale: "179.161" and "179,161" are 179.161 Ω. "OL", "O.L" and "open"
 * (any case, a prefix and unit may follow) are an open circuit. A tolerance, coefficient or
 * power rating after the value says nothing about the measurement: kept in unmeasured, for a
 * caller that refuses it, and otherwise ignored.
 */
ParsedMeasurement parseMeasurement(std::string_view text);

/**
 * The line for a refused reading, as entryMessage writes it for a value, with what a meter shows
 * as the examples ("4.632k", "4,632k" in German) rather than the codes printed on parts ("4k7").
 */
std::string measurementMessage(EntryError error, const EntryQuote &quote, Language language);

/** measurementMessage with the typed part written as shownTyped: quoted, as the terminal echoes it.
 */
std::string measurementMessage(EntryError error, const EntryQuote &quote, Language language,
                               std::string_view shownTyped);

} // namespace tavrel

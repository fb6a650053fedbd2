// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A resistance typed at the keyboard: read as an exact value or refused with a reason, then
// turned into the bands that show it.

#include "model/band_count.h"
#include "model/band_setting.h"
#include "model/colour_table.h"
#include "model/exact_ohms.h"
#include "model/parsed_value.h"
#include "model/texts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

/**
 * Reads a typed resistance: a plain number with an optional SI prefix ("470", "4.7k",
 * "4,7k", "2.2 M", "2.2MEG", "4 700"), or the RKM code of IEC 60062 ("4k7", "4R7", "R22",
 * "47R", "1G0"); then an optional "Ω", "ohm", "Ohm", or an "E" right after the digits
 * ("47E"). Blanks may surround the whole and separate the number from prefix and unit; a
 * blank, no-break or narrow no-break space between groups of three digits groups thousands.
 * Full stop and comma are both the decimal mark, whatever the locale; a mark that could also
 * group thousands is refused rather than guessed at, as is "4E7". At most three significant
 * digits, 0 or 0.01 ohm to 999 gigaohm in steps the bands can show.
 *
 * A tolerance may follow: an IEC 60062 letter ("4K7J", "1M0M": value first, so the letter
 * after a prefix or RKM letter is the tolerance) or per cent ("1%", "±5 %", "0,5 %"). Then
 * or before it a temperature coefficient ("50ppm", "50 ppm/K"). Either must be one a band
 * colour shows, 20 % being three bands. A power rating ("1/4W", "0.25 W", "250mW") may stand
 * among them; no band marks it, so it is kept only to say so.
 */
ParsedValue parseValue(std::string_view text);

/** Bands for a value, or the reason there are none. */
struct EntryResult
{
    BandSetting setting;
    std::optional<EntryError> error;
    EntryQuote quote; // for the message when refused
    std::string power; // a power rating as typed, which no band marks
};

/**
 * The digits and multiplier that show value with the given band count, tolerance and
 * coefficient left empty. A value that needs more digits than the count reads (three
 * significant ones, or two above 99 gigaohm, beyond the white multiplier) switches to the
 * fewest bands that read them (5 bands); otherwise the count stays. The form without a
 * leading black digit is preferred; 0.01 ohm in two digits has no other (black brown silver).
 */
EntryResult bandsFor(ExactOhms value, BandCountMode mode);

/**
 * Whether some band code marks the value: 0, or 0.01 ohm to 999 gigaohm in at most three
 * significant digits and steps of 0.01 ohm.
 */
bool markable(ExactOhms value);

/**
 * parseValue, then bandsFor in the band count the typed value calls for: the one with a
 * coefficient band for a coefficient, the one that implies 20 % for 20 %, one with a tolerance
 * band for another tolerance (4 bands from 3), else mode.
 */
EntryResult readEntry(std::string_view text, BandCountMode mode);

/**
 * What the tolerance field (row Tolerance: "2", "2 %", "±0,5%", a letter "J") or the coefficient
 * field (row TempCo: "50", "50 ppm/K") reads, a bare number in the field's unit. The bands keep
 * the value they show; a band count without such a band gives way to one with it, as for a typed
 * value ("4k7 J" from 3 bands, "50ppm" in 6 bands, 20 % in 3).
 */
EntryResult readBandEntry(Row row, std::string_view text, const BandState &state,
                          BandCountMode mode);

/** The line for a refusal of the tolerance or coefficient field. */
std::string bandEntryMessage(Row row, const EntryResult &refused, Language language);

/** One short line saying why a value is refused, in the window's language (UTF-8). */
std::string_view entryErrorText(EntryError error, Language language);

/**
 * The line for a refusal, naming what was typed where that helps ("4.752k: more than three
 * significant digits", "1,000: ... Type 1R or 1k"); else entryErrorText.
 */
std::string entryMessage(EntryError error, const EntryQuote &quote, Language language);

/** Whether entryMessage names the part typed (quote.typed) for this refusal. */
bool namesTypedPart(EntryError error, const EntryQuote &quote);

/** entryMessage with the typed part written as shownTyped: quoted, as the terminal echoes it. */
std::string entryMessage(EntryError error, const EntryQuote &quote, Language language,
                         std::string_view shownTyped);

/** The note on a power rating typed with a value: no band marks it, so it is left out. */
std::string powerNote(std::string_view power, Language language);

} // namespace tavrel

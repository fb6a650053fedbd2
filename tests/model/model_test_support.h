// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers shared by the model tests: the separator sets, every selection the colour table
// allows, and a straightforward printf-based reference for the two number formats.

#include "model/band_count.h"
#include "model/colour_table.h"
#include "model/evaluate.h"
#include "model/value_entry.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace tavrel {

inline void PrintTo(Colour c, std::ostream *os)
{
    *os << info(c).name;
}

} // namespace tavrel

namespace tavrel::test {

struct Separators
{
    std::string_view name;
    std::string_view decimal;
    std::string_view thousands;
};

inline void PrintTo(const Separators &s, std::ostream *os)
{
    *os << s.name;
}

// Multi-byte ones as users' locales give them: U+202F narrow no-break space (French),
// U+2019 right single quotation mark (Swiss German), U+066B/U+066C (Arabic).
inline constexpr std::array<Separators, 6> SeparatorSets { {
    { "FullStopComma", ".", "," },
    { "CommaFullStop", ",", "." },
    { "CommaNarrowNoBreakSpace", ",", "\xE2\x80\xAF" },
    { "FullStopApostrophe", ".", "\xE2\x80\x99" },
    { "CommaNoGrouping", ",", "" },
    { "ArabicSeparators", "\xD9\xAB", "\xD9\xAC" },
} };

struct Selection
{
    BandState state;
    BandCountMode mode = FourBands;
    std::optional<int> exponent; // the multiplier is 10^exponent; none when it is 0
};

// Every mode, every digit triple, the twelve multipliers of the table and 0; the tolerance and
// coefficient texts (empty included) cycle through the selections.
void forEachSelection(const std::function<void(const Selection &)> &visit);

// The start state after clicking the given colours, top band down, in the rows the bands have
// in this mode.
BandState stateFromBands(BandCountMode mode, std::initializer_list<Colour> bands,
                         BandState start = {});
BandState stateFromBands(BandCountMode mode, std::span<const Colour> bands, BandState start = {});

// The colours of a setting top band down, as its band count lays them out; the tolerance and
// coefficient where it has them and they are set.
std::vector<Colour> coloursOf(const BandSetting &setting);

// Colour names, blank-separated: "yellow violet red gold".
std::string namesOf(std::span<const Colour> colours);

// A text written with a full stop, with the decimal separator given in its place.
std::string replaceFullStop(std::string_view text, std::string_view decimalSeparator);
// Each of the lines so.
std::vector<std::string> replaceFullStops(const std::vector<std::string_view> &lines,
                                          std::string_view decimalSeparator);

// printf under the C locale, the full stop then replaced: "%.15Lg".
std::string referenceGeneral(long double value, std::string_view decimalSeparator);
// printf "%.*Lf" under the C locale with the integer part grouped in threes.
std::string referenceGrouped(long double value, int decimals, std::string_view decimalSeparator,
                             std::string_view thousandsSeparator);

struct Rung
{
    std::string_view prefix;
    long double scale; // 0 for the range of R = 0, whose text is not scaled
    int power;
};

// Every range of the prefix ladder that R falls into.
std::vector<Rung> ladderRungs(long double resistance);

inline auto fields(const ResultTexts &r)
{
    return std::tie(r.Annotation1, r.Annotation2, r.Annotation3, r.Annotation4, r.Annotation5,
                    r.Annotation6, r.ValueText, r.PrefixText, r.ToleranceShown, r.TempCoShown,
                    r.PrefixShown);
}

} // namespace tavrel::test

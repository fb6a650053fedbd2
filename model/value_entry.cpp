// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/value_entry.h"

#include "model/value_text.h"

#include <algorithm>
#include <string>

namespace tavrel {

namespace {

// The band count a typed tolerance or coefficient calls for, from the one shown.
BandCountMode modeFor(const ParsedValue &typed, BandCountMode shown)
{
    const auto first = [](auto wanted) {
        return std::find_if(BandCounts.begin(), BandCounts.end(), wanted)->mode;
    };
    if (typed.tempCo)
        return first([](const BandCountInfo &b) { return b.hasTempCo; });
    if (typed.twentyPercent)
        return first([](const BandCountInfo &b) { return !b.impliedTolerance.empty(); });
    if (typed.tolerance && !info(shown).impliedTolerance.empty())
        return first([](const BandCountInfo &b) { return b.impliedTolerance.empty(); });
    return info(shown).mode;
}

ParsedValue refused(EntryError error, const Parts &parts)
{
    ParsedValue v;
    v.error = error;
    v.quote = quoteFor(error, parts);
    return v;
}

} // namespace

ParsedValue parseValue(std::string_view text)
{
    const Parts parts = partsOf(text);
    if (parts.error)
        return refused(*parts.error, parts);
    ParsedValue result = valueOf(parts.number);
    // Where both readings of the mark are refused alike, that is the reason.
    if (!result.error && couldGroupThousands(parts.number))
        return refused(EntryError::AmbiguousMark, parts);
    if (result.error)
        return refused(*result.error, parts);

    if (!parts.tolerance.empty()) {
        const TableNumber written(parts.toleranceNumber);
        const std::string_view percent =
            parts.toleranceNumber.empty() ? letterPercent(parts.tolerance.front()) : written.text();
        if (percent.empty())
            return refused(EntryError::NotAValue, parts);
        if (const std::optional<Colour> colour = colourShowing(Row::Tolerance, percent))
            result.tolerance = colour;
        else if (percent == toleranceOf({}, ThreeBands))
            result.twentyPercent = true;
        else
            return refused(EntryError::ToleranceNotShown, parts);
    }
    if (!parts.tempCo.empty()) {
        const TableNumber number(parts.tempCoNumber);
        if (number.text().empty())
            return refused(EntryError::NotAValue, parts);
        result.tempCo = colourShowing(Row::TempCo, number.text());
        if (!result.tempCo)
            return refused(EntryError::TempCoNotShown, parts);
    }
    // Three bands have two digits and no coefficient band.
    if (result.twentyPercent &&
        (result.tempCo || bandsFor(result.value, ThreeBands).setting.bandCountMode != ThreeBands))
        return refused(EntryError::TwentyPercentTwoDigits, parts);
    result.power = parts.power;
    return result;
}

EntryResult readEntry(std::string_view text, BandCountMode mode)
{
    const ParsedValue parsed = parseValue(text);
    if (parsed.error)
        return { {}, parsed.error, parsed.quote, {} };
    EntryResult result = bandsFor(parsed.value, modeFor(parsed, mode));
    result.setting.tolerance = parsed.tolerance;
    result.setting.tempCo = parsed.tempCo;
    result.power = parsed.power;
    return result;
}

} // namespace tavrel

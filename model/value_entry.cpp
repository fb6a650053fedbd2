// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/value_entry.h"

#include "model/bands.h"
#include "model/e_series.h"
#include "model/value_text.h"

#include <algorithm>
#include <string>

namespace tavrel {

namespace {

// The band count a typed tolerance or coefficient calls for, from the one shown.
BandCountMode modeFor(const ParsedValue &typed, BandCountMode shown)
{
    // The iterator is dereferenced without a check, so BandCounts must hold an entry for each
    // condition used below. The first match wins, which makes the table's order matter.
    const auto first = [](auto wanted) {
        return std::find_if(BandCounts.begin(), BandCounts.end(), wanted)->mode;
    };
    // The coefficient is asked about first because it is the stronger demand: a value typed with
    // both tolerance and coefficient goes to a count with a coefficient band.
    if (typed.tempCo)
        return first([](const BandCountInfo &b) { return b.hasTempCo; });
    if (typed.twentyPercent)
        return first([](const BandCountInfo &b) { return !b.impliedTolerance.empty(); });
    // A count that implies its tolerance cannot show a typed one, so it gives way. A count without
    // an implied tolerance is kept.
    if (typed.tolerance && !info(shown).impliedTolerance.empty())
        return first([](const BandCountInfo &b) { return b.impliedTolerance.empty(); });
    return info(shown).mode;
}

// Leaves the value at its default, so callers have to look at error before anything else.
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
    // The checks run from the number outwards to tolerance and coefficient, so the first fault in
    // that order is the one reported.
    ParsedValue result = valueOf(parts.number);
    // Where both readings of the mark are refused alike, that is the reason.
    if (!result.error && couldGroupThousands(parts.number))
        return refused(EntryError::AmbiguousMark, parts);
    if (result.error)
        return refused(*result.error, parts);

    if (!parts.tolerance.empty()) {
        const TableNumber written(parts.toleranceNumber);
        // Without a number the tolerance was written as a letter, which is translated to its
        // percentage; from here on both spellings take the same path.
        const std::string_view percent =
            parts.toleranceNumber.empty() ? letterPercent(parts.tolerance.front()) : written.text();
        if (percent.empty())
            return refused(EntryError::NotAValue, parts);
        // Twenty per cent is tried after the colours. It is expressed by the three-band count
        // itself, so it sets a flag in place of a colour.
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

// The typed text may change the band count twice: modeFor picks one that can show tolerance and
// coefficient, then bandsFor may raise it for the digits. 123 ohms typed while four bands are
// shown comes back with five.
EntryResult readEntry(std::string_view text, BandCountMode mode)
{
    const ParsedValue parsed = parseValue(text);
    if (parsed.error)
        return { {}, parsed.error, parsed.quote, {} };
    EntryResult result = bandsFor(parsed.value, modeFor(parsed, mode));
    // Set after bandsFor, which starts from a fresh setting. Where none was typed, the field is
    // left empty, and nothing is carried over from the earlier bands.
    result.setting.tolerance = parsed.tolerance;
    result.setting.tempCo = parsed.tempCo;
    result.power = parsed.power;
    return result;
}

EntryResult readBandEntry(Row row, std::string_view text, const BandState &state,
                          BandCountMode mode)
{
    const auto refusal = [](EntryError error, EntryQuote quote = {}) {
        EntryResult r;
        r.error = error;
        r.quote = std::move(quote);
        return r;
    };
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return refusal(EntryError::Empty);
    // At least one character other than a space is left, so text[0] and text.back() below are
    // valid.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);

    // Read as what follows a value, after one that stands in for the value shown; an RKM value,
    // so that a letter after it is a tolerance letter ("1R0K"), never a prefix ("1K").
    const char upper =
        text.size() == 1 && text[0] >= 'a' && text[0] <= 'z' ? char(text[0] - 32) : 0;
    const bool letter = row == Row::Tolerance && text.size() == 1 &&
        !letterPercent(upper ? upper : text[0]).empty();
    std::string written = letter ? "1R0" : "1R0 ";
    if (letter && upper)
        written += upper;
    else
        written += text;
    const char last = text.back();
    // A bare number gets the unit of its row: "5" for the tolerance is read as "1R0 5%", "100" for
    // the coefficient as "1R0 100ppm". Text that ends in something else is passed on as typed.
    if (!letter && ((last >= '0' && last <= '9') || last == '.' || last == ','))
        written += row == Row::TempCo ? "ppm" : "%";
    const ParsedValue parsed = parseValue(written);
    if (parsed.error) {
        switch (*parsed.error) {
        case EntryError::ToleranceNotShown:
        case EntryError::TempCoNotShown:
        case EntryError::TwentyPercentTwoDigits:
            return refusal(*parsed.error, parsed.quote);
        default:
            return refusal(EntryError::NotAValue);
        }
    }
    const bool tolerance = parsed.tolerance || parsed.twentyPercent;
    // The text may parse and still be the wrong thing, such as a coefficient in the tolerance row,
    // so the row's own kind has to be present.
    if (!parsed.power.empty() || (row == Row::Tolerance ? !tolerance : !parsed.tempCo))
        return refusal(EntryError::NotAValue);

    const BandCountMode wanted = modeFor(parsed, mode);
    EntryResult result;
    // With the band count unchanged, the bands are taken over as they stand. Going through the
    // value could choose other digits and another multiplier for the same resistance.
    if (wanted == info(mode).mode) {
        result.setting = settingOf(bandsOf(state, mode));
    } else if (const std::optional<ExactOhms> value = exactResistance(state, mode)) {
        result = bandsFor(*value, wanted);
        if (result.error)
            return result;
        if (parsed.twentyPercent && result.setting.bandCountMode != wanted)
            return refusal(EntryError::TwentyPercentTwoDigits);
    } else {
        // Without an exact resistance there is nothing to convert, so the state is read under the
        // new band count directly.
        result.setting = settingOf(bandsOf(state, wanted));
    }
    // Overwritten only when typed, so that editing one band leaves the other's colour alone.
    // Twenty per cent writes no colour.
    if (parsed.tolerance)
        result.setting.tolerance = parsed.tolerance;
    if (parsed.tempCo)
        result.setting.tempCo = parsed.tempCo;
    return result;
}

std::string bandEntryMessage(Row row, const EntryResult &refused, Language language)
{
    // A result without an error is worded like text that is no value, so the function can be
    // called on one.
    const EntryError error = refused.error.value_or(EntryError::NotAValue);
    // These two get a message that names the row's quantity; the other errors share the wording
    // and the quote of the value entry.
    if (error == EntryError::NotAValue || error == EntryError::Empty) {
        const EntryErrorTexts &t = texts(language).entryErrors;
        return std::string(row == Row::TempCo ? t.notATempCo : t.notATolerance);
    }
    return entryMessage(error, refused.quote, language);
}

} // namespace tavrel

// SPDX-License-Identifier: GPL-3.0-or-later
// Why a typed value is refused, in the window's language, from what the reading of the text
// kept for the message.
#include "model/colour_table.h"
#include "model/decimal_text.h"
#include "model/texts.h"
#include "model/user_locale.h"
#include "model/value_entry.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tavrel {

namespace {

// Longer input is not repeated in a one-line message.
constexpr size_t MaxQuote = 20;

// What the bands of a row offer, from the table, ascending: "0.05/0.1/.../10", with the
// language's decimal mark; extra joins them, as 20 % does the tolerances.
std::string offeredList(std::string_view ColourInfo::*text, std::string_view extra,
                        Language language)
{
    // Keyed in hundredths: every text of the table has at most two decimals.
    std::vector<std::pair<uint64_t, std::string_view>> values;
    // The key makes the order numeric: "0.05" gives 5, "2" gives 200 and "10" gives 1000, while as
    // plain text "10" would come before "2". Empty texts, which mark colours the row does not
    // offer, fail to parse and drop out here.
    const auto add = [&](std::string_view value) {
        if (const std::optional<Decimal> d = parseDecimal(value))
            values.emplace_back(d->digits * powerOfTen(d->exponent + 2), value);
    };
    for (const ColourInfo &c : Palette)
        add(c.*text);
    // The coefficient list passes an empty extra, which adds nothing.
    add(extra);
    // For the coefficients this gives 1/5/10/15/20/25/50/100/250, whatever the order of the
    // palette.
    std::sort(values.begin(), values.end());
    std::string list;
    for (const auto &[key, value] : values) {
        if (!list.empty())
            list += '/';
        list += localTolerance(value, decimalMarkOf(language));
    }
    return list;
}

} // namespace

// The general sentence for an error, quoting nothing of the input. There is no default case, so a
// compiler can warn when a new error has no text; a value outside the enum yields an empty text.
std::string_view entryErrorText(EntryError error, Language language)
{
    const EntryErrorTexts &t = texts(language).entryErrors;
    switch (error) {
    case EntryError::Empty:
        return t.empty;
    case EntryError::NotAValue:
        return t.notAValue;
    case EntryError::AmbiguousMark:
        return t.ambiguousMark;
    case EntryError::TooManyDigits:
        return t.tooManyDigits;
    case EntryError::BelowMinimum:
        return t.belowMinimum;
    case EntryError::TooFine:
        return t.tooFine;
    case EntryError::AboveMaximum:
        return t.aboveMaximum;
    case EntryError::AmbiguousExponent:
        return t.ambiguousExponent;
    case EntryError::ToleranceNotShown:
        return t.toleranceNotShown;
    case EntryError::TempCoNotShown:
        return t.tempCoNotShown;
    case EntryError::TwentyPercentTwoDigits:
        return t.twentyPercentTwoDigits;
    case EntryError::NotAMeterReading:
        return texts(language).meter.notAMeterReading;
    case EntryError::PowerWithoutValue:
        return t.powerWithoutValue;
    }
    return {};
}

// Decides whether the message can quote the input. The errors let through are those for which
// entryMessage has a quoting sentence, so the two switches must be changed together.
bool namesTypedPart(EntryError error, const EntryQuote &quote)
{
    switch (error) {
    case EntryError::TooManyDigits:
    case EntryError::ToleranceNotShown:
    case EntryError::TempCoNotShown:
    case EntryError::NotAValue:
        break;
    case EntryError::AmbiguousMark:
    case EntryError::AmbiguousExponent:
        // These sentences set two readings side by side, so with either one absent the general
        // text has to serve.
        if (quote.first.empty() || quote.second.empty())
            return false;
        break;
    default:
        return false;
    }
    // A tolerance letter is named by what it stands for.
    const bool named = !quote.typed.empty() ||
        (error == EntryError::ToleranceNotShown && !quote.letterPercent.empty());
    // The length is counted in bytes, so a character outside ASCII uses up more than one of the
    // twenty.
    return named && quote.typed.size() <= MaxQuote;
}

// Shows the input just as the quote holds it; the overload below lets the caller show another
// form.
std::string entryMessage(EntryError error, const EntryQuote &quote, Language language)
{
    return entryMessage(error, quote, language, quote.typed);
}

// Whether to quote is decided from quote.typed alone; shownTyped merely takes its place in the
// sentence.
std::string entryMessage(EntryError error, const EntryQuote &quote, Language language,
                         std::string_view shownTyped)
{
    // Past this point the quoted parts each sentence needs are present.
    if (!namesTypedPart(error, quote))
        return std::string(entryErrorText(error, language));
    const EntryErrorTexts &t = texts(language).entryErrors;
    std::string typed(shownTyped);
    switch (error) {
    case EntryError::TooManyDigits:
        return filledIn(t.quotedTooManyDigits, { typed });
    case EntryError::AmbiguousMark:
        return filledIn(t.quotedAmbiguousMark, { typed, quote.first, quote.second });
    case EntryError::AmbiguousExponent:
        return filledIn(t.quotedAmbiguousExponent, { typed, quote.first, quote.second });
    case EntryError::ToleranceNotShown:
        // The percentage replaces the typed text: a letterPercent of "0.05" is shown as "±0,05 %"
        // in a language with a decimal comma.
        if (!quote.letterPercent.empty()) {
            typed = "\u00B1";
            typed += localTolerance(quote.letterPercent, decimalMarkOf(language));
            typed += " %";
        }
        return filledIn(
            t.quotedToleranceNotShown,
            { typed,
              offeredList(&ColourInfo::toleranceText, toleranceOf({}, ThreeBands), language) });
    case EntryError::TempCoNotShown:
        return filledIn(t.quotedTempCoNotShown,
                        { typed, offeredList(&ColourInfo::tempCoText, {}, language) });
    case EntryError::NotAValue:
        return filledIn(texts(language).meter.quotedNotUnderstood, { typed });
    // namesTypedPart admits just the six errors handled above; one added there without a case here
    // would fall back to its general text.
    default:
        return std::string(entryErrorText(error, language));
    }
}

// Inserts power as passed, with no length limit of its own.
std::string powerNote(std::string_view power, Language language)
{
    return filledIn(texts(language).meter.powerIgnored, { power });
}

} // namespace tavrel

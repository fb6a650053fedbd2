// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/value_entry.h"

#include "model/decimal_text.h"
#include "model/e_series.h"
#include "model/user_locale.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace tavrel {

namespace {

// The multiplier band reaches from silver (10^-2) to white (10^9).
constexpr int MinExponent = -2;
constexpr int MaxExponent = 9;

// Blanks as users type or paste them: space, tab, no-break space, narrow no-break space.
constexpr std::array<std::string_view, 4> Blanks { " ", "\t", "\xC2\xA0", "\xE2\x80\xAF" };
// Around the whole text also the line ends of a pasted spreadsheet cell.
constexpr std::array<std::string_view, 6> Surrounding { " ",  "\t", "\xC2\xA0", "\xE2\x80\xAF",
                                                        "\r", "\n" };
// Between groups of three digits: never a tab, which separates cells.
constexpr std::array<std::string_view, 3> GroupBlanks { " ", "\xC2\xA0", "\xE2\x80\xAF" };
// U+03A9 Greek capital omega and U+2126 ohm sign look alike; either may be typed.
constexpr std::array<std::string_view, 3> Units { "\xCE\xA9", "\xE2\x84\xA6", "ohm" };
// Before a tolerance or coefficient: "±5 %", "+/-5%".
constexpr std::array<std::string_view, 3> Signs { "\xC2\xB1", "+/-", "+-" };
// After a coefficient, in lower case; the longest first.
constexpr std::array<std::string_view, 3> PpmUnits { "ppm/k",
                                                     "ppm/\xC2\xB0"
                                                     "c",
                                                     "ppm" };

// The tolerance letters of IEC 60062 with their per cent as the colour table writes it. E
// (0.005 %) is left out: a trailing E stands for ohms.
struct LetterCode
{
    char letter;
    std::string_view percent;
};
constexpr std::array<LetterCode, 12> LetterCodes { {
    { 'L', "0.01" },
    { 'P', "0.02" },
    { 'W', "0.05" },
    { 'B', "0.1" },
    { 'C', "0.25" },
    { 'D', "0.5" },
    { 'F', "1" },
    { 'G', "2" },
    { 'J', "5" },
    { 'K', "10" },
    { 'M', "20" },
    { 'N', "30" },
} };

std::string_view letterPercent(char letter)
{
    for (const LetterCode &code : LetterCodes) {
        if (code.letter == letter)
            return code.percent;
    }
    return {};
}

std::string_view trimFront(std::string_view s, std::span<const std::string_view> blanks = Blanks)
{
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view blank : blanks) {
            if (s.starts_with(blank)) {
                s.remove_prefix(blank.size());
                trimmed = true;
            }
        }
    }
    return s;
}

std::string_view trimBack(std::string_view s, std::span<const std::string_view> blanks = Blanks)
{
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view blank : blanks) {
            if (s.ends_with(blank)) {
                s.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return s;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isMark(char c)
{
    return c == '.' || c == ',';
}

bool isE(char c)
{
    return c == 'E' || c == 'e';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Whether s starts with word (given in lower case), ASCII letters in any case.
bool startsWithAnyCase(std::string_view s, std::string_view word)
{
    return s.size() >= word.size() &&
        std::equal(word.begin(), word.end(), s.begin(),
                   [](char w, char c) { return w == lower(c); });
}

bool endsWithAnyCase(std::string_view s, std::string_view word)
{
    return s.size() >= word.size() && startsWithAnyCase(s.substr(s.size() - word.size()), word);
}

size_t countDigits(std::string_view s)
{
    return size_t(std::find_if_not(s.begin(), s.end(), isDigit) - s.begin());
}

std::optional<int> prefixExponent(char c)
{
    switch (c) {
    case 'k':
    case 'K':
        return 3;
    case 'M':
        return 6;
    case 'G':
        return 9;
    case 'T':
        return 12;
    default:
        return std::nullopt;
    }
}

std::optional<int> rkmExponent(char c)
{
    return c == 'R' || c == 'r' ? std::optional<int>(0) : prefixExponent(c);
}

// Reads typed text from the front.
class Scanner
{
public:
    explicit Scanner(std::string_view s) : m_s(s) { }

    size_t pos() const { return m_pos; }
    std::string_view rest() const { return m_s.substr(m_pos); }
    char peek(size_t ahead = 0) const
    {
        return m_pos + ahead < m_s.size() ? m_s[m_pos + ahead] : '\0';
    }
    void skip(size_t n) { m_pos += n; }
    void skipBlanks() { m_pos = m_s.size() - trimFront(rest()).size(); }
    std::string_view digits()
    {
        const std::string_view d = rest().substr(0, countDigits(rest()));
        m_pos += d.size();
        return d;
    }
    size_t groupBlank() const
    {
        for (std::string_view blank : GroupBlanks) {
            if (rest().starts_with(blank))
                return blank.size();
        }
        return 0;
    }
    bool takeAnyCase(std::string_view word)
    {
        if (!startsWithAnyCase(rest(), word))
            return false;
        m_pos += word.size();
        return true;
    }

private:
    std::string_view m_s;
    size_t m_pos = 0;
};

// The digits before and after the decimal mark (or RKM letter), and the prefix's power of ten.
struct Number
{
    std::string_view integer;
    std::string_view fraction;
    int prefix = 0;
    bool mark = false;
};

// What a typed text holds, each part as typed and empty when not typed.
struct Parts
{
    std::string_view value; // with prefix and unit: "4,7k", "4K7", "2.2 MEG"
    std::string_view tolerance; // "5 %", "±1%" or a letter "J"
    std::string_view toleranceNumber; // "5", "1"; empty for a letter
    std::string_view tempCo; // "50ppm", "50 ppm/K"
    std::string_view tempCoNumber;
    std::string_view exponent; // the digits after E in "4E7"
    Number number;
    std::optional<EntryError> error;
};

// The number at the end of s, set apart from the rest by a blank or a sign: "<rest> 5",
// "<rest>±0,5". Returns the rest, or nothing.
std::optional<std::string_view> numberFromBack(std::string_view s, std::string_view &number)
{
    const std::string_view t = trimBack(s);
    size_t start = t.size();
    while (start > 0 && (isDigit(t[start - 1]) || isMark(t[start - 1])))
        --start;
    if (start == t.size())
        return std::nullopt;
    number = t.substr(start);
    std::string_view rest = t.substr(0, start);
    for (std::string_view sign : Signs) {
        if (rest.ends_with(sign)) {
            rest.remove_suffix(sign.size());
            return rest;
        }
    }
    if (trimBack(rest).size() == rest.size())
        return std::nullopt;
    return rest;
}

// Takes the written tolerance and coefficient, in either order, from the end of text; the
// value is what stays.
bool splitWritten(std::string_view &text, Parts &parts)
{
    for (int i = 0; i < 2; ++i) {
        std::string_view *part = &parts.tolerance;
        std::string_view *number = &parts.toleranceNumber;
        size_t unit = text.ends_with('%') ? 1 : 0;
        for (std::string_view u : PpmUnits) {
            if (unit == 0 && endsWithAnyCase(text, u)) {
                part = &parts.tempCo;
                number = &parts.tempCoNumber;
                unit = u.size();
            }
        }
        if (unit == 0)
            return true;
        if (!part->empty())
            return false;
        const std::optional<std::string_view> rest =
            numberFromBack(text.substr(0, text.size() - unit), *number);
        if (!rest)
            return false;
        *part = trimFront(text.substr(rest->size()));
        text = trimBack(*rest);
    }
    return true;
}

// Reads "<value> [letter]": the number, where the value ends, a tolerance letter.
void readValue(std::string_view text, Parts &parts, std::string &grouped)
{
    const auto refuse = [&](EntryError e) { parts.error = e; };
    parts.value = text;
    Scanner s(text);
    Number &n = parts.number;
    n.integer = s.digits();
    if (!n.integer.empty() && n.integer.size() <= 3 && n.integer.front() != '0') {
        // Thousands grouped by single blanks: "4 700 000".
        for (;;) {
            Scanner group = s;
            group.skip(s.groupBlank());
            if (group.pos() == s.pos() || group.digits().size() != 3)
                break;
            if (grouped.empty())
                grouped = n.integer;
            grouped += text.substr(group.pos() - 3, 3);
            s = group;
        }
        if (!grouped.empty())
            n.integer = grouped;
    }

    bool rkm = false;
    bool ohms = false;
    if (isMark(s.peek())) {
        n.mark = true;
        s.skip(1);
        n.fraction = s.digits();
        // "4." is an unfinished number more likely than 4.
        if (n.fraction.empty())
            return refuse(EntryError::NotAValue);
    } else if (isE(s.peek()) && isDigit(s.peek(1)) && !n.integer.empty()) {
        s.skip(1);
        parts.exponent = s.digits();
        return refuse(EntryError::AmbiguousExponent);
    } else if (rkmExponent(s.peek()) && !startsWithAnyCase(s.rest(), "meg")) {
        // digits letter digits, the letter standing for the decimal mark: "4k7", "R22", "47R".
        n.prefix = *rkmExponent(s.peek());
        s.skip(1);
        n.fraction = s.digits();
        rkm = true;
    }
    if (n.integer.empty() && n.fraction.empty())
        return refuse(EntryError::NotAValue);

    if (!rkm && isE(s.peek())) {
        // "47E", as some parts lists write ohms; "4.7e3" is no form of ours.
        if (isDigit(s.peek(1)))
            return refuse(EntryError::NotAValue);
        s.skip(1);
        ohms = true;
    } else if (!rkm) {
        Scanner prefix = s;
        prefix.skipBlanks();
        if (prefix.takeAnyCase("meg")) {
            n.prefix = 6;
            s = prefix;
        } else if (const std::optional<int> e = prefixExponent(prefix.peek())) {
            n.prefix = *e;
            prefix.skip(1);
            s = prefix;
        }
    }
    if (!ohms) {
        Scanner unit = s;
        unit.skipBlanks();
        for (std::string_view u : Units) {
            if (unit.takeAnyCase(u)) {
                s = unit;
                break;
            }
        }
    }
    parts.value = text.substr(0, s.pos());

    // By position: a letter after the value is its tolerance ("4K7K", "1M0M").
    const std::string_view letter = trimFront(s.rest());
    if (letter.empty())
        return;
    if (letter.size() != 1 || letterPercent(letter.front()).empty() || !parts.tolerance.empty())
        return refuse(EntryError::NotAValue);
    parts.tolerance = letter;
}

// The parts of text; grouped holds the digits of a value grouped by blanks.
Parts partsOf(std::string_view text, std::string &grouped)
{
    Parts parts;
    text = trimBack(trimFront(text, Surrounding), Surrounding);
    if (text.empty())
        parts.error = EntryError::Empty;
    else if (!splitWritten(text, parts))
        parts.error = EntryError::NotAValue;
    else
        readValue(text, parts, grouped);
    return parts;
}

// A number as the colour table writes it: no leading or trailing zeros, a full stop as mark
// ("0,50" gives "0.5", "05" "5"). Empty for no plain number and for more digits than any
// table text has.
class TableNumber
{
public:
    explicit TableNumber(std::string_view number)
    {
        const size_t mark = number.find_first_of(".,");
        std::string_view integer = number.substr(0, mark);
        std::string_view fraction =
            mark == std::string_view::npos ? std::string_view() : number.substr(mark + 1);
        if ((integer.empty() && fraction.empty()) || countDigits(integer) != integer.size() ||
            countDigits(fraction) != fraction.size() ||
            (mark != std::string_view::npos && fraction.empty()))
            return;
        while (!integer.empty() && integer.front() == '0')
            integer.remove_prefix(1);
        while (!fraction.empty() && fraction.back() == '0')
            fraction.remove_suffix(1);
        if (integer.empty())
            integer = "0";
        if (integer.size() + fraction.size() + 1 > m_text.size())
            return;
        append(integer);
        if (!fraction.empty()) {
            append(".");
            append(fraction);
        }
    }
    std::string_view text() const { return { m_text.data(), m_size }; }

private:
    void append(std::string_view s)
    {
        std::copy(s.begin(), s.end(), m_text.begin() + std::ptrdiff_t(m_size));
        m_size += s.size();
    }
    std::array<char, 12> m_text {};
    size_t m_size = 0;
};

// Only a mark after one to three digits, the first not 0, and before exactly three could
// group thousands.
bool couldGroupThousands(const Number &n)
{
    return n.mark && !n.integer.empty() && n.integer.size() <= 3 && n.integer.front() != '0' &&
        n.fraction.size() == 3;
}

ParsedValue refuse(EntryError error)
{
    ParsedValue v;
    v.error = error;
    return v;
}

ParsedValue valueOf(const Number &n)
{
    // The significant digits of integer and fraction read as one run.
    const auto digitAt = [&](size_t i) {
        return i < n.integer.size() ? n.integer[i] : n.fraction[i - n.integer.size()];
    };
    const size_t total = n.integer.size() + n.fraction.size();
    size_t first = 0;
    while (first < total && digitAt(first) == '0')
        ++first;
    if (first == total)
        return {};
    size_t last = total - 1;
    while (digitAt(last) == '0')
        --last;
    const size_t count = last - first + 1;
    if (count > 3)
        return refuse(EntryError::TooManyDigits);

    int32_t significand = 0;
    for (size_t i = first; i <= last; ++i)
        significand = significand * 10 + (digitAt(i) - '0');
    // 64 bits: a text of any length cannot overflow it.
    const int64_t exponent =
        int64_t(n.prefix) - int64_t(n.fraction.size()) + int64_t(total - 1 - last);
    const int64_t magnitude = exponent + int64_t(count) - 1;
    if (magnitude < MinExponent)
        return refuse(EntryError::BelowMinimum);
    if (exponent < MinExponent)
        return refuse(EntryError::TooFine);
    if (magnitude > MaxExponent + 2)
        return refuse(EntryError::AboveMaximum);
    ParsedValue v;
    v.value = { significand, int32_t(exponent) };
    return v;
}

Colour multiplierColour(int exponent)
{
    if (exponent == -1)
        return Colour::Gold;
    if (exponent == -2)
        return Colour::Silver;
    return Colour(exponent);
}

// The fewest bands that read a value of this many significant digits.
BandCountMode bandsReading(int digits)
{
    const auto *fewest =
        std::find_if(BandCounts.begin(), BandCounts.end(),
                     [digits](const auto &b) { return b.significantDigits >= digits; });
    return fewest != BandCounts.end() ? fewest->mode : BandCounts.back().mode;
}

// Longer input is not repeated in a one-line message.
constexpr size_t MaxQuote = 20;

// A value as its RKM code writes it: "4R7", "R47", "47R", "4k7", "1M"; empty where that
// takes more than a few zeros.
std::string rkmText(ExactOhms value)
{
    int64_t significand = value.significand;
    int64_t exponent = value.exponent;
    if (significand <= 0)
        return significand == 0 ? "0R" : "";
    while (significand % 10 == 0) {
        significand /= 10;
        ++exponent;
    }
    const std::string digits = std::to_string(significand);
    const int64_t magnitude = exponent + int64_t(digits.size()) - 1;
    const auto [power, letter] = magnitude >= 12 ? std::pair(12, 'T')
        : magnitude >= 9                         ? std::pair(9, 'G')
        : magnitude >= 6                         ? std::pair(6, 'M')
        : magnitude >= 3                         ? std::pair(3, 'k')
                                                 : std::pair(0, 'R');
    // The digits before the letter.
    const int64_t whole = magnitude - power + 1;
    if (whole < -3 || whole > int64_t(digits.size()) + 3)
        return {};
    if (whole <= 0)
        return letter + std::string(size_t(-whole), '0') + digits;
    if (size_t(whole) >= digits.size())
        return digits + std::string(size_t(whole) - digits.size(), '0') + letter;
    return digits.substr(0, size_t(whole)) + letter + digits.substr(size_t(whole));
}

// What the bands of a row offer, from the table, ascending: "0.05/0.1/.../10", with the
// language's decimal mark; extra joins them, as 20 % does the tolerances.
std::string offeredList(std::string_view ColourInfo::*text, std::string_view extra,
                        Language language)
{
    // Keyed in hundredths: every text of the table has at most two decimals.
    std::vector<std::pair<uint64_t, std::string_view>> values;
    const auto add = [&](std::string_view value) {
        if (const std::optional<Decimal> d = parseDecimal(value))
            values.emplace_back(d->digits * powerOfTen(d->exponent + 2), value);
    };
    for (const ColourInfo &c : Palette)
        add(c.*text);
    add(extra);
    std::sort(values.begin(), values.end());
    std::string list;
    for (const auto &[key, value] : values) {
        if (!list.empty())
            list += '/';
        list += localTolerance(value, decimalMarkOf(language));
    }
    return list;
}

std::string filled(std::string_view pattern, std::array<std::string_view, 3> args)
{
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '3') {
            out += args[size_t(pattern[i + 1] - '1')];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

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

} // namespace

ParsedValue parseValue(std::string_view text)
{
    std::string grouped;
    const Parts parts = partsOf(text, grouped);
    if (parts.error)
        return refuse(*parts.error);
    ParsedValue result = valueOf(parts.number);
    // Where both readings of the mark are refused alike, that is the reason.
    if (!result.error && couldGroupThousands(parts.number))
        return refuse(EntryError::AmbiguousMark);
    if (result.error)
        return result;

    if (!parts.tolerance.empty()) {
        const TableNumber written(parts.toleranceNumber);
        const std::string_view percent =
            parts.toleranceNumber.empty() ? letterPercent(parts.tolerance.front()) : written.text();
        if (percent.empty())
            return refuse(EntryError::NotAValue);
        const auto shows = [&](const ColourInfo &c) { return c.toleranceText == percent; };
        const auto colour = std::find_if(Palette.begin(), Palette.end(), shows);
        if (colour != Palette.end())
            result.tolerance = colour->colour;
        else if (percent == toleranceOf({}, ThreeBands))
            result.twentyPercent = true;
        else
            return refuse(EntryError::ToleranceNotShown);
    }
    if (!parts.tempCo.empty()) {
        const TableNumber number(parts.tempCoNumber);
        if (number.text().empty())
            return refuse(EntryError::NotAValue);
        const auto shows = [&](const ColourInfo &c) { return c.tempCoText == number.text(); };
        const auto colour = std::find_if(Palette.begin(), Palette.end(), shows);
        if (colour == Palette.end())
            return refuse(EntryError::TempCoNotShown);
        result.tempCo = colour->colour;
    }
    // Three bands have two digits and no coefficient band.
    if (result.twentyPercent &&
        (result.tempCo || bandsFor(result.value, ThreeBands).setting.bandCountMode != ThreeBands))
        return refuse(EntryError::TwentyPercentTwoDigits);
    return result;
}

EntryResult bandsFor(ExactOhms value, BandCountMode mode)
{
    EntryResult result;
    BandSetting &s = result.setting;
    s.bandCountMode = info(mode).mode;
    s.digits = { Colour::Black, Colour::Black, Colour::Black };
    if (value.significand == 0)
        return result;
    if (value.significand < 0) {
        result.error = EntryError::NotAValue;
        return result;
    }

    int64_t significand = value.significand;
    int64_t exponent = value.exponent;
    while (significand % 10 == 0) {
        significand /= 10;
        ++exponent;
    }
    const int count = digitCount(static_cast<uint64_t>(significand));
    const int64_t magnitude = exponent + count - 1;
    if (count > 3)
        result.error = EntryError::TooManyDigits;
    else if (magnitude < MinExponent)
        result.error = EntryError::BelowMinimum;
    else if (exponent < MinExponent)
        result.error = EntryError::TooFine;
    if (result.error)
        return result;

    // Two digits above 99 G would need a multiplier beyond white: three are needed there.
    const int needed = std::max<int>(count, int(magnitude) - MaxExponent + 1);
    if (needed > info(s.bandCountMode).significantDigits)
        s.bandCountMode = bandsReading(needed);
    const int width = info(s.bandCountMode).significantDigits;
    // The lowest multiplier that keeps the digits within the bands fills the first band.
    const int64_t multiplier = std::max<int64_t>(magnitude - width + 1, MinExponent);
    if (multiplier > MaxExponent) {
        result.error = EntryError::AboveMaximum;
        return result;
    }
    for (int64_t i = multiplier; i < exponent; ++i)
        significand *= 10;
    for (int i = width - 1; i >= 0; --i) {
        s.digits[size_t(i)] = Colour(significand % 10);
        significand /= 10;
    }
    s.multiplier = multiplierColour(int(multiplier));
    return result;
}

bool markable(ExactOhms value)
{
    // Five bands hold three digits, the most any band count marks.
    return !bandsFor(value, FiveBands).error;
}

EntryResult readEntry(std::string_view text, BandCountMode mode)
{
    const ParsedValue parsed = parseValue(text);
    if (parsed.error)
        return { {}, parsed.error };
    EntryResult result = bandsFor(parsed.value, modeFor(parsed, mode));
    result.setting.tolerance = parsed.tolerance;
    result.setting.tempCo = parsed.tempCo;
    return result;
}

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
    }
    return {};
}

std::string entryMessage(EntryError error, std::string_view typed, Language language)
{
    const EntryErrorTexts &t = texts(language).entryErrors;
    std::string grouped;
    const Parts parts = partsOf(typed, grouped);
    std::string_view pattern;
    std::string quote;
    std::string second;
    std::string third;
    switch (error) {
    case EntryError::TooManyDigits:
        pattern = t.quotedTooManyDigits;
        quote = parts.value;
        break;
    case EntryError::AmbiguousMark: {
        pattern = t.quotedAmbiguousMark;
        quote = parts.value;
        second = rkmText(valueOf(parts.number).value);
        const std::string whole =
            std::string(parts.number.integer) + std::string(parts.number.fraction);
        third = rkmText(valueOf({ whole, {}, parts.number.prefix, false }).value);
        break;
    }
    case EntryError::AmbiguousExponent:
        pattern = t.quotedAmbiguousExponent;
        quote = parts.value;
        if (!parts.number.integer.empty() && parts.number.integer.size() <= 3 &&
            !parts.exponent.empty() && parts.exponent.size() <= 2) {
            second = std::string(parts.number.integer) + 'R' + std::string(parts.exponent);
            third = rkmText({ std::stoi(std::string(parts.number.integer)),
                              std::stoi(std::string(parts.exponent)) });
        }
        break;
    case EntryError::ToleranceNotShown:
        pattern = t.quotedToleranceNotShown;
        if (parts.toleranceNumber.empty() && !parts.tolerance.empty()) {
            quote = "\u00B1";
            quote +=
                localTolerance(letterPercent(parts.tolerance.front()), decimalMarkOf(language));
            quote += " %";
        } else {
            quote = parts.tolerance;
        }
        second = offeredList(&ColourInfo::toleranceText, toleranceOf({}, ThreeBands), language);
        break;
    case EntryError::TempCoNotShown:
        pattern = t.quotedTempCoNotShown;
        quote = parts.tempCo;
        second = offeredList(&ColourInfo::tempCoText, {}, language);
        break;
    default:
        break;
    }
    const bool twoReadings =
        error == EntryError::AmbiguousMark || error == EntryError::AmbiguousExponent;
    if (pattern.empty() || quote.empty() || quote.size() > MaxQuote ||
        (twoReadings && (second.empty() || third.empty())))
        return std::string(entryErrorText(error, language));
    return filled(pattern, { quote, second, third });
}

} // namespace tavrel

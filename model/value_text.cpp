// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/value_text.h"

#include "model/rkm_text.h"

#include <algorithm>
#include <span>

namespace tavrel {

namespace {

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

size_t countDigitsBack(std::string_view s)
{
    return size_t(std::find_if_not(s.rbegin(), s.rend(), isDigit) - s.rbegin());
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

// A power rating at the end of text, set apart from the rest by a blank: "1/4W", "0.25 W",
// "250mW". Returns the rest, or nothing.
std::optional<std::string_view> powerFromBack(std::string_view text, std::string_view &power)
{
    if (!text.ends_with('W') && !text.ends_with('w'))
        return std::nullopt;
    std::string_view t = trimBack(text.substr(0, text.size() - 1));
    if (t.ends_with('m'))
        t.remove_suffix(1);
    t = trimBack(t);
    // "1/4": the digits after the stroke, then those before it.
    size_t start = t.size() - countDigitsBack(t);
    if (start < t.size() && start > 0 && t[start - 1] == '/') {
        const size_t stroke = start - 1;
        start = stroke - countDigitsBack(t.substr(0, stroke));
        if (start == stroke)
            return std::nullopt;
        const std::string_view rest = t.substr(0, start);
        if (rest.empty() || trimBack(rest).size() == rest.size())
            return std::nullopt;
        power = trimFront(text.substr(start));
        return rest;
    }
    std::string_view number;
    const std::optional<std::string_view> rest = numberFromBack(t, number);
    if (!rest || number.find_first_of("0123456789") == std::string_view::npos)
        return std::nullopt;
    power = trimFront(text.substr(rest->size()));
    return rest;
}

// Whether text is a power rating and nothing else: a number or a fraction, then W or mW, with or
// without a blank ("0.25 W", "1/4W", "250mW"). A W after a plain number is a rating, never the
// tolerance letter W.
bool powerAlone(std::string_view text)
{
    if (!text.ends_with('W') && !text.ends_with('w'))
        return false;
    std::string_view t = trimBack(text.substr(0, text.size() - 1));
    if (t.ends_with('m'))
        t = trimBack(t.substr(0, t.size() - 1));
    const size_t stroke = t.find('/');
    const size_t mark = t.find_first_of(".,");
    const std::string_view first = t.substr(0, std::min(stroke, mark));
    const std::string_view second = stroke != std::string_view::npos ? t.substr(stroke + 1)
        : mark != std::string_view::npos                             ? t.substr(mark + 1)
                                                                     : std::string_view();
    const bool separated = stroke != std::string_view::npos || mark != std::string_view::npos;
    return (!first.empty() || (mark == 0 && !second.empty())) &&
        countDigits(first) == first.size() && countDigits(second) == second.size() &&
        (!separated || !second.empty());
}

// Takes the written tolerance, coefficient and power rating, in any order, from the end of
// text; the value is what stays.
bool splitWritten(std::string_view &text, Parts &parts)
{
    for (int i = 0; i < 3; ++i) {
        if (parts.power.empty()) {
            if (const std::optional<std::string_view> rest = powerFromBack(text, parts.power)) {
                text = trimBack(*rest);
                continue;
            }
        }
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
void readValue(std::string_view text, Parts &parts)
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
            n.integer += text.substr(group.pos() - 3, 3);
            s = group;
        }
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

    if (n.mark && (s.peek() == 'R' || s.peek() == 'r')) {
        // "4.7R", "0,1R": the R of an RKM code written after a decimal mark stands for ohms.
        s.skip(1);
        ohms = true;
    } else if (!rkm && isE(s.peek())) {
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
    if (letter.size() != 1 || letterPercent(letter.front()).empty() || !parts.tolerance.empty()) {
        // Set apart by a blank, it is a part of its own that the value reads well without.
        if (letter.size() < s.rest().size())
            parts.unknown = letter;
        return refuse(EntryError::NotAValue);
    }
    parts.tolerance = letter;
}

ParsedValue refuse(EntryError error)
{
    ParsedValue v;
    v.error = error;
    return v;
}

// The significant digits of integer and fraction read as one run: how many, the power of ten
// of the last, and their value where nine or fewer (zero beyond). 64 bits: a text of any length
// cannot overflow the exponent.
struct SignificantRun
{
    size_t count = 0;
    int64_t exponent = 0;
    int32_t significand = 0;
};

SignificantRun significantRun(const Number &n)
{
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
    SignificantRun run;
    run.count = last - first + 1;
    run.exponent = int64_t(n.prefix) - int64_t(n.fraction.size()) + int64_t(total - 1 - last);
    for (size_t i = first; i <= last && run.count <= 9; ++i)
        run.significand = run.significand * 10 + (digitAt(i) - '0');
    return run;
}

} // namespace

std::string_view letterPercent(char letter)
{
    for (const LetterCode &code : LetterCodes) {
        if (code.letter == letter)
            return code.percent;
    }
    return {};
}

Parts partsOf(std::string_view text)
{
    Parts parts;
    text = trimBack(trimFront(text, Surrounding), Surrounding);
    if (text.empty())
        parts.error = EntryError::Empty;
    else if (!splitWritten(text, parts))
        parts.error = EntryError::NotAValue;
    else if (powerAlone(text))
        parts.error = EntryError::PowerWithoutValue;
    else
        readValue(text, parts);
    return parts;
}

TableNumber::TableNumber(std::string_view number)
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

void TableNumber::append(std::string_view s)
{
    std::copy(s.begin(), s.end(), m_text.begin() + std::ptrdiff_t(m_size));
    m_size += s.size();
}

ParsedValue meterValueOf(const Number &n)
{
    // Meters show up to eight and a half digits; a nanohm is below any of them.
    constexpr size_t MostDigits = 9;
    constexpr int64_t Finest = -9, Largest = 14;
    const SignificantRun run = significantRun(n);
    if (run.count == 0)
        return {};
    if (run.count > MostDigits || run.exponent < Finest ||
        run.exponent + int64_t(run.count) - 1 > Largest)
        return refuse(EntryError::NotAMeterReading);
    ParsedValue v;
    v.value = { run.significand, int32_t(run.exponent) };
    return v;
}

bool meterOverload(std::string_view text)
{
    Scanner s(trimBack(trimFront(text, Surrounding), Surrounding));
    // Seven segments draw O and 0 alike: "0L" is what many read off the display.
    if (!s.takeAnyCase("open") && !s.takeAnyCase("o.l") && !s.takeAnyCase("ol") &&
        !s.takeAnyCase("0.l") && !s.takeAnyCase("0l"))
        return false;
    s.takeAnyCase(".");
    Scanner unit = s;
    unit.skipBlanks();
    if (unit.takeAnyCase("meg")) {
        s = unit;
    } else if (prefixExponent(unit.peek())) {
        unit.skip(1);
        s = unit;
    }
    unit = s;
    unit.skipBlanks();
    for (std::string_view u : Units) {
        if (unit.takeAnyCase(u)) {
            s = unit;
            break;
        }
    }
    return s.rest().empty();
}

EntryQuote quoteFor(EntryError error, const Parts &parts, ParsedValue (*valueRule)(const Number &))
{
    EntryQuote q;
    const Number &n = parts.number;
    switch (error) {
    case EntryError::TooManyDigits:
        q.typed = parts.value;
        break;
    case EntryError::AmbiguousMark:
        q.typed = parts.value;
        q.first = rkmText(valueRule(n).value);
        q.second =
            rkmText(valueRule({ n.integer + std::string(n.fraction), {}, n.prefix, false }).value);
        break;
    case EntryError::AmbiguousExponent:
        q.typed = parts.value;
        if (!n.integer.empty() && n.integer.size() <= 3 && !parts.exponent.empty() &&
            parts.exponent.size() <= 2) {
            q.first = n.integer + 'R' + std::string(parts.exponent);
            q.second = rkmText({ std::stoi(n.integer), std::stoi(std::string(parts.exponent)) });
        }
        break;
    case EntryError::ToleranceNotShown:
        if (parts.toleranceNumber.empty() && !parts.tolerance.empty())
            q.letterPercent = letterPercent(parts.tolerance.front());
        else
            q.typed = parts.tolerance;
        break;
    case EntryError::TempCoNotShown:
        q.typed = parts.tempCo;
        break;
    case EntryError::NotAValue:
        q.typed = parts.unknown;
        break;
    default:
        break;
    }
    return q;
}

bool couldGroupThousands(const Number &n)
{
    return n.mark && n.prefix == 0 && !n.integer.empty() && n.integer.size() <= 3 &&
        n.integer.front() != '0' && n.fraction.size() == 3;
}

ParsedValue valueOf(const Number &n)
{
    const SignificantRun run = significantRun(n);
    if (run.count == 0)
        return {};
    if (run.count > 3)
        return refuse(EntryError::TooManyDigits);
    const int64_t magnitude = run.exponent + int64_t(run.count) - 1;
    if (magnitude < MinExponent)
        return refuse(EntryError::BelowMinimum);
    if (run.exponent < MinExponent)
        return refuse(EntryError::TooFine);
    if (magnitude > MaxExponent + 2)
        return refuse(EntryError::AboveMaximum);
    ParsedValue v;
    v.value = { run.significand, int32_t(run.exponent) };
    return v;
}

} // namespace tavrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/value_entry.h"

#include <algorithm>

namespace tavrel {

namespace {

// The multiplier band reaches from silver (10^-2) to white (10^9).
constexpr int MinExponent = -2;
constexpr int MaxExponent = 9;

// Blanks as users type or paste them: space, tab, no-break space, narrow no-break space.
constexpr std::array<std::string_view, 4> Blanks { " ", "\t", "\xC2\xA0", "\xE2\x80\xAF" };
// U+03A9 Greek capital omega and U+2126 ohm sign look alike; either may be typed.
constexpr std::array<std::string_view, 4> Units { "\xCE\xA9", "\xE2\x84\xA6", "ohm", "Ohm" };

std::string_view trimFront(std::string_view s)
{
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view blank : Blanks) {
            if (s.starts_with(blank)) {
                s.remove_prefix(blank.size());
                trimmed = true;
            }
        }
    }
    return s;
}

std::string_view trimBack(std::string_view s)
{
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view blank : Blanks) {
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

// The digits before and after the decimal mark (or RKM letter), and the prefix's power of ten.
struct Number
{
    std::string_view integer;
    std::string_view fraction;
    int prefix = 0;
    bool mark = false;
};

// digits [mark digits] [blanks] [prefix]: "470", ".47", "4,7k", "2.2 M".
std::optional<Number> readPlain(std::string_view s)
{
    Number n;
    n.integer = s.substr(0, countDigits(s));
    s.remove_prefix(n.integer.size());
    if (!s.empty() && (s.front() == '.' || s.front() == ',')) {
        n.mark = true;
        s.remove_prefix(1);
        n.fraction = s.substr(0, countDigits(s));
        s.remove_prefix(n.fraction.size());
        // "4." is an unfinished number more likely than 4.
        if (n.fraction.empty())
            return std::nullopt;
    }
    if (n.integer.empty() && n.fraction.empty())
        return std::nullopt;
    s = trimFront(s);
    if (!s.empty()) {
        const std::optional<int> prefix = s.size() == 1 ? prefixExponent(s.front()) : std::nullopt;
        if (!prefix)
            return std::nullopt;
        n.prefix = *prefix;
    }
    return n;
}

// digits letter digits, the letter standing for the decimal mark: "4k7", "R22", "47R".
std::optional<Number> readRkm(std::string_view s)
{
    const size_t letter = countDigits(s);
    if (letter == s.size())
        return std::nullopt;
    const std::optional<int> prefix = rkmExponent(s[letter]);
    const std::string_view fraction = s.substr(letter + 1);
    if (!prefix || countDigits(fraction) != fraction.size() || (letter == 0 && fraction.empty()))
        return std::nullopt;
    return Number { s.substr(0, letter), fraction, *prefix, false };
}

// Only a mark after one to three digits, the first not 0, and before exactly three could
// group thousands.
bool couldGroupThousands(const Number &n)
{
    return n.mark && !n.integer.empty() && n.integer.size() <= 3 && n.integer.front() != '0' &&
        n.fraction.size() == 3;
}

ParsedValue refuse(EntryError error)
{
    return { {}, error };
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
        return { {}, std::nullopt };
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
    return { { significand, int32_t(exponent) }, std::nullopt };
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

} // namespace

ParsedValue parseValue(std::string_view text)
{
    text = trimBack(trimFront(text));
    if (text.empty())
        return refuse(EntryError::Empty);
    for (std::string_view unit : Units) {
        if (text.ends_with(unit)) {
            text = trimBack(text.substr(0, text.size() - unit.size()));
            break;
        }
    }
    if (std::optional<Number> plain = readPlain(text)) {
        if (couldGroupThousands(*plain))
            return refuse(EntryError::AmbiguousMark);
        return valueOf(*plain);
    }
    if (std::optional<Number> rkm = readRkm(text))
        return valueOf(*rkm);
    return refuse(EntryError::NotAValue);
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

    if (count > info(s.bandCountMode).significantDigits)
        s.bandCountMode = bandsReading(count);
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

EntryResult readEntry(std::string_view text, BandCountMode mode)
{
    const ParsedValue parsed = parseValue(text);
    if (parsed.error)
        return { {}, parsed.error };
    return bandsFor(parsed.value, mode);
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
    }
    return {};
}

} // namespace tavrel

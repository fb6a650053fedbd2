// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/decimal_text.h"

#include "model/colour_table.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace tavrel {
namespace {

// Handles decimals as whole digits and a power of ten, so that comparing and writing them involves
// no rounding. Table multipliers are matched to their exponents by exact equality, and
// compile-time checks tie this list to the palette. To write a resistance, appendOhms takes a rung
// from prefixRung, subtracts its power from the exponent and leaves the digits to
// appendExactDecimal.
struct ExactMultiplier
{
    long double value;
    int exponent;
};

// Silver and gold are the extended values nearest 10^-2 and 10^-1, as in the table.
constexpr std::array<ExactMultiplier, 12> ExactMultipliers { {
    { 1.0L, 0 },
    { 10.0L, 1 },
    { 100.0L, 2 },
    { 1e3L, 3 },
    { 1e4L, 4 },
    { 1e5L, 5 },
    { 1e6L, 6 },
    { 1e7L, 7 },
    { 1e8L, 8 },
    { 1e9L, 9 },
    { 0.1L, -1 },
    { 0.01L, -2 },
} };

// Rebuilds each power by repeated multiplication and demands exact equality, so a mistyped value
// or exponent stops the build.
constexpr bool exponentsMatchValues()
{
    for (const ExactMultiplier &m : ExactMultipliers) {
        long double power = 1.0L;
        for (int i = 0; i < (m.exponent < 0 ? -m.exponent : m.exponent); ++i)
            power *= 10.0L;
        // Division is correctly rounded, so 1/10^k is the nearest value to 10^-k.
        if (m.value != (m.exponent < 0 ? 1.0L / power : power) || m.exponent < -2)
            return false;
    }
    return true;
}

// A palette multiplier absent from the list would make exactMultiplierExponent return nothing for
// a colour that can be picked.
constexpr bool coversEveryTableMultiplier()
{
    for (const ColourInfo &c : Palette) {
        bool found = false;
        for (const ExactMultiplier &m : ExactMultipliers)
            found = found || m.value == c.multiplier;
        if (!found)
            return false;
    }
    return true;
}

static_assert(exponentsMatchValues());
static_assert(coversEveryTableMultiplier(), "a table multiplier would miss the integer path");

} // namespace

int digitCount(uint64_t n)
{
    // Starting at 1 gives zero its single digit.
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

std::strong_ordering operator<=>(Decimal a, Decimal b)
{
    // Zero is settled first because digitCount gives it one digit: {0, 5} would otherwise rank
    // above {1, 0}.
    if (a.digits == 0 || b.digits == 0)
        return (a.digits != 0) <=> (b.digits != 0);
    // The position of the leading digit decides unless it is the same; then the digits, padded
    // to the same length (at most twenty each, which 128 bits hold), decide.
    const int lengthA = digitCount(a.digits), lengthB = digitCount(b.digits);
    // Summing in 64 bits keeps an exponent near the int32 limits from overflowing.
    if (const auto order = int64_t(lengthA) + a.exponent <=> int64_t(lengthB) + b.exponent;
        order != 0)
        return order;
    __extension__ typedef unsigned __int128 Wide;
    const auto padded = [](uint64_t digits, int pad) {
        Wide w = digits;
        while (pad-- > 0)
            w *= 10;
        return w;
    };
    const int length = lengthA > lengthB ? lengthA : lengthB;
    // {47, 1} and {465, 0} both lead in the hundreds, so 47 is padded to 470 and compares greater
    // than 465.
    return padded(a.digits, length - lengthA) <=> padded(b.digits, length - lengthB);
}

bool operator==(Decimal a, Decimal b)
{
    return (a <=> b) == 0;
}

uint64_t powerOfTen(int k)
{
    uint64_t p = 1;
    // A negative k gives 1; from k = 20 the product would wrap around.
    while (k-- > 0)
        p *= 10;
    return p;
}

std::optional<int> exactMultiplierExponent(long double multiplier)
{
    for (const ExactMultiplier &m : ExactMultipliers) {
        if (m.value == multiplier)
            return m.exponent;
    }
    return std::nullopt;
}

// "0.05" becomes {5, -2} and "5.0" becomes {50, -1}: trailing zeros are kept. "5." and ".5" are
// both accepted.
std::optional<Decimal> parseDecimal(std::string_view text)
{
    Decimal d;
    int digits = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            // Leading zeros count too, so the exponent never drops below -9.
            if (++digits > 9)
                return std::nullopt;
            d.digits = d.digits * 10 + static_cast<uint64_t>(c - '0');
            if (point)
                --d.exponent;
        } else {
            return std::nullopt;
        }
    }
    // A lone full stop gets through the loop and is refused here.
    if (digits == 0)
        return std::nullopt;
    return d;
}

PrefixRung prefixRung(Decimal value)
{
    if (value.digits == 0)
        return {};
    // The power of ten of the leading digit: 4465 gives 3 and so "k", while {47, -1} gives 0 and
    // no prefix.
    const int64_t magnitude = digitCount(value.digits) - 1 + int64_t(value.exponent);
    if (magnitude >= 12)
        return { 12, "T" };
    if (magnitude >= 9)
        return { 9, "G" };
    if (magnitude >= 6)
        return { 6, "M" };
    if (magnitude >= 3)
        return { 3, "k" };
    return {};
}

void appendExactDecimal(std::string &out, uint64_t digits, int exponent,
                        std::string_view decimalSeparator)
{
    if (digits == 0) {
        out.push_back('0');
        return;
    }
    // Only zeros behind the separator may go: {4700, -3} becomes {47, -1} and reads 4.7, whereas
    // the zeros of a whole number carry its size.
    while (exponent < 0 && digits % 10 == 0) {
        digits /= 10;
        ++exponent;
    }
    // A 64-bit number has at most twenty digits, so the conversion always fits.
    std::array<char, 24> buffer;
    const char *end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), digits).ptr;
    const std::string_view text(buffer.data(), end);
    if (exponent >= 0) {
        out.append(text);
        out.append(static_cast<size_t>(exponent), '0');
        return;
    }
    // How many digits stand before the separator. 4465 with exponent -3 gives 1, hence "4.465"; 5
    // with -2 gives -1, hence "0.", one filling zero and "5".
    const ptrdiff_t integerLength = static_cast<ptrdiff_t>(text.size()) + exponent;
    if (integerLength <= 0) {
        out.push_back('0');
        out.append(decimalSeparator);
        out.append(static_cast<size_t>(-integerLength), '0');
        out.append(text);
        return;
    }
    out.append(text.substr(0, static_cast<size_t>(integerLength)));
    out.append(decimalSeparator);
    out.append(text.substr(static_cast<size_t>(integerLength)));
}

void appendOhms(std::string &out, Decimal value, std::string_view decimalSeparator)
{
    const PrefixRung rung = prefixRung(value);
    appendExactDecimal(out, value.digits, value.exponent - rung.power, decimalSeparator);
    out.push_back(' ');
    out.append(rung.prefix);
    out.append("\u03A9");
}

// The separator is appended as a string, so it may take more than one byte.
std::string localTolerance(std::string_view toleranceText, std::string_view decimalSeparator)
{
    std::string text;
    for (char c : toleranceText) {
        if (c == '.')
            text.append(decimalSeparator);
        else
            text.push_back(c);
    }
    return text;
}

} // namespace tavrel

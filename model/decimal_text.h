// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Exact decimals and how the result writes them: the table's multipliers as powers of ten,
// the prefix ladder, and the general number format for values of at most 15 significant
// digits. EvaluateResult and the reading lines share these, so a value reads the same
// wherever it appears.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

/** A non-negative decimal exactly: digits x 10^exponent. */
struct Decimal
{
    uint64_t digits = 0;
    int32_t exponent = 0;
};

/** The number of decimal digits of n: 1 for 0 to 9, 3 for 470. */
int digitCount(uint64_t n);
/** Ordered by value, whatever the exponents: {5, 0} == {50, -1}. */
std::strong_ordering operator<=>(Decimal, Decimal);
/** Equal by value. */
bool operator==(Decimal, Decimal);

/** 10^k for k from 0 to 19. */
uint64_t powerOfTen(int k);

/** k when the multiplier is one the colour table gives, 10^k (10^-2 to 10^9); else nothing. */
std::optional<int> exactMultiplierExponent(long double multiplier);

/**
 * A plain decimal text such as "5", "0.05" or "20": digits with at most one full stop, at most
 * nine digits in all. Anything else (empty, signs, blanks, exponents) gives nothing.
 */
std::optional<Decimal> parseDecimal(std::string_view text);

/** A rung of the result's prefix ladder: the value is written divided by 10^power. */
struct PrefixRung
{
    int power = 0;
    std::string_view prefix;
};

/** The rung for a value: T from 10^12, G from 10^9, M from 10^6, k from 10^3, else none. */
PrefixRung prefixRung(Decimal value);

/**
 * digits x 10^exponent in fixed point without trailing zeros, as "%.15g" writes a value of at
 * most 15 significant digits between 10^-4 and 10^15; zero as "0".
 */
void appendExactDecimal(std::string &out, uint64_t digits, int exponent,
                        std::string_view decimalSeparator);

/** A resistance as the result shows it, with its unit: "4.465 kΩ", "800 Ω", "0 Ω". */
void appendOhms(std::string &out, Decimal value, std::string_view decimalSeparator);

/** A tolerance text of the colour table with the user's decimal separator: "0,05". */
std::string localTolerance(std::string_view toleranceText, std::string_view decimalSeparator);

} // namespace tavrel

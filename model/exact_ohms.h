// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A resistance exactly, as the bands, the series, typed values and measurements all speak it.

#include "model/decimal_text.h"

#include <compare>
#include <cstdint>

namespace tavrel {

/**
 * A resistance exactly: significand x 10^exponent ohms. Signed, as typed values and the series
 * compare it; texts and tolerance ranges work on its non-negative Decimal (toDecimal).
 */
struct ExactOhms
{
    int32_t significand = 0;
    int32_t exponent = 0;
};

/** The same value as a Decimal, for a resistance of at least 0. */
constexpr Decimal toDecimal(ExactOhms value)
{
    return { static_cast<uint64_t>(value.significand), value.exponent };
}

/** Equal by value: {47, 2} == {470, 1}. */
bool operator==(ExactOhms, ExactOhms);

/** Ordered by value, whatever the exponents. */
std::strong_ordering operator<=>(ExactOhms, ExactOhms);

} // namespace tavrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exact_ohms.h"

namespace tavrel {

// Compares resistances by value: equality defers to the ordering, which settles the signs first
// and then compares the magnitudes as Decimals.
bool operator==(ExactOhms a, ExactOhms b)
{
    return (a <=> b) == 0;
}

std::strong_ordering operator<=>(ExactOhms a, ExactOhms b)
{
    const auto sign = [](int32_t s) { return s > 0 ? 1 : s < 0 ? -1 : 0; };
    if (const auto order = sign(a.significand) <=> sign(b.significand); order != 0)
        return order;
    // 64 bits hold the magnitude of INT32_MIN.
    const auto magnitude = [](ExactOhms v) {
        const int64_t s = v.significand;
        return Decimal { static_cast<uint64_t>(s < 0 ? -s : s), v.exponent };
    };
    const std::strong_ordering order = magnitude(a) <=> magnitude(b);
    // Among negatives the larger magnitude is the smaller value: for -5 and -3, "greater" becomes
    // "less".
    return a.significand < 0 ? 0 <=> order : order;
}

} // namespace tavrel

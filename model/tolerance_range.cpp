// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tolerance_range.h"

#include <cstdint>

namespace tavrel {

std::optional<ToleranceRange> toleranceRange(ExactOhms resistance, std::string_view toleranceText)
{
    const std::optional<Decimal> t = parseDecimal(toleranceText);
    if (resistance.significand <= 0 || !t)
        return std::nullopt;
    // t per cent = t.digits / hundred, with hundred = 100 x 10^-t.exponent, so
    // R x (1 -+ t) = R.digits x (hundred -+ t.digits) x 10^(R.exponent + t.exponent - 2).
    const uint64_t hundred = 100 * powerOfTen(-t->exponent);
    if (t->digits > hundred)
        return std::nullopt;
    const uint64_t r = toDecimal(resistance).digits;
    const int64_t exponent = int64_t(resistance.exponent) + t->exponent - 2;
    ToleranceRange range;
    if (__builtin_mul_overflow(r, hundred - t->digits, &range.low.digits) ||
        __builtin_mul_overflow(r, hundred + t->digits, &range.high.digits) ||
        exponent < INT32_MIN || exponent > INT32_MAX)
        return std::nullopt;
    range.low.exponent = range.high.exponent = static_cast<int32_t>(exponent);
    return range;
}

} // namespace tavrel

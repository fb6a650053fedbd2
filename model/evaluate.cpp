// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/evaluate.h"

#include "model/band_count.h"
#include "model/colour_table.h"
#include "model/decimal_text.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Two ways to the same texts. Every selection the colour table can make (digits 0-9, one of
// the twelve multipliers or 0) has a resistance of at most three significant digits times a
// power of ten, so its texts are written from integers. Anything else goes through
// std::to_chars on the long double itself, which in libstdc++ is printf underneath and costs
// most of a microsecond per call. Both write the C locale's digits whatever setlocale says.

namespace tavrel {
namespace {

void appendGrouped(std::string &out, std::string_view digits, std::string_view thousandsSeparator)
{
    size_t lead = digits.size() % 3;
    if (lead == 0)
        lead = 3;
    out.append(digits.substr(0, lead));
    for (size_t i = lead; i < digits.size(); i += 3) {
        out.append(thousandsSeparator);
        out.append(digits.substr(i, 3));
    }
}

// "%.0n" for exponent >= 0, "%.2n" below; only exponents down to -2 reach here.
void appendExactMultiplier(std::string &out, int exponent, std::string_view decimalSeparator,
                           std::string_view thousandsSeparator)
{
    constexpr std::string_view Powers = "1000000000";
    if (exponent >= 0) {
        appendGrouped(out, Powers.substr(0, static_cast<size_t>(exponent) + 1), thousandsSeparator);
        return;
    }
    out.push_back('0');
    out.append(decimalSeparator);
    out.append(exponent == -1 ? "10" : "01");
}

// The grouped number format of any value: fixed point with the given decimals, the integer
// part grouped in threes.
void appendGroupedNumber(std::string &out, long double value, int decimals,
                         std::string_view decimalSeparator, std::string_view thousandsSeparator)
{
    // Room for the largest finite long double written out in full (4933 digits).
    std::array<char, 4960> buffer;
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed, decimals);
    if (ec != std::errc {})
        return;
    std::string_view text(buffer.data(), end);
    if (text.starts_with('-')) {
        out.push_back('-');
        text.remove_prefix(1);
    }
    const size_t point = text.find('.');
    const std::string_view integer = text.substr(0, point);
    if (integer.find_first_not_of("0123456789") != std::string_view::npos) {
        out.append(text); // inf, nan
        return;
    }
    appendGrouped(out, integer, thousandsSeparator);
    if (point != std::string_view::npos) {
        out.append(decimalSeparator);
        out.append(text.substr(point + 1));
    }
}

// "%g" with 15 significant digits, the full stop replaced by the user's separator.
void appendGeneral(std::string &out, long double value, std::string_view decimalSeparator)
{
    std::array<char, 48> buffer;
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::general, 15);
    if (ec != std::errc {})
        return;
    for (const char *p = buffer.data(); p != end; ++p) {
        if (*p == '.')
            out.append(decimalSeparator);
        else
            out.push_back(*p);
    }
}

// A value no colours give: the ladder on the long double itself, written by "%g". Scaling
// multiplies by the extended values nearest 10^-3k; dividing by 10^3k could round differently
// in the last bit. The ranges do not overlap; nothing between 0 and 10^-3 (and nothing negative
// or NaN) matches any of them.
void appendInexactValue(ResultTexts &result, long double r, std::string_view decimalSeparator)
{
    auto scaled = [&](long double scale, std::string_view prefix) {
        result.PrefixText = prefix;
        result.PrefixShown = !prefix.empty();
        appendGeneral(result.ValueText, r * scale, decimalSeparator);
    };
    if (r >= 1e12L)
        scaled(1e-12L, "T");
    else if (r >= 1e9L)
        scaled(1e-9L, "G");
    else if (r >= 1e6L)
        scaled(1e-6L, "M");
    else if (r >= 1e3L)
        scaled(1e-3L, "k");
    else if (r >= 1e-3L)
        scaled(1.0L, {});
    else if (r == 0)
        result.ValueText = "0";
}

} // namespace

ResultTexts EvaluateResult(const BandState &state, int bandCountMode,
                           std::string_view decimalSeparator, std::string_view thousandsSeparator)
{
    const BandCountMode mode = bandCountFromIndex(bandCountMode);
    const long double multiplier = state.Multiplier;
    const std::optional<int> exponent = exactMultiplierExponent(multiplier);

    ResultTexts result;
    result.Annotation1 = std::to_string(state.Digit1);
    result.Annotation2 = std::to_string(state.Digit2);
    result.Annotation3 = std::to_string(state.Digit3);

    result.Annotation4.append(" x ");
    if (multiplier == 0)
        result.Annotation4.push_back('0');
    else if (exponent)
        appendExactMultiplier(result.Annotation4, *exponent, decimalSeparator, thousandsSeparator);
    else
        appendGroupedNumber(result.Annotation4, multiplier, multiplier >= 1 ? 0 : 2,
                            decimalSeparator, thousandsSeparator);
    result.Annotation4.push_back(' ');

    const std::string_view shownTolerance = toleranceOf(state, mode);
    result.Annotation5.append(" ").append(shownTolerance).append(" % ");
    result.Annotation6.append(" ").append(state.TempCoText).append(" ppm/K ");

    const int64_t n = significantNumber(state, mode);
    const long double resistance = static_cast<long double>(n) * multiplier;
    const bool exact = exponent && n >= 0 && n <= 999;

    if (exact) {
        // The same ladder and digits as every other resistance the reading writes.
        const Decimal value { static_cast<uint64_t>(n), *exponent };
        const PrefixRung rung = prefixRung(value);
        appendExactDecimal(result.ValueText, value.digits, value.exponent - rung.power,
                           decimalSeparator);
        result.PrefixText = rung.prefix;
        result.PrefixShown = !rung.prefix.empty();
    } else {
        appendInexactValue(result, resistance, decimalSeparator);
    }

    result.ToleranceShown = shownTolerance;
    if (info(mode).hasTempCo)
        result.TempCoShown = state.TempCoText;
    return result;
}

} // namespace tavrel

// SPDX-License-Identifier: GPL-3.0-or-later
// Every selection the colour table allows, under every separator set: the structural promises
// of the result texts, and agreement with plain printf formatting. The model writes these
// texts from integers, so this sweep is what shows that shortcut changes nothing.

#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace tavrel::test {
namespace {

// Works out each selection's resistance in two ways. As a long double it picks the ladder range
// and gives the printf reference; as an integer with a power of ten it is compared with the number
// parsed back from the shown text. Decimal is that second form, and normalised gives equal numbers
// equal fields. Broken promises are collected while the sweep runs and turned into gtest failures
// only after it.
struct Decimal
{
    uint64_t digits = 0;
    int exponent = 0;
};

Decimal normalised(Decimal d)
{
    // 4700 x 10^0 becomes 47 x 10^2. Zero is kept out, as dividing it by ten would never end the
    // loop.
    while (d.digits != 0 && d.digits % 10 == 0) {
        d.digits /= 10;
        ++d.exponent;
    }
    if (d.digits == 0)
        d.exponent = 0;
    return d;
}

// An empty text fails, which is how parseValue refuses "4." and ".7".
bool allDigits(std::string_view s)
{
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// A value text as the ladder promises it: digits, optionally the decimal separator and digits
// not ending in 0; no exponent, no grouping. Returns the number it writes.
std::optional<Decimal> parseValue(std::string_view text, std::string_view decimalSeparator)
{
    // Only the first separator splits the text. A second one stays in the fraction and fails its
    // digit check.
    const size_t at = text.find(decimalSeparator);
    const std::string_view integer = text.substr(0, at);
    std::string_view fraction;
    if (at != std::string_view::npos) {
        // Skips the whole separator, which may be several bytes long.
        fraction = text.substr(at + decimalSeparator.size());
        if (!allDigits(fraction) || fraction.back() == '0')
            return std::nullopt;
    }
    // 18 digits always fit into uint64_t, so the sum below cannot overflow.
    if (!allDigits(integer) || integer.size() + fraction.size() > 18)
        return std::nullopt;
    Decimal d;
    for (char c : std::string(integer) + std::string(fraction))
        d.digits = d.digits * 10 + static_cast<uint64_t>(c - '0');
    // "4.7" becomes 47 x 10^-1.
    d.exponent = -static_cast<int>(fraction.size());
    return d;
}

class Sweep : public testing::TestWithParam<Separators>
{
};

TEST_P(Sweep, EverySelectionKeepsThePromisesAndMatchesPrintf)
{
    const Separators &sep = GetParam();
    std::vector<std::string> failures;
    size_t selections = 0, failed = 0;

    forEachSelection([&](const Selection &s) {
        ++selections;
        const ResultTexts r = EvaluateResult(s.state, s.mode, sep.decimal, sep.thousands);
        std::vector<std::string> wrong;
        // Notes the broken promise instead of failing at once, so one report can list everything
        // wrong with a selection and thousands of failures do not flood the output.
        auto check = [&](bool ok, const char *what) {
            if (!ok)
                wrong.emplace_back(what);
        };

        const BandState &b = s.state;
        const BandCountInfo &bands = info(s.mode);
        // In a mode with two significant digits a stored Digit3 is left out of the number.
        const int64_t n = bands.significantDigits == 2 ? 10 * b.Digit1 + b.Digit2
                                                       : 100 * b.Digit1 + 10 * b.Digit2 + b.Digit3;
        const long double resistance = static_cast<long double>(n) * b.Multiplier;
        const std::vector<Rung> rungs = ladderRungs(resistance);
        // No match would mean a gap in the ladder, and two an overlap.
        check(rungs.size() == 1, "exactly one ladder range");

        if (rungs.size() == 1) {
            const Rung &rung = rungs.front();
            check(r.PrefixText == rung.prefix, "prefix of the range");
            check(r.PrefixShown == !rung.prefix.empty(), "prefix shown");
            // A range with scale 0 expects a plain "0" and skips the formatting.
            const std::string reference = rung.scale == 0
                ? std::string("0")
                : referenceGeneral(resistance * rung.scale, sep.decimal);
            check(r.ValueText == reference, "value as printf %.15Lg writes it");

            const std::optional<Decimal> shown = parseValue(r.ValueText, sep.decimal);
            check(shown.has_value(), "value without exponent, grouping or trailing zeros");
            if (shown) {
                // Undoes the prefix: for 4700, "4.7" with k is 47 x 10^(-1 + 3) = 47 x 10^2, the
                // same as 47 with multiplier exponent 2.
                const Decimal scaledBack =
                    normalised({ shown->digits, shown->exponent + rung.power });
                // A selection without an exponent is expected to be zero.
                const Decimal exact =
                    s.exponent ? normalised({ static_cast<uint64_t>(n), *s.exponent }) : Decimal {};
                check(scaledBack.digits == exact.digits && scaledBack.exponent == exact.exponent,
                      "shown value times prefix equals N times multiplier");
            }
        }

        const long double m = b.Multiplier;
        // No decimals from 1 upwards and for 0, two for the fractions, so 0.1 reads 0.10.
        check(r.Annotation4 ==
                  " x " +
                      referenceGrouped(m, m >= 1 || m == 0 ? 0 : 2, sep.decimal, sep.thousands) +
                      " ",
              "multiplier annotation as printf %.*Lf writes it, grouped");
        check(r.Annotation1 == std::to_string(b.Digit1) &&
                  r.Annotation2 == std::to_string(b.Digit2) &&
                  r.Annotation3 == std::to_string(b.Digit3),
              "digit annotations");
        // A tolerance implied by the mode wins over the stored one, in the annotation too.
        const std::string tolerance =
            bands.impliedTolerance.empty() ? b.ToleranceText : std::string(bands.impliedTolerance);
        check(r.ToleranceShown == tolerance && r.Annotation5 == " " + tolerance + " % ",
              "tolerance");
        // The annotation shows the stored coefficient in every mode, the result only in a mode
        // that has one.
        check(r.Annotation6 == " " + b.TempCoText + " ppm/K " &&
                  r.TempCoShown == (bands.hasTempCo ? b.TempCoText : ""),
              "coefficient");

        if (!wrong.empty())
            ++failed;
        // failed counts every bad selection, but only 20 are described.
        if (!wrong.empty() && failures.size() < 20) {
            std::ostringstream out;
            out << "mode " << s.mode << ", digits " << b.Digit1 << b.Digit2 << b.Digit3
                << ", multiplier 10^" << (s.exponent ? std::to_string(*s.exponent) : "?") << " ("
                << referenceGeneral(m, ".") << ") -> value '" << r.ValueText << "' '"
                << r.PrefixText << "', annotation '" << r.Annotation4 << "': broke";
            for (const std::string &w : wrong)
                out << " [" << w << "]";
            failures.push_back(out.str());
        }
    });

    // Four modes, 1000 digit combinations and 13 multipliers make 52,000. Without this an
    // enumeration that skipped some would pass unnoticed.
    EXPECT_EQ(selections, 4u * 1000u * 13u);
    EXPECT_EQ(failed, 0u) << "selections breaking a promise; the first ones follow";
    for (const std::string &f : failures)
        ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Model, Sweep, testing::ValuesIn(SeparatorSets),
                         [](const auto &p) { return std::string(p.param.name); });

} // namespace
} // namespace tavrel::test

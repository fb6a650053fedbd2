// SPDX-License-Identifier: GPL-3.0-or-later
#include "model_test_support.h"

#include <algorithm>
#include <cstdio>
#include <locale.h>
#include <stdexcept>

namespace tavrel::test {

namespace {

// The reference must stay right while a test has switched the process locale.
class CLocaleScope
{
public:
    // uselocale changes the locale of the calling thread only and returns the one it replaces, so
    // scopes may nest and each puts back what it found.
    CLocaleScope() : m_previous(uselocale(cLocale())) { }
    ~CLocaleScope() { uselocale(m_previous); }
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;

private:
    static locale_t cLocale()
    {
        // Created once and shared by every scope for the life of the process; it is not freed, so
        // no thread is left with a dangling locale.
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t {});
        return c;
    }
    locale_t m_previous;
};

// The cast needs the digit colours to be numbered by their power of ten, as Red is 2 for a factor
// of 100; Silver and Gold stand outside that and get -2 and -1.
int exponentOf(Colour c)
{
    switch (c) {
    case Colour::Silver:
        return -2;
    case Colour::Gold:
        return -1;
    default:
        return static_cast<int>(c);
    }
}

} // namespace

std::string replaceFullStop(std::string_view text, std::string_view decimalSeparator)
{
    std::string out;
    for (char c : text) {
        // Comparing bytes is enough in UTF-8, as no byte of a multi-byte character equals '.'.
        // Every full stop is replaced, not just the first.
        if (c == '.')
            out.append(decimalSeparator);
        else
            out.push_back(c);
    }
    return out;
}

std::vector<std::string> replaceFullStops(const std::vector<std::string_view> &lines,
                                          std::string_view decimalSeparator)
{
    std::vector<std::string> out;
    for (std::string_view line : lines)
        out.push_back(replaceFullStop(line, decimalSeparator));
    return out;
}

void forEachSelection(const std::function<void(const Selection &)> &visit)
{
    std::vector<std::string_view> tolerances { "" }, coefficients { "" };
    std::vector<Selection> multipliers { Selection {} };
    // Set explicitly because a default state has the Black multiplier, 1; this entry alone has no
    // exponent.
    multipliers.front().state.Multiplier = 0.0L;
    for (const ColourInfo &c : Palette) {
        if (offers(Row::Tolerance, c.colour))
            tolerances.push_back(c.toleranceText);
        if (offers(Row::TempCo, c.colour))
            coefficients.push_back(c.tempCoText);
        Selection s;
        s.state.Multiplier = c.multiplier;
        s.exponent = exponentOf(c.colour);
        multipliers.push_back(s);
    }

    size_t count = 0;
    for (const BandCountInfo &b : BandCounts) {
        for (int digits = 0; digits < 1000; ++digits) {
            for (Selection s : multipliers) {
                s.mode = b.mode;
                s.state.Digit1 = digits / 100;
                s.state.Digit2 = digits / 10 % 10;
                s.state.Digit3 = digits % 10;
                // count runs on over digits and modes, so a given multiplier meets other
                // tolerances as the digits advance.
                s.state.ToleranceText = tolerances[count % tolerances.size()];
                s.state.TempCoText = coefficients[count % coefficients.size()];
                ++count;
                visit(s);
            }
        }
    }
}

BandState stateFromBands(BandCountMode mode, std::initializer_list<Colour> bands, BandState start)
{
    return stateFromBands(mode, std::span<const Colour>(bands.begin(), bands.size()), start);
}

BandState stateFromBands(BandCountMode mode, std::span<const Colour> bands, BandState start)
{
    const std::span<const Row> rows = info(mode).rows;
    size_t band = 0;
    for (Colour c : bands) {
        // Fewer colours than bands are allowed: the remaining rows keep what start holds, which is
        // how the tests leave a tolerance unchosen.
        if (band == rows.size())
            throw std::out_of_range("more colours than the mode has bands");
        applySwatch(start, rows[band++], c);
    }
    return start;
}

std::string referenceGeneral(long double value, std::string_view decimalSeparator)
{
    CLocaleScope scope;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
    return replaceFullStop(buffer, decimalSeparator);
}

std::string referenceGrouped(long double value, int decimals, std::string_view decimalSeparator,
                             std::string_view thousandsSeparator)
{
    std::string text;
    {
        CLocaleScope scope;
        // The first call only measures. Both must run under the same locale, or the length could
        // differ; the extra byte takes the terminator and is dropped afterwards.
        const int length = std::snprintf(nullptr, 0, "%.*Lf", decimals, value);
        text.resize(static_cast<size_t>(length) + 1);
        std::snprintf(text.data(), text.size(), "%.*Lf", decimals, value);
        text.pop_back();
    }
    std::string sign;
    // The sign is set aside so that only digits are counted: "-100" would otherwise become
    // "-,100".
    if (!text.empty() && text.front() == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    // With no decimals there is no full stop, and npos is cut down to the text's length.
    const size_t point = std::min(text.find('.'), text.size());
    std::string grouped;
    for (size_t i = 0; i < point; ++i) {
        // For "1234567", point is 7, and separators go before indices 1 and 4: "1,234,567".
        if (i > 0 && (point - i) % 3 == 0)
            grouped.append(thousandsSeparator);
        grouped.push_back(text[i]);
    }
    if (point < text.size())
        grouped.append(decimalSeparator).append(text.substr(point + 1));
    return sign + grouped;
}

std::vector<Rung> ladderRungs(long double r)
{
    // The ranges are half-open and do not overlap, so at most one rung results. A negative value,
    // or one above 0 but below 0.001, gives an empty list.
    std::vector<Rung> rungs;
    if (r >= 1e12L)
        rungs.push_back({ "T", 1e-12L, 12 });
    if (1e9L <= r && r < 1e12L)
        rungs.push_back({ "G", 1e-9L, 9 });
    if (1e6L <= r && r < 1e9L)
        rungs.push_back({ "M", 1e-6L, 6 });
    if (1e3L <= r && r < 1e6L)
        rungs.push_back({ "k", 1e-3L, 3 });
    if (1.0L <= r && r < 1e3L)
        rungs.push_back({ "", 1.0L, 0 });
    if (1e-3L <= r && r < 1.0L)
        rungs.push_back({ "", 1.0L, 0 });
    if (r == 0)
        rungs.push_back({ "", 0.0L, 0 });
    return rungs;
}

std::vector<Colour> coloursOf(const BandSetting &s)
{
    std::vector<Colour> out { s.digits[0], s.digits[1] };
    // The comparisons rely on the modes being ordered by their number of bands.
    if (s.bandCountMode >= FiveBands)
        out.push_back(s.digits[2]);
    out.push_back(s.multiplier);
    if (s.bandCountMode >= FourBands && s.tolerance)
        out.push_back(*s.tolerance);
    if (s.bandCountMode == SixBands && s.tempCo)
        out.push_back(*s.tempCo);
    return out;
}

std::string namesOf(std::span<const Colour> colours)
{
    std::string out;
    for (Colour c : colours)
        out.append(out.empty() ? "" : " ").append(info(c).name);
    return out;
}

} // namespace tavrel::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/smd_marking.h"

#include "model/decimal_text.h"
#include "model/e_series.h"
#include "model/utf8.h"
#include "model/value_entry.h"

#include <algorithm>

namespace tavrel {

namespace {

/** An EIA-96 multiplier letter and its power of ten. */
struct Multiplier
{
    char letter;
    // Used directly as the exponent of a three-digit E96 value: 01A is 100 Ω, 01Z is 100 x 10^-3,
    // or 0.1 Ω.
    int8_t power;
};

// EIA-96: R and S are the older letters for Y and X, H for B; where two letters share a power,
// the first is the one markingOf writes.
constexpr std::array<Multiplier, 12> Multipliers { {
    { 'Z', -3 },
    { 'Y', -2 },
    { 'R', -2 },
    { 'X', -1 },
    { 'S', -1 },
    { 'A', 0 },
    { 'B', 1 },
    { 'H', 1 },
    { 'C', 2 },
    { 'D', 3 },
    { 'E', 4 },
    { 'F', 5 },
} };

// The highest index a code may carry; indices count from 01, so 00 and 97 to 99 name no value.
constexpr int Eia96Count = 96;

// 1 GΩ: the largest chip resistors, high-voltage ones, go no further.
constexpr ExactOhms Largest { 1, 9 };

// Expects an upper-case letter, as readMarking delivers it; nothing for a letter outside the
// table.
std::optional<int> powerOf(char letter)
{
    for (const Multiplier &m : Multipliers) {
        if (m.letter == letter)
            return m.power;
    }
    return std::nullopt;
}

// Plain ASCII comparison, so it ignores the locale and takes bytes of any sign, which std::isdigit
// does not.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Bytes other than a to z pass through unchanged, so the caller still has to reject what is no
// letter or digit.
char upper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Digits with at most one R as the decimal mark: the value they write.
ExactOhms rkmValue(std::string_view code)
{
    // Digits on both sides of the mark go into one significand, and each one after the mark lowers
    // the exponent: 4R7 gives 47 and -1, R01 gives 1 and -2. Characters are not checked here;
    // readCode lets through only digits and R, at most four, so the significand cannot overflow.
    int32_t significand = 0;
    int32_t exponent = 0;
    bool afterMark = false;
    for (char c : code) {
        if (c == 'R') {
            afterMark = true;
            continue;
        }
        significand = 10 * significand + (c - '0');
        if (afterMark)
            --exponent;
    }
    return { significand, exponent };
}

// Significant digits, then one digit for the power of ten.
ExactOhms powerValue(std::string_view code)
{
    // 472 splits into 47 and 2, which is 4700 Ω; 1002 into 100 and 2, which is 10 kΩ. The code
    // must hold no R, as the exponent rkmValue returns is dropped.
    const ExactOhms digits = rkmValue(code.substr(0, code.size() - 1));
    return { digits.significand, code.back() - '0' };
}

// The flag tells whether the tolerance is assumed: an EIA-96 code or a bar stands for 1 % by
// itself, while plain digits only suggest 5 % for three and 1 % for four. A zero-ohm link gets
// none.
MarkingTolerance usualTolerance(MarkingSystem system, ExactOhms value, bool bar)
{
    if (value.significand == 0)
        return {};
    if (system == MarkingSystem::Eia96 || bar)
        return { "1", false };
    return { system == MarkingSystem::ThreeDigit ? "5" : "1", true };
}

MarkingReading readingOf(MarkingSystem system, ExactOhms value, bool bar)
{
    MarkingReading r;
    r.system = system;
    r.value = value;
    r.bar = bar;
    r.tolerance = usualTolerance(system, value, bar);
    // Two significant digits take 4 bands, three take 5: the leaded twin of a precision part is
    // banded as precision parts are.
    EntryResult entry =
        bandsFor(value, system == MarkingSystem::ThreeDigit ? FourBands : FiveBands);
    // Below 1 Ω three digits would begin with black, which no maker prints: 4 bands show it
    // (R100 is brown black silver).
    if (!entry.error && entry.setting.bandCountMode == FiveBands &&
        entry.setting.digits[0] == Colour::Black && value.significand != 0)
        entry = bandsFor(value, FourBands);
    // The value alone was given to bandsFor, so the tolerance colour is filled in afterwards. When
    // no bands show the value, r.bands stays empty and the text functions say so.
    if (!entry.error) {
        r.bands = entry.setting;
        r.bands->tolerance = colourShowing(Row::Tolerance, r.tolerance.percent);
    }
    return r;
}

// The order of calls is the ranking: found[0] is the likelier reading. A reading beyond the
// array's size is dropped.
void add(Marking &m, const MarkingReading &r)
{
    if (m.count < m.found.size())
        m.found[m.count++] = r;
}

// Resets the count so that readings already added do not survive a refusal; code and letter stay
// for the message.
Marking refused(Marking m, MarkingError error)
{
    m.count = 0;
    m.error = error;
    return m;
}

// Reads a code already in upper case, without blanks and bar.
Marking readCode(Marking m, bool bar)
{
    // A view into m.code, so it must not be used once m has been moved away.
    const std::string_view code = m.code;
    // A bar with nothing beside it was still typed, so it is refused as no marking rather than as
    // empty input.
    if (code.empty())
        return refused(std::move(m), bar ? MarkingError::NotAMarking : MarkingError::Empty);
    const auto marks = std::count(code.begin(), code.end(), 'R');
    const bool digitsAndMarks =
        std::all_of(code.begin(), code.end(), [](char c) { return isDigit(c) || c == 'R'; });
    if (digitsAndMarks && marks > 1)
        return refused(std::move(m), MarkingError::DecimalMarks);

    // Two digits and a letter, R included: 47R fits both this shape and digits with a decimal
    // mark. It then gets two readings, first EIA-96 at 3.01 Ω, then 47 Ω.
    const bool eiaShape = code.size() == 3 && isDigit(code[0]) && isDigit(code[1]) &&
        code[2] >= 'A' && code[2] <= 'Z';
    // With a bar the EIA-96 reading is skipped, so a barred 47R is 47 Ω at 1 % and nothing else.
    if (eiaShape && !bar) {
        const int index = 10 * (code[0] - '0') + (code[1] - '0');
        const std::optional<int> power = powerOf(code[2]);
        if (!power) {
            // Kept because markingErrorText starts its sentence with the letter.
            m.letter = code[2];
            return refused(std::move(m), MarkingError::NotAMultiplier);
        }
        if (index >= 1 && index <= Eia96Count) {
            const ExactOhms value { seriesValues(ESeries::E96)[size_t(index - 1)], *power };
            add(m, readingOf(MarkingSystem::Eia96, value, false));
        } else if (code[2] != 'R') {
            // An index out of range ends the reading for every letter but R: 97R has no EIA-96
            // value, yet goes on to be read as 97 Ω below.
            return refused(std::move(m), MarkingError::Eia96Index);
        }
    }

    if (digitsAndMarks && (code.size() == 3 || code.size() == 4)) {
        const auto system = code.size() == 3 ? MarkingSystem::ThreeDigit : MarkingSystem::FourDigit;
        if (bar && system != MarkingSystem::ThreeDigit)
            return refused(std::move(m), MarkingError::BarNotThreeDigit);
        // Without R the last digit is a power of ten, with R all digits are literal: 100 is 10 Ω,
        // but 10R is also 10 Ω and R10 is 0.1 Ω.
        add(m, readingOf(system, marks == 0 ? powerValue(code) : rkmValue(code), bar));
    } else if (digitsAndMarks && code.size() < 3 && marks == 0 &&
               code.find_first_not_of('0') == std::string_view::npos) {
        // "0" and "00": zero-ohm links where the part has room for no more.
        add(m, readingOf(MarkingSystem::ThreeDigit, {}, false));
    } else if (bar && (eiaShape || digitsAndMarks)) {
        // Reached by a barred EIA-96 code such as 01A, and by barred digits too short or too long,
        // such as 47.
        return refused(std::move(m), MarkingError::BarNotThreeDigit);
    }

    if (m.count == 0)
        return refused(std::move(m), MarkingError::NotAMarking);
    // Checking the first reading is enough: two readings arise only from two digits and R, and
    // both are then below 100 Ω. 108 is just 1 GΩ and passes; 109 is 10 GΩ and is refused.
    if (m.found[0].value > Largest)
        return refused(std::move(m), MarkingError::TooLarge);
    return m;
}

std::string_view systemText(MarkingSystem system, const SmdTexts &t)
{
    switch (system) {
    case MarkingSystem::ThreeDigit:
        return t.threeDigit;
    case MarkingSystem::FourDigit:
        return t.fourDigit;
    case MarkingSystem::Eia96:
        return t.eia96;
    }
    return {};
}

// The value's significant digits and its power of ten, without trailing zeros.
struct Digits
{
    // Held as an integer whose last digit has the weight 10^exponent: 4700 Ω is digits 47, count
    // 2, exponent 2.
    uint64_t digits = 0;
    int count = 0;
    int exponent = 0;
};

Digits digitsOf(ExactOhms value)
{
    Digits d { static_cast<uint64_t>(value.significand), 0, value.exponent };
    // The test for zero ends the loop for a value of 0, which would otherwise divide by ten for
    // ever. The value must not be negative, since it is cast to unsigned; markingOf sees to that.
    while (d.digits != 0 && d.digits % 10 == 0) {
        d.digits /= 10;
        ++d.exponent;
    }
    d.count = digitCount(d.digits);
    return d;
}

// width digits and a power digit after them; below that, width digits with R as decimal mark.
std::optional<std::string> digitCode(ExactOhms value, int width)
{
    const Digits d = digitsOf(value);
    if (d.count > width)
        return std::nullopt;
    // The power left once the digits are padded to width: 4.7 kΩ has power 2 in two digits and 1
    // in three, giving 472 and 4701.
    const int power = d.exponent - (width - d.count);
    std::string digits = std::to_string(d.digits * powerOfTen(width - d.count));
    if (power >= 0)
        return power <= 9 ? std::optional(digits + char('0' + power)) : std::nullopt;
    // A negative power counts the digits behind the mark: 4.7 Ω is 47 with power -1, so R goes in
    // at position 1 and gives 4R7.
    if (width + power > 0)
        return digits.insert(size_t(width + power), 1, 'R');
    // Below 1: R first, the fraction in width digits, zeros leading ("R01").
    const int shift = d.exponent + width;
    // The fraction needs more places than width offers: 0.015 Ω cannot be written with two digits,
    // but gives R015 with three.
    if (shift < 0)
        return std::nullopt;
    const std::string fraction = std::to_string(d.digits * powerOfTen(shift));
    // The value is below 1 here, so fraction has at most width digits and the subtraction cannot
    // wrap around.
    return 'R' + std::string(size_t(width) - fraction.size(), '0') + fraction;
}

} // namespace

// Fixed names that do not depend on the language; systemText gives the translated ones.
std::string_view systemName(MarkingSystem system)
{
    switch (system) {
    case MarkingSystem::ThreeDigit:
        return "3-digit";
    case MarkingSystem::FourDigit:
        return "4-digit";
    case MarkingSystem::Eia96:
        return "EIA-96";
    }
    return {};
}

// Language-independent identifiers, one for each error; markingErrorText gives the sentence for a
// reader.
std::string_view markingErrorCode(MarkingError error)
{
    switch (error) {
    case MarkingError::Empty:
        return "empty";
    case MarkingError::NotAMarking:
        return "not_a_marking";
    case MarkingError::DecimalMarks:
        return "decimal_marks";
    case MarkingError::Eia96Index:
        return "eia96_index";
    case MarkingError::NotAMultiplier:
        return "not_a_multiplier";
    case MarkingError::BarNotThreeDigit:
        return "bar_not_three_digit";
    case MarkingError::TooLarge:
        return "too_large";
    }
    return {};
}

// Normalises the text before readCode interprets it: outer blanks go, a bar becomes a flag,
// letters become upper case. A refusal is returned in the Marking's error, with no readings.
Marking readMarking(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    Marking m;
    // Longer than any marking with its bar: no system writes it, whatever it holds.
    if (text.size() > 5)
        return refused(std::move(m), MarkingError::NotAMarking);
    bool bar = false;
    // The bar is typed as an underscore at either end. Only one is removed, so the second one in
    // _472_ fails the character check below.
    if (!text.empty() && (text.front() == '_' || text.back() == '_')) {
        bar = true;
        text = text.front() == '_' ? text.substr(1) : text.substr(0, text.size() - 1);
    }
    for (char c : text) {
        // Raised to upper case before the check, so 01a is read as 01A; blanks inside the text are
        // refused.
        const char u = upper(c);
        if (!isDigit(u) && (u < 'A' || u > 'Z'))
            return refused(std::move(m), MarkingError::NotAMarking);
        m.code.push_back(u);
    }
    return readCode(std::move(m), bar);
}

std::optional<std::string> markingOf(ExactOhms value, MarkingSystem system)
{
    if (value.significand < 0 || value > Largest)
        return std::nullopt;
    // EIA-96 has no code for zero, because each index names an E96 value and none of those is 0.
    if (value.significand == 0) {
        if (system == MarkingSystem::Eia96)
            return std::nullopt;
        return std::string(system == MarkingSystem::ThreeDigit ? "000" : "0000");
    }
    if (system != MarkingSystem::Eia96)
        return digitCode(value, system == MarkingSystem::ThreeDigit ? 2 : 3);

    const Digits d = digitsOf(value);
    // Must come before the padding: with more than three digits the power of ten below would be
    // negative.
    if (d.count > 3)
        return std::nullopt;
    // Padded to the three digits in which the E96 values are held: 10 kΩ becomes 100 with power 2,
    // which is index 1 and letter C, so 01C.
    const auto mantissa = static_cast<uint16_t>(d.digits * powerOfTen(3 - d.count));
    const int power = d.exponent - (3 - d.count);
    const std::span<const uint16_t> e96 = seriesValues(ESeries::E96);
    const auto at = std::find(e96.begin(), e96.end(), mantissa);
    const auto letter = std::find_if(Multipliers.begin(), Multipliers.end(),
                                     [&](const Multiplier &m) { return m.power == power; });
    // Fails for a value outside E96, such as 4.7 kΩ, and for a power that no letter has.
    if (at == e96.end() || letter == Multipliers.end())
        return std::nullopt;
    const auto index = int(at - e96.begin()) + 1;
    return std::string { char('0' + index / 10), char('0' + index % 10), letter->letter };
}

// Systems that cannot write the value are left out: 10 kΩ gives 103, 1002 and 01C, while 4.7 kΩ
// gives just 472 and 4701.
std::vector<SmdCode> markingsOf(ExactOhms value)
{
    std::vector<SmdCode> codes;
    for (MarkingSystem system :
         { MarkingSystem::ThreeDigit, MarkingSystem::FourDigit, MarkingSystem::Eia96 }) {
        if (std::optional<std::string> code = markingOf(value, system))
            codes.push_back({ system, std::move(*code) });
    }
    return codes;
}

// The code comes from marking and the value from reading, so reading has to be one of that
// marking's own.
std::string markingLine(const Marking &marking, const MarkingReading &reading, Language language,
                        std::string_view decimalSeparator)
{
    const SmdTexts &t = texts(language).smd;
    std::string line(t.prefix);
    line.append(marking.code).append(" (").append(systemText(reading.system, t)).append("): ");
    appendOhms(line, toDecimal(reading.value), decimalSeparator);
    if (!reading.tolerance.percent.empty()) {
        line.append(" \u00B1").append(reading.tolerance.percent).append(" %");
        // Says that the tolerance is merely the usual one, not something the marking states.
        if (reading.tolerance.assumed)
            line.append(t.usual);
    }
    return line;
}

std::vector<std::string> markingSummary(const Marking &marking, Language language,
                                        std::string_view decimalSeparator)
{
    std::vector<std::string> lines;
    for (const MarkingReading &r : marking.readings()) {
        // An empty list means this is the first reading; those after it are introduced as less
        // likely.
        std::string line(lines.empty() ? std::string_view() : texts(language).smd.lessLikely);
        lines.push_back(line.append(markingLine(marking, r, language, decimalSeparator)));
    }
    return lines;
}

std::vector<std::string> markingLines(const Marking &marking, Language language,
                                      std::string_view decimalSeparator)
{
    const Texts &all = texts(language);
    const SmdTexts &t = all.smd;
    std::vector<std::string> lines;
    // Holds one line for each reading in the order of found, so the loop can use the same index
    // for both.
    const std::vector<std::string> summary = markingSummary(marking, language, decimalSeparator);
    for (size_t i = 0; i < marking.count; ++i) {
        const MarkingReading &r = marking.found[i];
        // A less likely reading's lines stand under its first, indented.
        const std::string indent = i == 0 ? "" : "  ";
        lines.push_back(summary[i]);
        // A zero-ohm link is in no series, so it gets its own line in place of the series list.
        if (r.value.significand == 0) {
            lines.push_back(indent + std::string(all.whichPart.zeroOhmLink));
        } else {
            std::string series = indent + std::string(all.reading.seriesHeld);
            bool any = false;
            for (int s = 0; s < ESeriesCount; ++s) {
                if (!holds(ESeries(s), r.value))
                    continue;
                series.append(any ? ", " : "").append(seriesName(ESeries(s)));
                any = true;
            }
            lines.push_back(any ? series : series.append(all.reading.noSeries));
        }
        if (r.bar)
            lines.push_back(indent + std::string(t.barMeaning));
        std::string leaded = indent + std::string(t.leadedPart);
        if (!r.bands) {
            leaded.append(t.noBands);
        } else if (r.value.significand == 0) {
            // A zero-ohm link has one band, black.
            leaded.append(all.colours[Colour::Black]);
        } else {
            const BandSetting &b = *r.bands;
            // The number of digit colours follows the band count chosen in readingOf: two for 4
            // bands, three for 5.
            const int digits = info(b.bandCountMode).significantDigits;
            for (int d = 0; d < digits; ++d)
                leaded.append(d == 0 ? "" : " ").append(all.colours[b.digits[size_t(d)]]);
            leaded.append(" ").append(all.colours[b.multiplier]);
            if (b.tolerance)
                leaded.append(" ").append(all.colours[*b.tolerance]);
        }
        lines.push_back(std::move(leaded));
    }
    return lines;
}

// Needs a marking with at least one reading, and speaks only of the first. It does not look at the
// bands itself: the caller must know that there are none.
std::string markingWithoutBands(const Marking &marking, Language language,
                                std::string_view decimalSeparator)
{
    const SmdTexts &t = texts(language).smd;
    return markingLine(marking, marking.found[0], language, decimalSeparator)
        .append("; ")
        .append(t.leadedPart)
        .append(t.noBands);
}

std::string markingErrorText(const Marking &marking, Language language)
{
    const SmdTexts &t = texts(language).smd;
    // A marking without an error gets the general text for no marking.
    switch (marking.error.value_or(MarkingError::NotAMarking)) {
    case MarkingError::Empty:
        return std::string(t.empty);
    case MarkingError::NotAMarking:
        return std::string(t.notAMarking);
    case MarkingError::DecimalMarks:
        return std::string(t.decimalMarks);
    case MarkingError::Eia96Index:
        return std::string(t.eia96Index);
    case MarkingError::NotAMultiplier:
        return std::string(1, marking.letter).append(t.notAMultiplier);
    case MarkingError::BarNotThreeDigit:
        return std::string(t.barNotThreeDigit);
    case MarkingError::TooLarge:
        return std::string(t.tooLarge);
    }
    return {};
}

std::string markingEcho(std::string_view typed)
{
    // Counts decoded characters, not bytes, so the cut does not split a multi-byte character.
    constexpr size_t MaxCharacters = 24;
    std::string echo;
    size_t characters = 0;
    size_t i = 0;
    for (; i < typed.size() && characters < MaxCharacters; ++characters) {
        const utf8::Character c = utf8::decode(typed.substr(i));
        // C1 controls (U+0080 to U+009F) are as unsafe to echo as C0 ones.
        if (c.length > 0 && c.code >= 0x20 && c.code != 0x7F && (c.code < 0x80 || c.code >= 0xA0)) {
            echo.append(typed.substr(i, c.length));
            i += c.length;
        } else {
            echo.append("\uFFFD");
            // Moves on by a single byte, so decoding resumes at the next one and the loop advances
            // even when nothing could be decoded.
            ++i;
        }
    }
    // Bytes are left only when the limit stopped the loop; a text of exactly 24 characters gets no
    // ellipsis.
    if (i < typed.size())
        echo.append("\u2026");
    return echo;
}

std::string markingMessage(const Marking &marking, std::string_view typed, Language language)
{
    // Empty input leaves nothing to quote, so its sentence stands alone.
    if (marking.error == MarkingError::Empty)
        return markingErrorText(marking, language);
    // Quotes the text as typed, not marking.code, which is upper case and may stop at the first
    // refused character.
    return markingEcho(typed).append(": ").append(markingErrorText(marking, language));
}

} // namespace tavrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/label_sheet.h"

#include "model/decimal_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavrel {

namespace {

// The territories whose paper is US Letter, as the C library's locales give LC_PAPER.
constexpr std::array<std::string_view, 14> LetterTerritories { "BZ", "CA", "CL", "CO", "CR",
                                                               "GT", "MX", "NI", "PA", "PH",
                                                               "PR", "SV", "US", "VE" };

// The smallest label the drawing fits: the bands and a line of text within the safe distance.
constexpr double SmallestLabel = 8;
// Rounding of lengths given in inches: a sheet is measured to a hundredth of a millimetre.
constexpr double Slack = 0.005;

// Changes ASCII letters only and does not ask the C locale; other bytes pass through as they are.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b)
{
    // The sizes go first: std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lower(x) == lower(y);
           });
}

// Gives one part more than there are separators, empty ones included: "a::b" is "a", "", "b".
// Callers count the parts to check the form. The views point into text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::optional<double> length(std::string_view text)
{
    std::string point(text);
    std::replace(point.begin(), point.end(), ',', '.');
    const std::optional<Decimal> d = parseDecimal(point);
    // The cap is on the digits alone, whatever the exponent.
    if (!d || d->digits > 100'000'000)
        return std::nullopt;
    // Divided, not multiplied by a power below 1: "99.1" is the double nearest 99.1.
    return d->exponent >= 0 ? double(d->digits) * double(powerOfTen(d->exponent))
                            : double(d->digits) / double(powerOfTen(-d->exponent));
}

// "WxH": two lengths.
std::optional<std::pair<double, double>> pairOf(std::string_view text)
{
    // Only a small x separates. "3x8x2" makes three parts and is refused.
    const std::vector<std::string_view> parts = split(text, 'x');
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<double> a = length(parts[0]);
    const std::optional<double> b = length(parts[1]);
    if (!a || !b)
        return std::nullopt;
    return std::pair { *a, *b };
}

// Checks go from form to place: number of parts, lengths, whole-number grid, label size, overlap,
// page edge. The first that fails names the error, so a text with several faults reports the
// earliest.
std::variant<SheetGeometry, SheetError> measuredSheet(std::string_view text)
{
    const std::vector<std::string_view> parts = split(text, ':');
    if (parts.size() != 4 && parts.size() != 5)
        return SheetError::Malformed;
    std::array<std::pair<double, double>, 5> pairs {};
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto pair = pairOf(parts[i]);
        if (!pair)
            return SheetError::Malformed;
        pairs[i] = *pair;
    }
    const auto [columns, rows] = pairs[1];
    // Comes before the conversion to int, which would cut 2.5 columns to 2. A grid of 0 passes
    // here and is refused as TooSmall below.
    if (columns != std::floor(columns) || rows != std::floor(rows) || columns > 100 || rows > 100)
        return SheetError::Malformed;
    // Fills the fields in the order SheetGeometry declares them. The label's size goes in twice,
    // the second time as the pitch, which a fifth part replaces.
    SheetGeometry s { pairs[0].first, pairs[0].second, int(columns),   int(rows),
                      pairs[2].first, pairs[2].second, pairs[3].first, pairs[3].second,
                      pairs[2].first, pairs[2].second };
    if (parts.size() == 5) {
        s.columnPitch = pairs[4].first;
        s.rowPitch = pairs[4].second;
    }
    if (s.columns < 1 || s.rows < 1 || s.labelWidth < SmallestLabel ||
        s.labelHeight < SmallestLabel)
        return SheetError::TooSmall;
    // A single column or row has no neighbour to overlap, so its pitch is not looked at.
    if ((s.columns > 1 && s.columnPitch + Slack < s.labelWidth) ||
        (s.rows > 1 && s.rowPitch + Slack < s.labelHeight))
        return SheetError::Overlapping;
    // The far edge of the last column: 7 + 2 x 66 + 64 = 203 mm for L7157, within its 210 mm page.
    const double right = s.left + (s.columns - 1) * s.columnPitch + s.labelWidth;
    const double bottom = s.top + (s.rows - 1) * s.rowPitch + s.labelHeight;
    if (right > s.pageWidth + Slack || bottom > s.pageHeight + Slack)
        return SheetError::OffPage;
    return s;
}

// 2.625 in is 66.675 mm, written from the integer 66675 with exponent -3. The cast to unsigned
// needs a length of at least 0.
void appendLength(std::string &out, double mm)
{
    // To the micrometre, finer than any sheet is cut.
    const auto micrometres = static_cast<uint64_t>(std::llround(mm * 1000));
    appendExactDecimal(out, micrometres, -3, ".");
}

// The territory of a locale name: "US" of "en_US.UTF-8@euro".
std::string_view territoryOf(std::string_view locale)
{
    // A locale without a territory, such as "C" or "de", gives an empty view, which matches no
    // Letter territory.
    const size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos)
        return {};
    locale.remove_prefix(underscore + 1);
    return locale.substr(0, locale.find_first_of(".@"));
}

} // namespace

// Label 35 on L7157 (3 x 11): page 35 / 33 = 1, place 2 on it, so column 2 and row 0, at x = 7 + 2
// x 66 = 139 and y = 14.85. The lower bounds of 1 keep an empty grid from dividing by zero.
LabelPlace placeOf(const SheetGeometry &sheet, int index)
{
    const int perPage = std::max(1, sheet.labelsPerPage());
    const int onPage = index % perPage;
    const int column = onPage % std::max(1, sheet.columns);
    const int row = onPage / std::max(1, sheet.columns);
    return { index / perPage, sheet.left + column * sheet.columnPitch,
             sheet.top + row * sheet.rowPitch };
}

std::variant<SheetGeometry, SheetError> readSheet(std::string_view text)
{
    for (const NamedSheet &s : NamedSheets) {
        if (sameName(s.name, text))
            return s.geometry;
    }
    // Without a colon the text can only have been meant as a name, so it is reported as unknown,
    // not as malformed.
    if (text.find(':') == std::string_view::npos)
        return SheetError::Unknown;
    return measuredSheet(text);
}

// Parts stand in the order measuredSheet reads them, and the two must change together. The pitch
// is written even where it equals the label's size, and a named sheet comes out as its measure.
std::string sheetText(const SheetGeometry &s)
{
    std::string out;
    const auto pair = [&](double a, double b) {
        appendLength(out, a);
        out.push_back('x');
        appendLength(out, b);
    };
    pair(s.pageWidth, s.pageHeight);
    out.append(":").append(std::to_string(s.columns)).append("x").append(std::to_string(s.rows));
    out.push_back(':');
    pair(s.labelWidth, s.labelHeight);
    out.push_back(':');
    pair(s.left, s.top);
    out.push_back(':');
    pair(s.columnPitch, s.rowPitch);
    return out;
}

bool letterPaper(EnvironmentLookup lookup)
{
    for (const char *name : { "LC_ALL", "LC_PAPER", "LANG" }) {
        const char *value = lookup(name);
        if (!value || !*value)
            continue;
        // The first variable that is set and not empty decides alone: LC_ALL=de_DE with LANG=en_US
        // means A4, and LANG is not asked.
        const std::string_view territory = territoryOf(value);
        return std::find(LetterTerritories.begin(), LetterTerritories.end(), territory) !=
            LetterTerritories.end();
    }
    return false;
}

const NamedSheet &defaultSheet(EnvironmentLookup lookup)
{
    // Relies on the order of NamedSheets: L7157 at 0, 5160 at 1. Moving either entry changes the
    // default.
    return NamedSheets[letterPaper(lookup) ? 1 : 0];
}

} // namespace tavrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sheets and rolls labels are printed on: where each label of a sheet lies, the sheets
// known by name, a sheet of the user's own measure, and the sheet a user's paper calls for.
// Lengths are millimetres, from the page's top left corner.

#include "model/user_language.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tavrel {

/** Where the labels of a sheet lie: a grid of equal labels, row by row. */
struct SheetGeometry
{
    double pageWidth = 0, pageHeight = 0;
    int columns = 1, rows = 1;
    double labelWidth = 0, labelHeight = 0;
    double left = 0, top = 0; // the first label's corner
    double columnPitch = 0, rowPitch = 0; // from a label's corner to its neighbour's

    int labelsPerPage() const { return columns * rows; }
    friend bool operator==(const SheetGeometry &, const SheetGeometry &) = default;
};

/** A label's place: the page (from 0) and its top left corner. */
struct LabelPlace
{
    int page = 0;
    double x = 0, y = 0;

    friend bool operator==(const LabelPlace &, const LabelPlace &) = default;
};

/** The place of the index-th label of a run (from 0), row by row, page after page. */
LabelPlace placeOf(const SheetGeometry &sheet, int index);

/** The distance content keeps from every edge of a label. */
inline constexpr double LabelSafeDistance = 1.5;

/** A sheet known by name. */
struct NamedSheet
{
    std::string_view name;
    SheetGeometry geometry;
};

inline constexpr double Inch = 25.4;

/** Every sheet known by name, in the order --sheet list gives them. */
inline constexpr std::array<NamedSheet, 4> NamedSheets { {
    // A4, 3 x 11 labels of 64 x 24.3 mm, no gap between rows.
    { "L7157", { 210, 297, 3, 11, 64, 24.3, 7, 14.85, 66, 24.3 } },
    // US Letter, 3 x 10 labels of 2 5/8 x 1 in, no gap between rows.
    { "5160",
      { 8.5 * Inch, 11 * Inch, 3, 10, 2.625 * Inch, 1 * Inch, 0.1875 * Inch, 0.5 * Inch,
        2.75 * Inch, 1 * Inch } },
    // A label printer's continuous 62 mm roll, cut to 29 mm: one label a page.
    { "roll62", { 62, 29, 1, 1, 62, 29, 0, 0, 62, 29 } },
    // A 12 mm tape, one 64 mm strip a page.
    { "tape12", { 64, 12, 1, 1, 64, 12, 0, 0, 64, 12 } },
} };

/** Why a --sheet is refused. */
enum class SheetError : uint8_t {
    Unknown, // neither a name nor a measure: "L7160"
    Malformed, // a measure not written as PAGE:GRID:LABEL:MARGINS[:PITCH]
    TooSmall, // a length of 0, or a label smaller than content can use
    Overlapping, // a pitch smaller than the label
    OffPage, // labels beyond the page
};

/**
 * A sheet by its name (any case: "l7157") or as the user's own measure in millimetres,
 * "PAGE:GRID:LABEL:MARGINS[:PITCH]": "210x297:3x8:70x37:0x0.5" is A4 with 3 x 8 labels of
 * 70 x 37 mm, the first 0 mm from the left and 0.5 mm from the top, side by side (the pitch
 * the label's size unless given). A decimal comma reads as a point.
 */
std::variant<SheetGeometry, SheetError> readSheet(std::string_view text);

/** "210x297:3x8:70x37:0x0.5:70x37": a sheet as readSheet reads it back. */
std::string sheetText(const SheetGeometry &sheet);

/**
 * Whether the user's paper is US Letter, as the locale's territory says: LC_ALL, LC_PAPER,
 * then LANG, as POSIX orders them (en_US, fr_CA, es_MX, en_PH ...). Else A4.
 */
bool letterPaper(EnvironmentLookup lookup);

/** The sheet a user's paper calls for: 5160 on Letter, L7157 on A4. */
const NamedSheet &defaultSheet(EnvironmentLookup lookup);

} // namespace tavrel

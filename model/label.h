// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a parts-drawer label shows, as plain data: the bands' colours, their names, the value
// and the SMD codes of the same value, written here in the user's language. The drawing module
// (labels/) only lays these out on a sheet; it computes nothing.

#include "model/band_count.h"
#include "model/band_state.h"
#include "model/colour_table.h"
#include "model/label_sheet.h"
#include "model/texts.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/** One label. */
struct LabelContent
{
    std::vector<Colour> bands; // top band first
    size_t apart = 0; // the last bands, tolerance and coefficient, stand apart at the reading end
    std::string colours; // "yellow · violet · red · gold"
    std::string colourCodes; // "YE · VT · RD · GD", where the words do not fit
    std::string value; // "4.7 kΩ ±5 %", with ", 50 ppm/K" for 6 bands
    std::string codes; // "SMD 472 · 4701"; empty where no system writes the value

    friend bool operator==(const LabelContent &, const LabelContent &) = default;
};

/** The label of a part's bands, in a language and with its decimal and thousands marks. */
LabelContent labelOf(const BandState &state, BandCountMode mode, Language language,
                     std::string_view decimalMark, std::string_view thousandsMark);

/** A run of labels on a sheet, the first after `skip` labels already used. */
struct LabelJob
{
    SheetGeometry sheet;
    int skip = 0;
    bool outline = false; // cut lines along every label's edge, for plain paper
    std::string title; // the document's title
    std::vector<LabelContent> labels;
};

/** Pages a job fills. */
int pageCount(const LabelJob &job);

/**
 * The drawing module's entry (TAVREL_LABELS_ENTRY): the job as a PDF document in `pdf`. False
 * where the document cannot be made, with why in `pdf`.
 */
using LabelPdfEntry = bool (*)(const LabelJob &job, std::string &pdf);

} // namespace tavrel

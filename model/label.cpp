// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/label.h"

#include "model/band_names.h"
#include "model/bands.h"
#include "model/e_series.h"
#include "model/evaluate.h"
#include "model/reading.h"
#include "model/smd_marking.h"

#include <algorithm>

namespace tavrel {

namespace {

// Gathers what a drawer label shows from a band selection: colours with their names and codes, the
// value line and the SMD codes. labelOf first decides whether the part is a zero-ohm link, because
// that cuts the bands to one and clears tolerance and coefficient before the value line is built.
// pageCount works apart from it, on a whole job.
constexpr std::string_view Between = " \u00B7 ";

} // namespace

LabelContent labelOf(const BandState &state, BandCountMode mode, Language language,
                     std::string_view decimalMark, std::string_view thousandsMark)
{
    LabelContent label;
    const Bands bands = bandsOf(state, mode);
    const std::optional<ExactOhms> ohms = exactResistance(state, mode);
    // A zero-ohm link wears one black band and has no tolerance, whatever bands it was read from.
    const bool link = ohms && ohms->significand == 0;
    for (size_t i = 0; i < (link ? 1 : bands.count()); ++i) {
        // A band with no colour set counts as black, so the three lists stay the same length.
        const Colour c = bands.colours[i].value_or(Colour::Black);
        label.bands.push_back(c);
        label.colours.append(i > 0 ? Between : "").append(colourName(c, language));
        label.colourCodes.append(i > 0 ? Between : "").append(iecCode(c));
    }
    if (!link) {
        for (const Row row : bands.rows())
            label.apart += row == Row::Tolerance || row == Row::TempCo ? 1 : 0;
    }
    ResultTexts result = EvaluateResult(state, mode, decimalMark, thousandsMark);
    if (link) {
        result.ToleranceShown.clear();
        result.TempCoShown.clear();
    }
    label.value = valueLine(result, decimalMark);
    if (link)
        label.value.append(", ").append(texts(language).whichPart.zeroOhm);
    if (ohms) {
        for (const SmdCode &c : markingsOf(*ohms)) {
            label.codes.append(label.codes.empty() ? texts(language).smd.prefix : Between)
                .append(c.code);
        }
    }
    return label;
}

int pageCount(const LabelJob &job)
{
    // Skipped places count as used: 5 skipped and 30 labels on sheets of 33 give 35, and (35 + 32)
    // / 33 = 2 pages.
    const int used = job.skip + static_cast<int>(job.labels.size());
    // At least 1, so an empty grid does not divide by zero.
    const int perPage = std::max(1, job.sheet.labelsPerPage());
    return used == 0 ? 0 : (used + perPage - 1) / perPage;
}

} // namespace tavrel

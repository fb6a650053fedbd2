// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/band_names.h"

#include "model/band_count.h"
#include "model/evaluate.h"

#include <array>

namespace tavrel {

namespace {

std::string_view trimBlanks(std::string_view s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Black to gold, in palette order.
constexpr std::array<std::string_view, ColourCount> IecCodes {
    "BK", "BN", "RD", "OG", "YE", "GN", "BU", "VT", "GY", "WH", "SR", "GD",
};

} // namespace

std::string_view iecCode(Colour colour)
{
    return IecCodes[size_t(colour)];
}

std::string_view colourName(Colour colour, Language language)
{
    return texts(language).colours[colour];
}

std::string_view notChosenText(Language language)
{
    return texts(language).notChosen;
}

std::string swatchDescription(Row row, Colour colour, Language language,
                              std::string_view decimalSeparator,
                              std::string_view thousandsSeparator)
{
    std::string text(colourName(colour, language));
    if (!offers(row, colour))
        return text;

    // The annotation of the row itself, so the words can never drift apart from what
    // the window writes beside the band. Six bands: every row has its annotation.
    BandState state;
    applySwatch(state, row, colour);
    const ResultTexts r = EvaluateResult(state, SixBands, decimalSeparator, thousandsSeparator);
    const std::array<const std::string *, RowCount> annotations {
        &r.Annotation1, &r.Annotation2, &r.Annotation3,
        &r.Annotation4, &r.Annotation5, &r.Annotation6,
    };
    text += ": ";
    text += trimBlanks(*annotations[size_t(row) - 1]);
    return text;
}

std::string bandDescription(Row row, std::optional<Colour> colour, Language language,
                            std::string_view decimalSeparator, std::string_view thousandsSeparator)
{
    if (!colour || !offers(row, *colour))
        return std::string(notChosenText(language));
    return swatchDescription(row, *colour, language, decimalSeparator, thousandsSeparator);
}

} // namespace tavrel

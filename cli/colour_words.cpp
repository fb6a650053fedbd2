// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/colour_words.h"

#include "model/band_names.h"
#include "model/texts.h"

#include <array>
#include <string>

namespace tavrel::cli {

namespace {

// Black to gold, in palette order.
constexpr std::array<std::string_view, ColourCount> IecCodes {
    "BK", "BN", "RD", "OG", "YE", "GN", "BU", "VT", "GY", "WH", "SR", "GD",
};

// Lower case for ASCII letters and for the capitals of the German names' letters (Ä, Ö, Ü),
// and "ss" for "ß" and its capital, so that a name typed in capitals ("WEISS", "GRÜN") matches
// the name as the details write it.
std::string folded(std::string_view word)
{
    std::string out;
    out.reserve(word.size());
    for (size_t i = 0; i < word.size(); ++i) {
        const std::string_view rest = word.substr(i);
        if (rest.starts_with("\xC3\x84") || rest.starts_with("\xC3\x96") ||
            rest.starts_with("\xC3\x9C")) {
            out.push_back(rest[0]);
            out.push_back(static_cast<char>(rest[1] + 0x20));
            ++i;
        } else if (rest.starts_with("\xC3\x9F")) {
            out.append("ss");
            ++i;
        } else if (rest.starts_with("\xE1\xBA\x9E")) {
            out.append("ss");
            i += 2;
        } else if (rest[0] >= 'A' && rest[0] <= 'Z') {
            out.push_back(static_cast<char>(rest[0] - 'A' + 'a'));
        } else {
            out.push_back(rest[0]);
        }
    }
    return out;
}

} // namespace

std::optional<Colour> colourFromWord(std::string_view word)
{
    const std::string key = folded(word);
    for (const ColourInfo &c : Palette) {
        if (key == folded(colourName(c.colour, Language::English)) ||
            key == folded(colourName(c.colour, Language::German)) ||
            key == folded(iecCode(c.colour)))
            return c.colour;
    }
    return std::nullopt;
}

std::string_view iecCode(Colour colour)
{
    return IecCodes[size_t(colour)];
}

} // namespace tavrel::cli

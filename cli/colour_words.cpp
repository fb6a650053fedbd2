// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/colour_words.h"

#include "model/band_names.h"
#include "model/texts.h"

#include <array>
#include <string>
#include <vector>

namespace tavrel::cli {

namespace {

// Common spellings beside the names the details write.
struct Spelling
{
    std::string_view word;
    Colour colour;
};
constexpr std::array<Spelling, 2> OtherSpellings { {
    { "gray", Colour::Grey },
    { "purple", Colour::Violet },
} };

// Lower case for ASCII letters; the German letters as typed without them ("ae" for "ä" and
// "Ä", "ss" for "ß" and its capital), so that a name typed in capitals ("WEISS", "GRÜN") or
// on a keyboard without umlauts ("gruen") matches the name as the details write it.
std::string folded(std::string_view word)
{
    std::string out;
    out.reserve(word.size());
    for (size_t i = 0; i < word.size(); ++i) {
        const std::string_view rest = word.substr(i);
        if (rest.starts_with("\xC3\x84") || rest.starts_with("\xC3\xA4")) {
            out.append("ae");
            ++i;
        } else if (rest.starts_with("\xC3\x96") || rest.starts_with("\xC3\xB6")) {
            out.append("oe");
            ++i;
        } else if (rest.starts_with("\xC3\x9C") || rest.starts_with("\xC3\xBC")) {
            out.append("ue");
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
    struct Word
    {
        std::string folded;
        Colour colour;
    };
    // Every word a colour may be typed as, folded once: a batch asks for many.
    static const std::vector<Word> words = [] {
        std::vector<Word> all;
        for (const ColourInfo &c : Palette) {
            for (const std::string_view name :
                 { colourName(c.colour, Language::English), colourName(c.colour, Language::German),
                   iecCode(c.colour) })
                all.push_back({ folded(name), c.colour });
        }
        for (const Spelling &s : OtherSpellings)
            all.push_back({ std::string(s.word), s.colour });
        return all;
    }();
    const std::string key = folded(word);
    for (const Word &w : words) {
        if (key == w.folded)
            return w.colour;
    }
    return std::nullopt;
}

} // namespace tavrel::cli

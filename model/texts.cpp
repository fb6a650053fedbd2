// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/texts.h"

namespace tavrel {

// One file each: texts_en.cpp, texts_de.cpp.
extern const Texts EnglishTexts;
// A namespace-scope const has internal linkage unless declared extern, so the definition in each
// catalogue file carries extern too; without it the linker would not find the catalogue from here.
extern const Texts GermanTexts;

namespace {

using ColourText = Text ColourTexts::*;
using RowText = Text RowTexts::*;

// Member pointers in the order of the Colour values, since a colour's value is its index here. The
// one table serves every ColourTexts, both the plain names and the colourSubject forms. Reordering
// Colour without reordering this list swaps names silently, and a list shorter than ColourCount
// still compiles but leaves null member pointers at its end.
constexpr std::array<ColourText, ColourCount> ColourFields {
    &ColourTexts::black,  &ColourTexts::brown, &ColourTexts::red,    &ColourTexts::orange,
    &ColourTexts::yellow, &ColourTexts::green, &ColourTexts::blue,   &ColourTexts::violet,
    &ColourTexts::grey,   &ColourTexts::white, &ColourTexts::silver, &ColourTexts::gold,
};

// In the order of the Row values, which count from 1 for digit1, so entry 0 belongs to row 1. As
// with the colours, an entry left out compiles and leaves a null member pointer.
constexpr std::array<RowText, RowCount> RowFields {
    &RowTexts::digit1,     &RowTexts::digit2,    &RowTexts::digit3,
    &RowTexts::multiplier, &RowTexts::tolerance, &RowTexts::tempCo,
};

} // namespace

std::string_view ColourTexts::operator[](Colour colour) const
{
    // The index is not checked: colour must be one of the ColourCount palette values. The view
    // returned points into a string literal, so it stays valid after this object is gone.
    return this->*ColourFields[static_cast<size_t>(colour)];
}

std::string_view RowTexts::operator[](Row row) const
{
    // Row value 1 becomes index 0. A row of value 0 must not come here: the subtraction is
    // unsigned, so it would wrap round to a huge index outside the array.
    return this->*RowFields[static_cast<size_t>(row) - 1];
}

const Texts &texts(Language language)
{
    // There is no default label, so a compiler that checks switches over enums can warn when a new
    // Language has no case. Until it gets one, such a language falls through to the English
    // catalogue below.
    switch (language) {
    case Language::English:
        break;
    case Language::German:
        return GermanTexts;
    }
    // Reached for English and for a value that is no enumerator, so a caller gets a whole
    // catalogue in either case. The reference is to a constant with static lifetime and can be
    // kept.
    return EnglishTexts;
}

// Asks each catalogue for its own langCode, so a new language needs no entry here, only its place
// in Languages and its case in texts(). The codes are compared character by character: "07" finds
// German, while "7" or "0407" finds nothing and ends at the first language.
Language languageOf(std::string_view langCode)
{
    for (const Language language : Languages) {
        if (langCode == std::string_view(texts(language).langCode))
            return language;
    }
    return Languages.front();
}

// Works on UTF-8 bytes and without the locale, so the result is the same on every system. The
// length never changes, because the letters handled have capitals of the same byte count: "für"
// turns 0x66 into 0x46, and "ü" (C3 BC) becomes "Ü" (C3 9C). "ß" (C3 9F) and "ÿ" (C3 BF) lie
// outside the range tested and stay, as neither has its capital 0x20 below it.
std::string capitalised(std::string_view clause)
{
    std::string line(clause);
    // Where char is signed, a byte such as 0xC3 reads as a negative number and would never equal
    // 0xC3; the cast makes the comparisons below hold on every platform. The lambda does not check
    // i, so the size tests must come before it in each condition.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(line[i]); };
    if (!line.empty() && byte(0) >= 'a' && byte(0) <= 'z') {
        line[0] = static_cast<char>(byte(0) - 0x20);
    } else if (line.size() > 1 && byte(0) == 0xC3 && byte(1) >= 0xA0 && byte(1) <= 0xBE &&
               byte(1) != 0xB7) {
        // The Latin-1 small letters (ä, ö, ü ...) lie 0x20 above their capitals; 0xF7 is ÷.
        line[1] = static_cast<char>(byte(1) - 0x20);
    }
    return line;
}

// One pass over the pattern, with what is put in never scanned again: an argument that itself
// contains "%1", such as text a user typed, appears as it is. A placeholder has a single digit, so
// "%12" is argument 1 followed by "2", and the same one may occur more than once.
std::string filledIn(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // "%1" gives 0, the index of the first argument. A character below '1' gives a negative
        // difference that wraps to a huge size_t, so it fails the test below just as args.size()
        // does. That is why a plain per cent sign needs no escape: in "(%2 %)" the "%2" is
        // replaced, while the "%" before the bracket stays, and so does a "%" that ends the
        // pattern.
        const size_t arg = i + 1 < pattern.size() && pattern[i] == '%'
            ? size_t(pattern[i + 1] - '1')
            : args.size();
        if (arg < args.size()) {
            out.append(args.begin()[arg]);
            // Skips the digit; the loop's own increment skips the "%".
            ++i;
        } else {
            // Also takes the "%" of a placeholder beyond the arguments given: "%3" with two
            // arguments is left in the text as "%3", with no error.
            out.push_back(pattern[i]);
        }
    }
    return out;
}

} // namespace tavrel

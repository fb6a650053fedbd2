// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/utf8.h"

#include <algorithm>

namespace tavrel::utf8 {

// Reads UTF-8 strictly, one character at a time, and builds the text helpers on that reader.
// decode reports failure as length 0 and does not skip anything itself, so each loop here decides
// what a bad byte means: isValid stops, plainBlanks copies it, and shortened counts it as one
// character. Those loops must step at least one byte on failure or stop, or they would not end.
// append is the way back, from code point to bytes.
Character decode(std::string_view text)
{
    if (text.empty())
        return {};
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return { lead, 1 };
    size_t length = 0;
    char32_t code = 0;
    unsigned char low = 0x80, high = 0xBF; // the second byte's range
    // Leads 0x80 to 0xC1 fall through to the refusal: they are continuation bytes, or would begin
    // an overlong form of an ASCII character.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80; // overlong below
        high = lead == 0xED ? 0x9F : 0xBF; // surrogates above
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80; // overlong below
        high = lead == 0xF4 ? 0x8F : 0xBF; // beyond U+10FFFF above
    } else {
        return {};
    }
    // The size is tested first, so that byte(1) is not read past the end of a truncated text.
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return {};
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {};
        // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and ends as
        // 0x20AC.
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return { code, length };
}

bool isValid(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        const size_t n = sequenceLength(text.substr(i));
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

void append(std::string &out, char32_t c)
{
    // The bounds are the first code points that need one more byte. 0xE9 lies below 0x800 and
    // gives C3 A9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isInvisible(char32_t c)
{
    // Soft hyphen; Mongolian vowel separator; zero-width space, non-joiner and joiner,
    // left-to-right and right-to-left marks; word joiner and the invisible operators; the byte
    // order mark, which is also the zero-width no-break space.
    return c == 0xAD || c == 0x180E || (c >= 0x200B && c <= 0x200F) ||
        (c >= 0x2060 && c <= 0x2064) || c == 0xFEFF;
}

bool isBlank(char32_t c)
{
    // Shares no code point with isInvisible: the range stops at 0x200A, just before the zero-width
    // space. plainBlanks can therefore test the two in turn.
    return c == ' ' || c == '\t' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
        c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string plainBlanks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const Character c = decode(text.substr(i));
        if (c.length == 0) {
            out.push_back(text[i++]);
            continue;
        }
        // ASCII is left alone here, so a tab, though a blank, is copied as it stands.
        if (c.code >= 0x80 && isBlank(c.code))
            out.push_back(' ');
        else if (!isInvisible(c.code))
            out.append(text.substr(i, c.length));
        i += c.length;
    }
    return out;
}

std::string shortened(std::string_view text, size_t maxCharacters)
{
    size_t end = 0;
    for (size_t characters = 0; end < text.size() && characters < maxCharacters; ++characters)
        end += std::max<size_t>(1, sequenceLength(text.substr(end)));
    std::string out(text.substr(0, end));
    // The mark is added on top of the limit: "abcd" at 3 gives "abc…", at 4 it stays whole, and at
    // 0 just the mark is left.
    if (end < text.size())
        out.append("\u2026");
    return out;
}

} // namespace tavrel::utf8

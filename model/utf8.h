// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// UTF-8 read in one place: what every reader of typed or stored text (the terminal, the value
// and marking readers, the help viewer) takes a character to be. Well-formed as Unicode's
// table 3-7 says: no overlong form, no surrogate, nothing above U+10FFFF.

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrel::utf8 {

/** A character read from the start of a text; length 0 where the bytes form none. */
struct Character
{
    char32_t code = 0;
    size_t length = 0;
};

/** The well-formed character text starts with, or length 0 (also for an empty text). */
Character decode(std::string_view text);

/** The length of the well-formed character text starts with, or 0. */
inline size_t sequenceLength(std::string_view text)
{
    if (!text.empty() && static_cast<unsigned char>(text.front()) < 0x80)
        return 1;
    return decode(text).length;
}

/** Whether all of text is well-formed UTF-8. */
bool isValid(std::string_view text);

/** Appends a code point (below U+110000, no surrogate) as UTF-8. */
void append(std::string &out, char32_t code);

/** Whether a character takes no room: a byte order mark, a zero-width space or joiner, … */
bool isInvisible(char32_t code);

/** Whether a character is a space of Unicode's (Zs) or a tab: a blank between words. */
bool isBlank(char32_t code);

/**
 * Text as a reader of words takes it: invisible characters dropped, every Unicode space and
 * tab a plain blank; bytes that form no character kept as they are. ASCII text comes back
 * unchanged.
 */
std::string plainBlanks(std::string_view text);

/** At most maxCharacters characters of text, and "…" when that cut any off. */
std::string shortened(std::string_view text, size_t maxCharacters);

} // namespace tavrel::utf8

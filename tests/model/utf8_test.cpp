// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/utf8.h"

#include <gtest/gtest.h>

namespace tavrel::utf8 {
namespace {

// Checks the reading of raw bytes as UTF-8: a single character at the front of a string, a whole
// text, the tidying of spaces and invisible characters, and cutting by character count. The tests
// share no state and can run in any order. Non-ASCII bytes are written as escapes, and a literal
// is split where a following letter such as e or d would be taken as one more hex digit.
TEST(Utf8, DecodesWellFormedCharactersOnly)
{
    struct Case
    {
        const char *name;
        std::string bytes;
        char32_t code;
        size_t length; // 0: no character
    } cases[] = {
        { "ascii", "a", U'a', 1 },
        { "umlaut", "\xC3\xBC", U'\u00FC', 2 },
        { "ohm sign", "\xE2\x84\xA6", U'\u2126', 3 },
        { "emoji", "\xF0\x9F\x98\x80", U'\U0001F600', 4 },
        { "highest", "\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4 },
        { "overlong slash", "\xC0\xAF", 0, 0 },
        { "overlong two-byte lead", "\xC1\xBF", 0, 0 },
        { "overlong three-byte", "\xE0\x80\xAF", 0, 0 },
        { "overlong four-byte", "\xF0\x80\x80\xAF", 0, 0 },
        { "surrogate", "\xED\xA0\x80", 0, 0 },
        { "above U+10FFFF", "\xF4\x90\x80\x80", 0, 0 },
        { "lead beyond F4", "\xF5\x80\x80\x80", 0, 0 },
        { "cut sequence", "\xE2\x82", 0, 0 },
        { "stray continuation", "\x80", 0, 0 },
        { "continuation missing", "\xC3(", 0, 0 },
        { "empty", "", 0, 0 },
    };
    for (const Case &c : cases) {
        const Character got = decode(c.bytes);
        EXPECT_EQ(got.length, c.length) << c.name;
        // Both functions are held to the same length, also to the 0 for bytes that form no
        // character.
        EXPECT_EQ(sequenceLength(c.bytes), c.length) << c.name;
        // The code of a refused row is not compared; an accepted one must also encode back to the
        // very same bytes.
        if (c.length > 0) {
            EXPECT_EQ(got.code, c.code) << c.name;
            std::string again;
            append(again, got.code);
            EXPECT_EQ(again, c.bytes) << c.name;
        }
    }
}

TEST(Utf8, ValidatesWholeTexts)
{
    EXPECT_TRUE(isValid("Gr\xC3\xBC\xC3\x9F"
                        "e \xE2\x82\xAC"));
    // An empty text is valid although decode finds no character in it.
    EXPECT_TRUE(isValid(""));
    // E4 opens a three-byte sequence, but n is no continuation byte, as happens with Latin-1 text.
    EXPECT_FALSE(isValid("Farbb\xE4nder"));
    EXPECT_FALSE(isValid("ab\xE2\x82"));
    EXPECT_FALSE(isValid("\xE0\x80\xAF"));
}

TEST(Utf8, PlainBlanksDropInvisiblesAndMakeSpacesBlanks)
{
    struct Case
    {
        const char *name;
        std::string text;
        std::string plain;
    } cases[] = {
        { "ascii unchanged, tabs too", "4k7\t1 %", "4k7\t1 %" },
        { "byte order mark", "\xEF\xBB\xBF--json", "--json" },
        { "zero-width space inside", "4\xE2\x80\x8Bk7", "4k7" },
        { "word joiner and soft hyphen",
          "re\xC2\xAD"
          "d\xE2\x81\xA0",
          "red" },
        { "thin space", "4.7\xE2\x80\x89k", "4.7 k" },
        { "no-break and narrow no-break",
          "4\xC2\xA0"
          "700\xE2\x80\xAF"
          "000",
          "4 700 000" },
        { "ideographic space", "red\xE3\x80\x80red", "red red" },
        { "other characters kept",
          "4,7 k\xCE\xA9 \xC2\xB1"
          "5 %",
          "4,7 k\xCE\xA9 \xC2\xB1"
          "5 %" },
        { "bytes of no character kept", "4\xFFk\xE2\x80", "4\xFFk\xE2\x80" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(plainBlanks(c.text), c.plain) << c.name;
}

TEST(Utf8, ShortensByCharacters)
{
    EXPECT_EQ(shortened("abc", 3), "abc");
    // The limit counts characters of the text only: three letters stay, and the ellipsis, itself
    // three bytes, comes on top.
    EXPECT_EQ(shortened("abcd", 3), "abc\xE2\x80\xA6");
    // Never in the middle of a character.
    EXPECT_EQ(shortened("\xC3\xBC\xC3\xBC\xC3\xBC", 2), "\xC3\xBC\xC3\xBC\xE2\x80\xA6");
    EXPECT_EQ(shortened("", 3), "");
}

} // namespace
} // namespace tavrel::utf8

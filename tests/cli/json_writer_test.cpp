// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_writer.h"

#include <gtest/gtest.h>

namespace tavrel::cli {
namespace {

TEST(JsonWriter, PlacesCommasInNestedObjectsAndArrays)
{
    std::string out;
    JsonWriter json(out);
    json.beginObject();
    json.key("input").string("4k7");
    // Null counts as an element like any other, so it needs the comma before it.
    json.key("colours").beginArray().string("yellow").null().endArray();
    json.key("empty").beginArray().endArray();
    // Closing the inner object must bring back the outer one's state, or the comma before "parts"
    // would be lost.
    json.key("other_end").beginObject().key("bands").integer(4).endObject();
    json.key("parts").beginArray();
    json.beginObject().key("a").boolean(true).endObject();
    json.beginObject().key("b").boolean(false).endObject();
    json.endArray();
    json.endObject();
    EXPECT_EQ(out,
              R"({"input":"4k7","colours":["yellow",null],"empty":[],"other_end":{"bands":4},)"
              R"("parts":[{"a":true},{"b":false}]})");
}

TEST(JsonWriter, EscapesTextAndKeepsItUnicode)
{
    struct Case
    {
        const char *name;
        // A std::string and not a C string, so that the row with a NUL in it keeps all four bytes
        // instead of ending after the "4".
        std::string text;
        std::string json;
    } cases[] = {
        { "quote and backslash", "a\"b\\c", R"("a\"b\\c")" },
        { "control characters", "\x1b[2J\t\n", R"("\u001b[2J\u0009\u000a")" },
        { "delete", "\x7f", R"("\u007f")" },
        { "nul", std::string("4\0k7", 4), R"("4\u0000k7")" },
        { "UTF-8 kept", "4,7 k\xCE\xA9 \xC2\xB1", "\"4,7 k\xCE\xA9 \xC2\xB1\"" },
        { "stray byte replaced", "4\xFFk", "\"4\xEF\xBF\xBDk\"" },
        { "overlong form replaced", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\"" },
        { "surrogate replaced", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"" },
    };
    // Bad UTF-8 is replaced byte by byte, not once per broken sequence: the two bytes C0 AF give
    // two replacement characters and the three of the surrogate give three.
    for (const Case &c : cases) {
        std::string out;
        JsonWriter(out).string(c.text);
        EXPECT_EQ(out, c.json) << c.name;
    }
}

TEST(JsonWriter, WritesExactDecimals)
{
    struct Case
    {
        uint64_t digits;
        int exponent;
        bool negative;
        const char *json;
    } cases[] = {
        { 4465, 0, false, "4465" },        { 4465, -3, false, "4.465" }, { 22, -2, false, "0.22" },
        { 999, 9, false, "999000000000" }, { 149, -2, true, "-1.49" },   { 0, 0, true, "0" },
    };
    // The value is digits times ten to the exponent, written without an exponent: 22 and -2 give
    // 0.22, while 999 and 9 give 999 followed by nine zeros. Zero drops its sign.
    for (const Case &c : cases) {
        std::string out;
        JsonWriter(out).decimal(c.digits, c.exponent, c.negative);
        EXPECT_EQ(out, c.json);
    }
    std::string out;
    // A table's number is text already, and goes in bare, without quotes.
    JsonWriter(out).beginArray().tableNumber("0.05").tableNumber("").endArray();
    EXPECT_EQ(out, "[0.05,null]");
}

} // namespace
} // namespace tavrel::cli

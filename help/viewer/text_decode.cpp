// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/viewer/text_decode.h"

#include "help/viewer/ascii_case.h"
#include "model/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tavrel {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned bytes map
// to their C1 control code points, as WHATWG's decoder does.
constexpr std::array<char32_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Written out so that the result depends neither on the locale nor on the sign of char.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The charset named after "charset=" at pos in a lower-cased tag, or empty.
std::string charsetAt(std::string_view tag, std::size_t pos)
{
    pos += 8; // "charset="
    // Quotes are skipped as well as spaces, which covers both charset="utf-8" and a charset inside
    // a quoted content attribute, where no quote precedes the name.
    while (pos < tag.size() && (isSpace(tag[pos]) || tag[pos] == '"' || tag[pos] == '\''))
        ++pos;
    std::size_t end = pos;
    while (end < tag.size() && !isSpace(tag[end]) && tag[end] != '"' && tag[end] != '\'' &&
           tag[end] != ';' && tag[end] != '>' && tag[end] != '/')
        ++end;
    // The cap keeps a malformed tag from yielding an overlong name.
    return std::string(tag.substr(pos, std::min<std::size_t>(end - pos, 40)));
}

} // namespace

std::string declaredCharset(std::string_view html)
{
    // The byte-order marks come first, so they outrank whatever a meta tag declares.
    if (html.substr(0, 3) == "\xEF\xBB\xBF")
        return "utf-8";
    if (html.substr(0, 2) == "\xFF\xFE")
        return "utf-16le";
    if (html.substr(0, 2) == "\xFE\xFF")
        return "utf-16be";

    // Browsers look at the first 1024 bytes; old help pages carry long comments up front.
    const std::string head = asciiLower(html.substr(0, 4096));
    for (std::size_t at = head.find("<meta"); at != std::string::npos;
         at = head.find("<meta", at + 5)) {
        // A tag not closed within the searched part runs to the end of that part.
        const std::size_t close = head.find('>', at);
        const std::string_view tag = std::string_view(head).substr(
            at, close == std::string::npos ? std::string::npos : close - at + 1);
        const std::size_t charset = tag.find("charset=");
        if (charset != std::string_view::npos) {
            std::string name = charsetAt(tag, charset);
            // A declaration with an empty name does not end the search; the next meta tag is
            // tried.
            if (!name.empty())
                return name;
        }
    }
    return {};
}

// Compared in lower case, so "UTF-8" is found too. Names such as "utf-16le", which
// declaredCharset() can return, are not in the list.
bool isKnownCharset(std::string_view charset)
{
    static constexpr std::array<std::string_view, 13> known = {
        "utf-8",      "utf8",      "unicode-1-1-utf-8", "windows-1252", "cp1252", "x-cp1252",
        "iso-8859-1", "iso8859-1", "iso_8859-1",        "latin1",       "l1",     "us-ascii",
        "ascii",
    };
    const std::string name = asciiLower(charset);
    return std::find(known.begin(), known.end(), name) != known.end();
}

std::string decodeToUtf8(std::string_view bytes, std::string_view charset)
{
    const std::string name = asciiLower(charset);
    bool isUtf8Text;
    if (name == "utf-8" || name == "utf8" || name == "unicode-1-1-utf-8")
        isUtf8Text = true;
    else if (isKnownCharset(name))
        isUtf8Text = false;
    else
        isUtf8Text = utf8::isValid(bytes);

    // Only UTF-8 text loses the mark; under a Latin-1 name the same three bytes are ordinary
    // characters and are kept.
    if (isUtf8Text && bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);

    std::string out;
    // An eighth more leaves room for bytes that grow when converted; it is an estimate, and the
    // string grows further if needed.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
        } else if (isUtf8Text) {
            const std::size_t length = utf8::sequenceLength(bytes.substr(i));
            if (length == 0) {
                utf8::append(out, 0xFFFD);
                // Just one byte is passed over, so a valid sequence right after a bad byte is
                // still read.
                ++i;
            } else {
                out.append(bytes.substr(i, length));
                i += length;
            }
        } else {
            // Byte 0x80 takes entry 0 of the table and becomes U+20AC; 0xE4 lies above the table
            // and is its own code point, U+00E4.
            utf8::append(out, b < 0xA0 ? cp1252High[b - 0x80] : char32_t { b });
            ++i;
        }
    }
    return out;
}

} // namespace tavrel

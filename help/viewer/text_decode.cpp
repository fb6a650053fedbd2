// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/viewer/text_decode.h"

#include "help/viewer/ascii_case.h"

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

// Length of the valid UTF-8 sequence starting at bytes[i], or 0 when it is not valid.
std::size_t utf8SequenceLength(std::string_view bytes, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the first continuation byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // overlong
        if (lead == 0xED)
            high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90; // overlong
        if (lead == 0xF4)
            high = 0x8F; // above U+10FFFF
    } else {
        return 0;
    }
    if (bytes.size() - i < length)
        return 0;
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The charset named after "charset=" at pos in a lower-cased tag, or empty.
std::string charsetAt(std::string_view tag, std::size_t pos)
{
    pos += 8; // "charset="
    while (pos < tag.size() && (isSpace(tag[pos]) || tag[pos] == '"' || tag[pos] == '\''))
        ++pos;
    std::size_t end = pos;
    while (end < tag.size() && !isSpace(tag[end]) && tag[end] != '"' && tag[end] != '\'' &&
           tag[end] != ';' && tag[end] != '>' && tag[end] != '/')
        ++end;
    return std::string(tag.substr(pos, std::min<std::size_t>(end - pos, 40)));
}

} // namespace

void appendUtf8(std::string &out, char32_t c)
{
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

bool isUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = utf8SequenceLength(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string declaredCharset(std::string_view html)
{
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
        const std::size_t close = head.find('>', at);
        const std::string_view tag = std::string_view(head).substr(
            at, close == std::string::npos ? std::string::npos : close - at + 1);
        const std::size_t charset = tag.find("charset=");
        if (charset != std::string_view::npos) {
            std::string name = charsetAt(tag, charset);
            if (!name.empty())
                return name;
        }
    }
    return {};
}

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
    bool utf8;
    if (name == "utf-8" || name == "utf8" || name == "unicode-1-1-utf-8")
        utf8 = true;
    else if (isKnownCharset(name))
        utf8 = false;
    else
        utf8 = isUtf8(bytes);

    if (utf8 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);

    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
        } else if (utf8) {
            const std::size_t length = utf8SequenceLength(bytes, i);
            if (length == 0) {
                appendUtf8(out, 0xFFFD);
                ++i;
            } else {
                out.append(bytes.substr(i, length));
                i += length;
            }
        } else {
            appendUtf8(out, b < 0xA0 ? cp1252High[b - 0x80] : char32_t { b });
            ++i;
        }
    }
    return out;
}

} // namespace tavrel

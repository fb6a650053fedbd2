// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_writer.h"

#include "model/decimal_text.h"
#include "model/utf8.h"

#include <algorithm>

namespace tavrel::cli {

// Appends JSON piece by piece to a string the caller owns, with one flag, m_comma, deciding where
// commas go. Values and openings pass through separate(), which writes a pending comma and sets
// the flag; openings and keys then clear it, and closings set it again. For {"a":1,"b":2}, the
// flag is clear at "a", cleared again by the key so that 1 follows directly, and set by 1 so that
// "b" gets its comma. Nothing checks the nesting, so the caller must pair each begin with its end
// and give a key before each member's value.
void JsonWriter::separate()
{
    if (m_comma)
        m_out.push_back(',');
    m_comma = true;
}

JsonWriter &JsonWriter::beginObject()
{
    separate();
    m_out.push_back('{');
    m_comma = false;
    return *this;
}

JsonWriter &JsonWriter::endObject()
{
    m_out.push_back('}');
    m_comma = true;
    return *this;
}

JsonWriter &JsonWriter::beginArray()
{
    separate();
    m_out.push_back('[');
    m_comma = false;
    return *this;
}

JsonWriter &JsonWriter::endArray()
{
    m_out.push_back(']');
    m_comma = true;
    return *this;
}

JsonWriter &JsonWriter::key(std::string_view name)
{
    // Keys are this program's own ASCII names: nothing to escape. One append, as a batch
    // writes tens of keys a line.
    const size_t at = m_out.size();
    // Four extra bytes are the most needed: a comma, two quotes and a colon.
    m_out.resize(at + name.size() + 4);
    char *out = m_out.data() + at;
    if (m_comma)
        *out++ = ',';
    *out++ = '"';
    out = std::copy(name.begin(), name.end(), out);
    *out++ = '"';
    *out++ = ':';
    // Without a comma one reserved byte is left over, and it is cut off here.
    m_out.resize(size_t(out - m_out.data()));
    // The member's value comes next and must not be parted from its key by a comma.
    m_comma = false;
    return *this;
}

JsonWriter &JsonWriter::string(std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    separate();
    m_out.append(1, '"');
    for (size_t i = 0; i < text.size();) {
        // Most text is plain ASCII: copied a run at a time.
        const size_t plain = i;
        // Quotes, backslashes, control characters, 0x7F and bytes above it end the run and are
        // handled one at a time below.
        while (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x20 &&
               static_cast<unsigned char>(text[i]) < 0x7F && text[i] != '"' && text[i] != '\\')
            ++i;
        m_out.append(text.substr(plain, i - plain));
        if (i == text.size())
            break;
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '"' || byte == '\\') {
            m_out.push_back('\\');
            m_out.push_back(text[i++]);
        } else if (byte < 0x20 || byte == 0x7F) {
            m_out.append("\\u00");
            m_out.push_back(Hex[byte >> 4]);
            m_out.push_back(Hex[byte & 0xF]);
            ++i;
        } else if (const size_t n = utf8::sequenceLength(text.substr(i))) {
            m_out.append(text.substr(i, n));
            i += n;
        } else {
            // JSON is Unicode: a byte that starts no UTF-8 character stands as U+FFFD.
            m_out.append("\uFFFD");
            // Only the one byte is skipped, so reading resumes at the next: "a", 0xFF, "b" keeps
            // both letters.
            ++i;
        }
    }
    m_out.push_back('"');
    return *this;
}

JsonWriter &JsonWriter::stringOrNull(std::optional<std::string_view> text)
{
    return text ? string(*text) : null();
}

JsonWriter &JsonWriter::boolean(bool value)
{
    separate();
    m_out.append(value ? "true" : "false");
    return *this;
}

JsonWriter &JsonWriter::null()
{
    separate();
    m_out.append("null");
    return *this;
}

JsonWriter &JsonWriter::integer(int64_t value)
{
    separate();
    m_out.append(std::to_string(value));
    return *this;
}

JsonWriter &JsonWriter::decimal(uint64_t digits, int exponent, bool negative)
{
    separate();
    // Zero is written without a sign, so -0 never appears.
    if (negative && digits != 0)
        m_out.push_back('-');
    appendExactDecimal(m_out, digits, exponent, ".");
    return *this;
}

// The text is appended unquoted and unchecked, so the caller must pass a valid JSON number.
JsonWriter &JsonWriter::tableNumber(std::string_view text)
{
    if (text.empty())
        return null();
    separate();
    m_out.append(text);
    return *this;
}

} // namespace tavrel::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one writer of the terminal's JSON: objects, arrays, strings and exact decimals appended
// to a text, the commas placed by the writer, strings escaped and made valid Unicode here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrel::cli {

class JsonWriter
{
public:
    explicit JsonWriter(std::string &out) : m_out(out) { }

    JsonWriter &beginObject();
    JsonWriter &endObject();
    JsonWriter &beginArray();
    JsonWriter &endArray();
    /** The key of the object's next member. */
    JsonWriter &key(std::string_view name);

    /** UTF-8 text as a string; a byte that begins no character stands as U+FFFD. */
    JsonWriter &string(std::string_view text);
    /** A string, or null for nothing. */
    JsonWriter &stringOrNull(std::optional<std::string_view> text);
    JsonWriter &boolean(bool value);
    JsonWriter &null();
    JsonWriter &integer(int64_t value);
    /** digits × 10^exponent, exactly, as a plain decimal: 4465, -2 gives 44.65. */
    JsonWriter &decimal(uint64_t digits, int exponent, bool negative = false);
    /**
     * A plain decimal as the colour table writes it ("0.05", "250"), or null where it is
     * empty.
     */
    JsonWriter &tableNumber(std::string_view text);

private:
    void separate();

    std::string &m_out;
    bool m_comma = false; // a value stands before: the next member or element needs a comma
};

} // namespace tavrel::cli

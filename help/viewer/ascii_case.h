// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Help files spell entry names, tags, attributes and charsets in any case, always in ASCII:
// only A-Z is folded, whatever the user's locale, and other bytes (UTF-8 among them) stay.

#include <algorithm>
#include <string>
#include <string_view>

namespace tavrel {

/** c with A-Z folded to a-z; any other byte unchanged. */
constexpr char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

/** text with A-Z folded to a-z. */
inline std::string asciiLower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return asciiLower(c); });
    return out;
}

/** True when a and b are the same once A-Z is folded. */
constexpr bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return asciiLower(x) == asciiLower(y);
           });
}

} // namespace tavrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Help files come from Windows tools: pages and contents files are Windows-1252 unless they
// say otherwise, newer ones UTF-8. Everything handed on from here is UTF-8, read and written
// as the model does (model/utf8.h).

#include <string>
#include <string_view>

namespace tavrel {

/**
 * The character set an HTML page declares: a byte-order mark, or the first
 * <meta charset=...> / <meta http-equiv content="...; charset=..."> near the start.
 * Lower case; empty when nothing is declared.
 */
std::string declaredCharset(std::string_view html);

/** True for the charsets decodeToUtf8() itself understands (UTF-8 and the Latin-1 family). */
bool isKnownCharset(std::string_view charset);

/**
 * The bytes as UTF-8. UTF-8 keeps its valid sequences (bad ones become U+FFFD); the
 * Latin-1 family is read as Windows-1252, as browsers do. With no or an unknown charset the
 * bytes are taken as UTF-8 when they are valid UTF-8, else as Windows-1252.
 */
std::string decodeToUtf8(std::string_view bytes, std::string_view charset = {});

} // namespace tavrel

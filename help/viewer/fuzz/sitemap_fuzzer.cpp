// SPDX-License-Identifier: GPL-3.0-or-later
// Parses the input as a contents file, the way the viewer reads one out of a help file.

#include "help/viewer/sitemap.h"
#include "help/viewer/text_decode.h"
#include "model/utf8.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

std::size_t walk(const std::vector<tavrel::SitemapEntry> &entries, std::size_t depth)
{
    std::size_t n = 0;
    for (const tavrel::SitemapEntry &e : entries) {
        if (depth >= tavrel::SitemapLimits {}.maxDepth || !tavrel::utf8::isValid(e.name) ||
            !tavrel::utf8::isValid(e.local))
            __builtin_trap(); // the parser promises a bounded tree of UTF-8 text
        n += 1 + walk(e.children, depth + 1);
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::string text = tavrel::decodeToUtf8(bytes, tavrel::declaredCharset(bytes));
    if (!tavrel::utf8::isValid(text))
        __builtin_trap();
    const std::size_t entries = walk(tavrel::parseSitemap(text), 0);
    if (entries > tavrel::SitemapLimits {}.maxEntries)
        __builtin_trap();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Parses the input as an index file, the way the viewer reads one out of a help file, and
// reads it as a page for the full-text search too.

#include "help/viewer/keyword_index.h"
#include "help/viewer/text_decode.h"
#include "help/viewer/topic_text.h"
#include "model/utf8.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::string text = tavrel::decodeToUtf8(bytes, tavrel::declaredCharset(bytes));
    const tavrel::SitemapLimits limits;
    const auto keywords = tavrel::parseIndex(text, limits);
    // The reader promises a bounded list of UTF-8 keywords, each once, each leading somewhere.
    if (keywords.size() > limits.maxEntries)
        __builtin_trap();
    std::set<std::string_view> seen;
    for (const tavrel::IndexKeyword &k : keywords) {
        if (k.keyword.empty() || k.topics.empty() || k.topics.size() > limits.maxTopics ||
            !tavrel::utf8::isValid(k.keyword) || !seen.insert(k.keyword).second)
            __builtin_trap();
        for (const tavrel::SitemapTopic &t : k.topics) {
            if (t.local.empty() || !tavrel::utf8::isValid(t.local) ||
                !tavrel::utf8::isValid(t.title))
                __builtin_trap();
        }
    }
    const tavrel::TopicText page = tavrel::topicText(text);
    if (!tavrel::utf8::isValid(page.title) || !tavrel::utf8::isValid(page.text) ||
        page.text.size() > text.size())
        __builtin_trap();
    return 0;
}

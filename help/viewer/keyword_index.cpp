// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/viewer/keyword_index.h"

#include <algorithm>
#include <unordered_map>

namespace tavrel {

namespace {

// Walks the tree depth first, prefixing keywords with their headings and merging repeats. seen
// maps a keyword to its index in out, so the two must start empty and grow together.
void collect(const std::vector<SitemapEntry> &entries, const std::string &parent,
             std::vector<IndexKeyword> &out, std::unordered_map<std::string, std::size_t> &seen)
{
    for (const SitemapEntry &entry : entries) {
        // An entry without a Name of its own takes its Local as the name: no keyword then.
        const std::string keyword = entry.topics.empty() || entry.name != entry.topics.front().local
            ? entry.name
            : std::string();
        // "margins" under "printing" becomes "printing, margins".
        const std::string full =
            parent.empty() || keyword.empty() ? keyword : parent + ", " + keyword;
        if (!full.empty() && !entry.topics.empty()) {
            // out.size() is the index push_back() fills next; an index stays good when out
            // reallocates, where a pointer would not.
            const auto [it, added] = seen.try_emplace(full, out.size());
            if (added)
                out.push_back({ full, {} });
            std::vector<SitemapTopic> &topics = out[it->second].topics;
            for (const SitemapTopic &topic : entry.topics) {
                const bool known = std::any_of(topics.begin(), topics.end(), [&](const auto &t) {
                    return t.local == topic.local;
                });
                if (!known)
                    topics.push_back(topic);
            }
        }
        // A nameless entry hands its parent's keyword on, and a heading without topics still
        // prefixes its children.
        collect(entry.children, full.empty() ? parent : full, out, seen);
    }
}

} // namespace

std::vector<IndexKeyword> parseIndex(std::string_view text, const SitemapLimits &limits)
{
    std::vector<IndexKeyword> keywords;
    std::unordered_map<std::string, std::size_t> seen;
    // The limits act in parseSitemap(); an entry adds at most one keyword, so this list cannot
    // outgrow the tree.
    collect(parseSitemap(text, limits), {}, keywords, seen);
    return keywords;
}

} // namespace tavrel

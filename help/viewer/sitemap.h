// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The contents file (.hhc) of a help file is an HTML "sitemap": nested <UL> lists whose
// <OBJECT type="text/sitemap"> items carry <param name="Name"> and <param name="Local">.
// The file is untrusted, so the parser takes any text and bounds what it builds.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/** A topic an entry leads to, with the title the file gives it (may be empty). */
struct SitemapTopic
{
    std::string title;
    std::string local;
};

struct SitemapEntry
{
    std::string name; // UTF-8, entities decoded
    std::string local; // topic path inside the help file as written; empty for a heading
    std::vector<SitemapEntry> children;
    // Every Local of the entry in order, each titled by the Name written just before it when
    // that is not the entry's own: an index keyword lists all its topics this way.
    std::vector<SitemapTopic> topics;
};

struct SitemapLimits
{
    std::size_t maxDepth = 16; // deeper lists are flattened into this level
    std::size_t maxEntries = 4096; // parsing stops here
    std::size_t maxValueLength = 1024; // longer parameter values are cut
    std::size_t maxTopics = 64; // further topics of one entry are dropped
};

/** The entries of a sitemap given as UTF-8 text; never fails, at worst returns nothing. */
std::vector<SitemapEntry> parseSitemap(std::string_view text, const SitemapLimits &limits = {});

/** Replaces HTML character references (&amp;, &auml;, &#228;, &#xE4;) in UTF-8 text. */
std::string decodeEntities(std::string_view text);

} // namespace tavrel

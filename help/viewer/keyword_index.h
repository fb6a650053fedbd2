// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The index file (.hhk) of a help file is a sitemap like the contents: each entry a keyword,
// its Local parameters the topics it leads to, a nested list its sub-keywords. The file is
// untrusted; the parser takes any text and bounds what it builds (SitemapLimits).

#include "help/viewer/sitemap.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

struct IndexKeyword
{
    std::string keyword; // UTF-8; a sub-keyword as "keyword, sub-keyword"
    std::vector<SitemapTopic> topics; // at least one, none twice
};

/**
 * The keywords of an index given as UTF-8 text, in the file's order; a keyword written twice
 * is listed once with the topics of both. Keywords that lead nowhere are left out.
 */
std::vector<IndexKeyword> parseIndex(std::string_view text, const SitemapLimits &limits = {});

} // namespace tavrel

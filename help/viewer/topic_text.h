// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The words of a topic as a reader sees them, for the full-text search: the page is
// untrusted HTML, read in one linear pass.

#include <string>
#include <string_view>

namespace tavrel {

struct TopicText
{
    std::string title; // the <title>, spaces collapsed; empty when there is none
    std::string text; // everything shown: tags, comments, scripts and style sheets removed
};

/** The title and the shown text of a page given as UTF-8, character references decoded. */
TopicText topicText(std::string_view html);

} // namespace tavrel

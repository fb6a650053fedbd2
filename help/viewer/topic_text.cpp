// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/viewer/topic_text.h"

#include "help/viewer/ascii_case.h"
#include "help/viewer/sitemap.h"

namespace tavrel {

namespace {

// Separates a page into its title and its shown text. topicText() alternates between copying the
// run before the next "<" and deciding by tagName() what the tag does: switch between title and
// text, skip a script or style sheet, or part two words. Entities and white space are left alone
// until the end, when decodeEntities() and then collapsed() work on the gathered strings.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Runs of white space as one space, none at either end.
std::string collapsed(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (!isSpace(c))
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    // At most one space can be left at the end, so a single pop_back() is enough.
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// The tag's name in lower case, "/p" for a closing one.
std::string_view tagName(std::string_view tag)
{
    // Expects tag to begin with "<" and skips it; "<br/" gives "br". The result is a view into the
    // page, not a copy.
    std::size_t end = 1;
    if (end < tag.size() && tag[end] == '/')
        ++end;
    while (end < tag.size() && !isSpace(tag[end]) && tag[end] != '>' && tag[end] != '/')
        ++end;
    return tag.substr(1, end - 1);
}

} // namespace

TopicText topicText(std::string_view html)
{
    std::string shown;
    std::string title;
    bool inTitle = false;
    std::size_t pos = 0;
    while (pos < html.size()) {
        const std::size_t open = html.find('<', pos);
        const std::string_view run =
            html.substr(pos, open == std::string_view::npos ? std::string_view::npos : open - pos);
        (inTitle ? title : shown) += run;
        if (open == std::string_view::npos)
            break;
        // Tested before the search for ">", since a comment may hold that character itself. An
        // unclosed comment swallows the rest of the page.
        if (html.substr(open, 4) == "<!--") {
            const std::size_t end = html.find("-->", open + 4);
            pos = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        const std::size_t close = html.find('>', open);
        if (close == std::string_view::npos)
            break;
        const std::string name = asciiLower(tagName(html.substr(open, close - open)));
        pos = close + 1;
        if (name == "script" || name == "style") {
            // Their content is no text: skip to the closing tag.
            const std::string closing = "</" + name;
            std::size_t at = pos;
            // When find() runs out of "<" it returns npos, which is past the size and ends the
            // loop before substr() could throw. Otherwise pos stays on the closing tag, which the
            // next round reads as an ordinary one.
            while (at < html.size() &&
                   !equalsIgnoringCase(html.substr(at, closing.size()), closing))
                at = html.find('<', at + 1);
            pos = at >= html.size() ? html.size() : at;
            continue;
        }
        if (name == "title" || name == "/title") {
            inTitle = name == "title";
            continue;
        }
        // A tag parts words; "<b>4</b>k7" reads as one word all the same, as the page shows.
        static constexpr std::string_view inline_[] = {
            "a",    "/a",    "b",    "/b",    "i",   "/i",   "em",  "/em",  "strong", "/strong",
            "span", "/span", "code", "/code", "sub", "/sub", "sup", "/sup", "kbd",    "/kbd"
        };
        bool isInline = false;
        for (std::string_view n : inline_)
            isInline = isInline || n == name;
        // "one<br>two" becomes "one two"; surplus spaces go in collapsed().
        if (!isInline)
            (inTitle ? title : shown) += ' ';
    }
    // Decoded only after the tags are gone, so that "&lt;b&gt;" stays as the text "<b>" and is not
    // taken for a tag.
    return { collapsed(decodeEntities(title)), collapsed(decodeEntities(shown)) };
}

} // namespace tavrel

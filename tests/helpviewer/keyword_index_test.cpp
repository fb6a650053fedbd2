// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/viewer/keyword_index.h"
#include "help/viewer/topic_text.h"

#include <gtest/gtest.h>

namespace tavrel {
namespace {

// The value goes in unescaped, so a case can pass an entity such as &auml; through to the parser
// as written; a double quote in it would end the attribute early.
std::string param(const std::string &name, const std::string &value)
{
    return "<param name=\"" + name + "\" value=\"" + value + "\">";
}

// Parameters keep the order they are joined in, which matters because a Name applies to the Local
// after it. The LI stays unclosed, so a nested UL can follow directly.
std::string object(const std::string &params)
{
    return "<LI><OBJECT type=\"text/sitemap\">" + params + "</OBJECT>\n";
}

// Keywords as "keyword: title=local; title=local" lines.
std::string listing(const std::vector<IndexKeyword> &keywords)
{
    std::string out;
    for (const IndexKeyword &k : keywords) {
        // A topic without a title prints as " =a.htm;", and a keyword without topics would still
        // show as "ohm:". An empty index gives an empty string, as the PNG case expects.
        out += k.keyword + ":";
        for (const SitemapTopic &t : k.topics)
            out += " " + t.title + "=" + t.local + ";";
        out += "\n";
    }
    return out;
}

// The first Name in an object is the keyword and a later one titles the next Local: tolerance,
// Bands, a.htm gives "tolerance: Bands=a.htm;".
TEST(KeywordIndex, ListsKeywordsAndTheirTopics)
{
    struct Case
    {
        const char *name;
        std::string text;
        std::string listing;
    } cases[] = {
        { "one topic each",
          "<UL>" + object(param("Name", "ohm") + param("Local", "a.htm")) +
              object(param("Name", "E series") + param("Local", "b.htm#e")) + "</UL>",
          "ohm: =a.htm;\nE series: =b.htm#e;\n" },
        { "several topics, each titled by the Name before its Local",
          "<UL>" +
              object(param("Name", "tolerance") + param("Name", "Bands") + param("Local", "a.htm") +
                     param("Name", "Table") + param("Local", "t.htm")) +
              "</UL>",
          "tolerance: Bands=a.htm; Table=t.htm;\n" },
        { "sub-keywords under their keyword; a heading with no topic of its own leads nowhere",
          "<UL>" + object(param("Name", "colour")) + "<UL>" +
              object(param("Name", "gold") + param("Local", "g.htm")) + "</UL>" + "</UL>",
          "colour, gold: =g.htm;\n" },
        { "a keyword written twice is listed once, each topic once",
          "<UL>" + object(param("Name", "SMD") + param("Local", "s.htm")) +
              object(param("Name", "SMD") + param("Local", "s.htm")) +
              object(param("Name", "SMD") + param("Local", "t.htm")) + "</UL>",
          "SMD: =s.htm; =t.htm;\n" },
        { "entities decoded, no Name means no keyword",
          "<UL>" + object(param("Name", "Farbb&auml;nder") + param("Local", "f.htm")) +
              object(param("Local", "nameless.htm")) + "</UL>",
          "Farbb\xC3\xA4nder: =f.htm;\n" },
        { "not an index at all", "\x89PNG\r\n\x1A\n<<<>>>", "" },
    };
    for (const Case &c : cases) {
        // Adds the case name to a failure message, since the cases share one assertion and the
        // loop carries on after a mismatch.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(listing(parseIndex(c.text)), c.listing);
    }
}

TEST(KeywordIndex, BoundsWhatItBuilds)
{
    std::string many = "<UL>";
    std::string params = param("Name", "k");
    // Each Local is different, 0.htm to 199.htm, because repeated topics are merged and would
    // never reach the limit. The test needs maxTopics to be no more than 200.
    for (int i = 0; i < 200; ++i)
        params += param("Name", "t") + param("Local", std::to_string(i) + ".htm");
    many += object(params) + "</UL>";
    const auto keywords = parseIndex(many);
    // Must be an ASSERT: it leaves the test before keywords[0] could index an empty vector.
    ASSERT_EQ(keywords.size(), 1u);
    EXPECT_EQ(keywords[0].topics.size(), SitemapLimits {}.maxTopics);
}

TEST(TopicText, KeepsWhatAReaderSees)
{
    struct Case
    {
        const char *name;
        const char *html;
        const char *title;
        // Expected text is UTF-8. The literal for Straße is split before its final "e" because a
        // hex escape takes in every hex digit that follows, so \x9Fe would be read as one escape.
        const char *text;
    } cases[] = {
        { "title apart, tags part words",
          "<html><head><title>The  colour\ntable</title></head><body><h1>Bands</h1><p>Gold"
          "</p><td>1</td><td>2</td></body></html>",
          "The colour table", "Bands Gold 1 2" },
        { "inline markup keeps a word whole, references decoded",
          "<p><b>4</b>k7 &Omega; Stra&szlig;e</p>", "",
          "4k7 \xCE\xA9 Stra\xC3\x9F"
          "e" },
        { "scripts, style sheets and comments are no text",
          "<style>p { x: y }</style><script>var ohm = 1;</script><!-- hidden --><p>shown</p>", "",
          "shown" },
        { "unclosed to the end", "<p>text<script>never", "", "text" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TopicText text = topicText(c.html);
        // An empty title is expected where the page has no title element.
        EXPECT_EQ(text.title, c.title);
        EXPECT_EQ(text.text, c.text);
    }
}

} // namespace
} // namespace tavrel

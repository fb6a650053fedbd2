// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/viewer/sitemap.h"

#include "help/viewer/ascii_case.h"
#include "help/viewer/text_decode.h"
#include "model/utf8.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace tavrel {

namespace {

// Reads sitemap markup in a single forward pass and builds a tree of entries from it, without a
// general HTML parser. parseSitemap() jumps from '<' to '<', readTag() splits each tag into views
// on the input, and list, object and param tags drive a small state machine that fills one entry
// at a time. Parameter values pass through cleanValue(), which decodes references, cuts and trims
// before anything is stored. Tags hold views, so the input text must stay alive during the parse,
// while the finished entries own their strings.
struct NamedEntity
{
    std::string_view name;
    char32_t code;
};

// The entities a hand-written contents file uses: markup, typography, Latin-1 letters
// (German umlauts above all) and the ohm and micro signs.
constexpr std::array<NamedEntity, 19> commonEntities = { {
    { "amp", U'&' },     { "lt", U'<' },      { "gt", U'>' },       { "quot", U'"' },
    { "apos", U'\'' },   { "euro", 0x20AC },  { "ndash", 0x2013 },  { "mdash", 0x2014 },
    { "lsquo", 0x2018 }, { "rsquo", 0x2019 }, { "sbquo", 0x201A },  { "ldquo", 0x201C },
    { "rdquo", 0x201D }, { "bdquo", 0x201E }, { "hellip", 0x2026 }, { "bull", 0x2022 },
    { "trade", 0x2122 }, { "Omega", 0x03A9 }, { "minus", 0x2212 },
} };

// HTML 4's Latin-1 entities, U+00A0 to U+00FF in order.
constexpr std::array<std::string_view, 96> latin1Entities = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

// Names are matched with their case, since "Auml" and "auml" are different letters. An unknown
// name gives nothing, and the caller then leaves the text as written.
std::optional<char32_t> namedEntity(std::string_view name)
{
    for (const NamedEntity &e : commonEntities) {
        if (e.name == name)
            return e.code;
    }
    for (std::size_t i = 0; i < latin1Entities.size(); ++i) {
        // The position in the table is the offset from U+00A0: "Auml" is at 36, so 0xA0 + 36 gives
        // 0xC4.
        if (latin1Entities[i] == name)
            return static_cast<char32_t>(0xA0 + i);
    }
    return std::nullopt;
}

// Takes what stands between "&#" and ";". For "xE4" the x selects base 16 and the value is 14 * 16
// + 4 = 228.
std::optional<char32_t> numericEntity(std::string_view digits)
{
    const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
    if (hex)
        digits.remove_prefix(1);
    // Eight digits at most keep the value within 32 bits, even as FFFFFFFF, so the sum below
    // cannot overflow.
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        std::uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint32_t>(c - '0');
        else if (hex && c >= 'a' && c <= 'f')
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else if (hex && c >= 'A' && c <= 'F')
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        else
            return std::nullopt;
        value = value * (hex ? 16u : 10u) + digit;
    }
    // A well-formed number that is no usable character becomes the replacement character, whereas
    // malformed digits return nothing and stay visible as text.
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return U'\uFFFD';
    return static_cast<char32_t>(value);
}

// Unlike std::isspace, this is defined for negative char values, which the bytes of non-ASCII text
// are where char is signed.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The views point into the parsed text, and readTag() overwrites the whole tag on each call, so
// one object serves the entire parse.
struct Tag
{
    std::string_view name; // without the '<', "/ul" for a closing tag
    std::vector<std::pair<std::string_view, std::string_view>> attributes; // raw values
};

// Reads the tag whose '<' is at pos; returns the position after its '>' (or the end).
std::size_t readTag(std::string_view text, std::size_t pos, Tag &tag)
{
    std::size_t i = pos + 1;
    const std::size_t nameStart = i;
    if (i < text.size() && text[i] == '/')
        ++i;
    // A slash ends the name too, so "<br/>" is read as "br"; the slash of a closing tag was
    // already taken above.
    while (i < text.size() && !isSpace(text[i]) && text[i] != '>' && text[i] != '/')
        ++i;
    tag.name = text.substr(nameStart, i - nameStart);
    tag.attributes.clear();

    while (i < text.size() && text[i] != '>') {
        if (isSpace(text[i]) || text[i] == '/') {
            ++i;
            continue;
        }
        // A stray '=' leaves the key empty but is consumed as the separator below, so each round
        // moves forward and the loop ends.
        const std::size_t keyStart = i;
        while (i < text.size() && !isSpace(text[i]) && text[i] != '=' && text[i] != '>')
            ++i;
        const std::string_view key = text.substr(keyStart, i - keyStart);
        while (i < text.size() && isSpace(text[i]))
            ++i;
        std::string_view value;
        if (i < text.size() && text[i] == '=') {
            ++i;
            while (i < text.size() && isSpace(text[i]))
                ++i;
            if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
                const char quote = text[i++];
                // Inside quotes a '>' belongs to the value, as in value="a > b". A quote that is
                // never closed takes the rest of the text.
                const std::size_t end = text.find(quote, i);
                const std::size_t stop = end == std::string_view::npos ? text.size() : end;
                value = text.substr(i, stop - i);
                i = end == std::string_view::npos ? text.size() : end + 1;
            } else {
                // An unquoted value keeps its slashes, so value=html/start.htm arrives whole.
                const std::size_t valueStart = i;
                while (i < text.size() && !isSpace(text[i]) && text[i] != '>')
                    ++i;
                value = text.substr(valueStart, i - valueStart);
            }
        }
        // Further attributes are still read past, to find the end of the tag, but not stored.
        if (tag.attributes.size() < 16)
            tag.attributes.emplace_back(key, value);
    }
    return i < text.size() ? i + 1 : text.size();
}

// The first attribute of that name wins. A missing one and an empty one both give an empty view,
// and the value still has its references undecoded.
std::string_view attribute(const Tag &tag, std::string_view key)
{
    for (const auto &[k, v] : tag.attributes) {
        if (equalsIgnoringCase(k, key))
            return v;
    }
    return {};
}

// The longest prefix of UTF-8 text within maxLength bytes that ends on a character boundary.
std::string_view utf8Prefix(std::string_view text, std::size_t maxLength)
{
    if (text.size() <= maxLength)
        return text;
    // text[cut] is the first byte left out; while it continues a character, the cut moves back to
    // that character's start. With "aä" (61 C3 A4) and a limit of 2, A4 is a continuation byte, so
    // the cut falls to 1 and "a" remains.
    std::size_t cut = maxLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut);
}

std::string cleanValue(std::string_view raw, std::size_t maxLength)
{
    // References only shrink text, so twice the limit is plenty before decoding.
    std::string value(utf8Prefix(decodeEntities(utf8Prefix(raw, maxLength * 2)), maxLength));
    // Done after decoding, so a line break written as "&#10;" becomes a space as well.
    for (char &c : value) {
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    }
    const auto first = value.find_first_not_of(' ');
    const auto last = value.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
}

} // namespace

std::string decodeEntities(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '&') {
            out += text[i++];
            continue;
        }
        // Entity names are short: look no further, so a run of bare '&' stays linear.
        const std::size_t semicolon = text.substr(0, i + 12).find(';', i + 1);
        // The window ends 11 characters after the '&', so a body of up to 10 characters is found.
        if (semicolon != std::string_view::npos) {
            const std::string_view body = text.substr(i + 1, semicolon - i - 1);
            const std::optional<char32_t> code = (!body.empty() && body[0] == '#')
                ? numericEntity(body.substr(1))
                : namedEntity(body);
            if (code) {
                utf8::append(out, *code);
                // Continuing after the semicolon means the result is not decoded again: "&amp;lt;"
                // becomes "&lt;" and not "<".
                i = semicolon + 1;
                continue;
            }
        }
        // No known reference starts here, so the '&' is kept and what follows is copied as plain
        // text.
        out += text[i++];
    }
    return out;
}

std::vector<SitemapEntry> parseSitemap(std::string_view text, const SitemapLimits &limits)
{
    std::vector<SitemapEntry> root;
    // The list items go into; a <UL> right after an item opens that item's children.
    // Pointers stay valid: a list only grows while it is the innermost one.
    std::vector<std::vector<SitemapEntry> *> lists { &root };
    // Counts entries on all levels together, so maxEntries bounds the whole tree and not each
    // list.
    std::size_t total = 0;
    bool inObject = false;
    bool sawList = false;
    SitemapEntry current;
    bool haveName = false, haveLocal = false;
    std::string pendingTitle; // a Name after the entry's own, waiting for its Local
    Tag tag;

    for (std::size_t pos = text.find('<');
         pos != std::string_view::npos && total < limits.maxEntries; pos = text.find('<', pos)) {
        // Tags inside a comment must not create entries. A comment that never ends stops the
        // parse, and the entries found so far are returned.
        if (text.substr(pos, 4) == "<!--") {
            const std::size_t end = text.find("-->", pos + 4);
            if (end == std::string_view::npos)
                break;
            pos = end + 3;
            continue;
        }
        pos = readTag(text, pos, tag);

        if (equalsIgnoringCase(tag.name, "ul")) {
            std::vector<SitemapEntry> *list = lists.back();
            if (!sawList) {
                sawList = true; // the outermost list is the root
            } else if (!list->empty() && lists.size() < limits.maxDepth) {
                // With A, <ul>, B, </ul>, C, B goes into A's children, and the closing tag brings
                // back the list that then takes C.
                lists.push_back(&list->back().children);
            } else {
                // The same list is pushed again so that the matching closing tag has something to
                // pop and the levels stay in step.
                lists.push_back(list); // a list without an item before it, or too deep
            }
        } else if (equalsIgnoringCase(tag.name, "/ul")) {
            // The root is never popped: surplus closing tags are ignored and lists.back() stays
            // valid.
            if (lists.size() > 1)
                lists.pop_back();
        } else if (equalsIgnoringCase(tag.name, "object")) {
            inObject = equalsIgnoringCase(attribute(tag, "type"), "text/sitemap");
            // An object that was never closed is dropped here when the next one starts.
            current = {};
            pendingTitle.clear();
            haveName = haveLocal = false;
        } else if (inObject && equalsIgnoringCase(tag.name, "param")) {
            const std::string_view key = attribute(tag, "name");
            // Merged entries repeat Name/Local; the first pair is the one shown, and every
            // Local is one of its topics.
            if (equalsIgnoringCase(key, "name")) {
                std::string value = cleanValue(attribute(tag, "value"), limits.maxValueLength);
                if (!haveName) {
                    current.name = value;
                    haveName = true;
                } else {
                    // Name "Reset", Name "Overview", Local "a.htm", Name "Details", Local "b.htm"
                    // gives the entry "Reset" with the topics "Overview" at a.htm and "Details" at
                    // b.htm.
                    pendingTitle = std::move(value);
                }
            } else if (equalsIgnoringCase(key, "local")) {
                std::string value = cleanValue(attribute(tag, "value"), limits.maxValueLength);
                // A flag and not a test for empty text: an empty first Local still counts as the
                // entry's own.
                if (!haveLocal) {
                    current.local = value;
                    haveLocal = true;
                }
                if (!value.empty() && current.topics.size() < limits.maxTopics)
                    current.topics.push_back({ std::move(pendingTitle), std::move(value) });
                // A title holds for the next Local alone, even when that topic was empty or over
                // the limit.
                pendingTitle.clear();
            }
        } else if (inObject && equalsIgnoringCase(tag.name, "/object")) {
            inObject = false;
            // An entry without a name shows its path; one with neither is left out and not
            // counted.
            if (current.name.empty())
                current.name = current.local;
            if (!current.name.empty()) {
                lists.back()->push_back(std::move(current));
                ++total;
            }
            current = {};
        }
    }
    return root;
}

} // namespace tavrel

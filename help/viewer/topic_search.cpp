// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/viewer/topic_search.h"

#include "help/viewer/ascii_case.h"
#include "help/viewer/chm_archive.h"
#include "help/viewer/text_decode.h"
#include "help/viewer/topic_text.h"

#include <QCollator>

#include <algorithm>
#include <map>

namespace tavrel {

namespace {

// Builds a word index over a help file's pages and answers queries from it. fromArchive() reads
// the pages and picks their titles, and the constructor cuts each into sorted, folded words.
// find() sends the query through the same searchWords(), so both sides are folded alike, and looks
// each word up with wordsBeginning(), which relies on that sort order. The index does not change
// once built, and a Hit refers to its topic by position in m_topics.
bool isPage(const std::string &path)
{
    const std::string lower = asciiLower(path);
    return lower.ends_with(".htm") || lower.ends_with(".html");
}

// The range of sorted words that begin with prefix.
template<typename It, typename Key>
std::pair<It, It> wordsBeginning(It first, It last, const QString &prefix, Key key)
{
    // The range must be sorted by key, so that the words sharing a prefix lie side by side. "read"
    // in { "read", "reader", "red" } gives the first two; equal iterators mean no match.
    const It from = std::lower_bound(first, last, prefix,
                                     [&](const auto &w, const QString &p) { return key(w) < p; });
    It to = from;
    while (to != last && key(*to).startsWith(prefix))
        ++to;
    return { from, to };
}

// The contents' name of each topic, for a page without a <title>.
void nameTopics(const std::vector<SitemapEntry> &entries, std::map<std::string, std::string> &names)
{
    for (const SitemapEntry &entry : entries) {
        if (!entry.local.empty()) {
            std::string path = entry.local.substr(0, entry.local.find('#'));
            // The first entry for a page names it, a parent before its children; later ones, such
            // as links to other anchors of the page, change nothing.
            names.try_emplace(asciiLower(ChmArchive::normalisePath(path)), entry.name);
        }
        nameTopics(entry.children, names);
    }
}

} // namespace

FoldedText foldForSearch(QStringView text)
{
    FoldedText out;
    out.text.reserve(text.size());
    out.source.reserve(std::size_t(text.size()));
    // source grows in step with text, one index for each folded character: "Straße" becomes
    // "strasse" with source 0 1 2 3 4 4 5.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            out.text += c.toLower();
            out.source.push_back(i);
            continue;
        }
        if (c == QChar(0x00DF) || c == QChar(0x1E9E)) {
            out.text += QLatin1String("ss");
            out.source.insert(out.source.end(), 2, i);
            continue;
        }
        // Decomposed, the accents are marks of their own, and go.
        const QString decomposed = QString(c).normalized(QString::NormalizationForm_KD);
        // One character can yield several, as the ligature "ﬁ" yields "f" and "i", or none when it
        // is itself a combining mark.
        for (const QChar d : decomposed) {
            if (d.category() == QChar::Mark_NonSpacing)
                continue;
            out.text += d.toCaseFolded();
            out.source.push_back(i);
        }
    }
    return out;
}

QStringList searchWords(QStringView text)
{
    const QString folded = foldForSearch(text).text;
    QStringList words;
    qsizetype start = -1;
    // Runs one step past the end, so that a word reaching the end of the text is closed too.
    for (qsizetype i = 0; i <= folded.size(); ++i) {
        const bool inWord = i < folded.size() && folded[i].isLetterOrNumber();
        if (inWord && start < 0)
            start = i;
        else if (!inWord && start >= 0) {
            words << folded.mid(start, i - start);
            start = -1;
        }
    }
    return words;
}

TopicSearch::TopicSearch(const std::vector<Page> &pages)
{
    m_topics.reserve(pages.size());
    for (const Page &page : pages) {
        Topic topic { page.path, page.title, searchWords(page.title), {} };
        // Repeated title words may stay: find() only asks whether a match exists.
        std::sort(topic.titleWords.begin(), topic.titleWords.end());
        // The map iterates in key order, so the words come out sorted and need no sort of their
        // own.
        std::map<QString, int> counts;
        for (const QString &word : searchWords(page.text))
            ++counts[word];
        topic.words.assign(counts.begin(), counts.end());
        m_topics.push_back(std::move(topic));
    }
}

TopicSearch TopicSearch::fromArchive(ChmArchive &archive)
{
    std::map<std::string, std::string> names;
    if (const auto contents = archive.readContents())
        nameTopics(*contents, names);
    std::vector<Page> pages;
    for (const std::string &entry : archive.entries()) {
        if (!isPage(entry))
            continue;
        const auto bytes = archive.read(entry);
        if (!bytes)
            continue;
        const TopicText words = topicText(decodeToUtf8(*bytes, declaredCharset(*bytes)));
        const std::string path = ChmArchive::normalisePath(entry);
        std::string title = words.title;
        // The page's own title wins. The lookup key is normalised and lower-cased just as
        // nameTopics() does it, or the names would not meet.
        if (const auto named = names.find(asciiLower(path)); title.empty() && named != names.end())
            title = named->second;
        pages.push_back({ QString::fromStdString(path), QString::fromStdString(title),
                          QString::fromStdString(words.text) });
    }
    return TopicSearch(pages);
}

std::vector<TopicSearch::Hit> TopicSearch::find(QStringView query) const
{
    QStringList words = searchWords(query);
    // After folding, so that "Über uber" counts as one word and does not raise the rank twice.
    words.removeDuplicates();
    std::vector<Hit> hits;
    // Without words no topic would fail the test below, and all of them would be hits.
    if (words.isEmpty())
        return hits;
    for (std::size_t t = 0; t < m_topics.size(); ++t) {
        const Topic &topic = m_topics[t];
        Hit hit { t, 0, 0, 1.0 };
        bool all = true;
        for (const QString &word : words) {
            const auto [tFrom, tTo] =
                wordsBeginning(topic.titleWords.begin(), topic.titleWords.end(), word,
                               [](const QString &w) { return w; });
            const auto [from, to] = wordsBeginning(topic.words.begin(), topic.words.end(), word,
                                                   [](const auto &w) { return w.first; });
            int count = 0;
            // Adds up all words the query word begins: "read" twice and "reader" once make 3.
            for (auto it = from; it != to; ++it)
                count += it->second;
            // A word found only in the title is enough; its count of 0 then leaves the weight
            // unchanged.
            if (tFrom == tTo && count == 0) {
                all = false;
                break;
            }
            hit.titleWords += tFrom != tTo ? 1 : 0;
            hit.occurrences += count;
            // A topic that holds all the words often ranks above one where a single word
            // is frequent and the others rare.
            hit.weight *= 1.0 + count;
        }
        if (all)
            hits.push_back(hit);
    }
    QCollator collator;
    // Topics equal in all three comparisons keep the order of the pages.
    std::stable_sort(hits.begin(), hits.end(), [&](const Hit &a, const Hit &b) {
        if (a.titleWords != b.titleWords)
            return a.titleWords > b.titleWords;
        if (a.weight != b.weight)
            return a.weight > b.weight;
        return collator.compare(m_topics[a.topic].title, m_topics[b.topic].title) < 0;
    });
    return hits;
}

} // namespace tavrel

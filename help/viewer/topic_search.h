// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The full-text search of a help file: the words of every topic, read out of the file once,
// and the topics that hold every word of a query, best first. Words compare as a reader
// expects: case and accents folded, ß as ss ("strasse" finds "Straße"), letters and digits
// together one word ("4k7"), and a query word matches the words it begins.

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace tavrel {

class ChmArchive;

/** Text folded for comparison, with the position in the original of each folded character. */
struct FoldedText
{
    QString text;
    std::vector<qsizetype> source;
};

/** text with case and accents folded; ß and ẞ become "ss". */
FoldedText foldForSearch(QStringView text);

/** The folded words of a query or a text: runs of letters and digits. */
QStringList searchWords(QStringView text);

class TopicSearch
{
public:
    struct Page
    {
        QString path; // the entry, "/reading.htm"
        QString title;
        QString text;
    };

    struct Hit
    {
        std::size_t topic; // index into topics()
        int titleWords; // how many of the query's words the title holds
        int occurrences; // of all the query's words in the topic
        double weight; // the product of each word's occurrences plus one: the rank after the title
    };

    TopicSearch() = default;
    explicit TopicSearch(const std::vector<Page> &pages);

    /** Every page (.htm, .html) of the file; a page that cannot be read is left out. */
    static TopicSearch fromArchive(ChmArchive &archive);

    /** The topics holding every word of the query, title hits first, then by weight. */
    std::vector<Hit> find(QStringView query) const;

    std::size_t size() const { return m_topics.size(); }
    const QString &path(std::size_t topic) const { return m_topics[topic].path; }
    const QString &title(std::size_t topic) const { return m_topics[topic].title; }

private:
    struct Topic
    {
        QString path;
        QString title;
        QStringList titleWords; // folded, sorted
        std::vector<std::pair<QString, int>> words; // folded, sorted, with their counts
    };
    std::vector<Topic> m_topics;
};

} // namespace tavrel

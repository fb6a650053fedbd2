// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Index and Search tabs beside a help topic. Each has a field and a list; choosing from
// the list opens a topic through the callback the window gives, which knows the file.

#include "help/viewer/keyword_index.h"
#include "help/viewer/topic_search.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace tavrel {

struct HelpViewerTexts;

// A field over a list, and a message in place of the list where there is nothing to list. Up,
// Down, Page Up and Page Down in the field move through the list, as in a combo box; Enter there
// or in the list, or a double click, activates the item chosen.
class FieldListPane : public QWidget
{
public:
    QLineEdit *field() const { return m_field; }
    QListWidget *list() const { return m_list; }
    QLabel *message() const { return m_message; }

protected:
    /** The parts' object names, which tests and tools find them by. */
    FieldListPane(const QString &fieldName, const QString &listName, const QString &messageName);
    virtual void activate(QListWidgetItem *item) = 0;
    /** Says text where the list was; an empty text shows the list again. */
    void say(const QString &text);
    /** Says text in place of the list for good: there is nothing the field could find. */
    void sayInstead(const QString &text);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_field;
    QListWidget *m_list;
    QLabel *m_message;
};

class IndexPane : public FieldListPane
{
public:
    /** Opens a topic: its Local as the index writes it. */
    using Open = std::function<void(const QString &local)>;
    /** The title to offer for a topic the index gives none. */
    using TitleOf = std::function<QString(const QString &local)>;

    IndexPane(const HelpViewerTexts &texts, Open open, TitleOf titleOf);

    /** Fills the list in the language's order; nothing means the index cannot be read. */
    void setKeywords(std::optional<std::vector<IndexKeyword>> keywords, const QString &language);

private:
    void filter(const QString &typed);
    void activate(QListWidgetItem *item) override;

    const HelpViewerTexts &m_texts;
    Open m_open;
    TitleOf m_titleOf;
    std::vector<IndexKeyword> m_keywords;
};

class SearchPane : public FieldListPane
{
public:
    /** Opens a topic by its path in the file, with the words to mark. */
    using Open = std::function<void(const QString &path, const QStringList &words)>;
    /** Reads the words of every topic; called once, on first use. */
    using Load = std::function<std::optional<TopicSearch>()>;

    SearchPane(const HelpViewerTexts &texts, Open open, Load load);

    /** Reads the topics' words unless done already. */
    void prepare();

private:
    void search(const QString &query);
    void activate(QListWidgetItem *item) override;

    const HelpViewerTexts &m_texts;
    Open m_open;
    Load m_load;
    bool m_loaded = false;
    std::optional<TopicSearch> m_search;
};

} // namespace tavrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/viewer/navigation_panes.h"

#include "model/texts.h"

#include <QCollator>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace tavrel {

namespace {

// Drives two panes built from a text field over a list: one narrows a sorted keyword list as the
// user types, the other runs a word search, and both pass the chosen topic to a callback given at
// construction. The shared base class builds the widgets, sends the field's navigation keys on to
// the list and calls the derived activate() with the chosen item. Each list item carries what
// opening needs, an index into m_keywords or a topic path. The keyword list stays empty until
// setKeywords() runs, while the search data is loaded by the first prepare() or query.
constexpr int keywordRole = Qt::UserRole; // index into the keywords
constexpr int pathRole = Qt::UserRole; // a topic's path in the file

// The length is passed along, so the view need not end in a null character.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// The widgets start without a parent; adding them to the layout of this pane makes them its
// children, and Qt deletes them with it.
FieldListPane::FieldListPane(const QString &fieldName, const QString &listName,
                             const QString &messageName)
    : m_field(new QLineEdit), m_list(new QListWidget), m_message(new QLabel)
{
    field()->setObjectName(fieldName);
    list()->setObjectName(listName);
    m_message->setObjectName(messageName);
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_message->hide();
    field()->setClearButtonEnabled(true);
    list()->setUniformItemSizes(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(m_field);
    layout->addWidget(m_message);
    // The stretch of 1 gives the list all spare height, so the message takes just what its text
    // needs.
    layout->addWidget(list(), 1);
    // eventFilter() then sees the field's keys before the line edit does.
    field()->installEventFilter(this);
    setFocusProxy(m_field);
    connect(list(), &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { activate(item); });
}

void FieldListPane::say(const QString &text)
{
    m_message->setText(text);
    m_message->setAccessibleName(text);
    m_message->setVisible(!text.isEmpty());
}

void FieldListPane::sayInstead(const QString &text)
{
    say(text);
    list()->hide();
    // A disabled field takes no typing, so neither filtering nor searching can start from it
    // again.
    field()->setEnabled(false);
}

bool FieldListPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_field || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The current item may be null, so every activate() must accept that.
        activate(list()->currentItem());
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // The list gets an event of its own; sendEvent() delivers it before returning and does not
        // take ownership, so it can live on the stack.
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(list(), &copy);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// Only a reference to texts is kept, and messages and menu titles are read from it later, so it
// must outlive the pane.
IndexPane::IndexPane(const HelpViewerTexts &texts, Open open, TitleOf titleOf)
    : FieldListPane(QStringLiteral("keyword"), QStringLiteral("keywords"),
                    QStringLiteral("indexMessage")),
      m_texts(texts), m_open(std::move(open)), m_titleOf(std::move(titleOf))
{
    setObjectName(QStringLiteral("indexPane"));
    field()->setPlaceholderText(fromUtf8(texts.keyword));
    field()->setAccessibleName(fromUtf8(texts.keyword));
    field()->setAccessibleDescription(fromUtf8(texts.keywordDescription));
    list()->setAccessibleName(fromUtf8(texts.keywords));
    connect(field(), &QLineEdit::textChanged, this, [this](const QString &t) { filter(t); });
}

void IndexPane::setKeywords(std::optional<std::vector<IndexKeyword>> keywords,
                            const QString &language)
{
    // The old items go first, as they hold indexes into the keywords replaced next.
    list()->clear();
    m_keywords = keywords ? std::move(*keywords) : std::vector<IndexKeyword> {};
    if (m_keywords.empty()) {
        // Moving the vector out leaves the optional engaged, so it still tells an index without
        // keywords from one that could not be read.
        sayInstead(fromUtf8(keywords ? m_texts.noIndex : m_texts.damagedIndex));
        return;
    }
    // Sorted as the language sorts: in German ä goes with a, not after z.
    QCollator collator { QLocale(language) };
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as numbers: "Pin 2" comes before "Pin 10".
    collator.setNumericMode(true);
    // Positions are sorted, not the keywords, so m_keywords keeps its order and the names are
    // converted just once.
    std::vector<std::size_t> order(m_keywords.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::vector<QString> names;
    names.reserve(m_keywords.size());
    for (const IndexKeyword &k : m_keywords)
        names.push_back(QString::fromStdString(k.keyword));
    // Keywords the collator holds equal, such as "Reset" and "reset", stay in the file's order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return collator.compare(names[a], names[b]) < 0;
    });
    for (std::size_t i : order) {
        auto *item = new QListWidgetItem(names[i], list());
        // The item stores the place in m_keywords, not its row: with "Zoom" and "Alarm" in the
        // file, row 0 shows "Alarm" and holds 1.
        item->setData(keywordRole, qulonglong(i));
        item->setToolTip(names[i]);
    }
    list()->setCurrentRow(0);
}

void IndexPane::filter(const QString &typed)
{
    // A keyword matches where one of its words begins with what is typed, or the keyword does.
    const QString wanted = foldForSearch(typed.trimmed()).text;
    QListWidgetItem *first = nullptr;
    for (int row = 0; row < list()->count(); ++row) {
        QListWidgetItem *item = list()->item(row);
        const QString keyword = foldForSearch(item->text()).text;
        bool match = wanted.isEmpty() || keyword.startsWith(wanted);
        // Position 0 is settled by startsWith() and -1 means not found, so both end the loop. For
        // "pin" in "spin, pin 2", the hit at 1 follows a letter and fails; the one at 6 follows a
        // space and matches.
        for (qsizetype at = keyword.indexOf(wanted); !match && at > 0;
             at = keyword.indexOf(wanted, at + 1))
            match = !keyword[at - 1].isLetterOrNumber();
        item->setHidden(!match);
        if (match && !first)
            first = item;
    }
    // Without a match this clears the current item, and Enter in the field then does nothing.
    list()->setCurrentItem(first);
    if (first)
        list()->scrollToItem(first, QAbstractItemView::PositionAtTop);
}

void IndexPane::activate(QListWidgetItem *item)
{
    if (!item || item->isHidden())
        return;
    const IndexKeyword &keyword = m_keywords[item->data(keywordRole).toULongLong()];
    if (keyword.topics.size() == 1) {
        m_open(QString::fromStdString(keyword.topics.front().local));
        return;
    }
    // Several topics: offered beside the keyword, the first one chosen.
    auto *menu = new QMenu(this);
    // popup() returns while the menu is still open, so the menu lives on the heap and deletes
    // itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("keywordTopics"));
    menu->setTitle(fromUtf8(m_texts.topicsOf).arg(item->text()));
    menu->setAccessibleName(menu->title());
    menu->setToolTipsVisible(true);
    menu->setFont(font()); // a popup takes no font from the window: at its zoom too
    for (const SitemapTopic &topic : keyword.topics) {
        const QString local = QString::fromStdString(topic.local);
        const QString title =
            topic.title.empty() ? m_titleOf(local) : QString::fromStdString(topic.title);
        // An "&" in a title is text, not an access key.
        QAction *entry = menu->addAction(QString(title).replace(u'&', QLatin1String("&&")));
        // The path is captured by value, because the entry is triggered after this loop has ended.
        connect(entry, &QAction::triggered, this, [this, local] { m_open(local); });
    }
    // The rectangle is in viewport coordinates, hence the mapping through the viewport and not the
    // list.
    const QRect at = list()->visualItemRect(item);
    menu->popup(list()->viewport()->mapToGlobal(at.bottomLeft()));
    menu->setActiveAction(menu->actions().value(0));
}

SearchPane::SearchPane(const HelpViewerTexts &texts, Open open, Load load)
    : FieldListPane(QStringLiteral("searchWords"), QStringLiteral("searchResults"),
                    QStringLiteral("searchMessage")),
      m_texts(texts), m_open(std::move(open)), m_load(std::move(load))
{
    setObjectName(QStringLiteral("searchPane"));
    field()->setPlaceholderText(fromUtf8(texts.searchWords));
    field()->setAccessibleName(fromUtf8(texts.searchWords));
    field()->setAccessibleDescription(fromUtf8(texts.searchDescription));
    list()->setAccessibleName(fromUtf8(texts.searchResults));
    connect(field(), &QLineEdit::textChanged, this, [this](const QString &t) { search(t); });
}

void SearchPane::prepare()
{
    if (m_loaded)
        return;
    // Set before loading, so a load that fails is not tried again with each key typed.
    m_loaded = true;
    m_search = m_load();
    if (!m_search || m_search->size() == 0) {
        // From here on, a set m_search means there is at least one topic to search.
        m_search.reset();
        sayInstead(fromUtf8(m_texts.searchUnreadable));
    }
}

void SearchPane::search(const QString &query)
{
    prepare();
    list()->clear();
    if (!m_search)
        return;
    const std::vector<TopicSearch::Hit> hits = m_search->find(query);
    for (const TopicSearch::Hit &hit : hits) {
        const QString &title = m_search->title(hit.topic);
        auto *item =
            new QListWidgetItem(title.isEmpty() ? m_search->path(hit.topic) : title, list());
        item->setData(pathRole, m_search->path(hit.topic));
        item->setToolTip(item->text());
    }
    // A query that yields no words is not reported as having found nothing.
    const bool none = hits.empty() && !searchWords(query).isEmpty();
    say(none ? fromUtf8(m_texts.nothingFound) : QString());
    list()->setCurrentRow(0);
}

void SearchPane::activate(QListWidgetItem *item)
{
    // Every change of the field runs a new search, so its text is still the query that filled the
    // list.
    if (item)
        m_open(item->data(pathRole).toString(), searchWords(field()->text()));
}

} // namespace tavrel

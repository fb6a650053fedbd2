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

constexpr int keywordRole = Qt::UserRole; // index into the keywords
constexpr int pathRole = Qt::UserRole; // a topic's path in the file

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Field, message and list under each other; the message shows only when there is no list.
void layOut(QWidget *pane, QLineEdit *field, QLabel *message, QListWidget *list)
{
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    message->hide();
    field->setClearButtonEnabled(true);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(field);
    layout->addWidget(message);
    layout->addWidget(list, 1);
}

// Up, Down, Page Up and Page Down in the field move through the list, as in a combo box; Enter
// activates what is chosen there.
bool steersList(QEvent *event, QListWidget *list)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(list, &copy);
        return true;
    }
    default:
        return false;
    }
}

bool isEnter(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

IndexPane::IndexPane(const HelpViewerTexts &texts, Open open, TitleOf titleOf)
    : m_texts(texts), m_open(std::move(open)), m_titleOf(std::move(titleOf)),
      m_field(new QLineEdit), m_list(new QListWidget), m_message(new QLabel)
{
    setObjectName(QStringLiteral("indexPane"));
    m_field->setObjectName(QStringLiteral("keyword"));
    m_field->setPlaceholderText(fromUtf8(texts.keyword));
    m_field->setAccessibleName(fromUtf8(texts.keyword));
    m_field->setAccessibleDescription(fromUtf8(texts.keywordDescription));
    m_list->setObjectName(QStringLiteral("keywords"));
    m_list->setAccessibleName(fromUtf8(texts.keywords));
    m_list->setUniformItemSizes(true);
    m_message->setObjectName(QStringLiteral("indexMessage"));
    layOut(this, m_field, m_message, m_list);
    m_field->installEventFilter(this);
    setFocusProxy(m_field);

    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &t) { filter(t); });
    connect(m_list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { activate(item); });
}

void IndexPane::setKeywords(std::optional<std::vector<IndexKeyword>> keywords,
                            const QString &language)
{
    m_list->clear();
    m_keywords = keywords ? std::move(*keywords) : std::vector<IndexKeyword> {};
    if (m_keywords.empty()) {
        m_message->setText(fromUtf8(keywords ? m_texts.noIndex : m_texts.damagedIndex));
        m_message->setAccessibleName(m_message->text());
        m_message->show();
        m_list->hide();
        m_field->setEnabled(false);
        return;
    }
    // Sorted as the language sorts: in German ä goes with a, not after z.
    QCollator collator { QLocale(language) };
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    std::vector<std::size_t> order(m_keywords.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::vector<QString> names;
    names.reserve(m_keywords.size());
    for (const IndexKeyword &k : m_keywords)
        names.push_back(QString::fromStdString(k.keyword));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return collator.compare(names[a], names[b]) < 0;
    });
    for (std::size_t i : order) {
        auto *item = new QListWidgetItem(names[i], m_list);
        item->setData(keywordRole, qulonglong(i));
        item->setToolTip(names[i]);
    }
    m_list->setCurrentRow(0);
}

void IndexPane::filter(const QString &typed)
{
    // A keyword matches where one of its words begins with what is typed, or the keyword does.
    const QString wanted = foldForSearch(typed.trimmed()).text;
    QListWidgetItem *first = nullptr;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        const QString keyword = foldForSearch(item->text()).text;
        bool match = wanted.isEmpty() || keyword.startsWith(wanted);
        for (qsizetype at = keyword.indexOf(wanted); !match && at > 0;
             at = keyword.indexOf(wanted, at + 1))
            match = !keyword[at - 1].isLetterOrNumber();
        item->setHidden(!match);
        if (match && !first)
            first = item;
    }
    m_list->setCurrentItem(first);
    if (first)
        m_list->scrollToItem(first, QAbstractItemView::PositionAtTop);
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
        connect(entry, &QAction::triggered, this, [this, local] { m_open(local); });
    }
    const QRect at = m_list->visualItemRect(item);
    menu->popup(m_list->viewport()->mapToGlobal(at.bottomLeft()));
    menu->setActiveAction(menu->actions().value(0));
}

bool IndexPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && isEnter(event)) {
        activate(m_list->currentItem());
        return true;
    }
    if (watched == m_field && steersList(event, m_list))
        return true;
    return QWidget::eventFilter(watched, event);
}

SearchPane::SearchPane(const HelpViewerTexts &texts, Open open, Load load)
    : m_texts(texts), m_open(std::move(open)), m_load(std::move(load)), m_field(new QLineEdit),
      m_list(new QListWidget), m_message(new QLabel)
{
    setObjectName(QStringLiteral("searchPane"));
    m_field->setObjectName(QStringLiteral("searchWords"));
    m_field->setPlaceholderText(fromUtf8(texts.searchWords));
    m_field->setAccessibleName(fromUtf8(texts.searchWords));
    m_field->setAccessibleDescription(fromUtf8(texts.searchDescription));
    m_list->setObjectName(QStringLiteral("searchResults"));
    m_list->setAccessibleName(fromUtf8(texts.searchResults));
    m_message->setObjectName(QStringLiteral("searchMessage"));
    layOut(this, m_field, m_message, m_list);
    m_field->installEventFilter(this);
    setFocusProxy(m_field);

    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &t) { search(t); });
    connect(m_list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { activate(item); });
}

void SearchPane::prepare()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_search = m_load();
    if (!m_search || m_search->size() == 0) {
        m_search.reset();
        m_message->setText(fromUtf8(m_texts.searchUnreadable));
        m_message->setAccessibleName(m_message->text());
        m_message->show();
        m_list->hide();
        m_field->setEnabled(false);
    }
}

void SearchPane::search(const QString &query)
{
    prepare();
    m_list->clear();
    if (!m_search)
        return;
    const std::vector<TopicSearch::Hit> hits = m_search->find(query);
    for (const TopicSearch::Hit &hit : hits) {
        const QString &title = m_search->title(hit.topic);
        auto *item =
            new QListWidgetItem(title.isEmpty() ? m_search->path(hit.topic) : title, m_list);
        item->setData(pathRole, m_search->path(hit.topic));
        item->setToolTip(item->text());
    }
    const bool none = hits.empty() && !searchWords(query).isEmpty();
    m_message->setText(none ? fromUtf8(m_texts.nothingFound) : QString());
    m_message->setAccessibleName(m_message->text());
    m_message->setVisible(none);
    m_list->setCurrentRow(0);
}

void SearchPane::activate(QListWidgetItem *item)
{
    if (item)
        m_open(item->data(pathRole).toString(), searchWords(m_field->text()));
}

bool SearchPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && isEnter(event)) {
        activate(m_list->currentItem());
        return true;
    }
    if (watched == m_field && steersList(event, m_list))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace tavrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/viewer/viewer_window.h"

#include "help/viewer/chm_archive.h"
#include "help/viewer/help_browser.h"
#include "help/viewer/navigation_panes.h"
#include "model/texts.h"
#include "model/user_language.h"
#include "platform/fonts.h"
#include "platform/locale_info.h"
#include "platform/placement.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextCursor>
#include <QThread>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace tavrel {

namespace {

constexpr int topicRole = Qt::UserRole; // the entry's Local as written
constexpr int pathRole = Qt::UserRole + 1; // where it leads, lower-cased, for selection

// Plain pointers only: no Qt object may outlive closeAll() in a static. If the module is
// unloaded with windows still open, their code would vanish under them: delete them first.
struct Registry
{
    std::vector<ViewerWindow *> windows;

    Registry() = default;
    Registry(const Registry &) = delete;
    Registry &operator=(const Registry &) = delete;
    ~Registry()
    {
        // Without a running application (process exit after main) there is nothing safe
        // left to do; the process takes the windows with it.
        const QCoreApplication *app = QCoreApplication::instance();
        if (app && QThread::currentThread() == app->thread())
            ViewerWindow::closeAll();
    }
};

Registry registry;

// The window's size at the design's zoom: contents and topic side by side.
constexpr QSize designSize(790, 540);
constexpr int navigationWidth = 230; // the tabs' pane at the design's zoom

QString comparablePath(const QUrl &topic)
{
    return topic.path(QUrl::FullyDecoded).toLower();
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The user's language, as the main window takes it: the help speaks it too.
Language userLanguage()
{
    return languageOf(langCodeOf(userLangId(platform::environmentVariable)));
}

} // namespace

ViewerWindow *ViewerWindow::find(const QString &canonicalPath)
{
    const auto it = std::find_if(registry.windows.begin(), registry.windows.end(),
                                 [&](const ViewerWindow *w) { return w->m_path == canonicalPath; });
    return it == registry.windows.end() ? nullptr : *it;
}

ViewerWindow *ViewerWindow::open(const QString &canonicalPath, QWidget *owner)
{
    std::unique_ptr<ChmArchive> archive =
        ChmArchive::openFile(QFile::encodeName(canonicalPath).toStdString());
    if (!archive)
        return nullptr;
    const auto contents = archive->readContents();
    if (!contents)
        return nullptr;
    auto *window = new ViewerWindow(std::move(archive), *contents, canonicalPath);
    if (owner)
        window->setWindowIcon(owner->windowIcon()); // the program's, which this module cannot know
    window->followOwner(owner);
    return window;
}

void ViewerWindow::closeAll()
{
    const std::vector<ViewerWindow *> windows = registry.windows;
    for (ViewerWindow *window : windows)
        delete window; // not deleteLater(): after the event loop has ended it would never run
}

ViewerWindow::ViewerWindow(std::unique_ptr<ChmArchive> archive,
                           const std::vector<SitemapEntry> &contents, const QString &path)
    : m_path(path), m_texts(texts(userLanguage()).helpViewer), m_tabs(new QTabWidget),
      m_tree(new QTreeWidget), m_browser(new HelpBrowser(std::move(archive))),
      m_findBar(new QWidget), m_find(new QLineEdit), m_findStatus(new QLabel),
      m_splitter(new QSplitter(Qt::Horizontal))
{
    registry.windows.push_back(this);
    setWindowFlag(Qt::Window);
    // Help must not keep the program running once its main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("HelpViewer"));
    const std::string &title = m_browser->archive().title();
    setWindowTitle(title.empty() ? QFileInfo(path).fileName() : QString::fromStdString(title));

    auto *back = new QToolButton;
    back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    back->setToolTip(QKeySequence(QKeySequence::Back).toString(QKeySequence::NativeText));
    back->setEnabled(false);
    auto *forward = new QToolButton;
    forward->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    forward->setToolTip(QKeySequence(QKeySequence::Forward).toString(QKeySequence::NativeText));
    forward->setEnabled(false);
    for (QToolButton *button : { back, forward }) {
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus); // Tab goes between the tabs' fields and topic only
    }

    m_tree->setObjectName(QStringLiteral("contents"));
    m_tree->setAccessibleName(fromUtf8(m_texts.contents).remove(u'&'));
    m_tree->setHeaderHidden(true);
    m_tree->setUniformRowHeights(true);
    // A long title scrolls sideways rather than being cut, and its tooltip holds it whole.
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(false);
    m_tree->setTextElideMode(Qt::ElideNone);
    m_browser->setObjectName(QStringLiteral("topic"));
    m_browser->setAccessibleName(fromUtf8(m_texts.topic));
    addEntries(nullptr, contents);
    m_tree->expandAll();

    m_index = new IndexPane(
        m_texts, [this](const QString &local) { m_browser->openLink(QUrl(local), true); },
        [this](const QString &local) { return contentsTitle(local); });
    m_search = new SearchPane(
        m_texts,
        [this](const QString &topicPath, const QStringList &words) {
            QUrl topic(QStringLiteral("chm:///"));
            topic.setPath(topicPath, QUrl::DecodedMode);
            if (m_browser->openLink(topic, true))
                m_browser->markWords(words);
        },
        [this]() -> std::optional<TopicSearch> {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            TopicSearch search = TopicSearch::fromArchive(m_browser->archive());
            QApplication::restoreOverrideCursor();
            return search;
        });
    m_tabs->setObjectName(QStringLiteral("navigation"));
    m_tabs->setDocumentMode(true);
    m_tabs->addTab(m_tree, fromUtf8(m_texts.contents));
    m_tabs->addTab(m_index, fromUtf8(m_texts.index));
    m_tabs->addTab(m_search, fromUtf8(m_texts.search));
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->widget(i)->setAccessibleName(m_tabs->tabText(i).remove(u'&'));

    m_findBar->setObjectName(QStringLiteral("findBar"));
    m_find->setObjectName(QStringLiteral("findInTopic"));
    m_find->setPlaceholderText(fromUtf8(m_texts.findInTopic));
    m_find->setAccessibleName(fromUtf8(m_texts.findInTopic));
    m_find->setAccessibleDescription(fromUtf8(m_texts.findDescription));
    m_find->setClearButtonEnabled(true);
    m_findStatus->setObjectName(QStringLiteral("findStatus"));
    auto *findLayout = new QHBoxLayout(m_findBar);
    findLayout->setContentsMargins(0, 0, 0, 0);
    findLayout->addWidget(m_find, 1);
    findLayout->addWidget(m_findStatus);
    m_findBar->hide();

    auto *topicSide = new QWidget;
    auto *topicLayout = new QVBoxLayout(topicSide);
    topicLayout->setContentsMargins(0, 0, 0, 0);
    topicLayout->addWidget(m_browser, 1);
    topicLayout->addWidget(m_findBar);

    // All three tabs always show: the pane is never narrower than they are.
    m_tabs->setUsesScrollButtons(false);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->addWidget(m_tabs);
    m_splitter->addWidget(topicSide);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setChildrenCollapsible(false);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(m_splitter, 1);
    setTabOrder(m_tabs, m_browser);
    resize(designSize);

    // Every connection has a context object that this window owns, so none outlives it.
    connect(m_tree, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { openItem(item); });
    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { openItem(item); });
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { selectCurrentTopic(); });
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(back, &QToolButton::clicked, m_browser, [this] { m_browser->backward(); });
    connect(forward, &QToolButton::clicked, m_browser, [this] { m_browser->forward(); });
    // The index and the words are read from the file when their tab is first shown, never before.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (m_tabs->widget(tab) == m_index && !m_indexRead) {
            m_indexRead = true;
            m_index->setKeywords(m_browser->archive().readIndex(),
                                 userLanguage() == Language::German ? QStringLiteral("de")
                                                                    : QStringLiteral("en"));
        } else if (m_tabs->widget(tab) == m_search) {
            m_search->prepare();
        }
        m_tabs->widget(tab)->setFocus();
    });
    connect(m_find, &QLineEdit::textEdited, this, [this] {
        // From where the last match began, so typing on extends it in place.
        QTextCursor at = m_browser->textCursor();
        at.setPosition(at.selectionStart());
        m_browser->setTextCursor(at);
        find(false);
    });
    connect(m_find, &QLineEdit::returnPressed, this, [this] { find(false); });
    createShortcuts();

    m_browser->setHomeTopic(firstTopic());
}

ViewerWindow::~ViewerWindow()
{
    std::erase(registry.windows, this);
}

void ViewerWindow::addEntries(QTreeWidgetItem *parent, const std::vector<SitemapEntry> &entries)
{
    for (const SitemapEntry &entry : entries) {
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
        item->setText(0, QString::fromStdString(entry.name));
        item->setToolTip(0, item->text(0));
        const bool book = entry.local.empty() || !entry.children.empty();
        item->setIcon(0, style()->standardIcon(book ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
        if (!entry.local.empty()) {
            const QString local = QString::fromStdString(entry.local);
            item->setData(0, topicRole, local);
            item->setData(0, pathRole, comparablePath(m_browser->resolve(QUrl(local), true)));
        }
        addEntries(item, entry.children);
    }
}

QUrl ViewerWindow::firstTopic() const
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        const QString local = (*it)->data(0, topicRole).toString();
        if (local.isEmpty())
            continue;
        const QUrl topic = m_browser->resolve(QUrl(local), true);
        if (topic.scheme() == QLatin1String("chm") &&
            m_browser->archive().contains(topic.path(QUrl::FullyDecoded).toStdString()))
            return topic;
    }
    const std::string &fallback = m_browser->archive().defaultTopic();
    if (fallback.empty())
        return {};
    return m_browser->resolve(QUrl(QString::fromStdString(fallback)), true);
}

bool ViewerWindow::showContents()
{
    if (!m_browser->currentTopic().isEmpty())
        return true;
    const QUrl first = firstTopic();
    if (first.isEmpty())
        return m_tree->topLevelItemCount() > 0;
    return m_browser->openLink(first, true);
}

bool ViewerWindow::showTopic(const QString &topic)
{
    const QUrl target = m_browser->resolve(QUrl(topic), true);
    return target.scheme() == QLatin1String("chm") && m_browser->openLink(target, true);
}

void ViewerWindow::present()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    if (!isAncestorOf(QApplication::focusWidget()))
        m_tabs->currentWidget()->setFocus();
}

void ViewerWindow::openItem(QTreeWidgetItem *item)
{
    const QString local = item ? item->data(0, topicRole).toString() : QString();
    if (!local.isEmpty())
        m_browser->openLink(QUrl(local), true);
}

void ViewerWindow::selectCurrentTopic()
{
    const QString current = comparablePath(m_browser->currentTopic());
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if ((*it)->data(0, pathRole).toString() == current) {
            m_tree->setCurrentItem(*it);
            m_tree->scrollToItem(*it);
            return;
        }
    }
}

void ViewerWindow::createShortcuts()
{
    const auto add = [this](const QKeySequence &key, auto slot) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    // Escape closes the find field where it is, else the window.
    add(QKeySequence(Qt::Key_Escape), [this] {
        if (m_findBar->isVisible() && m_findBar->isAncestorOf(QApplication::focusWidget())) {
            m_findBar->hide();
            m_browser->setFocus();
        } else {
            close();
        }
    });
    add(QKeySequence::Find, [this] { openFindBar(); });
    add(QKeySequence(Qt::Key_F3), [this] { find(false); });
    add(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { find(true); });
    // As in the main window: Ctrl+= is Ctrl+Plus where the plus needs Shift.
    for (const QKeySequence &key :
         { QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal) })
        add(key, [this] { setZoom(m_zoom.larger()); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { setZoom(m_zoom.smaller()); });
    add(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { setZoom(platform::Zoom()); });
}

void ViewerWindow::openFindBar()
{
    m_findBar->show();
    m_find->setFocus();
    m_find->selectAll();
}

void ViewerWindow::find(bool backward)
{
    if (m_find->text().isEmpty()) {
        openFindBar();
        return;
    }
    const bool found = m_browser->findInTopic(m_find->text(), backward);
    m_findStatus->setText(found ? QString() : fromUtf8(m_texts.notInTopic));
    m_find->setAccessibleDescription(found ? fromUtf8(m_texts.findDescription)
                                           : fromUtf8(m_texts.notInTopic));
}

QString ViewerWindow::contentsTitle(const QString &local) const
{
    const QString wanted = comparablePath(m_browser->resolve(QUrl(local), true));
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if ((*it)->data(0, pathRole).toString() == wanted)
            return (*it)->text(0);
    }
    return local;
}

void ViewerWindow::followOwner(QWidget *owner)
{
    m_owner = owner;
    if (owner) {
        owner->installEventFilter(this);
        const QVariant zoom = owner->property(platform::ZoomProperty);
        if (zoom.isValid())
            m_zoom = platform::Zoom::fromPercent(zoom.toInt());
    }
    applyZoom();
    placeBeside();
    splitPanes();
}

void ViewerWindow::setZoom(platform::Zoom zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    applyZoom();
    placeBeside();
    splitPanes();
}

// The text, the tabs, the icons and the window grow by the zoom. Not the main window's zoomed
// style: that lives as long as the application, longer than this module may.
void ViewerWindow::applyZoom()
{
    // The program's face is a bitmap of one size: zoomed, the main window's scalable stand-in.
    QFont font = QApplication::font();
    if (font.pixelSize() > 0)
        font = platform::zoomedFont(font, m_zoom);
    else
        font.setPointSizeF(font.pointSizeF() * m_zoom.percent() / 100.0);
    setFont(font);
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    m_tree->setIconSize(m_zoom.scaled(QSize(icon, icon)));
    for (QToolButton *button : findChildren<QToolButton *>())
        button->setIconSize(m_zoom.scaled(QSize(icon, icon)));
    resize(m_zoom.scaled(designSize));
}

// The contents grow with their titles, up to two fifths of the window as placed.
void ViewerWindow::splitPanes()
{
    const int pane = std::min(m_zoom.scaled(navigationWidth), width() * 2 / 5);
    m_splitter->setSizes({ pane, width() - pane });
}

bool ViewerWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_owner && event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == platform::ZoomProperty)
        setZoom(platform::Zoom::fromPercent(m_owner->property(platform::ZoomProperty).toInt()));
    return QWidget::eventFilter(watched, event);
}

void ViewerWindow::placeBeside()
{
    // A Wayland compositor places windows itself and ignores where a client asks for.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    const QWidget *owner = m_owner;
    const bool beside = owner && owner->isVisible();
    const QRect available = beside ? platform::availableArea(owner->frameGeometry().center(), owner)
                                   : platform::availableArea(geometry().center(), this);
    if (available.isEmpty())
        return;
    // This window's own frame once the window manager has drawn it; before, the owner's,
    // drawn by the same window manager, is the best guess at it. Asked of the platform
    // windows, which read what the window manager says now; a widget's own copy can still say
    // "none" for a while after it was minimised and restored.
    QMargins ownerDecoration;
    if (const QWindow *handle = beside ? owner->windowHandle() : nullptr)
        ownerDecoration = handle->frameMargins();
    const QWindow *handle = windowHandle();
    const QMargins own = handle && isVisible() ? handle->frameMargins() : QMargins();
    const QMargins decoration = own.isNull() ? ownerDecoration : own;
    m_assumedDecoration = decoration;
    QRect frame;
    if (beside) {
        frame = platform::besideOwner(owner->geometry().marginsAdded(ownerDecoration),
                                      size().grownBy(decoration), available);
    } else {
        frame = QRect(QPoint(0, 0), size().boundedTo(available.size()));
        frame.moveCenter(available.center());
    }
    resize(frame.size().shrunkBy(decoration));
    move(frame.topLeft());
}

// A resizable window may get a frame other than its fixed-size owner's (a resize handle):
// placed again, once, when the real one is known, so that it stays on the screen.
void ViewerWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    const QWindow *handle = windowHandle();
    if (m_replaced || !handle || !isVisible())
        return;
    const QMargins own = handle->frameMargins();
    if (!own.isNull() && own != m_assumedDecoration) {
        m_replaced = true;
        placeBeside();
    }
}

} // namespace tavrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/viewer/viewer_window.h"

#include "help/viewer/chm_archive.h"
#include "help/viewer/help_browser.h"
#include "platform/placement.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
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

QString comparablePath(const QUrl &topic)
{
    return topic.path(QUrl::FullyDecoded).toLower();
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
    window->placeBeside(owner);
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
    : m_path(path), m_tree(new QTreeWidget), m_browser(new HelpBrowser(std::move(archive)))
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
        button->setFocusPolicy(Qt::NoFocus); // Tab goes between contents and topic only
    }

    m_tree->setObjectName(QStringLiteral("contents"));
    m_tree->setHeaderHidden(true);
    m_tree->setUniformRowHeights(true);
    m_browser->setObjectName(QStringLiteral("topic"));
    addEntries(nullptr, contents);
    m_tree->expandAll();

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_tree);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 170, 610 });
    splitter->setChildrenCollapsible(false);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);
    setTabOrder(m_tree, m_browser);
    resize(790, 540);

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
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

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
    if (!m_tree->hasFocus() && !m_browser->hasFocus())
        m_tree->setFocus();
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

void ViewerWindow::placeBeside(const QWidget *owner)
{
    // A Wayland compositor places windows itself and ignores where a client asks for.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame;
    QMargins decoration;
    if (owner && owner->isVisible()) {
        // Not shown yet, this window has no frame: the owner's, drawn by the same window
        // manager, is the best guess at it. Asked of the owner's platform window, which reads
        // what the window manager says now; the widget's own copy can still say "none" for a
        // while after the owner was minimised and restored.
        if (const QWindow *handle = owner->windowHandle())
            decoration = handle->frameMargins();
        frame = platform::besideOwner(owner->geometry().marginsAdded(decoration),
                                      size().grownBy(decoration), available);
    } else {
        frame = QRect(QPoint(0, 0), size().boundedTo(available.size()));
        frame.moveCenter(available.center());
    }
    resize(frame.size().shrunkBy(decoration));
    move(frame.topLeft());
}

} // namespace tavrel

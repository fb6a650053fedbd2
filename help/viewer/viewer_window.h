// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One help window per help file: the contents, the index and the search as tabs beside the
// topic, and a find field under it. The windows have no Qt parent, so only this module creates
// and deletes them; closing one only hides it, and the next request for the same file brings it
// back. closeAll() deletes them all at once, and whatever is left is deleted when the module is
// unloaded.
//
// The window opens at its owner's zoom and follows it: the owner states it in
// platform::ZoomProperty. Ctrl+Plus, Ctrl+Minus and Ctrl+0 zoom the help alone.

#include "help/viewer/sitemap.h"
#include "platform/zoom.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavrel {

class ChmArchive;
class HelpBrowser;
class IndexPane;
class SearchPane;
struct HelpViewerTexts;

class ViewerWindow : public QWidget
{
public:
    /** The window already showing the file at canonicalPath, or null. */
    static ViewerWindow *find(const QString &canonicalPath);
    /** A new, hidden window for the file; null when it cannot be read or is damaged. */
    static ViewerWindow *open(const QString &canonicalPath, QWidget *owner);
    /** Deletes every viewer window now. */
    static void closeAll();

    ~ViewerWindow() override;

    const QString &filePath() const { return m_path; }
    QTreeWidget *contentsTree() const { return m_tree; }
    HelpBrowser *browser() const { return m_browser; }
    platform::Zoom zoom() const { return m_zoom; }
    /** Zooms the text, the tabs and the window, which stays beside its owner. */
    void setZoom(platform::Zoom zoom);

    /** Shows the first topic of the contents unless a topic is shown already. */
    bool showContents();
    /** Shows the topic (a path inside the file, optionally with "#anchor"). */
    bool showTopic(const QString &topic);
    /** Shows, raises and activates the window. */
    void present();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    ViewerWindow(std::unique_ptr<ChmArchive> archive, const std::vector<SitemapEntry> &contents,
                 const QString &path);
    void addEntries(QTreeWidgetItem *parent, const std::vector<SitemapEntry> &entries);
    void openItem(QTreeWidgetItem *item);
    void selectCurrentTopic();
    void followOwner(QWidget *owner);
    void placeBeside();
    void applyZoom();
    void splitPanes();
    void createShortcuts();
    void openFindBar();
    void find(bool backward);
    QUrl firstTopic() const;
    QString contentsTitle(const QString &local) const;

    QString m_path;
    const HelpViewerTexts &m_texts;
    QTabWidget *m_tabs;
    QTreeWidget *m_tree;
    IndexPane *m_index;
    SearchPane *m_search;
    bool m_indexRead = false;
    HelpBrowser *m_browser;
    QWidget *m_findBar;
    QLineEdit *m_find;
    QLabel *m_findStatus;
    QSplitter *m_splitter;
    QPointer<QWidget> m_owner;
    platform::Zoom m_zoom;
    QMargins m_assumedDecoration; // the frame the last placement took this window's to be
    bool m_replaced = false;
};

} // namespace tavrel

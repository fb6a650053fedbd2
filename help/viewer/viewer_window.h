// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One help window per help file: the contents tree beside the topic. The windows have no
// Qt parent, so only this module creates and deletes them; closing one only hides it, and
// the next request for the same file brings it back. closeAll() deletes them all at once,
// and whatever is left is deleted when the module is unloaded.

#include "help/viewer/sitemap.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace tavrel {

class ChmArchive;
class HelpBrowser;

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

    /** Shows the first topic of the contents unless a topic is shown already. */
    bool showContents();
    /** Shows the topic (a path inside the file, optionally with "#anchor"). */
    bool showTopic(const QString &topic);
    /** Shows, raises and activates the window. */
    void present();

private:
    ViewerWindow(std::unique_ptr<ChmArchive> archive, const std::vector<SitemapEntry> &contents,
                 const QString &path);
    void addEntries(QTreeWidgetItem *parent, const std::vector<SitemapEntry> &entries);
    void openItem(QTreeWidgetItem *item);
    void selectCurrentTopic();
    void placeBeside(const QWidget *owner);
    QUrl firstTopic() const;

    QString m_path;
    QTreeWidget *m_tree;
    HelpBrowser *m_browser;
};

} // namespace tavrel

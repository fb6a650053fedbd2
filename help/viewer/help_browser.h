// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help/viewer/chm_archive.h"

#include <QTextBrowser>
#include <QUrl>

#include <memory>
#include <vector>

namespace tavrel {

// Shows the topics of one help file. Topics and everything they refer to (images, style
// sheets) come out of the file or are blank placeholders: whenever loadResource() answers
// with nothing, QTextDocument reads the path from disk itself, so it never does. Links are
// never followed by Qt (openLinks is off): openLink() keeps them inside the file, and only
// http(s) and mailto links leave it, through the desktop, when clicked.
//
// Topics are addressed as chm:///path#anchor, the path being an entry of the file.
class HelpBrowser : public QTextBrowser
{
public:
    explicit HelpBrowser(std::unique_ptr<ChmArchive> archive, QWidget *parent = nullptr);

    ChmArchive &archive() { return *m_archive; }

    /** A reference as written in the file, made absolute against the current topic (or the
     *  file's root with fromRoot); "x.chm::/topic" forms point into this file. */
    QUrl resolve(const QUrl &reference, bool fromRoot = false) const;

    /** Follows a link; false when it names a topic that cannot be shown or leads nowhere. */
    bool openLink(const QUrl &link, bool fromRoot = false);

    /** chm:/// address of the topic shown; empty before the first. */
    QUrl currentTopic() const { return m_current; }

    /** Marks every word of the topic shown that begins with one of words (folded, as the
     *  search gives them), and scrolls to the first; an empty list clears the marks. */
    void markWords(const QStringList &words);

    /** Selects the next (or previous) place of the topic shown that reads as text, with case
     *  and accents folded, going round at the end; false when there is none. */
    bool findInTopic(const QString &text, bool backward = false);

    /** Where home() goes. */
    void setHomeTopic(const QUrl &topic) { m_home = topic; }

    QVariant loadResource(int type, const QUrl &name) override;
    void backward() override;
    void forward() override;
    void home() override;
    void reload() override;

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;

private:
    bool display(const QUrl &topic);
    void navigate(const QUrl &topic, bool remember);
    void announce();

    std::unique_ptr<ChmArchive> m_archive;
    QUrl m_current;
    QUrl m_home;
    std::vector<QUrl> m_back;
    std::vector<QUrl> m_forward;
};

} // namespace tavrel

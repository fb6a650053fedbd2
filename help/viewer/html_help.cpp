// SPDX-License-Identifier: GPL-3.0-or-later
// The module's one export, standing in for the HTML Help control's HtmlHelpA.

#include "help/api/html_help_api.h"
#include "help/viewer/viewer_window.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <string_view>

namespace tavrel {

namespace {

// The owner handle is only ever compared, never dereferenced, until it is known to be one
// of the application's widgets.
QWidget *ownerWidget(HelpWindow owner)
{
    if (owner == 0)
        return nullptr;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (reinterpret_cast<HelpWindow>(widget) == owner)
            return widget->window();
    }
    return nullptr;
}

HelpWindow htmlHelp(HelpWindow owner, const char *address, std::uint32_t command)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!qobject_cast<const QApplication *>(app) || QThread::currentThread() != app->thread())
        return 0;
    if (command == HH_CLOSE_ALL) {
        ViewerWindow::closeAll();
        return 0;
    }
    if ((command != HH_DISPLAY_TOPIC && command != HH_DISPLAY_TOC) || !address)
        return 0;

    // A directory may itself contain "::/": the topic follows the last one, and for the
    // contents the whole address is the file.
    const std::string_view text(address);
    std::string_view file = text;
    std::string_view topic;
    if (command == HH_DISPLAY_TOPIC) {
        const std::size_t separator = text.rfind("::/");
        if (separator != std::string_view::npos) {
            file = text.substr(0, separator);
            topic = text.substr(separator + 3);
        }
    }
    if (file.empty())
        return 0;

    const QFileInfo info(QFile::decodeName(QByteArray(file.data(), qsizetype(file.size()))));
    const QString path = info.canonicalFilePath(); // empty once the file is gone
    if (path.isEmpty() || !info.isFile())
        return 0;

    ViewerWindow *window = ViewerWindow::find(path);
    const bool created = window == nullptr;
    if (created)
        window = ViewerWindow::open(path, ownerWidget(owner));
    if (!window)
        return 0;

    const bool shown = topic.empty()
        ? window->showContents()
        : window->showTopic(QFile::decodeName(QByteArray(topic.data(), qsizetype(topic.size()))));
    if (!shown) {
        if (created)
            delete window;
        return 0;
    }
    window->present();
    return reinterpret_cast<HelpWindow>(static_cast<QWidget *>(window));
}

} // namespace

} // namespace tavrel

/**
 * Commands: HH_DISPLAY_TOPIC (address "file::/topic"; "file" alone or "file::/" shows the
 * first topic), HH_DISPLAY_TOC (address = the file) and HH_CLOSE_ALL, which deletes every
 * viewer window at once and returns 0. Returns the viewer's top-level QWidget, or 0 when
 * nothing could be shown. The address is a file name in the local 8-bit encoding.
 */
extern "C" Q_DECL_EXPORT tavrel::HelpWindow HtmlHelpA(tavrel::HelpWindow owner, const char *address,
                                                      std::uint32_t command, std::uintptr_t)
{
    try {
        return tavrel::htmlHelp(owner, address, command);
    } catch (...) {
        return 0;
    }
}

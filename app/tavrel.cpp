// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/texts.h"
#include "model/user_locale.h"
#include "platform/application.h"
#include "platform/locale_info.h"
#include "ui/Tavrel_Unit1.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// No display reached: one line in the user's language and a plain failure, not Qt's abort.
[[noreturn]] void noDisplay()
{
    const tavrel::UserLocale locale = tavrel::userLocale(tavrel::platform::environmentVariable);
    const std::string line = std::string("tavrel: ")
                                 .append(tavrel::texts(locale.language).commandLine.noDisplay)
                                 .append("\n");
    std::fputs(tavrel::inCharset(line, locale).c_str(), stderr);
    std::_Exit(1);
}

} // namespace

// The window program. The tavrel command (cli/) loads this module and enters it here when
// started without arguments; it returns the program's exit status.
extern "C" __attribute__((visibility("default"))) int TAVREL_WINDOW_ENTRY()
{
    tavrel::platform::Application app(noDisplay);
    app.initialize();
    app.setTitle(QStringLiteral("Tavrel"));
    // The desktop entry's name (packaging/): Wayland desktops know a window's program,
    // its name and icon, by this id alone.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tavrel"));
    app.createForm<tavrel::TForm1>();
    return app.run();
}

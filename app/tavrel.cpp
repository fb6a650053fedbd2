// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"
#include "ui/Tavrel_Unit1.h"

#include <QGuiApplication>

// The window program. The tavrel command (cli/) loads this module and enters it here when
// started without arguments; it returns the program's exit status.
extern "C" __attribute__((visibility("default"))) int TAVREL_WINDOW_ENTRY()
{
    tavrel::platform::Application app;
    app.initialize();
    app.setTitle(QStringLiteral("Tavrel"));
    // The desktop entry's name (packaging/): Wayland desktops know a window's program,
    // its name and icon, by this id alone.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tavrel"));
    app.createForm<tavrel::TForm1>();
    return app.run();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Times the first help request of a run, as the user makes it: a click on the help
// button until the help window's first frame is on screen, with loading the viewer
// module, opening the help file and building the window included. It starts the way
// the program does, so it must run beside the module and the help files (the viewer
// is looked for beside the code that loads it), on a real display.
//
// Prints one line: first_help_ms (click to the first painted frame of the help
// window), handler_ms (until the click handler returned: module load, file, window).

#include "help/HtmlHlp.h"
#include "platform/application.h"
#include "ui/Tavrel_Unit1.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// Notes when a window other than the main one has handled its first expose event:
// widgets paint and flush while handling it, so that is the first frame on screen.
class TimingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    QWindow *mainWindow = nullptr;
    std::optional<Clock::time_point> helpShown;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool handled = QApplication::notify(receiver, event);
        if (!helpShown && event->type() == QEvent::Expose) {
            const auto *window = qobject_cast<QWindow *>(receiver);
            if (window && mainWindow && window != mainWindow && window->isTopLevel() &&
                window->isExposed())
                helpShown = Clock::now();
        }
        return handled;
    }
};

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main(int argc, char **argv)
{
    TimingApplication qapp(argc, argv);
    tavrel::platform::Application app;
    app.initialize();
    app.setTitle(QStringLiteral("Tavrel"));
    bool failed = false;
    app.setMessageBoxHook([&failed](const QString &text, const QString &caption) {
        std::fprintf(stderr, "first_help: %s: %s\n", qPrintable(caption), qPrintable(text));
        failed = true;
    });
    auto *form = app.createForm<tavrel::TForm1>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        return EXIT_FAILURE;
    QTest::qWait(300); // let start-up settle
    if (tavrel::HtmlHelpTried) {
        std::fprintf(stderr, "first_help: the help module was loaded at start\n");
        return EXIT_FAILURE;
    }
    qapp.mainWindow = form->windowHandle();

    QTimer::singleShot(10000, &qapp, [] {}); // wakes the wait below at the latest
    const Clock::time_point t0 = Clock::now();
    QTest::mouseClick(form->findChild<QWidget *>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
    const Clock::time_point handlerDone = Clock::now();
    while (!qapp.helpShown && !failed && Clock::now() - t0 < std::chrono::seconds(10))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    if (!qapp.helpShown || failed || !tavrel::HtmlHelpEntry) {
        std::fprintf(stderr, "first_help: no help window came up\n");
        return EXIT_FAILURE;
    }
    std::printf("first_help_ms=%.2f handler_ms=%.2f\n", ms(*qapp.helpShown - t0),
                ms(handlerDone - t0));
    form->close();
    return EXIT_SUCCESS;
}

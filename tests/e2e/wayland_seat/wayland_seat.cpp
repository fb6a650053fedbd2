// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the keyboard of a Wayland seat, for the end-to-end check under weston's
// headless backend. That backend has no seat, so the compositor focuses no window and
// nothing can type into one; weston's test module, which fakes a seat, is not in Debian's
// build. Loaded into the program only by that check (QT_QPA_GENERIC_PLUGINS), this plugin
// takes commands from a FIFO and plays the parts the compositor would:
//   activate <title>  the window gets the keyboard focus (wl_keyboard.enter)
//   key <key>         a key pressed and released in the focused window (wl_keyboard.key)
//   close <title>     the close button (xdg_toplevel.close)
// It looks at nothing: what the windows are called and whether they are shown, the check
// reads from the compositor.

#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QKeySequence>
#include <QSocketNotifier>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <fcntl.h>
#include <unistd.h>

namespace {

QWidget *topLevelTitled(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title)
            return w;
    }
    return nullptr;
}

class Seat : public QObject
{
public:
    explicit Seat(const QString &fifo)
    {
        // Read and write: the FIFO then never reports end of file between two writers.
        m_fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0) {
            qWarning("tavrel-e2e-seat: cannot open %s", qPrintable(fifo));
            return;
        }
        auto *notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &Seat::readCommands);
    }

    ~Seat() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

private:
    void readCommands()
    {
        char chunk[256];
        ssize_t n;
        while ((n = ::read(m_fd, chunk, sizeof chunk)) > 0)
            m_pending.append(chunk, n);
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(m_pending.left(end));
            m_pending.remove(0, end + 1);
            run(line.section(QLatin1Char(' '), 0, 0), line.section(QLatin1Char(' '), 1));
        }
    }

    void run(const QString &command, const QString &argument)
    {
        if (command == QLatin1String("key")) {
            const QKeySequence key = QKeySequence::fromString(argument);
            QWidget *focused = QApplication::activeWindow();
            if (key.isEmpty() || !focused || !focused->windowHandle())
                qWarning("tavrel-e2e-seat: no key %s or no focused window", qPrintable(argument));
            else
                QTest::keyClick(focused->windowHandle(), key[0].key(), key[0].keyboardModifiers());
            return;
        }
        QWidget *window = topLevelTitled(argument);
        if (!window || !window->windowHandle()) {
            qWarning("tavrel-e2e-seat: no window %s", qPrintable(argument));
        } else if (command == QLatin1String("activate")) {
            QApplication::setActiveWindow(window);
        } else if (command == QLatin1String("close")) {
            // What the platform plugin does on xdg_toplevel.close: a close event from the
            // window system, which the window may still refuse.
            window->windowHandle()->close();
        } else {
            qWarning("tavrel-e2e-seat: unknown command %s", qPrintable(command));
        }
    }

    int m_fd = -1;
    QByteArray m_pending;
};

class SeatPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "wayland_seat.json")
public:
    QObject *create(const QString &key, const QString &parameters) override
    {
        return key == QLatin1String("tavrel-e2e-seat") ? new Seat(parameters) : nullptr;
    }
};

} // namespace

#include "wayland_seat.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The zoomed window: its size, colours and clicks at the zoomed places, text drawn anew rather
// than enlarged, the design kept exact through any zooming, the keys and the window-menu
// entries in both languages, the screen's limit, and the zoom kept for the next start.

#include "band_count.h"
#include "window_fixture.h"

#include "platform/fonts.h"
#include "platform/zoom_setting.h"

#include "ui/measurement_popup.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolTip>

using namespace tavrel;
using namespace tavrel::test;
using platform::Zoom;

namespace {

constexpr QSize DesignSize(334, 253);

QSize zoomed(QSize design, int percent)
{
    return Zoom::fromPercent(percent).scaled(design);
}

// The settings file a start reads, in the configuration directory the test gives it.
QString settingsFile(const QTemporaryDir &config)
{
    return config.filePath(QStringLiteral("tavrel/tavrel.conf"));
}

} // namespace

class ZoomTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void swatchAtZoomedPlace_data();
    void swatchAtZoomedPlace();
    void textDrawnAnew();
    void designKeptThroughZooming();
    void tooltipsFollowTheWindow();
    void fieldAndPopupZoomed();
    void keys_data();
    void keys();
    void menuEntries_data();
    void menuEntries();
    void stopsWhereTheScreenEnds();
    void keptForTheNextStart();
    void nonsenseIgnored_data();
    void nonsenseIgnored();

private:
    /** Starts the window as the program does, in the test's own configuration directory. */
    void start();
    TForm1 *form() const { return m_window->form; }
    /** The window's pixel at a point of its client area. */
    QColor pixel(QPoint at) const { return form()->grab().toImage().pixelColor(at); }

    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<Window> m_window;
};

void ZoomTest::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    // Qt reads the configuration directory once a process, from XDG_CONFIG_HOME; a start of
    // the program is a process of its own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config->path());
}

void ZoomTest::cleanup()
{
    m_window.reset();
    m_config.reset();
    // Back to the locale the tests are pinned to, after a case that chose a language.
    qputenv("LC_ALL", "C.UTF-8");
}

void ZoomTest::start()
{
    m_window = std::make_unique<Window>();
    QVERIFY(m_window->show());
    form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form()));
}

void ZoomTest::swatchAtZoomedPlace_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("150 %") << 150;
    QTest::newRow("200 %") << 200;
}

// A click where the zoomed window shows the swatch, delivered to the window as the system
// delivers it: the control under the point takes it.
void ZoomTest::swatchAtZoomedPlace()
{
    QFETCH(int, percent);
    start();
    const Zoom zoom = Zoom::fromPercent(percent);
    QCOMPARE(form()->setZoom(zoom), zoom);
    QCOMPARE(form()->size(), zoomed(DesignSize, percent));

    // Row 2 at its design place (149, 80), violet the eighth swatch, 12 pixels each.
    const QPoint violet = zoom.scaled(QPoint(149 + 7 * 12 + 2, 80 + 9));
    QCOMPARE(pixel(violet), rgb(Colour::Violet));
    QTest::mouseClick(form()->windowHandle(), Qt::LeftButton, {}, violet);
    QCOMPARE(form()->bandState().Digit2, 7);
    const QPoint bandCentre = zoom.scaled(QPoint(92 + 25, 45 + 35 + 6));
    QCOMPARE(pixel(bandCentre), rgb(Colour::Violet));
    QCOMPARE(form()->band(Row::Digit2)->geometry(), zoom.scaled(QRect(0, 35, 50, 12)));
}

// Zoomed, a caption is drawn in a face at the new size: not the design's pixels made larger.
void ZoomTest::textDrawnAnew()
{
    start();
    Label *value = control<Label>(form(), "Label_R");
    const QImage designed = value->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int designPixels = value->font().pixelSize();
    form()->setZoom(Zoom::fromPercent(200));
    const QImage drawn = value->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), designed.size() * 2);
    QCOMPARE(value->font().pixelSize(), 2 * designPixels);
    QVERIFY(drawn != designed.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// Zoomed in, used, and back at the design's size, the window is exactly what the same clicks
// at the design's size make of it: no control drifts by a rounded pixel.
void ZoomTest::designKeptThroughZooming()
{
    const auto use = [this] {
        selectBands(form(), 2);
        clickSwatch(form(), Row::Digit1, Colour::Yellow);
        clickSwatch(form(), Row::Multiplier, Colour::Silver);
        clickSwatch(form(), Row::Tolerance, Colour::Gold);
        selectBands(form(), 1);
    };
    start();
    use();
    const QStringList atDesignSize = snapshot(form());
    m_window.reset();

    start();
    const QStringList started = snapshot(form());
    for (int percent : { 125, 200, 150 }) {
        form()->setZoom(Zoom::fromPercent(percent));
        QCOMPARE(form()->size(), zoomed(DesignSize, percent));
    }
    use();
    form()->setZoom(Zoom());
    QCOMPARE(snapshot(form()), atDesignSize);
    QCOMPARE(form()->size(), DesignSize);
    QVERIFY(started != atDesignSize);
}

// A tooltip of the zoomed window is zoomed too; one of another window, as the help's, is not.
void ZoomTest::tooltipsFollowTheWindow()
{
    start();
    const Zoom zoom = Zoom::fromPercent(200);
    form()->setZoom(zoom);
    const auto hover = [](QWidget *w) {
        QHelpEvent event(QEvent::ToolTip, w->rect().center(), w->mapToGlobal(w->rect().center()));
        QApplication::sendEvent(w, &event);
        QToolTip::hideText();
        return QToolTip::font();
    };
    const QFont plain = QToolTip::font();
    QCOMPARE(hover(form()->swatch(Row::Digit1, Colour::Red)).pixelSize(),
             platform::zoomedFont(plain, zoom).pixelSize());
    QWidget help;
    QCOMPARE(hover(&help), plain);
}

// The value field over the result and the measurement popup below it, at 200 %: placed and
// lettered at the zoom.
void ZoomTest::fieldAndPopupZoomed()
{
    start();
    const Zoom zoom = Zoom::fromPercent(200);
    form()->setZoom(zoom);
    auto *field = control<QLineEdit>(form(), "ValueEntryField");
    QTest::keyClick(form()->windowHandle(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(field->isVisible());
    QCOMPARE(field->geometry(), zoom.scaled(QRect(8, 5, 100, 24)));
    QCOMPARE(field->font().pixelSize(), 2 * 13);
    QTest::keyClicks(field, QStringLiteral("4700"));
    QTest::keyClick(field, Qt::Key_Return);

    MeasurementPopup *popup = form()->measurementPopup();
    QVERIFY(popup && popup->isVisible());
    const int letters = platform::zoomedFont(QApplication::font(), zoom).pixelSize();
    const QList<QWidget *> parts = popup->findChildren<QWidget *>();
    QVERIFY(!parts.isEmpty());
    for (const QWidget *part : parts)
        QCOMPARE(part->font().pixelSize(), letters);
    popup->close();
}

void ZoomTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("percent"); // after the key, from 150 %

    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+Plus") << int(Qt::Key_Plus) << ctrl << 200;
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << 200;
    QTest::newRow("Ctrl+keypad plus") << int(Qt::Key_Plus) << (ctrl | Qt::KeypadModifier) << 200;
    QTest::newRow("Ctrl+Minus") << int(Qt::Key_Minus) << ctrl << 125;
    QTest::newRow("Ctrl+keypad minus") << int(Qt::Key_Minus) << (ctrl | Qt::KeypadModifier) << 125;
    QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << 100;
    // Without Ctrl, plus and minus step the value and leave the zoom alone.
    QTest::newRow("plus") << int(Qt::Key_Plus) << Qt::KeyboardModifiers() << 150;
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << 150;
}

void ZoomTest::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, percent);
    start();
    form()->setZoom(Zoom::fromPercent(150));
    QTest::keyClick(form()->windowHandle(), Qt::Key(key), modifiers);
    QCOMPARE(form()->zoom().percent(), percent);
    QCOMPARE(form()->size(), zoomed(DesignSize, percent));
}

void ZoomTest::menuEntries_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QStringList>("names"); // zoom in, zoom out, actual size

    QTest::newRow("English") << QByteArray("en_GB.UTF-8")
                             << QStringList { "Zoom in", "Zoom out", "Actual size" };
    QTest::newRow("German") << QByteArray("de_DE.UTF-8")
                            << QStringList { QStringLiteral("Vergrößern"),
                                             QStringLiteral("Verkleinern"),
                                             QStringLiteral("Originalgröße") };
}

// The entries in the user's language, each with its key beside it, each doing what its key does.
void ZoomTest::menuEntries()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QStringList, names);
    qputenv("LC_ALL", lcAll);
    start();
    QList<QAction *> entries;
    for (QAction *a : form()->systemMenu()->actions()) {
        if (names.contains(QString(a->text()).remove(QLatin1Char('&'))))
            entries << a;
    }
    QCOMPARE(entries.size(), 3);
    QCOMPARE(QString(entries[0]->text()).remove(QLatin1Char('&')), names[0]);
    QCOMPARE(entries[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    QCOMPARE(entries[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QCOMPARE(entries[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));

    entries[0]->trigger();
    entries[0]->trigger();
    QCOMPARE(form()->zoom().percent(), 150);
    entries[1]->trigger();
    QCOMPARE(form()->zoom().percent(), 125);
    entries[2]->trigger();
    QCOMPARE(form()->zoom().percent(), 100);
    QCOMPARE(form()->size(), DesignSize);
}

// Asked for more than the screen has room for, the window takes the largest step that fits.
void ZoomTest::stopsWhereTheScreenEnds()
{
    start();
    const QSize room = form()->screen()->availableGeometry().size();
    const auto fits = [&](Zoom zoom) {
        const QSize size = zoom.scaled(DesignSize);
        return size.width() <= room.width() && size.height() <= room.height();
    };
    if (fits(Zoom::fromPercent(300)))
        QSKIP("the screen has room for the largest zoom");
    const Zoom taken = form()->setZoom(Zoom::fromPercent(300));
    QVERIFY(fits(taken));
    QVERIFY(!fits(taken.larger()));
    QTest::keyClick(form()->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form()->zoom(), taken);
    QCOMPARE(form()->size(), taken.scaled(DesignSize));
}

void ZoomTest::keptForTheNextStart()
{
    start();
    QTest::keyClick(form()->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(form()->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form()->zoom().percent(), 150);
    QVERIFY(QFile::exists(settingsFile(*m_config)));
    m_window.reset();

    start();
    QCOMPARE(form()->zoom().percent(), 150);
    QCOMPARE(form()->size(), zoomed(DesignSize, 150));
    QTest::keyClick(form()->windowHandle(), Qt::Key_0, Qt::ControlModifier);
    m_window.reset();

    start();
    QCOMPARE(form()->size(), DesignSize);
}

void ZoomTest::nonsenseIgnored_data()
{
    QTest::addColumn<QByteArray>("content"); // null: a directory stands where the file would

    QTest::newRow("a word") << QByteArray("[Window]\nzoom=large\n");
    QTest::newRow("between steps") << QByteArray("[Window]\nzoom=175\n");
    QTest::newRow("negative") << QByteArray("[Window]\nzoom=-200\n");
    QTest::newRow("past int") << QByteArray("[Window]\nzoom=99999999999999999999\n");
    QTest::newRow("with a unit") << QByteArray("[Window]\nzoom=200%\n");
    QTest::newRow("binary") << QByteArray("\x00\xff\x01[Window\nzoom\x00=200", 18);
    QTest::newRow("unreadable") << QByteArray();
}

void ZoomTest::nonsenseIgnored()
{
    QFETCH(QByteArray, content);
    const QString path = settingsFile(*m_config);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    if (content.isNull()) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    start();
    QCOMPARE(form()->zoom().percent(), 100);
    QCOMPARE(form()->size(), DesignSize);
}

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"

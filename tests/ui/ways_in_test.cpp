// SPDX-License-Identifier: GPL-3.0-or-later
// Every way into the window's reading sets it in one step: a typed value, an SMD marking, a
// part picked from a measurement, a swatch and the band-count selector each evaluate the
// result once, however many bands and whichever band count they change.

#include "model/band_count.h"
#include "ui/measurement_popup.h"
#include "window_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>

using namespace tavrel;
using namespace tavrel::test;

class WaysInTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void oneResultPerWayIn_data();
    void oneResultPerWayIn();

private:
    TForm1 *form() const { return m_window->form; }
    QLineEdit *field() const { return form()->findChild<QLineEdit *>("ValueEntryField"); }
    std::unique_ptr<Window> m_window;
};

void WaysInTest::init()
{
    m_window = std::make_unique<Window>();
    form()->show();
    QVERIFY(QTest::qWaitForWindowActive(form()));
}

void WaysInTest::cleanup()
{
    m_window.reset();
}

void WaysInTest::oneResultPerWayIn_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected"); // how the details begin afterwards

    // From the start's 4 bands: six bands and another count, in one step each.
    QTest::newRow("typed value, 6 bands") << "value"
                                          << "4k75 1% 50ppm"
                                          << "colours: yellow violet green brown brown red";
    QTest::newRow("typed value, 4 bands") << "value"
                                          << "4k7J"
                                          << "colours: yellow violet red gold";
    QTest::newRow("SMD marking, 5 bands") << "marking"
                                          << "01C"
                                          << "SMD 01C (EIA-96): 10 k\u03A9 \u00B11 %";
    QTest::newRow("part picked from a measurement") << "part"
                                                    << "10M"
                                                    << "colours: brown black blue";
    QTest::newRow("swatch") << "swatch" << QString() << "colours: black black black";
    QTest::newRow("band count") << "count" << QString() << "no band chosen yet";
}

void WaysInTest::oneResultPerWayIn()
{
    QFETCH(QString, way);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    if (way == "part") {
        // A reading that lists several parts, so the one picked is a choice.
        QTest::keyClick(form(), Qt::Key_M, Qt::ControlModifier);
        QTest::keyClicks(field(), typed);
        QTest::keyClick(field(), Qt::Key_Return);
        QVERIFY(form()->measurementPopup() && form()->measurementPopup()->isVisible());
    }
    QSignalSpy results(form(), &TForm1::resultShown);
    if (way == "value" || way == "marking") {
        if (way == "marking")
            QTest::keyClick(form(), Qt::Key_D, Qt::ControlModifier);
        else
            QTest::keyClick(form(), typed.front().toLatin1());
        QTest::keyClicks(field(), way == "marking" ? typed : typed.mid(1));
        QTest::keyClick(field(), Qt::Key_Return);
    } else if (way == "part") {
        MeasurementPopup *popup = form()->measurementPopup();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(popup->focusWidget(), Qt::Key_1);
        QVERIFY(!popup->isVisible());
    } else if (way == "swatch") {
        clickSwatch(form(), Row::Digit1, Colour::Black);
    } else {
        selectBands(form(), ThreeBands);
    }
    QCOMPARE(results.count(), 1);
    QVERIFY2(form()->readingDetails().startsWith(expected), qPrintable(form()->readingDetails()));
}

QTEST_MAIN(WaysInTest)
#include "ways_in_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// A measured value through the real window: Ctrl+M and the window menu open the value field
// for it, Esc drops it, Enter puts the answer in the details and a popup, and a part chosen in
// the popup sets the same bands as the clicks that show it.

#include "model/band_count.h"
#include "model/texts.h"
#include "ui/measurement_popup.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace tavrel;
using namespace tavrel::test;

using Clicks = QList<std::pair<Row, Colour>>;
Q_DECLARE_METATYPE(Clicks)

class MeasurementTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuEntryAndCtrlMOpenTheFieldForAMeasurement();
    void escDropsTheMeasurement();
    void answerJoinsTheDetailsUntilTheBandsChange();
    void detailsSayHowToBeginUntilABandIsChosen();
    void meterReadingsAsTheMeterShowsThem_data();
    void meterReadingsAsTheMeterShowsThem();
    void choosingAPartSetsItsBands_data();
    void choosingAPartSetsItsBands();
    void keysWhileThePopupIsOpen_data();
    void keysWhileThePopupIsOpen();

private:
    TForm1 *form() const { return m_window->form; }
    QLineEdit *field() const { return form()->findChild<QLineEdit *>("ValueEntryField"); }
    void measure(const QString &typed);
    std::unique_ptr<Window> m_window;
    /** Keys as a user types them: each goes where the focus is, the popup's while it is open. */
    static void type(const QString &keys);
};

void MeasurementTest::init()
{
    m_window = std::make_unique<Window>();
    form()->show();
    QVERIFY(QTest::qWaitForWindowActive(form()));
}

void MeasurementTest::cleanup()
{
    m_window.reset();
}

void MeasurementTest::measure(const QString &typed)
{
    QTest::keyClick(form(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(field()->isVisible());
    QTest::keyClicks(field(), typed);
    QTest::keyClick(field(), Qt::Key_Return);
    // Answered, the field stays with the reading, marked so that the next one replaces it.
    QVERIFY(field()->isVisible());
    QCOMPARE(field()->selectedText(), typed);
}

void MeasurementTest::type(const QString &keys)
{
    for (const QChar c : keys) {
        QWidget *to = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                        : QApplication::focusWidget();
        if (QApplication::activePopupWidget() && to->focusWidget())
            to = to->focusWidget();
        if (c == QLatin1Char('\n'))
            QTest::keyClick(to, Qt::Key_Return);
        else if (c == QLatin1Char('\t'))
            QTest::keyClick(to, Qt::Key_Tab);
        else if (c == QChar(0x2193)) // ↓
            QTest::keyClick(to, Qt::Key_Down);
        else
            QTest::keyClick(to, c.toLatin1());
    }
}

void MeasurementTest::menuEntryAndCtrlMOpenTheFieldForAMeasurement()
{
    const Texts &english = texts(Language::English);
    QAction *entry = nullptr;
    for (QAction *a : form()->systemMenu()->actions()) {
        if (a->text() == QString::fromUtf8(english.checkMeasurement.operator std::string_view()))
            entry = a;
    }
    QVERIFY(entry);
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));

    entry->trigger();
    QVERIFY(field()->isVisible());
    QVERIFY(field()->text().isEmpty());
    QCOMPARE(field()->placeholderText(), QStringLiteral("measured"));
    QVERIFY(!field()->accessibleDescription().isEmpty());

    // A digit typed at the window opens the field for a value of the bands, without the hint.
    QTest::keyClick(field(), Qt::Key_Escape);
    QTest::keyClick(form(), Qt::Key_4);
    QVERIFY(field()->isVisible());
    QVERIFY(field()->placeholderText().isEmpty());
    QVERIFY(field()->accessibleDescription().isEmpty());
}

void MeasurementTest::escDropsTheMeasurement()
{
    clickSwatch(form(), Row::Digit1, Colour::Yellow);
    const QString details = form()->readingDetails();
    QTest::keyClick(form(), Qt::Key_M, Qt::ControlModifier);
    QTest::keyClicks(field(), "470");
    QTest::keyClick(field(), Qt::Key_Escape);
    QVERIFY(!field()->isVisible());
    QCOMPARE(form()->readingDetails(), details);
    QVERIFY(!form()->measurementPopup());
}

void MeasurementTest::answerJoinsTheDetailsUntilTheBandsChange()
{
    for (auto [row, colour] : Clicks { { Row::Digit1, Colour::Yellow },
                                       { Row::Digit2, Colour::Violet },
                                       { Row::Multiplier, Colour::Red },
                                       { Row::Tolerance, Colour::Gold } })
        clickSwatch(form(), row, colour);
    measure("470");

    const QString fits = QString::fromUtf8("yellow violet brown gold: 470 \u03A9 \u00B15 %");
    QVERIFY2(form()->readingDetails().contains(fits), qPrintable(form()->readingDetails()));
    QCOMPARE(form()->resultPanel()->accessibleDescription(), form()->readingDetails());
    // −90 %: the real minus for screen readers, the clipboard and the eye.
    QVERIFY(form()->readingDetails().contains(QString::fromUtf8("\u221290 %")));
    QCOMPARE(shownText(form()->resultPanel()->toolTip()), form()->readingDetails());
    form()->copyReading();
    QVERIFY(QGuiApplication::clipboard()->text().contains(fits));

    MeasurementPopup *popup = form()->measurementPopup();
    QVERIFY(popup && popup->isVisible());
    QVERIFY(popup->accessibleDescription().contains(fits));
    QTest::keyClick(popup, Qt::Key_Escape);
    QVERIFY(!popup->isVisible());
    // Closing the popup keeps the answer; another colour drops it.
    QVERIFY(form()->readingDetails().contains(fits));
    clickSwatch(form(), Row::Digit2, Colour::Blue);
    QVERIFY(!form()->readingDetails().contains(QStringLiteral("measured")));
}

void MeasurementTest::detailsSayHowToBeginUntilABandIsChosen()
{
    const QString begin = QStringLiteral(
        "no band chosen yet: click a colour for each band, band 1 at the top, or type a value");
    QCOMPARE(form()->readingDetails(), begin);
    // A black band clicked is chosen, though it looks as it did.
    clickSwatch(form(), Row::Digit1, Colour::Black);
    QVERIFY(form()->readingDetails().startsWith(QStringLiteral("colours: black")));
}

void MeasurementTest::meterReadingsAsTheMeterShowsThem_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::newRow("four digits, blank, prefix")
        << "4,632 k" << QString::fromUtf8("measured 4.632 k\u03A9: within 4.465 k\u03A9");
    QTest::newRow("six digits") << "4632.15"
                                << QString::fromUtf8("measured 4.63215 k\u03A9: within");
    QTest::newRow("mark before prefix")
        << "4.700k" << QString::fromUtf8("measured 4.7 k\u03A9: within");
    QTest::newRow("open circuit") << "OL"
                                  << QString::fromUtf8("measured OL: the part is open, or the "
                                                       "meter\u2019s range is too low");
    QTest::newRow("short") << "0.03" << QStringLiteral("a short or a zero-ohm link");
    // A meter groups no thousands; three decimals without a prefix are the kΩ range's digits.
    const QString thousandth =
        QString::fromUtf8("measured 4.632 \u03A9: outside 4.465 k\u03A9 \u2026 4.935 k\u03A9, "
                          "1,000 \u00D7 below the nominal 4.7 k\u03A9: is the meter on k\u03A9?");
    QTest::newRow("one mark, a full stop") << "4.632" << thousandth;
    QTest::newRow("one mark, a comma") << "4,632" << thousandth;
}

void MeasurementTest::meterReadingsAsTheMeterShowsThem()
{
    QFETCH(QString, typed);
    QFETCH(QString, line);
    for (auto [row, colour] : Clicks { { Row::Digit1, Colour::Yellow },
                                       { Row::Digit2, Colour::Violet },
                                       { Row::Multiplier, Colour::Red },
                                       { Row::Tolerance, Colour::Gold } })
        clickSwatch(form(), row, colour);
    measure(typed);
    QCOMPARE(field()->text(), typed);
    QVERIFY2(form()->readingDetails().contains(line), qPrintable(form()->readingDetails()));
    QVERIFY(form()->measurementPopup()->accessibleDescription().contains(line));
}

void MeasurementTest::choosingAPartSetsItsBands_data()
{
    QTest::addColumn<Clicks>("before");
    QTest::addColumn<QString>("measured");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("choice");
    QTest::addColumn<Clicks>("clicks");

    using enum Colour;
    const Clicks fourK7 { { Row::Digit1, Yellow },
                          { Row::Digit2, Violet },
                          { Row::Multiplier, Red },
                          { Row::Tolerance, Gold } };
    const Clicks misread { { Row::Digit1, Yellow },
                           { Row::Digit2, Violet },
                           { Row::Multiplier, Brown },
                           { Row::Tolerance, Gold } };
    // The fitting readings: the first is the misread multiplier.
    QTest::newRow("down, key 1") << fourK7 << "470"
                                 << "key" << 0 << misread;
    QTest::newRow("click") << fourK7 << "470"
                           << "click" << 0 << misread;
    QTest::newRow("down and Enter") << fourK7 << "470"
                                    << "enter" << 0 << misread;
    // At start the standard parts: E12 ±10 % first, then E24 ±5 %.
    QTest::newRow("start, E24 by click") << Clicks {} << "4.63k"
                                         << "click" << 1 << fourK7;
}

void MeasurementTest::choosingAPartSetsItsBands()
{
    QFETCH(Clicks, before);
    QFETCH(QString, measured);
    QFETCH(QString, how);
    QFETCH(int, choice);
    QFETCH(Clicks, clicks);

    for (auto [row, colour] : before)
        clickSwatch(form(), row, colour);
    measure(measured);
    MeasurementPopup *popup = form()->measurementPopup();
    QVERIFY(popup && popup->isVisible());
    QVERIFY(size_t(choice) < popup->choiceButtons().size());
    QPushButton *button = popup->choiceButtons()[size_t(choice)];
    if (how == "key") {
        // Digits take a part only once the keys have moved into the parts.
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup->focusWidget(), Qt::Key(Qt::Key_1 + choice));
    } else if (how == "click") {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        for (int i = 0; i <= choice; ++i)
            QTest::keyClick(popup->focusWidget(), Qt::Key_Down);
        QCOMPARE(popup->focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Return);
    }
    QVERIFY(!popup->isVisible());
    const BandState chosen = form()->bandState();

    Window clicked;
    for (auto [row, colour] : clicks)
        clickSwatch(clicked.form, row, colour);
    QCOMPARE(chosen, clicked.form->bandState());
    QCOMPARE(form()->readingDetails(), clicked.form->readingDetails());
}

void MeasurementTest::keysWhileThePopupIsOpen_data()
{
    QTest::addColumn<QString>("before"); // typed with 5 bands before the measurement
    QTest::addColumn<QString>("measured");
    QTest::addColumn<int>("parts"); // at least so many listed
    QTest::addColumn<QString>("keys"); // \n Enter, \t Tab, \u2193 Down
    QTest::addColumn<QString>("reading"); // the reading the keys have answered, or empty
    QTest::addColumn<int>("part"); // else the part they take, or -1: none

    // Five parts listed: what is typed next is the next reading, never part 4 nor a value.
    QTest::newRow("reading after five parts") << "4K7J"
                                              << "10M" << 5 << "4k7\n"
                                              << "4k7" << -1;
    // One part listed: Enter belongs to the reading typed, not to the part.
    QTest::newRow("reading after one part") << "4k7J"
                                            << "470" << 1 << "22k\n"
                                            << "22k" << -1;
    QTest::newRow("second reading, a decimal") << "4k7J"
                                               << "463.2" << 1 << "4.9k\n"
                                               << "4.9k" << -1;
    QTest::newRow("down, then its digit") << "4K7J"
                                          << "10M" << 2 << "\u21932" << QString() << 1;
    QTest::newRow("tab, down, Enter") << "4K7J"
                                      << "10M" << 2 << "\t\u2193\n"
                                      << QString() << 1;
    QTest::newRow("Enter on no part closes") << "4k7J"
                                             << "470" << 1 << "\n"
                                             << QString() << -1;
}

void MeasurementTest::keysWhileThePopupIsOpen()
{
    QFETCH(QString, before);
    QFETCH(QString, measured);
    QFETCH(int, parts);
    QFETCH(QString, keys);
    QFETCH(QString, reading);
    QFETCH(int, part);

    const auto measureAfter = [&](TForm1 *f) {
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        selectBands(f, FiveBands);
        type(before + QLatin1Char('\n'));
        QTest::keyClick(f, Qt::Key_M, Qt::ControlModifier);
        type(measured + QLatin1Char('\n'));
        QVERIFY(f->measurementPopup()->isVisible());
        QVERIFY(f->measurementPopup()->choiceButtons().size() >= size_t(parts));
    };
    // What the keys should do, done by a click or by closing the popup first, in a second
    // window (before the first opens its popup, which would take every key).
    Window expected;
    expected.show();
    measureAfter(expected.form);
    if (QTest::currentTestFailed())
        return;
    if (part >= 0) {
        QTest::mouseClick(expected.form->measurementPopup()->choiceButtons()[size_t(part)],
                          Qt::LeftButton);
    } else {
        expected.form->measurementPopup()->close();
        auto *expectedField = expected.form->findChild<QLineEdit *>("ValueEntryField");
        if (!reading.isEmpty()) {
            expectedField->selectAll();
            QTest::keyClicks(expectedField, reading);
        }
        QTest::keyClick(expectedField, Qt::Key_Return);
    }
    QCOMPARE(expected.form->measurementPopup()->isVisible(), !reading.isEmpty());
    const BandState expectedState = expected.form->bandState();
    const QString expectedDetails = expected.form->readingDetails();
    // Its popup would take the keys meant for the first window.
    expected.form->measurementPopup()->close();

    measureAfter(form());
    if (QTest::currentTestFailed())
        return;
    const BandState shown = form()->bandState();
    type(keys);
    // A reading answered leaves popup and field open, with the reading; else both close.
    QCOMPARE(form()->measurementPopup()->isVisible(), !reading.isEmpty());
    QCOMPARE(field()->isVisible(), !reading.isEmpty());
    if (!reading.isEmpty())
        QCOMPARE(field()->text(), reading);
    QCOMPARE(form()->bandState(), expectedState);
    if (part < 0)
        QCOMPARE(form()->bandState(), shown);
    QCOMPARE(form()->readingDetails(), expectedDetails);
}

QTEST_MAIN(MeasurementTest)
#include "measurement_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The window from the keyboard alone: the Tab chain through the band-count selector, the
// swatch rows shown and the help button; the keys within and between rows; that a swatch picked
// by key means what a click means; and that focus is marked only when the keyboard gave it.

#include "band_count.h"
#include "window_fixture.h"

#include <QLineEdit>

using namespace tavrel;
using namespace tavrel::test;

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabChain_data();
    void tabChain();
    void rowKeys_data();
    void rowKeys();
    void everySwatchByKey_data();
    void everySwatchByKey();
    void clickMovesAFocusedRow();
    void focusMarkedOnlyFromTheKeyboard();
    void typedValuesStillOpenTheField();
    void focusEntersTheSelectorOnTheCheckedItem_data();
    void focusEntersTheSelectorOnTheCheckedItem();
    void arrowsOnTheHelpButtonStayThere();

private:
    TForm1 *form() const { return m_window->form; }
    QString focused() const
    {
        const QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    /** Tab until a swatch of the row has focus. */
    void tabToRow(Row row);
    std::unique_ptr<Window> m_window;
};

void KeyboardTest::init()
{
    m_window = std::make_unique<Window>();
    QVERIFY(m_window->show());
    form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form()));
}

void KeyboardTest::cleanup()
{
    m_window.reset();
}

void KeyboardTest::tabToRow(Row row)
{
    const auto *panel = control<Panel>(form(), QStringLiteral("Panel_C%1").arg(int(row)));
    for (int i = 0; i < 10 && !panel->isAncestorOf(QApplication::focusWidget()); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(panel->isAncestorOf(QApplication::focusWidget()));
}

void KeyboardTest::tabChain_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("chain");
    // Each row is reached at the colour its band shows at start: black, or the first swatch.
    const QStringList digits { "Label1_0", "Label2_0" };
    QTest::newRow("3 bands") << int(ThreeBands)
                             << (QStringList { "RadioGroup1_0" } + digits +
                                 QStringList { "Label4_0", "SpeedButton1" });
    QTest::newRow("4 bands") << int(FourBands)
                             << (QStringList { "RadioGroup1_1" } + digits +
                                 QStringList { "Label4_0", "Label5_1", "SpeedButton1" });
    QTest::newRow("5 bands") << int(FiveBands)
                             << (QStringList { "RadioGroup1_2" } + digits +
                                 QStringList { "Label3_0", "Label4_0", "Label5_1",
                                               "SpeedButton1" });
    QTest::newRow("6 bands") << int(SixBands)
                             << (QStringList { "RadioGroup1_3" } + digits +
                                 QStringList { "Label3_0", "Label4_0", "Label5_1", "Label6_0",
                                               "SpeedButton1" });
}

void KeyboardTest::tabChain()
{
    QFETCH(int, mode);
    QFETCH(QStringList, chain);
    selectBands(form(), mode);
    control<RadioGroup>(form(), "RadioGroup1")->button(mode)->setFocus(Qt::TabFocusReason);

    QStringList forward { focused() };
    for (int i = 0; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focused();
    }
    QCOMPARE(forward, chain + QStringList { chain.front() });

    QStringList backward { focused() };
    for (int i = 0; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(focused());
    }
    QCOMPARE(backward, chain + QStringList { chain.front() });
}

void KeyboardTest::rowKeys_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QColor>("band"); // after the keys; moving alone picks nothing

    const QColor black = rgb(Colour::Black);
    QTest::newRow("right moves without picking")
        << 1 << QList<int> { Qt::Key_Right, Qt::Key_Right } << "Label1_2" << black;
    QTest::newRow("left at the row's start stays")
        << 2 << QList<int> { Qt::Key_Left } << "Label2_0" << black;
    QTest::newRow("end, then space picks")
        << 4 << QList<int> { Qt::Key_End, Qt::Key_Space } << "Label4_gold" << rgb(Colour::Gold);
    QTest::newRow("right at the row's end stays")
        << 4 << QList<int> { Qt::Key_End, Qt::Key_Right } << "Label4_gold" << black;
    QTest::newRow("home, right, enter picks")
        << 1 << QList<int> { Qt::Key_End, Qt::Key_Home, Qt::Key_Right, Qt::Key_Return }
        << "Label1_1" << rgb(Colour::Brown);
    QTest::newRow("down keeps the column")
        << 1 << QList<int> { Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down }
        << "Label2_3" << black;
    QTest::newRow("down skips the hidden row")
        << 2 << QList<int> { Qt::Key_Right, Qt::Key_Down } << "Label4_1" << black;
    QTest::newRow("up from the top row stays")
        << 1 << QList<int> { Qt::Key_Up } << "Label1_0" << black;
    QTest::newRow("down from silver to the nearest tolerance")
        << 4 << QList<int> { Qt::Key_End, Qt::Key_Left, Qt::Key_Down } << "Label5_silver" << black;
}

void KeyboardTest::rowKeys()
{
    QFETCH(int, row);
    QFETCH(QList<int>, keys);
    QFETCH(QString, focus);
    QFETCH(QColor, band);

    tabToRow(Row(row));
    for (int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(focused(), focus);
    QCOMPARE(form()->band(Row(row))->color(), band);
}

void KeyboardTest::everySwatchByKey_data()
{
    QTest::addColumn<int>("index");
    const std::vector<Swatch> swatches = designSwatches();
    for (size_t i = 0; i < swatches.size(); ++i)
        QTest::newRow(qPrintable(swatches[i].name)) << int(i);
}

// A swatch picked by key runs the handler a click runs: band, annotation and result follow.
void KeyboardTest::everySwatchByKey()
{
    QFETCH(int, index);
    const Swatch swatch = designSwatches()[size_t(index)];
    selectBands(form(), SixBands);

    tabToRow(swatch.row);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    while (focused() != swatch.name) {
        const QString before = focused();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QVERIFY2(focused() != before, qPrintable(before));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(form()->band(swatch.row)->color(), rgb(swatch.colour));
    QCOMPARE(annotation(form(), swatch.row)->text(), swatch.annotation);
}

// A click on another swatch of the row that has focus takes the focus along, so the next
// arrow key starts from what was just picked.
void KeyboardTest::clickMovesAFocusedRow()
{
    tabToRow(Row::Digit1);
    clickSwatch(form(), Row::Digit1, Colour::Yellow);
    QCOMPARE(focused(), QStringLiteral("Label1_4"));
    // A row without focus only remembers it for Tab.
    clickSwatch(form(), Row::Digit2, Colour::Violet);
    QCOMPARE(focused(), QStringLiteral("Label1_4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("Label2_7"));
}

void KeyboardTest::focusMarkedOnlyFromTheKeyboard()
{
    Label *green = form()->swatch(Row::Digit1, Colour::Green);
    const QImage designed = green->grab().toImage();

    clickSwatch(form(), Row::Digit1, Colour::Green);
    QVERIFY(!green->hasFocus());
    QCOMPARE(green->grab().toImage(), designed);

    tabToRow(Row::Digit1);
    QCOMPARE(focused(), green->objectName());
    QVERIFY(green->grab().toImage() != designed);

    QTest::keyClick(green, Qt::Key_Right);
    QCOMPARE(green->grab().toImage(), designed);
}

// Digits, "R" and the decimal marks open the value field wherever the focus is; Esc returns
// the focus to the swatch it came from.
void KeyboardTest::typedValuesStillOpenTheField()
{
    tabToRow(Row::Multiplier);
    const QString swatch = focused();
    auto *field = form()->findChild<QLineEdit *>(QStringLiteral("ValueEntryField"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4, Qt::NoModifier);
    QVERIFY(field->isVisible());
    QCOMPARE(field->text(), QStringLiteral("4"));
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!field->isVisible());
    QCOMPARE(focused(), swatch);
}

void KeyboardTest::focusEntersTheSelectorOnTheCheckedItem_data()
{
    QTest::addColumn<QString>("typed"); // a value typed first, which may change the band count
    QTest::addColumn<QList<int>>("keys"); // then, from row 1 (none: the focus at start)
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QList<int>>("then"); // in the selector
    QTest::addColumn<int>("mode"); // the band count after them

    QTest::newRow("at start, space keeps 4 bands")
        << QString() << QList<int> {} << "RadioGroup1_1" << QList<int> { Qt::Key_Space }
        << int(FourBands);
    QTest::newRow("shift+tab from row 1, right right")
        << QString() << QList<int> { Qt::Key_Backtab } << "RadioGroup1_1"
        << QList<int> { Qt::Key_Right, Qt::Key_Right } << int(SixBands);
    QTest::newRow("tab round from the help button")
        << QString()
        << QList<int> { Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab }
        << "RadioGroup1_1" << QList<int> { Qt::Key_Left } << int(ThreeBands);
    // 475R needs a third digit: the value moves the check from 4 to 5 bands in code.
    QTest::newRow("after a value switched to 5 bands")
        << "475R" << QList<int> { Qt::Key_Backtab } << "RadioGroup1_2"
        << QList<int> { Qt::Key_Right } << int(SixBands);
}

// Qt leaves Tab on the item focused last, at start the first: Space there took 3 bands.
void KeyboardTest::focusEntersTheSelectorOnTheCheckedItem()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    QFETCH(QString, focus);
    QFETCH(QList<int>, then);
    QFETCH(int, mode);

    const auto press = [](int key) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    };
    if (!typed.isEmpty()) {
        for (const QChar c : typed)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(form()->bandCountMode(), FiveBands);
    }
    if (!keys.isEmpty()) {
        tabToRow(Row::Digit1);
        for (int key : keys)
            press(key);
    }
    QCOMPARE(focused(), focus);
    for (int key : then)
        press(key);
    QCOMPARE(form()->bandCountMode(), mode);
}

// The help button stands alone: an arrow key once walked on into the band-count selector, where
// the next one changed the band count.
void KeyboardTest::arrowsOnTheHelpButtonStayThere()
{
    auto *help = control<SpeedButton>(form(), "SpeedButton1");
    help->setFocus(Qt::TabFocusReason);
    for (const int key : { Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right })
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(focused(), QStringLiteral("SpeedButton1"));
    QCOMPARE(form()->bandCountMode(), FourBands);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"

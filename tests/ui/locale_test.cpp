// SPDX-License-Identifier: GPL-3.0-or-later
// The window's numbers and words in the locale this process was started in: CTest starts
// it once per locale (tests/support/locale_case.h has the table), as a user's session
// would. The separators are read once at start from the numeric locale, the language from
// the message locale, a category of its own.

#include "locale_case.h"
#include "window_fixture.h"

#include <QtTest>

#include <vector>

using namespace tavrel;
using namespace tavrel::test;

namespace {

struct Pick
{
    Row row;
    Colour colour;
};

struct Selection
{
    const char *name;
    int mode;
    std::vector<Pick> picks;
    // Texts with {d} for the decimal and {t} for the thousands separator.
    const char *multiplier;
    const char *value;
    const char *prefix;
    const char *tolerance; // the table's own texts, full stop included, in every locale
    const char *tempCo;
};

const Selection Selections[] = {
    { "4 bands, 4.7 k",
      FourBands,
      { { Row::Digit1, Colour::Yellow },
        { Row::Digit2, Colour::Violet },
        { Row::Multiplier, Colour::Red },
        { Row::Tolerance, Colour::Gold } },
      " x 100 ",
      "4{d}7",
      "k",
      "5",
      "" },
    { "6 bands, 100 k",
      SixBands,
      { { Row::Digit1, Colour::Brown },
        { Row::Digit2, Colour::Black },
        { Row::Digit3, Colour::Black },
        { Row::Multiplier, Colour::Orange },
        { Row::Tolerance, Colour::Brown },
        { Row::TempCo, Colour::Red } },
      " x 1{t}000 ",
      "100",
      "k",
      "1",
      "50" },
    { "5 bands, 999 G",
      FiveBands,
      { { Row::Digit1, Colour::White },
        { Row::Digit2, Colour::White },
        { Row::Digit3, Colour::White },
        { Row::Multiplier, Colour::White },
        { Row::Tolerance, Colour::Gold } },
      " x 1{t}000{t}000{t}000 ",
      "999",
      "G",
      "5",
      "" },
    { "3 bands, 0.22",
      ThreeBands,
      { { Row::Digit1, Colour::Red },
        { Row::Digit2, Colour::Red },
        { Row::Multiplier, Colour::Silver } },
      " x 0{d}01 ",
      "0{d}22",
      "",
      "20",
      "" },
    { "4 bands, 3.3 with 0.05 %",
      FourBands,
      { { Row::Digit1, Colour::Orange },
        { Row::Digit2, Colour::Orange },
        { Row::Multiplier, Colour::Gold },
        { Row::Tolerance, Colour::Orange } },
      " x 0{d}10 ",
      "3{d}3",
      "",
      "0.05",
      "" },
};

} // namespace

class LocaleTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void selections_data();
    void selections();
    void languageAndCaptions();

private:
    QString filled(const char *text) const { return localized(*m_locale, text, text); }

    const LocaleCase *m_locale = nullptr;
    std::unique_ptr<Window> m_window;
};

void LocaleTest::initTestCase()
{
    m_locale = runningLocale();
    QVERIFY2(m_locale, "run through CTest, which names the locale in TAVREL_LOCALE");
    qInfo("LANG=%s LC_ALL=%s LC_NUMERIC=%s LC_MESSAGES=%s", qgetenv("LANG").constData(),
          qgetenv("LC_ALL").constData(), qgetenv("LC_NUMERIC").constData(),
          qgetenv("LC_MESSAGES").constData());
}

void LocaleTest::init()
{
    m_window = std::make_unique<Window>();
    QVERIFY(m_window->show());
}

void LocaleTest::cleanup()
{
    m_window.reset();
}

void LocaleTest::selections_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(Selections)); ++i)
        QTest::newRow(Selections[i].name) << i;
}

void LocaleTest::selections()
{
    QFETCH(int, index);
    const Selection &s = Selections[index];
    TForm1 *form = m_window->form;

    selectBands(form, s.mode);
    QCOMPARE(control<RadioGroup>(form, "RadioGroup1")->itemIndex(), s.mode);
    for (const Pick &p : s.picks) {
        QVERIFY(form->swatch(p.row, p.colour)->isVisible());
        clickSwatch(form, p.row, p.colour);
    }

    QCOMPARE(control<Label>(form, "Label_E4")->text(), filled(s.multiplier));
    QCOMPARE(control<Label>(form, "Label_R")->text(), filled(s.value));
    QCOMPARE(control<Label>(form, "Label_ME")->text(), filled(s.prefix));
    QCOMPARE(control<Label>(form, "Label_T")->text(), QString::fromUtf8(s.tolerance));
    QCOMPARE(control<Label>(form, "Label_TC")->text(), filled(s.tempCo));
    // However wide the separators, the multiplier ends at its edge, left of the body.
    QCOMPARE(control<Label>(form, "Label_E4")->x() + control<Label>(form, "Label_E4")->width(), 87);
}

void LocaleTest::languageAndCaptions()
{
    TForm1 *form = m_window->form;
    QCOMPARE(form->langCode(), QString::fromLatin1(m_locale->langCode));
    const QString silver = localized(*m_locale, "silver", "silber");
    QCOMPARE(form->swatch(Row::Multiplier, Colour::Silver)->text(), silver);
    QCOMPARE(form->swatch(Row::Tolerance, Colour::Silver)->text(), silver);
}

QTEST_MAIN(LocaleTest)
#include "locale_test.moc"

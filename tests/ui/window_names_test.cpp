// The window names every swatch and band for those who cannot tell the colours apart:
// tooltip and accessible name alike, in the user's language and with the user's
// separators, set once at start and again whenever a band is painted. CTest runs it once
// per locale (tests/support/locale_case.h).

#include "locale_case.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QTest>

#include <memory>

namespace tavrel::test {

class WindowNamesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> m_window;
    TForm1 *m_form = nullptr;
    const LocaleCase *m_locale = nullptr;

    // The expected text for this run's locale, {d} and {t} its separators.
    QString pick(const char *english, const char *german) const
    {
        return localized(*m_locale, english, german);
    }

    // What the tooltip says, and what a screen reader reads through Qt's accessibility.
    static void expectNamed(QWidget *w, const QString &text)
    {
        QCOMPARE(w->toolTip(), text);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(w);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), text);
    }

private slots:
    void initTestCase()
    {
        m_locale = runningLocale();
        QVERIFY2(m_locale, "run through CTest, which names the locale in TAVREL_LOCALE");
        m_window = std::make_unique<Window>();
        m_form = m_window->form;
        // The test means nothing if the window did not pick the locale's language.
        QCOMPARE(m_form->langCode(), QString::fromLatin1(m_locale->langCode));
    }

    void everySwatchIsNamed()
    {
        int named = 0;
        for (int r = 1; r <= RowCount; ++r) {
            for (const ColourInfo &c : Palette) {
                Label *s = m_form->swatch(Row(r), c.colour);
                if (!s)
                    continue;
                QVERIFY2(s->toolTip().contains(QLatin1String(": ")), qPrintable(s->objectName()));
                expectNamed(s, s->toolTip());
                ++named;
            }
        }
        QCOMPARE(named, 59);
    }

    void swatchTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("digit") << "Label2_7" << pick("violet: 7", "violett: 7");
        QTest::newRow("gold multiplier")
            << "Label4_gold" << pick("gold: x 0{d}10", "gold: x 0{d}10");
        QTest::newRow("silver multiplier")
            << "Label4_silver" << pick("silver: x 0{d}01", "silber: x 0{d}01");
        QTest::newRow("grouped multiplier")
            << "Label4_3" << pick("orange: x 1{t}000", "orange: x 1{t}000");
        QTest::newRow("tolerance") << "Label5_2" << pick("red: 2 %", "rot: 2 %");
        QTest::newRow("literal tolerance")
            << "Label5_3" << pick("orange: 0.05 %", "orange: 0.05 %");
        QTest::newRow("coefficient") << "Label6_3" << pick("orange: 15 ppm/K", "orange: 15 ppm/K");
        QTest::newRow("german letters") << "Label1_5" << pick("green: 5", "gr\u00fcn: 5");
    }

    void swatchTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        auto *s = m_form->findChild<Label *>(name);
        QVERIFY(s);
        expectNamed(s, text);
    }

    // Runs before any click: the start colours, olive where nothing is chosen yet.
    void bandsAtStart()
    {
        expectNamed(m_form->Panel_D1, pick("black: 0", "schwarz: 0"));
        expectNamed(m_form->Panel_D4, pick("black: x 1", "schwarz: x 1"));
        expectNamed(m_form->Panel_D5, pick("not chosen", "nicht gew\u00e4hlt"));
        expectNamed(m_form->Panel_D6, pick("not chosen", "nicht gew\u00e4hlt"));
    }

    void bandFollowsClick_data()
    {
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("text");
        QTest::newRow("digit") << "Label1_9"
                               << "Panel_D1" << pick("white: 9", "wei\u00df: 9");
        QTest::newRow("multiplier") << "Label4_gold"
                                    << "Panel_D4" << pick("gold: x 0{d}10", "gold: x 0{d}10");
        QTest::newRow("tolerance") << "Label5_2"
                                   << "Panel_D5" << pick("red: 2 %", "rot: 2 %");
        QTest::newRow("again") << "Label5_silver"
                               << "Panel_D5" << pick("silver: 10 %", "silber: 10 %");
    }

    void bandFollowsClick()
    {
        QFETCH(QString, swatch);
        QFETCH(QString, band);
        QFETCH(QString, text);
        const QString before = m_form->Label_E5->text();
        QTest::mouseClick(m_form->findChild<Label *>(swatch), Qt::LeftButton);
        expectNamed(m_form->findChild<Panel *>(band), text);
        // The names add no text to the window: the annotations stay the model's own.
        if (band != QLatin1String("Panel_D5"))
            QCOMPARE(m_form->Label_E5->text(), before);
    }
};

} // namespace tavrel::test

QTEST_MAIN(tavrel::test::WindowNamesTest)

#include "window_names_test.moc"

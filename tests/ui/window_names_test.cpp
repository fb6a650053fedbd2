// SPDX-License-Identifier: GPL-3.0-or-later
// The window names every swatch and band for those who cannot tell the colours apart:
// tooltip and accessible name alike, in the user's language and with the user's
// separators, set once at start and again whenever a band is painted; and the window menu
// in the same language. CTest runs it once per locale (tests/support/locale_case.h).

#include "locale_case.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

#include <QRadioButton>

#include <algorithm>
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

    // The help button shows only a glyph; screen readers need a word for it.
    void helpButtonIsNamed()
    {
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(control<SpeedButton>(m_form, "SpeedButton1"));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), pick("Help", "Hilfe"));
        QCOMPARE(accessible->role(), QAccessible::Button);
    }

    // The window menu, its own entries included, in the user's language.
    void windowMenuInUserLanguage()
    {
        QStringList entries;
        for (const QAction *action : m_form->systemMenu()->actions()) {
            if (!action->isSeparator())
                entries << action->text().remove(QLatin1Char('&'));
        }
        const QStringList expected {
            pick("Minimize", "Minimieren"),
            pick("Close", "Schlie\u00dfen"),
            pick("Free software (GPL), \u00A9 2026 the Tavrel developers",
                 "Freie Software (GPL), \u00A9 2026 die Tavrel-Entwickler"),
            QStringLiteral("https://tavrel.example.org"),
            pick("Copy", "Kopieren"),
            pick("Check a measurement\u2026", "Messwert pr\u00fcfen\u2026"),
            pick("Read an SMD marking\u2026", "SMD-Aufdruck lesen\u2026"),
            pick("Zoom in", "Vergr\u00f6\u00dfern"),
            pick("Zoom out", "Verkleinern"),
            pick("Actual size", "Originalgr\u00f6\u00dfe"),
            pick("Help", "Hilfe"),
        };
        QCOMPARE(entries, expected);

        // Every entry that does something has an access key of its own: a key two entries
        // share only marks the first, and Enter then closes the window instead of copying.
        QList<QKeySequence> accessKeys;
        for (const QAction *action : m_form->systemMenu()->actions()) {
            const QString name = QString(action->text()).remove(QLatin1Char('&'));
            if (action->isSeparator() || name == expected[2] || name == expected[3])
                continue;
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            QVERIFY2(!key.isEmpty(), qPrintable(name));
            QVERIFY2(!accessKeys.contains(key), qPrintable(name));
            accessKeys << key;
        }

        // Their keys as the menu writes them, in the words of the user's keyboard.
        QStringList keys;
        for (const QAction *action : m_form->systemMenu()->actions()) {
            if (!action->shortcut().isEmpty())
                keys << action->shortcut().toString(QKeySequence::NativeText);
        }
        QCOMPARE(keys,
                 (QStringList { QStringLiteral("Alt+F4"), pick("Ctrl+C", "Strg+C"),
                                pick("Ctrl+M", "Strg+M"), pick("Ctrl+D", "Strg+D"),
                                pick("Ctrl++", "Strg++"), pick("Ctrl+-", "Strg+-"),
                                pick("Ctrl+0", "Strg+0"), QStringLiteral("F1") }));
    }

    // The menu's Help asks for the window's help context, as F1 does, and its access key is
    // its own.
    void helpEntryAsksAsF1Does()
    {
        const QList<QAction *> entries = m_form->systemMenu()->actions();
        const auto help = std::find_if(entries.begin(), entries.end(), [](const QAction *a) {
            return a->property("tavrelCommandId").toUInt() == MenuHelp;
        });
        QVERIFY(help != entries.end());
        const QKeySequence key = QKeySequence::mnemonic((*help)->text());
        QVERIFY(!key.isEmpty());
        for (const QAction *other : entries) {
            if (other != *help)
                QVERIFY2(QKeySequence::mnemonic(other->text()) != key, qPrintable(other->text()));
        }

        auto *app = platform::Application::instance();
        QList<std::pair<uint16_t, intptr_t>> asked;
        app->setOnHelp([&asked](uint16_t command, intptr_t data, bool &callHelp) {
            asked.append({ command, data });
            callHelp = false;
            return true;
        });
        (*help)->trigger();
        // Shown and active, where the window's own F1 and the entry's could clash.
        QVERIFY(m_window->show());
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        QTest::keyClick(m_form, Qt::Key_F1);
        m_form->hide();
        app->setOnHelp([this](uint16_t command, intptr_t data, bool &callHelp) {
            return m_form->HH(command, data, callHelp);
        });
        const std::pair<uint16_t, intptr_t> context { platform::HELP_CONTEXT, 1 };
        QCOMPARE(asked, (QList<std::pair<uint16_t, intptr_t>> { context, context }));
    }

    // Screen readers name the application by Qt's display name; the window titles carry
    // nothing of it (the end-to-end checks read them).
    void applicationIsNamed()
    {
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Tavrel"));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Tavrel"));
    }

    // Runs before any click: the start colours, olive where nothing is chosen yet.
    void bandsAtStart()
    {
        expectNamed(control<Panel>(m_form, "Panel_D1"), pick("black: 0", "schwarz: 0"));
        expectNamed(control<Panel>(m_form, "Panel_D4"), pick("black: x 1", "schwarz: x 1"));
        expectNamed(control<Panel>(m_form, "Panel_D5"), pick("not chosen", "nicht gew\u00e4hlt"));
        expectNamed(control<Panel>(m_form, "Panel_D6"), pick("not chosen", "nicht gew\u00e4hlt"));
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

    // Every text of the window reads as it shows, padding aside; the ohm sign as the sign it draws.
    void textsReadAsShown()
    {
        const auto reads = [this](Label *label) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(label);
            QCOMPARE(a->role(), QAccessible::StaticText);
            QVERIFY(a->actionInterface()->actionNames().isEmpty() ||
                    !a->actionInterface()->actionNames().contains(
                        QAccessibleActionInterface::pressAction()));
            // Without the blanks that pad the drawn text.
            QCOMPARE(a->text(QAccessible::Name),
                     label == control<Label>(m_form, "Label_Ohm") ? QString(QChar(0x03A9))
                                                                  : label->text().trimmed());
        };
        for (Label *label :
             { control<Label>(m_form, "Label_E1"), control<Label>(m_form, "Label_E4"),
               control<Label>(m_form, "Label_E5"), control<Label>(m_form, "Label_R"),
               control<Label>(m_form, "Label_ME"), control<Label>(m_form, "Label_Ohm"),
               control<Label>(m_form, "Label_T"), control<Label>(m_form, "Label3"),
               control<Label>(m_form, "Label_TC"), control<Label>(m_form, "Label4") })
            reads(label);
        QTest::mouseClick(m_form->swatch(Row::Multiplier, Colour::Orange), Qt::LeftButton);
        QCOMPARE(QAccessible::queryAccessibleInterface(control<Label>(m_form, "Label_E4"))
                     ->text(QAccessible::Name),
                 pick("x 1{t}000", "x 1{t}000"));
        reads(control<Label>(m_form, "Label_ME"));
    }

    // Assistive tools press swatches as buttons, and bands too.
    void swatchesAndBandsPress()
    {
        QAccessibleInterface *swatch =
            QAccessible::queryAccessibleInterface(m_form->swatch(Row::Digit2, Colour::Blue));
        QCOMPARE(swatch->role(), QAccessible::Button);
        QVERIFY(swatch->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        swatch->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(m_form->bandState().Digit2, 6);
        QCOMPARE(control<Panel>(m_form, "Panel_D2")->color(), QColor(0, 0, 255));

        QAccessibleInterface *band =
            QAccessible::queryAccessibleInterface(control<Panel>(m_form, "Panel_D2"));
        QVERIFY(band->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        QVERIFY(!QAccessible::queryAccessibleInterface(control<Panel>(m_form, "Panel1"))
                     ->actionInterface()
                     ->actionNames()
                     .contains(QAccessibleActionInterface::pressAction()));
    }

    // The result panel explains the reading: the same lines as tooltip, as the description
    // a screen reader reads, and on the clipboard after Ctrl+C or "Copy" in the window menu.
    void readingDetails_data()
    {
        QTest::addColumn<int>("bands");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("3 bands are 20 %")
            << 3 << QStringList { "Label1_1", "Label2_0", "Label4_2" }
            << QStringList { pick("range: 800 \u03a9 \u2026 1{d}2 k\u03a9",
                                  "Toleranzbereich: 800 \u03a9 \u2026 1{d}2 k\u03a9") };
        // Last, so the tests after it find the 4-band layout.
        QTest::newRow("4.7 k, 5 %")
            << 4 << QStringList { "Label1_4", "Label2_7", "Label4_2", "Label5_gold" }
            << QStringList { pick("colours: yellow violet red gold",
                                  "Farbringe: gelb violett rot gold"),
                             pick("4{d}7 k\u03a9 \u00b15 %", "4{d}7 k\u03a9 \u00b15 %"),
                             pick("range: 4{d}465 k\u03a9 \u2026 4{d}935 k\u03a9",
                                  "Toleranzbereich: 4{d}465 k\u03a9 \u2026 4{d}935 k\u03a9") };
    }

    void readingDetails()
    {
        QFETCH(int, bands);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, lines);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
        auto *radio =
            control<RadioGroup>(m_form, "RadioGroup1")->findChildren<QRadioButton *>()[bands - 3];
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        for (const QString &name : clicks)
            QTest::mouseClick(m_form->findChild<Label *>(name), Qt::LeftButton);

        const QString details = shownText(control<Panel>(m_form, "Panel3")->toolTip());
        for (const QString &line : lines)
            QVERIFY2(details.split(QLatin1Char('\n')).contains(line),
                     qPrintable(line + QStringLiteral(" not in:\n") + details));
        QCOMPARE(QAccessible::queryAccessibleInterface(control<Panel>(m_form, "Panel3"))
                     ->text(QAccessible::Description),
                 details);

        QGuiApplication::clipboard()->clear();
        QTest::keyClick(m_form, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), details + QLatin1Char('\n'));

        QGuiApplication::clipboard()->clear();
        const QList<QAction *> entries = m_form->systemMenu()->actions();
        const auto copy = std::find_if(entries.begin(), entries.end(), [](const QAction *a) {
            return a->property("tavrelCommandId").toUInt() == MenuCopy;
        });
        QVERIFY(copy != entries.end());
        QCOMPARE((*copy)->text(), pick("Co&py", "&Kopieren"));
        (*copy)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), details + QLatin1Char('\n'));
    }

    void bandFollowsClick()
    {
        QFETCH(QString, swatch);
        QFETCH(QString, band);
        QFETCH(QString, text);
        const QString before = control<Label>(m_form, "Label_E5")->text();
        QTest::mouseClick(m_form->findChild<Label *>(swatch), Qt::LeftButton);
        expectNamed(m_form->findChild<Panel *>(band), text);
        // The names add no text to the window: the annotations stay the model's own.
        if (band != QLatin1String("Panel_D5"))
            QCOMPARE(control<Label>(m_form, "Label_E5")->text(), before);
    }
};

} // namespace tavrel::test

QTEST_MAIN(tavrel::test::WindowNamesTest)

#include "window_names_test.moc"

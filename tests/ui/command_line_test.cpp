// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal answers as the window does: for the same bands, "tavrel read" prints exactly
// the lines the window copies to the clipboard, in the user's language and separators, but
// for the window's words on which end is up. Run once per locale, as a user's session would
// start both.

#include "locale_case.h"
#include "model/band_count.h"
#include "model/texts.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>

using namespace tavrel;
using namespace tavrel::test;

Q_DECLARE_METATYPE(std::vector<Colour>)

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void readAnswersAsTheClipboard_data();
    void readAnswersAsTheClipboard();
};

void CommandLineTest::readAnswersAsTheClipboard_data()
{
    using enum Colour;
    QTest::addColumn<std::vector<Colour>>("colours");
    QTest::newRow("3 bands, likely as entered") << std::vector { Brown, Black, Red };
    QTest::newRow("4 bands, other end unreadable") << std::vector { Yellow, Violet, Red, Gold };
    QTest::newRow("4 bands below one ohm") << std::vector { Red, Red, Silver, Silver };
    QTest::newRow("5 bands, both ends readable") << std::vector { Brown, Black, Black, Red, Brown };
    QTest::newRow("6 bands with coefficient")
        << std::vector { Red, Red, Black, Black, Brown, Blue };
}

void CommandLineTest::readAnswersAsTheClipboard()
{
    QFETCH(std::vector<Colour>, colours);
    const BandCountMode mode = bandCountFromIndex(int(colours.size()) - 3);

    Window w;
    QVERIFY(w.show());
    selectBands(w.form, mode);
    const std::span<const Row> rows = info(mode).rows;
    QStringList arguments { QStringLiteral("read") };
    for (size_t i = 0; i < colours.size(); ++i) {
        clickSwatch(w.form, rows[i], colours[i]);
        arguments << QString::fromUtf8(info(colours[i]).name);
    }
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(w.form, Qt::Key_C, Qt::ControlModifier);
    QString clipboard = QGuiApplication::clipboard()->text();
    QVERIFY(!clipboard.isEmpty());
    // The terminal takes colours in reading order: no band is at the top.
    const LocaleCase *locale = runningLocale();
    QVERIFY(locale);
    const Texts &t = texts(locale->language);
    const auto text = [](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    };
    clipboard.replace(text(t.reading.likelyAsEntered), text(t.commandLine.likelyAsGiven));
    clipboard.replace(text(t.reading.likelyOtherEnd), text(t.commandLine.likelyFromOtherEnd));

    QProcess command;
    command.start(QStringLiteral(TAVREL_COMMAND), arguments);
    QVERIFY(command.waitForFinished(30000));
    QCOMPARE(command.exitStatus(), QProcess::NormalExit);
    QCOMPARE(command.exitCode(), 0);
    // Both end with a line end: the clipboard's so it pastes as whole lines.
    QCOMPARE(QString::fromUtf8(command.readAllStandardOutput()), clipboard);
}

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"

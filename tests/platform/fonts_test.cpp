// SPDX-License-Identifier: GPL-3.0-or-later
// Text in the window's face as a label or tooltip shows it: what a user typed as typed, and
// every minus sign and en dash drawn from a face that has it, at the design's size.

#include "platform/fonts.h"

#include <QRawFont>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace tavrel::platform;

namespace {

// The document a label or tooltip lays the text out in, in the window's face.
struct Shown
{
    explicit Shown(const QString &plain)
    {
        document.setDefaultFont(designFont(FontFace::Window, 11));
        document.setHtml(richTextInWindowFace(plain));
    }
    QTextDocument document;
};

// The ink of c in font alone, never in a face Qt might merge in.
qreal ink(const QFont &font, QChar c)
{
    QFont exact = font;
    exact.setStyleStrategy(QFont::NoFontMerging);
    return inkWidth(QRawFont::fromFont(exact), c);
}

} // namespace

class FontsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerDesignFonts(); }

    void showsThePlainText_data();
    void showsThePlainText();
    void drawsEveryDash_data();
    void drawsEveryDash();
};

void FontsTest::showsThePlainText_data()
{
    QTest::addColumn<QString>("plain");
    QTest::newRow("markup typed") << QStringLiteral("<b>4k7</b> is not a value &amp; more");
    QTest::newRow("lines and blanks") << QStringLiteral("readings that fit:\n  4.7 k &lt; 5");
    QTest::newRow("dashes") << QString::fromUtf8("kein Wert \u2013 z. B. \u221290 %");
}

void FontsTest::showsThePlainText()
{
    QFETCH(QString, plain);
    QCOMPARE(Shown(plain).document.toPlainText(), plain);
}

void FontsTest::drawsEveryDash_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QChar>("dash");
    QTest::newRow("minus sign") << QString::fromUtf8("\u221290.14 % from the nominal")
                                << QChar(0x2212);
    QTest::newRow("en dash") << QString::fromUtf8("kein Wert \u2013 z. B. 470") << QChar(0x2013);
}

// Each dash is laid out in a face whose glyph for it is clearly wider than its hyphen: not a
// box, not a hyphen.
void FontsTest::drawsEveryDash()
{
    QFETCH(QString, plain);
    QFETCH(QChar, dash);
    const Shown shown(plain);
    int found = 0;
    for (QTextBlock block = shown.document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.text().contains(dash))
                continue;
            ++found;
            const QFont font = fragment.charFormat().font().resolve(shown.document.defaultFont());
            QVERIFY2(ink(font, dash) > 1.5 * ink(font, QLatin1Char('-')),
                     qPrintable(font.families().join(u", ")));
        }
    }
    QCOMPARE(found, 1);
}

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The omega shapes built into the program against the faces they were taken from, and
// what the ohm-sign check makes of the faces at hand. Where a face has changed, the
// failure prints the reference's new row for platform/glyph_shape.cpp.

#include "platform/fonts.h"
#include "platform/glyph_shape.h"

#include <QRawFont>
#include <QTest>

using namespace tavrel::platform;

namespace {

const QChar Omega(0x03A9);

// Merging is off so that a character the face lacks is not drawn from another face. Family
// matching can still settle on a substitute, so the caller has to check the family name it got.
QRawFont rawFont(const QString &family, int pixelSize)
{
    QFont font;
    font.setFamilies({ family });
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    return QRawFont::fromFont(font);
}

// Formats a shape as a table row ready to paste: each 32-bit row becomes 0x and eight zero-padded
// hex digits, so 31 prints as 0x0000001f.
QString sourceRow(const char *family, const GlyphShape &shape)
{
    QStringList words;
    for (quint32 row : shape)
        words << QStringLiteral("0x%1").arg(row, 8, 16, QLatin1Char('0'));
    return QStringLiteral("{ \"%1\", { %2 } },").arg(QLatin1String(family), words.join(u", "));
}

} // namespace

class GlyphShapeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerDesignFonts(); }

    void referenceIsTheFacesOmega_data();
    void referenceIsTheFacesOmega();
    void omegaForW_data();
    void omegaForW();
};

void GlyphShapeTest::referenceIsTheFacesOmega_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < OmegaShapes.size(); ++i)
        QTest::newRow(OmegaShapes[i].family) << int(i);
}

void GlyphShapeTest::referenceIsTheFacesOmega()
{
    QFETCH(int, index);
    const ReferenceShape &reference = OmegaShapes[size_t(index)];
    const QString family = QLatin1String(reference.family);
    // Taken at the size the check used to load the face at.
    const QRawFont face = rawFont(family, 64);
    // When a family is not installed, Qt may hand back a valid font of another family. Without the
    // name check, that font's omega would be compared and reported as a changed shape.
    QVERIFY2(face.isValid() && face.familyName() == family,
             qPrintable(family + QStringLiteral(" is missing (fonts-dejavu-core)")));
    const auto glyph = face.glyphIndexesForString(QString(Omega));
    // Glyph index 0 is the font's missing-glyph box, so the face must map omega to something else.
    QVERIFY(!glyph.isEmpty() && glyph.first() != 0);

    const GlyphShape shape = glyphShape(face, glyph.first());
    QVERIFY2(shape == reference.shape,
             qPrintable(QStringLiteral("the face's omega changed; new row:\n    ") +
                        sourceRow(reference.family, shape)));
    // The shapes are already known to be equal here, so this tests overlap itself: identical
    // shapes must score 1.
    QCOMPARE(overlap(shape, reference.shape), 1.0);
}

void GlyphShapeTest::omegaForW_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<bool>("omega");

    QTest::newRow("symbol face") << designFont(FontFace::Symbol, 19) << true;
    QTest::newRow("symbol face, large") << designFont(FontFace::Symbol, 64) << true;
    QTest::newRow("window face") << designFont(FontFace::Window, 11) << false;
    QTest::newRow("window face, 19 px") << designFont(FontFace::Window, 19) << false;
    // These faces do have an omega, at its own code point, as the other test confirms. The
    // expected answer is still false, so having an omega somewhere in the face must not be enough.
    for (const ReferenceShape &reference : OmegaShapes) {
        QFont font(QLatin1String(reference.family));
        font.setPixelSize(19);
        QTest::newRow(reference.family) << font << false;
    }
}

void GlyphShapeTest::omegaForW()
{
    QFETCH(QFont, font);
    QFETCH(bool, omega);
    QCOMPARE(drawsOmegaForW(font), omega);
}

QTEST_MAIN(GlyphShapeTest)
#include "glyph_shape_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <array>

namespace tavrel::platform {

namespace {

// Free look-alikes of the design faces, shipped by Debian's fonts-wine outside
// fontconfig's path.
constexpr auto FontDir = "/usr/share/wine/fonts/";
constexpr std::array FontFiles { "ms_sans_serif.ttf", "tahoma.ttf", "symbol.ttf" };

const QString BitmapFamily = QStringLiteral("MS Sans Serif");
const QString ScalableFamily = QStringLiteral("Tahoma");
const QString SymbolFamily = QStringLiteral("Symbol");

// The bitmap face's one strike Qt can use (it registers only the first strike of
// a bitmap .ttf, and draws the strikes of the .fon files as solid bars): the
// 8-point size, an 11-pixel character height in a 13-pixel cell. Other heights
// use the scalable face.
constexpr int BitmapCharHeight = 11;
constexpr int BitmapStrike = 13;

// Faces with a plain capital omega, to recognise one by its shape.
const QStringList OmegaReferences { QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif") };

// A glyph's filled outline stretched over a small square, so glyphs of different
// faces and proportions can be compared by shape.
QImage silhouette(const QRawFont &raw, quint32 glyph)
{
    constexpr int Side = 32;
    QImage image(Side, Side, QImage::Format_Grayscale8);
    image.fill(0);
    const QPainterPath path = raw.pathForGlyph(glyph);
    const QRectF bounds = path.boundingRect();
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return image;
    QPainter p(&image);
    p.scale(Side / bounds.width(), Side / bounds.height());
    p.translate(-bounds.topLeft());
    p.fillPath(path, Qt::white);
    return image;
}

// Intersection over union of two silhouettes: 1 for the same shape.
double overlap(const QImage &a, const QImage &b)
{
    int both = 0;
    int either = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *ra = a.constScanLine(y);
        const uchar *rb = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            const bool ia = ra[x] > 127;
            const bool ib = rb[x] > 127;
            both += ia && ib;
            either += ia || ib;
        }
    }
    return either ? double(both) / either : 0.0;
}

QRawFont rawFont(const QStringList &families, int pixelSize)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    return QRawFont::fromFont(font);
}

// Families registered from the font files above. Asking the font database instead
// costs a fontconfig substitution per question, several times during start-up.
QStringList &registeredFamilies()
{
    static QStringList families;
    return families;
}

bool familyLoaded(const QString &family)
{
    return registeredFamilies().contains(family) || QFontDatabase::hasFamily(family);
}

bool highDpi()
{
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
}

} // namespace

void registerDesignFonts()
{
    for (const char *file : FontFiles) {
        const QString path = QString::fromLatin1(FontDir) + QLatin1String(file);
        if (!QFile::exists(path))
            continue;
        const int id = QFontDatabase::addApplicationFont(path);
        if (id >= 0)
            registeredFamilies() << QFontDatabase::applicationFontFamilies(id);
    }
}

QFont designFont(FontFace face, int charHeight)
{
    QFont font;
    font.setStyleStrategy(QFont::NoFontMerging);
    if (face == FontFace::Symbol) {
        font.setFamilies({ SymbolFamily });
        font.setPixelSize(charHeight);
        return font;
    }

    font.setHintingPreference(QFont::PreferFullHinting);
    if (!highDpi() && familyLoaded(BitmapFamily)) {
        if (charHeight == BitmapCharHeight) {
            font.setFamilies({ BitmapFamily });
            font.setPixelSize(BitmapStrike);
            return font;
        }
    }
    font.setStyleStrategy(QFont::PreferDefault);
    font.setFamilies({ ScalableFamily, QStringLiteral("DejaVu Sans") });
    font.setPixelSize(charHeight);
    return font;
}

bool drawsOmegaForW(const QFont &font)
{
    QFont exact = font;
    exact.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont raw = QRawFont::fromFont(exact);
    const auto w =
        raw.isValid() ? raw.glyphIndexesForString(QStringLiteral("W")) : QList<quint32>();
    if (w.isEmpty() || w.first() == 0)
        return false;
    const QImage candidate = silhouette(raw, w.first());

    // Fontconfig may hand out any face for "Symbol", so judge the glyph itself:
    // an omega looks like an omega, a W does not (measured: omegas of different
    // faces overlap by 0.7 and more, a W and an omega by about 0.3).
    constexpr double SameShape = 0.5;
    const QString omega(QChar(0x03A9));
    for (const QString &family : OmegaReferences) {
        const QRawFont reference = rawFont({ family }, 64);
        if (!reference.isValid() || reference.familyName() != family ||
            !reference.supportsCharacter(omega.front()))
            continue;
        const auto glyph = reference.glyphIndexesForString(omega);
        if (!glyph.isEmpty() &&
            overlap(candidate, silhouette(reference, glyph.first())) >= SameShape)
            return true;
    }
    return false;
}

} // namespace tavrel::platform

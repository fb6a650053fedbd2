// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fonts.h"

#include "platform/glyph_shape.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>

#include <fontconfig/fontconfig.h>

#include <algorithm>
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

// The dashes whose glyph the bitmap face lacks (−) or draws as a hyphen (–).
constexpr std::array<char16_t, 2> Dashes { u'\u2212', u'\u2013' };

// Whether the window's face at the design's size draws each of Dashes as a dash of its own: a
// glyph whose ink spans 0.4 em at least, as an en dash (half an em) and a minus sign (a digit's
// width) do. The bitmap face's en dash is three pixels, hardly more than its hyphen.
std::array<bool, Dashes.size()> dashesDrawn()
{
    const QRawFont raw = QRawFont::fromFont(designFont(FontFace::Window, BitmapCharHeight));
    std::array<bool, Dashes.size()> drawn {};
    for (size_t i = 0; i < Dashes.size(); ++i)
        drawn[i] = raw.isValid() && inkWidth(raw, QChar(Dashes[i])) >= 0.4 * raw.pixelSize();
    return drawn;
}

} // namespace

std::jthread readFontConfiguration()
{
    // Fontconfig keeps the configuration it loads first for the whole process; Qt's font
    // database finds it there.
    return std::jthread([] { FcInit(); });
}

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

QFont zoomedFont(const QFont &font, Zoom zoom)
{
    if (zoom.isActualSize())
        return font;
    QFont zoomed = font;
    if (font.families().contains(BitmapFamily)) {
        zoomed.setFamilies({ ScalableFamily, QStringLiteral("DejaVu Sans") });
        zoomed.setPixelSize(zoom.scaled(BitmapCharHeight));
        if (font.styleStrategy() == QFont::NoFontMerging)
            zoomed.setStyleStrategy(QFont::PreferDefault);
        return zoomed;
    }
    zoomed.setPixelSize(zoom.scaled(font.pixelSize()));
    return zoomed;
}

qreal inkWidth(const QRawFont &font, QChar c)
{
    const QList<quint32> glyph = font.glyphIndexesForString(QString(c));
    return glyph.isEmpty() || glyph.first() == 0 ? 0 : font.boundingRect(glyph.first()).width();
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
    const GlyphShape candidate = glyphShape(raw, w.first());

    // Fontconfig may hand out any face for "Symbol", so judge the glyph itself:
    // an omega looks like an omega, a W does not (measured: omegas of different
    // faces overlap by 0.7 and more, a W and an omega by about 0.3).
    constexpr double SameShape = 0.5;
    return std::any_of(OmegaShapes.begin(), OmegaShapes.end(), [&](const ReferenceShape &r) {
        return overlap(candidate, r.shape) >= SameShape;
    });
}

QString richTextInWindowFace(const QString &plain)
{
    QString html = plain.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
    for (size_t i = 0; i < Dashes.size(); ++i) {
        // The face is judged when a dash first shows, not while the window starts.
        if (!html.contains(QChar(Dashes[i])))
            continue;
        static const std::array<bool, Dashes.size()> drawn = dashesDrawn();
        if (!drawn[i])
            html.replace(QChar(Dashes[i]),
                         QStringLiteral("<span style=\"font-family:'%1'\">%2</span>")
                             .arg(ScalableFamily, QChar(Dashes[i])));
    }
    return QStringLiteral("<span style=\"white-space:pre\">%1</span>").arg(html);
}

} // namespace tavrel::platform

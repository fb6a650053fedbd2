// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a run of labels as a PDF. Every length comes in millimetres from the model; the
// writer's device works in dots of Resolution, so text keeps its point sizes. Every label is
// drawn clipped to itself less the safe distance: nothing lands in the gaps or off a label.

#include "model/label.h"
#include "model/label_sheet.h"

#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace {

using tavrel::LabelContent;
using tavrel::LabelJob;

constexpr int Resolution = 1200;
constexpr double Dots = Resolution / 25.4; // a millimetre
// Below this inner height the label is a strip: bands beside three lines of text.
constexpr double StripBelow = 14;
const QColor Body(222, 204, 160); // a carbon film part's beige
const QColor Ink(0, 0, 0);
const QColor BandEdge(64, 64, 64);
const QColor CutLine(96, 96, 96);
constexpr double CutLineWidth = 0.2;

QRectF dots(double x, double y, double w, double h)
{
    return { x * Dots, y * Dots, w * Dots, h * Dots };
}

QColor colourOf(tavrel::Rgb rgb)
{
    return { rgb.r, rgb.g, rgb.b };
}

// The bands' colours on paper. The window's palette is made for a screen: its brown is a dark
// red and its violet a pink once printed. A light band gets a dark edge against the light body.
struct PrintColour
{
    QColor colour;
    bool edged;
};
const std::array<PrintColour, tavrel::ColourCount> PrintColours { {
    { QColor(0, 0, 0), false }, // black
    { QColor(122, 69, 24), false }, // brown
    { QColor(210, 20, 20), false }, // red
    { QColor(245, 128, 0), false }, // orange
    { QColor(255, 222, 0), true }, // yellow
    { QColor(0, 150, 60), false }, // green
    { QColor(0, 85, 200), false }, // blue
    { QColor(128, 48, 168), false }, // violet
    { QColor(128, 128, 128), false }, // grey
    { QColor(255, 255, 255), true }, // white
    { QColor(192, 192, 192), true }, // silver
    { QColor(200, 160, 40), true }, // gold
} };

const PrintColour &printColour(tavrel::Colour colour)
{
    return PrintColours[size_t(colour)];
}

// Qt's own messages (fonts, platform) stay off the terminal: the command says what failed.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

// The family of DejaVu Sans, which every PDF embeds: a face of its own, not the desktop's.
QString labelFamily()
{
    const int id =
        QFontDatabase::addApplicationFont(QStringLiteral(TAVREL_LABEL_FONT "/DejaVuSans.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.front();
}

// The largest size up to maxPoints at which text fits box (in dots).
double fittedPoints(QFont font, double maxPoints, const QString &text, const QSizeF &box,
                    QPaintDevice *device)
{
    font.setPointSizeF(maxPoints);
    const QFontMetricsF metrics(font, device);
    const double width = metrics.horizontalAdvance(text);
    double scale = std::min(1.0, box.height() / metrics.height());
    if (width > 0)
        scale = std::min(scale, box.width() / width);
    return std::max(1.0, maxPoints * scale * 0.98);
}

QFont sized(QFont font, double points)
{
    font.setPointSizeF(points);
    return font;
}

void drawLine(QPainter &p, const QRectF &box, const QString &text, const QFont &font,
              double maxPoints)
{
    if (text.isEmpty())
        return;
    p.setFont(sized(font, fittedPoints(font, maxPoints, text, box.size(), p.device())));
    p.setPen(Ink);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// Below this a word is no longer read at arm's length: the colours go by their codes.
constexpr double LegiblePoints = 6;

// The colours in words, or in their codes where the words would shrink below legible.
void drawColours(QPainter &p, const QRectF &box, const LabelContent &label, const QFont &font,
                 double maxPoints)
{
    const QString words = QString::fromStdString(label.colours);
    const bool fits = fittedPoints(font, maxPoints, words, box.size(), p.device()) >= LegiblePoints;
    drawLine(p, box, fits ? words : QString::fromStdString(label.colourCodes), font, maxPoints);
}

// A value line and, after ", ", what may go on a second line: the coefficient, or the name of
// a zero-ohm link.
std::pair<QString, QString> valueParts(const QString &text)
{
    const qsizetype comma = text.indexOf(QStringLiteral(", "));
    if (comma < 0)
        return { text, QString() };
    return { text.left(comma), text.mid(comma + 2) };
}

// The size a value needs: on one line, or on two where that is larger.
double valuePoints(const QString &text, const QFont &font, double maxPoints, const QRectF &box,
                   QPaintDevice *device)
{
    const double one = fittedPoints(font, maxPoints, text, box.size(), device);
    const auto [first, second] = valueParts(text);
    if (second.isEmpty())
        return one;
    const QSizeF half(box.width(), box.height() / 2);
    return std::max(one,
                    std::min(fittedPoints(font, maxPoints, first, half, device),
                             fittedPoints(font, maxPoints, second, half, device)));
}

// The value at the sheet's one size: on one line where it fits, else with its second part on a
// line of its own.
void drawValue(QPainter &p, const QRectF &box, const QString &text, const QFont &font,
               double points)
{
    const QFont f = sized(font, points);
    p.setFont(f);
    p.setPen(Ink);
    const auto [first, second] = valueParts(text);
    if (second.isEmpty() || QFontMetricsF(f, p.device()).horizontalAdvance(text) <= box.width()) {
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
        return;
    }
    const QRectF upper(box.topLeft(), QSizeF(box.width(), box.height() / 2));
    p.drawText(upper, Qt::AlignLeft | Qt::AlignBottom, first);
    p.drawText(upper.translated(0, upper.height()), Qt::AlignLeft | Qt::AlignTop, second);
}

// The part drawn in its colours: leads, body and bands, top band at the left. As on a real
// part, the tolerance (and coefficient) bands stand apart from the others by a wider gap, so
// the end to read from shows.
void drawBands(QPainter &p, const QRectF &box, const LabelContent &label)
{
    const double leadWidth = 0.6 * Dots;
    p.setPen(Qt::NoPen);
    p.setBrush(colourOf(tavrel::LeadGrey));
    p.drawRect(QRectF(box.left(), box.center().y() - leadWidth / 2, box.width(), leadWidth));
    const QRectF body(box.left() + box.width() * 0.12, box.top(), box.width() * 0.76, box.height());
    QPainterPath outline;
    outline.addRoundedRect(body, body.height() * 0.3, body.height() * 0.3);
    const QPen edge(BandEdge, 0.15 * Dots);
    p.setPen(edge);
    p.setBrush(Body);
    p.drawPath(outline);
    // In band widths: an end, the gap between bands, the gap before the bands set apart.
    constexpr double End = 1.2, Gap = 0.7, Apart = 2.0;
    const size_t n = label.bands.size();
    const size_t apart = std::min(label.apart, n > 0 ? n - 1 : 0);
    const size_t gaps = n > 0 ? n - 1 : 0;
    const double units = 2 * End + double(n) + Gap * double(gaps) + (apart > 0 ? Apart - Gap : 0);
    const double band = body.width() / units;
    // The bands follow the body's rounded ends.
    p.save();
    p.setClipPath(outline, Qt::IntersectClip);
    double x = body.left() + End * band;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0)
            x += band * (apart > 0 && i == n - apart ? Apart : Gap);
        const PrintColour &c = printColour(label.bands[i]);
        p.setPen(c.edged ? edge : QPen(Qt::NoPen));
        p.setBrush(c.colour);
        p.drawRect(QRectF(x, body.top(), band, body.height()));
        x += band;
    }
    p.restore();
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

// Where a label's parts go within its safe area, and the largest sizes of their text.
struct Layout
{
    QRectF bands, value, colours, codes;
    double valueMax = 12, lineMax = 8;
};

Layout layoutOf(const QRectF &inner)
{
    const double gap = 1.0 * Dots;
    Layout l;
    if (inner.height() < StripBelow * Dots) {
        // A strip: the part beside three lines.
        const double width = std::min(inner.width() * 0.4, inner.height() * 2.6);
        l.bands =
            QRectF(inner.left(), inner.top() + inner.height() * 0.15, width, inner.height() * 0.7);
        const double x = inner.left() + width + gap;
        const double line = inner.height() / 3;
        const double w = inner.right() - x;
        l.value = QRectF(x, inner.top(), w, line);
        l.colours = QRectF(x, inner.top() + line, w, line);
        l.codes = QRectF(x, inner.top() + 2 * line, w, line);
        l.valueMax = 9;
        l.lineMax = 7;
        return l;
    }
    const double top = inner.height() * 0.46;
    const double width = std::min(inner.width() * 0.5, top * 3.2);
    l.bands = QRectF(inner.left(), inner.top(), width, top);
    const double x = inner.left() + width + gap;
    l.value = QRectF(x, inner.top(), inner.right() - x, top);
    const double line = (inner.height() - top) / 2;
    l.colours = QRectF(inner.left(), inner.top() + top, inner.width(), line);
    l.codes = QRectF(inner.left(), inner.top() + top + line, inner.width(), line);
    return l;
}

QRectF innerOf(const QRectF &edge)
{
    const double safe = tavrel::LabelSafeDistance * Dots;
    return edge.adjusted(safe, safe, -safe, -safe);
}

void drawLabel(QPainter &p, const LabelContent &label, const QRectF &edge, const QFont &font,
               double valueSize)
{
    const QRectF inner = innerOf(edge);
    const Layout l = layoutOf(inner);
    p.save();
    p.setClipRect(inner);
    QFont bold = font;
    bold.setBold(true);
    drawBands(p, l.bands, label);
    drawValue(p, l.value, QString::fromStdString(label.value), bold, valueSize);
    drawColours(p, l.colours, label, font, l.lineMax);
    drawLine(p, l.codes, QString::fromStdString(label.codes), font, l.lineMax);
    p.restore();
}

// One size for the value lines of a sheet: the one the longest value fits at.
double sheetValueSize(const LabelJob &job, const QFont &font, QPaintDevice *device)
{
    const Layout l = layoutOf(innerOf(dots(0, 0, job.sheet.labelWidth, job.sheet.labelHeight)));
    QFont bold = font;
    bold.setBold(true);
    double points = l.valueMax;
    for (const LabelContent &label : job.labels) {
        points = std::min(
            points,
            valuePoints(QString::fromStdString(label.value), bold, l.valueMax, l.value, device));
    }
    return points;
}

bool writePdf(const LabelJob &job, QIODevice &device, std::string &why)
{
    const tavrel::SheetGeometry &sheet = job.sheet;
    QPdfWriter writer(&device);
    writer.setResolution(Resolution);
    writer.setTitle(QString::fromStdString(job.title));
    writer.setCreator(QStringLiteral("Tavrel"));
    const QPageSize size(QSizeF(sheet.pageWidth, sheet.pageHeight), QPageSize::Millimeter,
                         QString(), QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
    QPainter p;
    if (!p.begin(&writer)) {
        why = "PDF";
        return false;
    }
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(labelFamily());
    font.setHintingPreference(QFont::PreferNoHinting);
    const double valueSize = sheetValueSize(job, font, &writer);
    const int pages = tavrel::pageCount(job);
    int index = job.skip;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        for (; index < job.skip + int(job.labels.size()); ++index) {
            const tavrel::LabelPlace place = tavrel::placeOf(sheet, index);
            if (place.page != page)
                break;
            const QRectF edge = dots(place.x, place.y, sheet.labelWidth, sheet.labelHeight);
            drawLabel(p, job.labels[size_t(index - job.skip)], edge, font, valueSize);
            if (job.outline) {
                const double half = CutLineWidth / 2 * Dots;
                p.setPen(QPen(CutLine, CutLineWidth * Dots));
                p.setBrush(Qt::NoBrush);
                p.drawRect(edge.adjusted(half, half, -half, -half));
            }
        }
    }
    return p.end();
}

} // namespace

// The tavrel command loads this module for "tavrel labels" and calls it here
// (tavrel::LabelPdfEntry): the job as a PDF, or false with why.
extern "C" __attribute__((visibility("default"))) bool TAVREL_LABELS_ENTRY(const LabelJob &job,
                                                                           std::string &pdf)
{
    // No display is needed, whatever the environment names: a window system's platform would
    // want one, and fail without it.
    qInstallMessageHandler(quiet);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance()) {
        static int argc = 1;
        static char name[] = "tavrel";
        static char *argv[] = { name, nullptr };
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    std::string why;
    if (!writePdf(job, buffer, why)) {
        pdf = why;
        return false;
    }
    pdf.assign(bytes.constData(), size_t(bytes.size()));
    return true;
}

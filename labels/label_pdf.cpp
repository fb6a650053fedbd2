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
#include <memory>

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
QFont fitted(QFont font, double maxPoints, const QString &text, const QSizeF &box,
             QPaintDevice *device)
{
    font.setPointSizeF(maxPoints);
    const QFontMetricsF metrics(font, device);
    const double width = metrics.horizontalAdvance(text);
    double scale = std::min(1.0, box.height() / metrics.height());
    if (width > 0)
        scale = std::min(scale, box.width() / width);
    font.setPointSizeF(std::max(1.0, maxPoints * scale * 0.98));
    return font;
}

void drawLine(QPainter &p, const QRectF &box, const QString &text, QFont font, double maxPoints)
{
    if (text.isEmpty())
        return;
    p.setFont(fitted(std::move(font), maxPoints, text, box.size(), p.device()));
    p.setPen(Ink);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// The part drawn in its colours: leads, body and bands, top band at the left.
// The value in its box: on one line, or with the coefficient on a second where one line
// would shrink it below two thirds of its size.
void drawValue(QPainter &p, const QRectF &box, const QString &text, const QFont &font,
               double maxPoints)
{
    const qsizetype comma = text.indexOf(QStringLiteral(", "));
    const QFont one = fitted(font, maxPoints, text, box.size(), p.device());
    if (comma < 0 || one.pointSizeF() >= maxPoints * 2 / 3) {
        drawLine(p, box, text, font, maxPoints);
        return;
    }
    const QRectF upper(box.topLeft(), QSizeF(box.width(), box.height() / 2));
    const QString first = text.left(comma);
    const QString second = text.mid(comma + 2);
    const QString longer = first.size() >= second.size() ? first : second;
    const QFont both = fitted(font, maxPoints, longer, upper.size(), p.device());
    p.setFont(both);
    p.setPen(Ink);
    p.drawText(upper, Qt::AlignLeft | Qt::AlignBottom, first);
    p.drawText(upper.translated(0, upper.height()), Qt::AlignLeft | Qt::AlignTop, second);
}

void drawBands(QPainter &p, const QRectF &box, const std::vector<tavrel::Rgb> &bands)
{
    const double leadWidth = 0.6 * Dots;
    p.setPen(Qt::NoPen);
    p.setBrush(colourOf(tavrel::LeadGrey));
    p.drawRect(QRectF(box.left(), box.center().y() - leadWidth / 2, box.width(), leadWidth));
    const QRectF body(box.left() + box.width() * 0.12, box.top(), box.width() * 0.76, box.height());
    QPainterPath outline;
    outline.addRoundedRect(body, body.height() * 0.3, body.height() * 0.3);
    // Edges keep white, yellow and silver bands apart from the body in black and white print.
    p.setPen(QPen(BandEdge, 0.15 * Dots));
    p.setBrush(Body);
    p.drawPath(outline);
    // The bands follow the body's rounded ends.
    p.save();
    p.setClipPath(outline, Qt::IntersectClip);
    const double slot = body.width() / double(2 * bands.size() + 1);
    for (size_t i = 0; i < bands.size(); ++i) {
        p.setBrush(colourOf(bands[i]));
        p.drawRect(QRectF(body.left() + slot * double(2 * i + 1), body.top(), slot, body.height()));
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

void drawLabel(QPainter &p, const LabelContent &label, const QRectF &edge, const QFont &font)
{
    const double safe = tavrel::LabelSafeDistance * Dots;
    const QRectF inner = edge.adjusted(safe, safe, -safe, -safe);
    p.save();
    p.setClipRect(inner);
    QFont bold = font;
    bold.setBold(true);
    const auto text = [](const std::string &s) { return QString::fromStdString(s); };
    const double gap = 1.0 * Dots;
    if (inner.height() < StripBelow * Dots) {
        const double width = std::min(inner.width() * 0.4, inner.height() * 2.6);
        drawBands(
            p,
            QRectF(inner.left(), inner.top() + inner.height() * 0.15, width, inner.height() * 0.7),
            label.bands);
        const double x = inner.left() + width + gap;
        const double line = inner.height() / 3;
        const double w = inner.right() - x;
        drawValue(p, QRectF(x, inner.top(), w, line), text(label.value), bold, 9);
        drawLine(p, QRectF(x, inner.top() + line, w, line), text(label.colours), font, 7);
        drawLine(p, QRectF(x, inner.top() + 2 * line, w, line), text(label.codes), font, 7);
    } else {
        const double top = inner.height() * 0.46;
        const double width = std::min(inner.width() * 0.5, top * 3.2);
        drawBands(p, QRectF(inner.left(), inner.top(), width, top), label.bands);
        const double x = inner.left() + width + gap;
        drawValue(p, QRectF(x, inner.top(), inner.right() - x, top), text(label.value), bold, 12);
        const double line = (inner.height() - top) / 2;
        drawLine(p, QRectF(inner.left(), inner.top() + top, inner.width(), line),
                 text(label.colours), font, 8);
        drawLine(p, QRectF(inner.left(), inner.top() + top + line, inner.width(), line),
                 text(label.codes), font, 8);
    }
    p.restore();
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
            drawLabel(p, job.labels[size_t(index - job.skip)], edge, font);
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

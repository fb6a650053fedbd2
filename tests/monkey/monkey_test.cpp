// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded monkey over the real main window. Random left clicks (and a few drags and
// middle clicks) land on the window as the window system delivers them: at a point of
// the window, routed by Qt to whatever visible widget is there. So a click where a
// hidden swatch sits reaches the background, or the visible swatch that has moved into
// that place, never the hidden one. The test keeps its own reference: a BandState, the
// band-count mode, the band colours and the layout of every band, annotation and row,
// updated from its own reading of which swatch a click reaches and of the band-count places
// (tests/support/band_count.h); what the swatch means is stored by the model's one rule,
// applySwatch. After every event the window must match it: band colours, visibility and
// positions, every label text (from EvaluateResult on the reference state) and the ohm sign's
// place. Every few events a rendered image of the window is probed as well.
//
// TAVREL_MONKEY_SEED and TAVREL_MONKEY_EVENTS replace the fixed-seed rows with one run.

#include "band_count.h"
#include "model/colour_table.h"
#include "model/evaluate.h"
#include "window_fixture.h"

#include <QImage>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest>

#include <array>
#include <cstdlib>
#include <deque>
#include <optional>

using namespace tavrel;

namespace {

constexpr std::array<int, RowCount> RowWidths { 120, 120, 120, 180, 180, 108 };
// Right edges of the auto-size annotations 4 to 6; 1 to 3 are fixed at 74, 12 wide.
constexpr std::array<int, 3> AnnotationRightEdges { 87, 85, 85 };
constexpr int RowLeft = 149;
constexpr QPoint BodyOrigin(92, 45);
constexpr Rgb Body { 217, 219, 200 };

struct Layout
{
    std::array<bool, RowCount> shown {};
    std::array<int, RowCount> top {};
};

// A control hidden in a mode stays where it was.
void applyMode(Layout &l, int mode, decltype(test::BandCountRow::bandTop) test::BandCountRow::*tops)
{
    for (size_t i = 0; i < RowCount; ++i) {
        const int top = (test::BandCountTable[i].*tops)[size_t(mode)];
        l.shown[i] = top != test::Hidden;
        if (top != test::Hidden)
            l.top[i] = top;
    }
}

/** A swatch's rectangle inside its row. */
QRect swatchRect(Colour c)
{
    const ColourInfo &i = info(c);
    if (i.digit >= 0)
        return { 12 * i.digit, 0, 12, 12 };
    return { c == Colour::Silver ? 120 : 150, 0, 30, 13 };
}

struct Swatch
{
    Row row;
    Colour colour;
    friend bool operator==(Swatch, Swatch) = default;
};

struct Reference
{
    BandState state;
    int mode = FourBands;
    std::array<Rgb, RowCount> bandColour { info(Colour::Black).rgb,
                                           info(Colour::Black).rgb,
                                           info(Colour::Black).rgb,
                                           info(Colour::Black).rgb,
                                           Olive,
                                           Olive };
    Layout bands { {}, test::DesignBandTops };
    Layout annotations { {}, test::DesignRowTops };
    Layout rows { {}, test::DesignRowTops };

    Reference() { setMode(FourBands); } // the start-up switch to 4 bands

    void setMode(int m)
    {
        mode = m;
        applyMode(bands, m, &test::BandCountRow::bandTop);
        applyMode(annotations, m, &test::BandCountRow::rowTop);
        applyMode(rows, m, &test::BandCountRow::rowTop);
    }

    void select(Swatch s)
    {
        bandColour[size_t(s.row) - 1] = info(s.colour).rgb;
        applySwatch(state, s.row, s.colour);
    }

    QRect rowRect(Row r) const
    {
        const size_t i = size_t(r) - 1;
        return { RowLeft, rows.top[i], RowWidths[i], 20 };
    }

    /** The swatch a user reaches at a window point, if any: only shown rows count. */
    std::optional<Swatch> hit(QPoint p) const
    {
        for (int r = 1; r <= RowCount; ++r) {
            const Row row = Row(r);
            if (!rows.shown[size_t(r) - 1] || !rowRect(row).contains(p))
                continue;
            for (const ColourInfo &c : Palette) {
                if (offers(row, c.colour) &&
                    swatchRect(c.colour).translated(rowRect(row).topLeft()).contains(p))
                    return Swatch { row, c.colour };
            }
            return std::nullopt;
        }
        return std::nullopt;
    }

    /** The colour drawn at the centre of each design band slot: a shown band or the body. */
    Rgb drawnAt(int slotTop) const
    {
        for (size_t i = 0; i < RowCount; ++i) {
            if (bands.shown[i] && bands.top[i] == slotTop)
                return bandColour[i];
        }
        return Body;
    }
};

// splitmix64: the same sequence from a seed on every platform and library.
class Random
{
public:
    explicit Random(uint64_t seed) : m_state(seed) { }
    uint64_t next()
    {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % uint64_t(n)); }
    QPoint inside(QRect r) { return { r.left() + below(r.width()), r.top() + below(r.height()) }; }

private:
    uint64_t m_state;
};

QtMessageHandler s_previousHandler = nullptr;
QStringList s_unexpectedMessages;

bool knownPlatformNoise(const QString &message)
{
    // CI and containers have no session runtime directory; Qt falls back to /tmp and says so.
    if (message.startsWith(QLatin1String("QStandardPaths: ")))
        return true;
    // The offscreen platform cannot pass a fixed size on to a window manager it does not have.
    if (message.contains(QLatin1String("does not support propagateSizeHints()")))
        return true;
    return false;
}

void failOnWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !knownPlatformNoise(message))
        s_unexpectedMessages.append(message);
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

QString fromUtf8(const std::string &s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QString rgbText(Rgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b);
}

QString colourText(QColor c)
{
    return QStringLiteral("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

/** Every difference between the window and the reference; empty when they agree. */
QStringList differences(const TForm1 &f, const Reference &ref)
{
    QStringList out;
    auto expect = [&out](bool ok, const QString &what) {
        if (!ok)
            out.append(what);
    };

    expect(f.bandCountMode() == ref.mode,
           QStringLiteral("mode %1, expected %2").arg(int(f.bandCountMode())).arg(ref.mode));

    const BandState &s = f.bandState();
    expect(s == ref.state, QStringLiteral("band state differs"));

    for (size_t i = 0; i < RowCount; ++i) {
        const QString n = QString::number(i + 1);
        const Panel *band = f.band(Row(i + 1));
        const Rgb want = ref.bandColour[i];
        expect(band->color() == QColor(want.r, want.g, want.b),
               QStringLiteral("band %1 colour %2, expected %3")
                   .arg(n, colourText(band->color()), rgbText(want)));
        expect(band->isHidden() == !ref.bands.shown[i],
               QStringLiteral("band %1 %2").arg(n, band->isHidden() ? "hidden" : "shown"));
        expect(band->geometry() == QRect(0, ref.bands.top[i], 50, 12),
               QStringLiteral("band %1 at top %2, expected %3")
                   .arg(n)
                   .arg(band->y())
                   .arg(ref.bands.top[i]));

        const Panel *row = test::rowPanel(&f, Row(i + 1));
        expect(row->isHidden() == !ref.rows.shown[i],
               QStringLiteral("row %1 %2").arg(n, row->isHidden() ? "hidden" : "shown"));
        expect(row->geometry() == ref.rowRect(Row(i + 1)),
               QStringLiteral("row %1 at top %2, expected %3")
                   .arg(n)
                   .arg(row->y())
                   .arg(ref.rows.top[i]));

        const Label *a = test::annotation(&f, Row(i + 1));
        expect(a->isHidden() == !ref.annotations.shown[i],
               QStringLiteral("annotation %1 %2").arg(n, a->isHidden() ? "hidden" : "shown"));
        if (i < 3) {
            expect(a->geometry() == QRect(74, ref.annotations.top[i], 12, 12),
                   QStringLiteral("annotation %1 geometry").arg(n));
        } else {
            expect(a->y() == ref.annotations.top[i] &&
                       a->x() + a->width() == AnnotationRightEdges[i - 3],
                   QStringLiteral("annotation %1 at %2,%3 width %4")
                       .arg(n)
                       .arg(a->x())
                       .arg(a->y())
                       .arg(a->width()));
        }
    }

    const auto labelNamed = [&f](const char *name) { return test::control<Label>(&f, name); };
    const ResultTexts r = EvaluateResult(ref.state, ref.mode, ".", ",");
    const std::array<std::pair<const Label *, const std::string *>, 10> texts { {
        { labelNamed("Label_E1"), &r.Annotation1 },
        { labelNamed("Label_E2"), &r.Annotation2 },
        { labelNamed("Label_E3"), &r.Annotation3 },
        { labelNamed("Label_E4"), &r.Annotation4 },
        { labelNamed("Label_E5"), &r.Annotation5 },
        { labelNamed("Label_E6"), &r.Annotation6 },
        { labelNamed("Label_R"), &r.ValueText },
        { labelNamed("Label_ME"), &r.PrefixText },
        { labelNamed("Label_T"), &r.ToleranceShown },
        { labelNamed("Label_TC"), &r.TempCoShown },
    } };
    for (const auto &[label, want] : texts) {
        expect(label->text() == fromUtf8(*want),
               QStringLiteral("%1 reads '%2', expected '%3'")
                   .arg(label->objectName(), label->text(), fromUtf8(*want)));
    }
    const Label *prefix = labelNamed("Label_ME");
    const Label *ohm = labelNamed("Label_Ohm");
    expect(prefix->x() == test::LeftME, QStringLiteral("prefix at %1").arg(prefix->x()));
    const int ohmLeft = r.PrefixShown ? test::LeftOhm : test::LeftME;
    expect(ohm->x() == ohmLeft,
           QStringLiteral("ohm sign at %1, expected %2").arg(ohm->x()).arg(ohmLeft));
    expect(labelNamed("Label3")->text() == QLatin1String(" %") &&
               labelNamed("Label4")->text() == QLatin1String(" ppm/K"),
           QStringLiteral("a fixed label changed"));
    expect(f.swatch(Row::Multiplier, Colour::Silver)->text() == QLatin1String("silver") &&
               f.swatch(Row::Tolerance, Colour::Silver)->text() == QLatin1String("silver"),
           QStringLiteral("silver caption changed"));
    return out;
}

/** Differences between the drawn window and the reference at the centre of each band slot. */
QStringList drawingDifferences(TForm1 &f, const Reference &ref)
{
    QStringList out;
    const QImage img = f.grab().toImage();
    for (int top : test::DesignBandTops) {
        const QPoint at = BodyOrigin + QPoint(25, top + 6);
        const QColor got = img.pixelColor(at);
        const Rgb want = ref.drawnAt(top);
        if (got != QColor(want.r, want.g, want.b))
            out.append(QStringLiteral("drawn at %1,%2: %3, expected %4")
                           .arg(at.x())
                           .arg(at.y())
                           .arg(colourText(got), rgbText(want)));
    }
    return out;
}

std::vector<Swatch> allSwatches()
{
    std::vector<Swatch> out;
    for (int r = 1; r <= RowCount; ++r) {
        for (const ColourInfo &c : Palette) {
            if (offers(Row(r), c.colour))
                out.push_back({ Row(r), c.colour });
        }
    }
    return out;
}

QString describe(std::optional<Swatch> s)
{
    if (!s)
        return QStringLiteral("nothing");
    return QStringLiteral("row %1 %2")
        .arg(int(s->row))
        .arg(QLatin1String(info(s->colour).name.data(), qsizetype(info(s->colour).name.size())));
}

constexpr uint64_t CiSeed = 20261214;
constexpr int CiEvents = 100000;

// Seeds that once failed (scripts/monkey-long.sh finds them), replayed up to the event
// that failed.
struct RegressionSeed
{
    const char *what;
    uint64_t seed;
    int events;
};
const std::vector<RegressionSeed> RegressionSeeds = {};

// Every this many events the rendered window is probed too.
constexpr int DrawingCheckInterval = 50;

class Monkey
{
public:
    Monkey(TForm1 &form, uint64_t seed)
        : m_form(form), m_window(form.windowHandle()), m_random(seed)
    {
        const RadioGroup *group = test::control<RadioGroup>(&form, "RadioGroup1");
        const QRect radioGroup = group->geometry();
        for (int i = 0; i < group->count(); ++i) {
            QRadioButton *b = group->button(i);
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            const QRect click =
                b->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &opt, b);
            m_radioRects.push_back(click.translated(b->pos() + radioGroup.topLeft()) &
                                   b->geometry().translated(radioGroup.topLeft()));
        }
        m_noBackground = { radioGroup,
                           test::control<SpeedButton>(&form, "SpeedButton1")->geometry() };
        for (const char *name :
             { "Label_E1", "Label_E2", "Label_E3", "Label_E4", "Label_E5", "Label_E6", "Label_R",
               "Label_ME", "Label_Ohm", "Label_T", "Label3", "Label_TC", "Label4" })
            m_labels.push_back(test::control<Label>(&form, name));
    }

    struct Stats
    {
        int selections = 0; // left clicks that reached a swatch
        int hiddenSwatchClicks = 0; // aimed at the place of a swatch in a hidden row
        int modeChanges = 0;
    } stats;

    /** One random event; returns what was done, for the failure report. */
    QString step(Reference &ref)
    {
        const int kind = m_random.below(100);
        if (kind < 50) { // a swatch, shown or hidden, at a random point of it
            const Swatch s = randomSwatch();
            const QPoint p = pointOf(ref, s);
            if (!ref.rows.shown[size_t(s.row) - 1])
                ++stats.hiddenSwatchClicks;
            return click(ref, p, QStringLiteral("swatch %1").arg(describe(s)));
        }
        if (kind < 65) { // a band-count button
            const int i = m_random.below(int(m_radioRects.size()));
            const QPoint p = m_random.inside(m_radioRects[size_t(i)]);
            QTest::mouseClick(m_window, Qt::LeftButton, {}, p);
            stats.modeChanges += ref.mode != i;
            ref.setMode(i);
            return QStringLiteral("band count %1 at %2,%3").arg(i + 3).arg(p.x()).arg(p.y());
        }
        if (kind < 78) { // a label, where it is now
            const Label *l = m_labels[size_t(m_random.below(int(m_labels.size())))];
            const QPoint p = m_random.inside(
                l->geometry().translated(l->parentWidget()->mapTo(&m_form, QPoint())));
            return click(ref, p, QStringLiteral("label %1").arg(l->objectName()));
        }
        if (kind < 93) // anywhere but the band-count buttons and the help button
            return click(ref, backgroundPoint(), QStringLiteral("background"));
        if (kind < 97) { // press at one point, release at another
            const QPoint from = m_random.below(2) ? backgroundPoint() : swatchPoint(ref);
            const QPoint to = m_random.below(2) ? backgroundPoint() : swatchPoint(ref);
            QTest::mousePress(m_window, Qt::LeftButton, {}, from);
            QTest::mouseMove(m_window, to);
            QTest::mouseRelease(m_window, Qt::LeftButton, {}, to);
            // Only a release on the label that took the press makes a click.
            const std::optional<Swatch> a = ref.hit(from);
            if (a && a == ref.hit(to))
                ref.select(*a);
            return QStringLiteral("drag %1,%2 (%3) to %4,%5 (%6)")
                .arg(from.x())
                .arg(from.y())
                .arg(describe(a))
                .arg(to.x())
                .arg(to.y())
                .arg(describe(ref.hit(to)));
        }
        // The middle button selects nothing. (No right button: it opens the blocking menu.)
        const QPoint p = swatchPoint(ref);
        QTest::mouseClick(m_window, Qt::MiddleButton, {}, p);
        return QStringLiteral("middle click at %1,%2").arg(p.x()).arg(p.y());
    }

private:
    QString click(Reference &ref, QPoint p, const QString &what)
    {
        QTest::mouseClick(m_window, Qt::LeftButton, {}, p);
        const std::optional<Swatch> hit = ref.hit(p);
        if (hit) {
            ref.select(*hit);
            ++stats.selections;
        }
        return QStringLiteral("%1 at %2,%3 -> %4")
            .arg(what)
            .arg(p.x())
            .arg(p.y())
            .arg(describe(hit));
    }

    Swatch randomSwatch() { return m_swatches[size_t(m_random.below(int(m_swatches.size())))]; }

    /** A random point of a swatch where its row sits now, shown or hidden. */
    QPoint pointOf(const Reference &ref, Swatch s)
    {
        return m_random.inside(swatchRect(s.colour).translated(ref.rowRect(s.row).topLeft()));
    }

    QPoint swatchPoint(const Reference &ref) { return pointOf(ref, randomSwatch()); }

    QPoint backgroundPoint()
    {
        for (;;) {
            // QTest takes the null point for "the window's centre", so 0,0 is never sent.
            const QPoint p = m_random.inside(m_form.rect());
            if (!p.isNull() && !m_noBackground[0].contains(p) && !m_noBackground[1].contains(p))
                return p;
        }
    }

    TForm1 &m_form;
    QWindow *m_window;
    Random m_random;
    std::vector<Swatch> m_swatches = allSwatches();
    std::vector<QRect> m_radioRects;
    std::array<QRect, 2> m_noBackground;
    std::vector<const Label *> m_labels;
};

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomEvents_data();
    void randomEvents();
};

void MonkeyTest::initTestCase()
{
    s_previousHandler = qInstallMessageHandler(failOnWarnings);
}

void MonkeyTest::cleanupTestCase()
{
    qInstallMessageHandler(s_previousHandler);
}

void MonkeyTest::randomEvents_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("events");

    const QByteArray seed = qgetenv("TAVREL_MONKEY_SEED");
    const QByteArray events = qgetenv("TAVREL_MONKEY_EVENTS");
    const int count = events.isEmpty() ? CiEvents : events.toInt();
    if (!seed.isEmpty()) {
        QTest::newRow("seed from the environment") << seed.toULongLong() << count;
        return;
    }
    QTest::newRow("fixed seed") << quint64(CiSeed) << count;
    for (const RegressionSeed &r : RegressionSeeds)
        QTest::newRow(r.what) << quint64(r.seed) << r.events;
}

void MonkeyTest::randomEvents()
{
    QFETCH(quint64, seed);
    QFETCH(int, events);

    test::Window window;
    int boxes = 0;
    window.app.setMessageBoxHook([&boxes](const QString &, const QString &) { ++boxes; });
    TForm1 *form = window.form;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    Reference ref;
    Monkey monkey(*form, seed);
    std::deque<QString> recent;
    const auto report = [&](int n, const QStringList &problems) {
        QString text = QStringLiteral("seed %1, event %2 of %3: %4\nlast events:")
                           .arg(seed)
                           .arg(n + 1)
                           .arg(events)
                           .arg(problems.join(QStringLiteral("; ")));
        for (const QString &e : recent)
            text += QStringLiteral("\n  ") + e;
        text += QStringLiteral("\nrerun: TAVREL_MONKEY_SEED=%1 TAVREL_MONKEY_EVENTS=%2")
                    .arg(seed)
                    .arg(n + 1);
        return text.toUtf8();
    };

    QStringList problems = differences(*form, ref);
    QVERIFY2(problems.isEmpty(), report(-1, problems).constData());
    for (int n = 0; n < events; ++n) {
        recent.push_back(monkey.step(ref));
        if (recent.size() > 8)
            recent.pop_front();
        problems = differences(*form, ref);
        if (n % DrawingCheckInterval == 0 || n == events - 1) {
            QCoreApplication::processEvents();
            problems += drawingDifferences(*form, ref);
        }
        if (boxes)
            problems.append(QStringLiteral("a message box was shown"));
        if (!s_unexpectedMessages.isEmpty()) {
            problems.append(QStringLiteral("Qt said: ") +
                            s_unexpectedMessages.join(QStringLiteral(" | ")));
            s_unexpectedMessages.clear();
        }
        QVERIFY2(problems.isEmpty(), report(n, problems).constData());
    }
    qInfo("seed %llu: %d events survived (%d swatch selections, %d clicks at hidden swatches, "
          "%d band-count changes)",
          static_cast<unsigned long long>(seed), events, monkey.stats.selections,
          monkey.stats.hiddenSwatchClicks, monkey.stats.modeChanges);
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// One swatch click, as the user makes it: press and release through Qt's event
// delivery, the handler paints the band, stores the colour and runs Ergebnis, which
// evaluates and writes the labels and then the reading's details (tooltip and
// accessible description of the result panel). The goal is <= 10 us per click.
//
// Two clicks take turns, gold and orange on the multiplier row over 4 and 7, so every
// click changes the value (4.7 and 47 k), the prefix and the place of the ohm sign:
// the longest path a click can take. "AndPaint" also lets the window repaint what
// changed, so it measures click to pixels.

#include "platform/application.h"
#include "ui/Tavrel_Unit1.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace tavrel;

TForm1 *g_form = nullptr;

void clickSwatch(Row row, Colour colour)
{
    QTest::mouseClick(g_form->swatch(row, colour), Qt::LeftButton);
}

void prepare()
{
    clickSwatch(Row::Digit1, Colour::Yellow);
    clickSwatch(Row::Digit2, Colour::Violet);
    QApplication::processEvents();
}

void BM_SwatchClick(benchmark::State &state)
{
    prepare();
    const auto *value = g_form->findChild<platform::Label *>(QStringLiteral("Label_R"));
    bool gold = false;
    for (auto _ : state) {
        gold = !gold;
        clickSwatch(Row::Multiplier, gold ? Colour::Gold : Colour::Orange);
        benchmark::DoNotOptimize(value->text().constData());
    }
    if (value->text() != (gold ? QLatin1String("4.7") : QLatin1String("47")))
        state.SkipWithError("the click did not reach the labels");
    QApplication::processEvents();
}
BENCHMARK(BM_SwatchClick);

void BM_SwatchClickAndPaint(benchmark::State &state)
{
    prepare();
    bool gold = false;
    for (auto _ : state) {
        gold = !gold;
        clickSwatch(Row::Multiplier, gold ? Colour::Gold : Colour::Orange);
        // The update requests the labels and the band posted: repaint and flush.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SwatchClickAndPaint);

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform unless told otherwise, so the benchmark needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);

    platform::Application app;
    app.initialize();
    app.setTitle(QStringLiteral("Tavrel"));
    g_form = app.createForm<TForm1>();
    g_form->show();
    if (!QTest::qWaitForWindowExposed(g_form))
        return EXIT_FAILURE;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}

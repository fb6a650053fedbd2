// SPDX-License-Identifier: GPL-3.0-or-later
// readingLines runs after Ergebnis on every click; with the labels the goal is <= 10 us per
// click on the 2-core box, so the lines should cost a few microseconds at most.

#include "model/colour_table.h"
#include "model/evaluate.h"
#include "model/reading.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using namespace tavrel;

struct Selection
{
    BandState state;
    BandCountMode mode;
};

// A fixed pseudo-random spread of clicked colours over every band of every mode; a tolerance
// or coefficient band is sometimes left unchosen, as at start.
std::vector<Selection> spread()
{
    std::vector<Selection> out;
    uint32_t x = 88172645u;
    auto next = [&](uint32_t n) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x % n;
    };
    for (int i = 0; i < 4096; ++i) {
        Selection s { {}, BandCounts[next(static_cast<uint32_t>(BandCounts.size()))].mode };
        for (Row row : info(s.mode).rows) {
            const bool leaveOpen = (row == Row::Tolerance || row == Row::TempCo) && next(8) == 0;
            if (!leaveOpen)
                applySwatch(s.state, row, static_cast<Colour>(next(ColourCount)));
        }
        out.push_back(s);
    }
    return out;
}

void run(benchmark::State &state, Language language, std::string_view decimal,
         std::string_view thousands, bool withLabels)
{
    const std::vector<Selection> selections = spread();
    size_t i = 0;
    for (auto _ : state) {
        const Selection &s = selections[i];
        i = (i + 1) % selections.size();
        if (withLabels) {
            ResultTexts texts = EvaluateResult(s.state, s.mode, decimal, thousands);
            benchmark::DoNotOptimize(texts);
        }
        std::vector<std::string> lines =
            readingLines(s.state, s.mode, language, decimal, thousands);
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ReadingLines_English(benchmark::State &state)
{
    run(state, Language::English, ".", ",", false);
}
BENCHMARK(BM_ReadingLines_English);

void BM_ReadingLines_German(benchmark::State &state)
{
    run(state, Language::German, ",", "\xE2\x80\xAF", false);
}
BENCHMARK(BM_ReadingLines_German);

// What the model does per click: the labels, then the lines from the same state.
void BM_ResultAndReadingLines(benchmark::State &state)
{
    run(state, Language::English, ".", ",", true);
}
BENCHMARK(BM_ResultAndReadingLines);

} // namespace

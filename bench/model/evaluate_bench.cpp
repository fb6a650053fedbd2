// SPDX-License-Identifier: GPL-3.0-or-later
// EvaluateResult runs after every click; the goal is <= 0.3 us per call on the 2-core box.

#include "model/colour_table.h"
#include "model/evaluate.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using namespace tavrel;

struct Selection
{
    BandState state;
    int mode;
};

// A fixed pseudo-random spread over modes, digits, the twelve multipliers and the texts.
std::vector<Selection> spread()
{
    std::vector<const ColourInfo *> tolerances, coefficients;
    for (const ColourInfo &c : Palette) {
        if (offers(Row::Tolerance, c.colour))
            tolerances.push_back(&c);
        if (offers(Row::TempCo, c.colour))
            coefficients.push_back(&c);
    }
    std::vector<Selection> out;
    uint32_t x = 2463534242u;
    auto next = [&](uint32_t n) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x % n;
    };
    for (int i = 0; i < 4096; ++i) {
        Selection s;
        s.mode = static_cast<int>(next(4));
        s.state.Digit1 = static_cast<int32_t>(next(10));
        s.state.Digit2 = static_cast<int32_t>(next(10));
        s.state.Digit3 = static_cast<int32_t>(next(10));
        s.state.Multiplier = Palette[next(ColourCount)].multiplier;
        s.state.ToleranceText =
            tolerances[next(static_cast<uint32_t>(tolerances.size()))]->toleranceText;
        s.state.TempCoText =
            coefficients[next(static_cast<uint32_t>(coefficients.size()))]->tempCoText;
        out.push_back(s);
    }
    return out;
}

void run(benchmark::State &state, std::string_view decimal, std::string_view thousands)
{
    const std::vector<Selection> selections = spread();
    size_t i = 0;
    for (auto _ : state) {
        const Selection &s = selections[i];
        i = (i + 1) % selections.size();
        ResultTexts texts = EvaluateResult(s.state, s.mode, decimal, thousands);
        benchmark::DoNotOptimize(texts);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_EvaluateResult_FullStopComma(benchmark::State &state)
{
    run(state, ".", ",");
}
BENCHMARK(BM_EvaluateResult_FullStopComma);

// U+202F as thousands separator: longer multiplier annotations.
void BM_EvaluateResult_CommaNarrowNoBreakSpace(benchmark::State &state)
{
    run(state, ",", "\xE2\x80\xAF");
}
BENCHMARK(BM_EvaluateResult_CommaNarrowNoBreakSpace);

// A multiplier no swatch gives takes the general path through std::to_chars.
void BM_EvaluateResult_OutsideTheTable(benchmark::State &state)
{
    BandState s;
    s.Digit1 = 4;
    s.Digit2 = 7;
    s.Multiplier = 2.2L;
    for (auto _ : state) {
        ResultTexts texts = EvaluateResult(s, 1, ".", ",");
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_EvaluateResult_OutsideTheTable);

} // namespace

BENCHMARK_MAIN();

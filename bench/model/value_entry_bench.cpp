// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a typed value runs once per Enter; the goal is <= 1 us per value.

#include "model/value_entry.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace {

using namespace tavrel;

// Every form the reader knows, with tolerances and coefficients, and refusals of each kind.
constexpr std::array<std::string_view, 26> Typed {
    "470",          "4.7k",
    "4,7k",         "2.2 M\u03A9",
    "0.22",         "1G",
    "4k7",          "R22",
    "47R",          "2M2",
    "475 ohm",      "1,000",
    "4k7k",         "4701",
    "0.009",        "  4.7 k\u2126 ",
    "4K7J",         "10k \u00B15 %",
    "1M0M",         "220R 1% 50ppm",
    "4k7 50 ppm/K", "2.2MEG",
    "47E",          "4 700 000",
    "4k7\r\n",      "4E7",
};

void BM_ParseValue(benchmark::State &state)
{
    size_t i = 0;
    for (auto _ : state) {
        ParsedValue v = parseValue(Typed[i]);
        benchmark::DoNotOptimize(v);
        i = (i + 1) % Typed.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseValue);

// What Enter costs in the model: the value and the bands it sets.
void BM_ReadEntry(benchmark::State &state)
{
    size_t i = 0;
    for (auto _ : state) {
        EntryResult r = readEntry(Typed[i], FourBands);
        benchmark::DoNotOptimize(r);
        i = (i + 1) % Typed.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadEntry);

} // namespace

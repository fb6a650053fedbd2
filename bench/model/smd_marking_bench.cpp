// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an SMD marking runs once per Enter or per line of "tavrel smd -"; the goal is <= 1 us
// per marking, the bands of the leaded part included.

#include "model/smd_marking.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace {

using namespace tavrel;

// Every system, an ambiguous code, a bar, lower case, and a refusal of each kind.
constexpr std::array<std::string_view, 16> Markings {
    "472", "100", "4R7",  "R47", "1002", "4R70", "R100", "01C",
    "68x", "47R", "102_", "000", "97A",  "4R7R", "01G",  "109",
};

void BM_ReadMarking(benchmark::State &state)
{
    size_t i = 0;
    for (auto _ : state) {
        Marking m = readMarking(Markings[i]);
        benchmark::DoNotOptimize(m);
        i = (i + 1) % Markings.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadMarking);

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// From start to exit of "tavrel read ...", side by side with a minimal C++ program: each
// iteration spawns the program with its output to /dev/null and waits for it, in wall time.
// Run with random interleaving and repetitions (bench/command.sh), so that both take turns and
// the machine's load weighs on both alike. (Peak RSS comes from peak_rss: this process is too
// large to measure it, see there.)
//
//   command_start_bench <minimal program> <tavrel command> [benchmark options]

#include "spawned_program.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

void startToExit(benchmark::State &state, std::vector<std::string> command)
{
    SpawnedProgram program(std::move(command));
    for (auto _ : state) {
        if (program.run() != 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc != 3) {
        std::fputs("usage: command_start_bench <minimal program> <tavrel> [options]\n", stderr);
        return 2;
    }
    benchmark::RegisterBenchmark("minimal", startToExit, std::vector<std::string> { argv[1] })
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(
        "tavrel_read", startToExit,
        std::vector<std::string> { argv[2], "read", "yellow", "violet", "red", "gold" })
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

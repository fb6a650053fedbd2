// SPDX-License-Identifier: GPL-3.0-or-later
// A batch of 100,000 mixed lines through "tavrel read -" and "tavrel check -", text and JSON:
// the real program, its standard input a file, its answers to /dev/null, each line written
// and checked as a script's reader gets it. Mixed: every band count, names and codes, and one
// line in twenty refused. The goal is >= 100,000 lines a second; per_line is the cost of one in
// wall time, cpu_per_line in the program's own processor time (user and system), which a busy
// machine inflates less.
//
//   batch_bench <tavrel command> [benchmark options]

#include "spawned_program.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int Lines = 100000;

const char *g_tavrel = nullptr;

constexpr std::array<std::string_view, 12> Names { "black",  "brown", "red",    "orange",
                                                   "yellow", "green", "blue",   "violet",
                                                   "grey",   "white", "silver", "gold" };
constexpr std::array<std::string_view, 12> Codes { "BK", "BN", "RD", "OG", "YE", "GN",
                                                   "BU", "VT", "GY", "WH", "SR", "GD" };
constexpr std::array<std::string_view, 6> Refused { "red red",           "pink red red",
                                                    "red red red pink",  "",
                                                    "gold red red gold", "x" };

// A fixed pseudo-random sequence, so every run reads the same lines.
struct Lcg
{
    uint32_t state = 12345;
    uint32_t next(uint32_t bound)
    {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    }
};

// Colours in palette order, black 0 to gold 11.
constexpr std::array<uint32_t, 8> Tolerances { 1, 2, 3, 5, 6, 7, 10, 11 };
constexpr std::array<uint32_t, 7> Coefficients { 0, 1, 2, 3, 4, 6, 7 };

// 3 to 6 bands that read: digits, a multiplier, a tolerance and a coefficient as the count has.
std::string colours(Lcg &random)
{
    const uint32_t count = 3 + random.next(4);
    const uint32_t digits = count >= 5 ? 3 : 2;
    const auto &words = random.next(2) ? Names : Codes;
    std::vector<uint32_t> bands { 1 + random.next(9) };
    while (bands.size() < digits)
        bands.push_back(random.next(10));
    bands.push_back(random.next(12));
    if (count >= 4)
        bands.push_back(Tolerances[random.next(Tolerances.size())]);
    if (count == 6)
        bands.push_back(Coefficients[random.next(Coefficients.size())]);
    std::string line;
    for (const uint32_t colour : bands)
        line.append(line.empty() ? "" : " ").append(words[colour]);
    return line;
}

std::string batch(bool check)
{
    Lcg random;
    std::string text;
    for (int i = 0; i < Lines; ++i) {
        if (i % 20 == 7) {
            text.append(Refused[random.next(Refused.size())]);
        } else if (check) {
            text.append(std::to_string(1 + random.next(999)))
                .append(std::array { "R", "", "k", "M" }[random.next(4)]);
            if (i % 10 != 3)
                text.append(" ").append(colours(random));
        } else {
            text.append(colours(random));
        }
        text.push_back('\n');
    }
    return text;
}

void throughBatch(benchmark::State &state, bool check, bool json)
{
    char path[] = "/tmp/tavrel-batch-XXXXXX";
    const int fd = ::mkstemp(path);
    const std::string input = batch(check);
    if (fd < 0 || ::write(fd, input.data(), input.size()) != ssize_t(input.size())) {
        state.SkipWithError("cannot write the batch");
        return;
    }
    ::close(fd);

    std::vector<std::string> command { g_tavrel, check ? "check" : "read", "-" };
    if (json)
        command.emplace_back("--json");
    SpawnedProgram tavrel(std::move(command), path);
    double cpuSeconds = 0;
    for (auto _ : state) {
        rusage usage {};
        // Some lines are refused on purpose: status 1, not 2 or a signal.
        if (tavrel.run(&usage) != 1) {
            state.SkipWithError("tavrel did not answer the batch");
            break;
        }
        cpuSeconds += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    ::unlink(path);
    const double answered = double(state.iterations()) * Lines;
    state.counters["lines_per_second"] = benchmark::Counter(answered, benchmark::Counter::kIsRate);
    state.counters["per_line"] =
        benchmark::Counter(answered, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cpu_per_line"] = benchmark::Counter(cpuSeconds / answered * 1e6);
    state.counters["lines_per_cpu_second"] = benchmark::Counter(answered / cpuSeconds);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fputs("usage: batch_bench <tavrel command> [benchmark options]\n", stderr);
        return 2;
    }
    g_tavrel = argv[1];
    for (const bool check : { false, true }) {
        for (const bool json : { false, true }) {
            const std::string name =
                std::string(check ? "check" : "read") + (json ? "_json" : "_text");
            benchmark::RegisterBenchmark(name.c_str(), throughBatch, check, json)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

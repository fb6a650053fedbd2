// SPDX-License-Identifier: GPL-3.0-or-later
// From start to exit of "tavrel read ...", side by side with a minimal C++ program: each
// iteration spawns the program with its output to /dev/null and waits for it, in wall time.
// Run with random interleaving and repetitions (bench/command.sh), so that both take turns and
// the machine's load weighs on both alike. (Peak RSS comes from peak_rss: this process is too
// large to measure it, see there.)
//
//   command_start_bench <minimal program> <tavrel command> [benchmark options]

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

extern char **environ;

namespace {

void startToExit(benchmark::State &state, std::vector<std::string> command)
{
    std::vector<char *> argv;
    for (std::string &word : command)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);

    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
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

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A program the command benchmarks start again and again, its output to /dev/null and its
// input, if any, from a file: started with posix_spawn, as a shell starts it.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <utility>
#include <vector>

extern char **environ;

class SpawnedProgram
{
public:
    explicit SpawnedProgram(std::vector<std::string> command, const char *input = nullptr)
        : m_command(std::move(command))
    {
        for (std::string &word : m_command)
            m_argv.push_back(word.data());
        m_argv.push_back(nullptr);
        posix_spawn_file_actions_init(&m_actions);
        if (input)
            posix_spawn_file_actions_addopen(&m_actions, 0, input, O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&m_actions, 1, "/dev/null", O_WRONLY, 0);
    }
    ~SpawnedProgram() { posix_spawn_file_actions_destroy(&m_actions); }
    SpawnedProgram(const SpawnedProgram &) = delete;
    SpawnedProgram &operator=(const SpawnedProgram &) = delete;

    /** Runs the program to its end: its exit status, or -1 when it did not start or exit. */
    int run(rusage *usage = nullptr)
    {
        pid_t pid = 0;
        if (posix_spawn(&pid, m_argv[0], &m_actions, nullptr, m_argv.data(), environ) != 0)
            return -1;
        int status = 0;
        if (wait4(pid, &status, 0, usage) != pid || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }

private:
    std::vector<std::string> m_command;
    std::vector<char *> m_argv;
    posix_spawn_file_actions_t m_actions;
};

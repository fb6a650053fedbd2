// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program with its output to /dev/null and prints its peak RSS in kB. The kernel counts
// the memory a child had before its exec into that peak, so the parent must be smaller than
// any program measured: this one uses the C library alone.
//
//   peak_rss <program> [arguments...]

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("usage: peak_rss <program> [arguments...]\n", stderr);
        return 2;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return 1;
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}

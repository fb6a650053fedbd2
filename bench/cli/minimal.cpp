// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the command's start-up: a C++ program that writes one line and ends.

#include <cstdio>

int main()
{
    std::fputs("1 k\u03A9\n", stdout);
    return 0;
}

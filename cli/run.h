// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/answer.h"

#include <cstdio>
#include <span>
#include <string_view>

namespace tavrel::cli {

/** Exit statuses of the command line. */
enum ExitStatus : int { AllRead = 0, SomeRefused = 1, WriteFailed = 1, UsageFault = 2 };

struct Streams
{
    std::FILE *in;
    std::FILE *out;
    std::FILE *err;
};

/**
 * Answers a command line (the arguments after the program's name): answers on out, one
 * after another; refusals and usage errors on err, in the locale of settings. With --json
 * every input has one line of out, a refusal too; with "-" each answer or refusal takes one
 * line of out, in the order of the lines of in. Every write is checked: one that fails is
 * reported on err, ends the answers and the batch, and makes the status WriteFailed.
 */
ExitStatus run(std::span<const std::string_view> arguments, const Settings &settings,
               const Streams &streams);

/** A usage error as the terminal says it, without the program's name. */
std::string usageText(const UsageError &error, Language language);

/** The system's reason for an error number, in the user's language where the C library has it. */
std::string systemReason(int error);

} // namespace tavrel::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// tavrel labels: a PDF of labels for parts drawers, one an input. Its own options are read
// here; the rest of its command line (--bands, --json, "-", the inputs) as every command's.
// The drawing is a module of its own, loaded only here, so that no other command loads Qt.
//
//   tavrel labels [--sheet NAME|MEASURE|list] [--bands N] [--skip N] [--outline] [--json]
//                 -o FILE INPUT...

#include "cli/run.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavrel::cli {

/** What the labels command's own options ask for. */
struct LabelOptions
{
    std::optional<std::string> sheet; // --sheet: a name, a measure or "list"
    std::optional<std::string> output; // -o, --output: the PDF's file, "-" standard output
    int skip = 0; // --skip: labels already used
    bool outline = false; // --outline
};

/** Why the labels command's own options are refused. */
struct LabelUsageError
{
    enum Problem : uint8_t { MissingValue, BadSkip } problem;
    std::string word; // the option without its value, or the value refused
};

/**
 * The labels command's own options taken out of a command line, which leaves what every
 * command reads ("labels", --bands, --json, "-", the inputs) in `rest`. A command line that
 * does not ask for labels is left whole.
 */
std::variant<LabelOptions, LabelUsageError>
takeLabelOptions(std::span<const std::string_view> arguments, std::vector<std::string_view> &rest);

/** Whether a command line asks for labels: its command, options aside, is "labels". */
bool asksForLabels(std::span<const std::string_view> arguments);

/**
 * Answers a command line that asks for labels, as run does; nothing for any other. Each input
 * is a value as bands reads it or 3 to 6 colours as read reads them; a refused one is said
 * on err (with --json, a JSON line on out) and leaves no label, the rest are printed.
 */
std::optional<ExitStatus> runLabels(std::span<const std::string_view> arguments,
                                    const Settings &settings, const Streams &streams);

} // namespace tavrel::cli

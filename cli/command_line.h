// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line of the terminal front end, read into what to do and the inputs to answer:
//
//   tavrel read COLOUR...                 tavrel bands [--bands N] VALUE...
//   tavrel check [--bands N] MEASURED [COLOUR...]   tavrel smd CODE...
//   tavrel --help | -h                    tavrel --version | -V
//   tavrel labels ... (its own options: cli/labels_command.h)
//
// Options may stand anywhere, short ones combined ("-hV"), long ones abbreviated where unique
// ("--vers"); "--" ends the options; a single "-" in place of the inputs reads them from
// standard input, one a line. Invisible characters are dropped from every argument and every
// Unicode space is a blank.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavrel::cli {

enum class Command : uint8_t { Read, Bands, Check, Help, Version, Smd, Labels };

/** One input: the words of one answer's question, as given or as read from a line. */
using Input = std::vector<std::string>;

/** What the command line asks for. */
struct CommandLine
{
    Command command = Command::Help;
    bool json = false;
    std::optional<int> bands; // --bands N, 3 to 6
    bool standardInput = false; // "-": the inputs come from standard input
    // read and check: one; smd: one per marking; bands: one per value, with the tolerance or
    // coefficient typed after it as an argument of its own ("10k", "1%")
    std::vector<Input> inputs;

    friend bool operator==(const CommandLine &, const CommandLine &) = default;
};

/** What is wrong with a command line. */
enum class UsageProblem : uint8_t {
    NoCommand,
    UnknownCommand, // word: the command
    UnknownOption, // word: the option
    OptionTakesNoValue, // word: the option as typed, without its "=value"
    MissingInput, // word: the command
    MissingBandCount, // --bands at the end
    BandCount, // word: what followed --bands
    BandsWithRead, // --bands goes with bands and check
    BandsWithSmd,
    StandardInputNotAlone, // "-" among other inputs
};

struct UsageError
{
    UsageProblem problem;
    std::string word;

    friend bool operator==(const UsageError &, const UsageError &) = default;
};

/**
 * An option a command takes besides --help and --version: getopt_long reads it (abbreviated
 * where that is unique, "--name=value" or "--name value", "-o value" for a letter), apply
 * stores it, and after the
 * command is known fitsCommand may refuse it there. A command with options of its own adds a
 * row to the table in command_line.cpp and a field to CommandLine for apply to set.
 */
struct OptionSpec
{
    const char *name; // without "--"
    char letter; // the short option ("-o"), or 0 for none
    bool takesValue;
    std::optional<UsageError> (*apply)(CommandLine &line, std::string_view value);
    std::optional<UsageError> (*fitsCommand)(const CommandLine &line); // nullptr: every command
    UsageProblem missingValue; // the usage error when the value is missing
};

/** The options of the table, in the order --help lists them. */
std::span<const OptionSpec> commandOptions();

/** Reads the arguments after the program's name. */
std::variant<CommandLine, UsageError> parseCommandLine(std::span<const std::string_view> arguments);

/** Arguments that parseCommandLine reads back as this command line. */
std::vector<std::string> argumentsOf(const CommandLine &commandLine);

/**
 * The input one line of standard input holds: for read and check its words, split at blanks;
 * for bands the line whole, as a value is typed into the window ("2.2 M"). A carriage return
 * at the end is no part of it.
 */
Input inputFromLine(Command command, std::string_view line);

/** An input as one text, its words separated by blanks: what a message quotes. */
std::string inputText(const Input &input);

} // namespace tavrel::cli

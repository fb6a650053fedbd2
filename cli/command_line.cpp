// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "model/value_entry.h"

#include <algorithm>
#include <array>

namespace tavrel::cli {

namespace {

struct CommandName
{
    std::string_view name;
    Command command;
};

constexpr std::array<CommandName, 5> Commands { {
    { "read", Command::Read },
    { "bands", Command::Bands },
    { "check", Command::Check },
    { "smd", Command::Smd },
    { "labels", Command::Labels },
} };

std::optional<int> bandCount(std::string_view text)
{
    if (text.size() != 1 || text[0] < '3' || text[0] > '6')
        return std::nullopt;
    return text[0] - '0';
}

// An argument that is only a tolerance or a coefficient ("1%", "±5 %", "J", "50ppm"): no
// value of its own, but one for the value before it, as a technician types "10k 1%".
bool qualifiesValue(std::string_view argument)
{
    if (!parseValue(argument).error)
        return false;
    // 20 % is a tolerance too, though three bands show it without a band of its own.
    const ParsedValue qualified = parseValue("1 " + std::string(argument));
    if (!qualified.error)
        return qualified.tolerance || qualified.tempCo || qualified.twentyPercent;
    return *qualified.error == EntryError::ToleranceNotShown ||
        *qualified.error == EntryError::TempCoNotShown ||
        *qualified.error == EntryError::TwentyPercentTwoDigits;
}

} // namespace

std::variant<CommandLine, UsageError> parseCommandLine(std::span<const std::string_view> arguments)
{
    CommandLine line;
    std::optional<std::string_view> command;
    std::vector<std::string_view> operands;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view a = arguments[i];
        if (optionsEnded || a == "-" || !a.starts_with('-')) {
            if (command)
                operands.push_back(a);
            else
                command = a;
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--version" || a == "-V") {
            version = true;
        } else if (a == "--json") {
            line.json = true;
        } else if (a == "--bands" || a.starts_with("--bands=")) {
            std::string_view value;
            if (a.size() > 7) {
                value = a.substr(8);
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                return UsageError { UsageProblem::MissingBandCount, {} };
            }
            line.bands = bandCount(value);
            if (!line.bands)
                return UsageError { UsageProblem::BandCount, std::string(value) };
        } else {
            return UsageError { UsageProblem::UnknownOption, std::string(a) };
        }
    }
    // Asking for help or the version is never wrong, whatever else the line holds.
    if (help || version) {
        CommandLine answer;
        answer.command = help ? Command::Help : Command::Version;
        return answer;
    }
    if (!command)
        return UsageError { UsageProblem::NoCommand, {} };
    const auto known = std::find_if(Commands.begin(), Commands.end(),
                                    [&](const CommandName &c) { return c.name == *command; });
    if (known == Commands.end())
        return UsageError { UsageProblem::UnknownCommand, std::string(*command) };
    line.command = known->command;
    if (operands.empty())
        return UsageError { UsageProblem::MissingInput, std::string(*command) };
    if (line.bands && line.command == Command::Read)
        return UsageError { UsageProblem::BandsWithRead, {} };
    if (line.bands && line.command == Command::Smd)
        return UsageError { UsageProblem::BandsWithSmd, {} };
    const bool dash = std::find(operands.begin(), operands.end(), "-") != operands.end();
    if (dash && operands.size() > 1)
        return UsageError { UsageProblem::StandardInputNotAlone, {} };
    line.standardInput = dash;
    if (dash)
        return line;
    const bool values = line.command == Command::Bands || line.command == Command::Labels;
    if (values || line.command == Command::Smd) {
        for (std::string_view value : operands) {
            if (values && !line.inputs.empty() && qualifiesValue(value))
                line.inputs.back().front().append(" ").append(value);
            else
                line.inputs.push_back({ std::string(value) });
        }
    } else {
        line.inputs.emplace_back(operands.begin(), operands.end());
    }
    return line;
}

std::vector<std::string> argumentsOf(const CommandLine &line)
{
    switch (line.command) {
    case Command::Help:
        return { "--help" };
    case Command::Version:
        return { "--version" };
    default:
        break;
    }
    const auto known = std::find_if(Commands.begin(), Commands.end(), [&](const CommandName &c) {
        return c.command == line.command;
    });
    std::vector<std::string> arguments { std::string(known->name) };
    if (line.json)
        arguments.emplace_back("--json");
    if (line.bands) {
        arguments.emplace_back("--bands");
        arguments.push_back(std::to_string(*line.bands));
    }
    if (line.standardInput) {
        arguments.emplace_back("-");
        return arguments;
    }
    // Whatever the inputs hold, none of it is taken for an option.
    arguments.emplace_back("--");
    for (const Input &input : line.inputs)
        arguments.insert(arguments.end(), input.begin(), input.end());
    return arguments;
}

Input inputFromLine(Command command, std::string_view line)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    if (command == Command::Bands || command == Command::Smd || command == Command::Labels)
        return { std::string(line) };
    Input words;
    size_t at = 0;
    while (at < line.size()) {
        const size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        const size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.emplace_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

std::string inputText(const Input &input)
{
    std::string text;
    for (const std::string &word : input) {
        if (!text.empty())
            text.push_back(' ');
        text.append(word);
    }
    return text;
}

} // namespace tavrel::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "cli/colour_words.h"

#include "model/utf8.h"
#include "model/value_entry.h"

#include <algorithm>
#include <array>
#include <getopt.h>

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

std::optional<UsageError> setJson(CommandLine &line, std::string_view)
{
    line.json = true;
    return std::nullopt;
}

std::optional<UsageError> setBands(CommandLine &line, std::string_view value)
{
    if (value.size() != 1 || value[0] < '3' || value[0] > '6')
        return UsageError { UsageProblem::BandCount, std::string(value) };
    line.bands = value[0] - '0';
    return std::nullopt;
}

std::optional<UsageError> bandsFitCommand(const CommandLine &line)
{
    if (line.command == Command::Read)
        return UsageError { UsageProblem::BandsWithRead, {} };
    if (line.command == Command::Smd)
        return UsageError { UsageProblem::BandsWithSmd, {} };
    return std::nullopt;
}

// Every option after --help and --version, which are read before all else. A command that
// takes options of its own adds a row each: getopt_long reads them, abbreviations included.
constexpr std::array<OptionSpec, 2> Options { {
    { "json", 0, false, setJson, nullptr, {} },
    { "bands", 0, true, setBands, bandsFitCommand, UsageProblem::MissingBandCount },
} };

// getopt_long's code for the option at Options[i]: its letter, or OptionBase + i, beyond every
// letter.
constexpr int OptionBase = 0x100;

int codeOf(size_t i)
{
    return Options[i].letter ? Options[i].letter : OptionBase + static_cast<int>(i);
}

const OptionSpec *optionOf(int code)
{
    for (size_t i = 0; i < Options.size(); ++i) {
        if (codeOf(i) == code)
            return &Options[i];
    }
    return nullptr;
}

// A word only a tolerance, coefficient or power rating ("1%", "±5 %", "J", "50ppm", "1/4W",
// "0.25 W"): no value of its own, but one for the value before it, as a technician types
// "10k 1%". A rating is never a value with a tolerance letter ("0.25 W" is no 0.25 Ω ±0.05 %).
bool qualifiesValue(std::string_view words)
{
    const ParsedValue qualified = parseValue("1 " + std::string(words));
    if (!qualified.error && !qualified.power.empty())
        return true;
    if (!parseValue(words).error)
        return false;
    // 20 % is a tolerance too, though three bands show it without a band of its own.
    if (!qualified.error)
        return qualified.tolerance || qualified.tempCo || qualified.twentyPercent;
    return *qualified.error == EntryError::ToleranceNotShown ||
        *qualified.error == EntryError::TempCoNotShown ||
        *qualified.error == EntryError::TwentyPercentTwoDigits;
}

// Words that are a power rating as a whole ("0.25 W", "1/4 W"), with no value.
bool isRating(const std::string &words)
{
    return parseValue(words).error == EntryError::PowerWithoutValue;
}

// A word of a part's colours, or one meant as such: it names a colour, or it is no value.
bool colourish(std::string_view word)
{
    return colourFromWord(word) || parseValue(word).error;
}

// The values of bands: one input per value, with the words after it that belong to it. With
// colours too, a run of colour words is one part's colours, as read takes them, and a misspelt
// word among them goes with them so that it is refused as no colour.
std::vector<Input> valueInputs(std::span<const std::string> words, bool colours)
{
    std::vector<Input> inputs;
    for (size_t i = 0; i < words.size();) {
        size_t taken = 0;
        // A rating may be two words ("0.25 W"); tried first, as "0.25" alone is a value.
        for (size_t n = std::min<size_t>(2, words.size() - i); n > 0 && !inputs.empty(); --n) {
            std::string joined = words[i];
            for (size_t k = 1; k < n; ++k)
                joined.append(" ").append(words[i + k]);
            if (qualifiesValue(joined)) {
                inputs.back().front().append(" ").append(joined);
                taken = n;
                break;
            }
        }
        // A number and a rating unit after it ("0.25 W", "2 W") are a rating, with or without a
        // value before: alone, it is refused as a rating without a value, as a line is.
        if (taken == 0 && i + 1 < words.size() && isRating(words[i] + " " + words[i + 1])) {
            inputs.push_back({ words[i] + " " + words[i + 1] });
            taken = 2;
        }
        if (taken == 0 && colours) {
            size_t end = i;
            bool named = false;
            for (; end < words.size() && colourish(words[end]); ++end)
                named = named || colourFromWord(words[end]).has_value();
            if (named) {
                inputs.push_back(
                    { inputText(Input(words.begin() + long(i), words.begin() + long(end))) });
                taken = end - i;
            }
        }
        if (taken == 0) {
            inputs.push_back({ words[i] });
            taken = 1;
        }
        i += taken;
    }
    return inputs;
}

} // namespace

std::span<const OptionSpec> commandOptions()
{
    return Options;
}

std::variant<CommandLine, UsageError> parseCommandLine(std::span<const std::string_view> arguments)
{
    // Invisible characters are no part of an argument, and every Unicode space is a blank.
    std::vector<std::string> words;
    words.reserve(arguments.size() + 1);
    words.emplace_back("tavrel");
    for (std::string_view a : arguments) {
        // A carriage return that ends an argument (a word bash read from a Windows file) is a
        // blank, as at the end of a line; an argument of nothing else is none.
        std::string word = utf8::plainBlanks(a);
        while (word.ends_with('\r'))
            word.pop_back();
        if (word.empty() && !a.empty())
            continue;
        words.push_back(std::move(word));
    }

    // getopt_long's table: --help and --version, then every option of the table above.
    std::vector<option> table;
    table.push_back({ "help", no_argument, nullptr, 'h' });
    table.push_back({ "version", no_argument, nullptr, 'V' });
    // "-": operands in order, wherever options stand; ":": a missing value is told apart.
    std::string letters = "-:hV";
    for (size_t i = 0; i < Options.size(); ++i) {
        table.push_back({ Options[i].name, Options[i].takesValue ? required_argument : no_argument,
                          nullptr, codeOf(i) });
        if (Options[i].letter)
            letters.append(1, Options[i].letter).append(Options[i].takesValue ? ":" : "");
    }
    table.push_back({ nullptr, 0, nullptr, 0 });

    std::vector<char *> argv;
    for (std::string &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    CommandLine line;
    std::vector<std::string_view> operands;
    std::optional<UsageError> error;
    std::vector<const OptionSpec *> given;
    bool help = false;
    bool version = false;
    // getopt keeps its place in globals: 0 starts it afresh, as for a new program.
    ::optind = 0;
    ::opterr = 0;
    const int argc = static_cast<int>(words.size());
    for (int c;
         (c = ::getopt_long(argc, argv.data(), letters.c_str(), table.data(), nullptr)) != -1;) {
        if (c == 1) {
            operands.emplace_back(::optarg);
        } else if (c == 'h') {
            help = true;
        } else if (c == 'V') {
            version = true;
        } else if (const OptionSpec *row = optionOf(c)) {
            given.push_back(row);
            if (std::optional<UsageError> wrong =
                    row->apply(line, ::optarg ? std::string_view(::optarg) : std::string_view());
                wrong && !error)
                error = std::move(wrong);
        } else if (c == ':' && !error) {
            const OptionSpec *missing = optionOf(::optopt);
            error =
                UsageError { missing ? missing->missingValue : UsageProblem::UnknownOption, {} };
        } else if (c == '?' && !error) {
            // An unknown letter is named alone ("-x" of "-hx"); a long option as given, unknown,
            // ambiguous or with a value it does not take.
            const std::string_view word = words[size_t(std::max(::optind - 1, 1))];
            const std::string_view name = word.substr(0, word.find('='));
            // A known long option given a value ("--json=1", "--version=1"): getopt_long names
            // it by its code, which for --version is a letter; the user typed it long.
            if (::optopt != 0 && word.starts_with("--") && name.size() < word.size()) {
                error = UsageError { UsageProblem::OptionTakesNoValue, std::string(name) };
                continue;
            }
            const bool letter = ::optopt > 0 && ::optopt < 0x80;
            error = UsageError { UsageProblem::UnknownOption,
                                 letter ? std::string("-") + static_cast<char>(::optopt)
                                        : std::string(name) };
        }
    }
    // After "--", the rest are inputs whatever they look like.
    for (int i = ::optind; i < argc; ++i)
        operands.emplace_back(words[size_t(i)]);

    // Asking for help or the version is never wrong, whatever else the line holds.
    if (help || version) {
        CommandLine answer;
        answer.command = help ? Command::Help : Command::Version;
        return answer;
    }
    if (error)
        return *error;
    if (operands.empty())
        return UsageError { UsageProblem::NoCommand, {} };
    const std::string_view command = operands.front();
    const auto known = std::find_if(Commands.begin(), Commands.end(),
                                    [&](const CommandName &c) { return c.name == command; });
    if (known == Commands.end())
        return UsageError { UsageProblem::UnknownCommand, std::string(command) };
    line.command = known->command;
    const std::span<const std::string_view> inputs = std::span(operands).subspan(1);
    if (inputs.empty())
        return UsageError { UsageProblem::MissingInput, std::string(command) };
    for (const OptionSpec *row : given) {
        if (row->fitsCommand) {
            if (std::optional<UsageError> wrong = row->fitsCommand(line))
                return *wrong;
        }
    }
    const bool dash = std::find(inputs.begin(), inputs.end(), "-") != inputs.end();
    if (dash && inputs.size() > 1)
        return UsageError { UsageProblem::StandardInputNotAlone, {} };
    line.standardInput = dash;
    if (dash)
        return line;
    const std::vector<std::string> texts(inputs.begin(), inputs.end());
    if (line.command == Command::Bands || line.command == Command::Labels)
        line.inputs = valueInputs(texts, line.command == Command::Labels);
    else if (line.command == Command::Smd)
        for (const std::string &marking : texts)
            line.inputs.push_back({ marking });
    else
        line.inputs.push_back(texts);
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the input as a command line, its arguments separated by NUL bytes: whatever is accepted
// must read back from its own arguments, and each of its inputs is answered without fault.
// Then each line of the input is answered by every command as a line of standard input: the
// colours of every reading given read back, in English and German, as the same bands.

#include "cli/answer.h"
#include "cli/command_line.h"
#include "model/e_series.h"
#include "model/reading.h"
#include "model/texts.h"
#include "model/value_entry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tavrel;
using namespace tavrel::cli;

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find(separator, at), text.size());
        parts.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

void answerEveryway(Command command, const Input &input, Settings settings)
{
    for (const Language language : { Language::English, Language::German }) {
        settings.language = language;
        settings.decimalSeparator = language == Language::German ? "," : ".";
        settings.thousandsSeparator = language == Language::German ? "." : ",";
        const Answer a = answer(command, input, settings);
        if (a.refusal.has_value() != a.json.empty())
            __builtin_trap();
        if (a.refusal || command == Command::Check)
            continue;
        // The colours line, after its label.
        std::string_view coloursLine = a.lines.front();
        const std::string_view label = texts(language).reading.colours;
        if (!coloursLine.starts_with(label))
            __builtin_trap();
        coloursLine.remove_prefix(label.size());
        const ColourReading shown =
            readColours(inputFromLine(Command::Read, coloursLine), language);
        if (command == Command::Bands) {
            // The colours shown read back as the value typed, unless a band is not chosen yet
            // (--bands 4 or 6: no tolerance or coefficient typed).
            if (!shown.refusal &&
                !(resistanceOf(shown.reading.state, shown.reading.mode) ==
                  parseValue(input.front()).value))
                __builtin_trap();
            continue;
        }
        // Read: the colours line names exactly the colours given.
        const ColourReading given = readColours(input, language);
        if (given.refusal || shown.refusal || shown.reading.mode != given.reading.mode)
            __builtin_trap();
        for (const Row row : info(given.reading.mode).rows) {
            if (bandColour(shown.reading.state, row) != bandColour(given.reading.state, row))
                __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    const std::vector<std::string_view> arguments = split(text, '\0');
    const auto parsed = parseCommandLine(arguments);
    if (const auto *line = std::get_if<CommandLine>(&parsed)) {
        const std::vector<std::string> back = argumentsOf(*line);
        const std::vector<std::string_view> views(back.begin(), back.end());
        const auto again = parseCommandLine(views);
        if (!std::holds_alternative<CommandLine>(again) || std::get<CommandLine>(again) != *line)
            __builtin_trap();
        Settings settings;
        settings.bands = line->bands;
        if (line->command != Command::Help && line->command != Command::Version) {
            for (const Input &input : line->inputs)
                answerEveryway(line->command, input, settings);
        }
    }

    for (const std::string_view line : split(text, '\n')) {
        for (const Command command : { Command::Read, Command::Bands, Command::Check })
            answerEveryway(command, inputFromLine(command, line), Settings {});
    }
    return 0;
}

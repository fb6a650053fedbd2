// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/run.h"

#include "model/texts.h"

#include <cstdlib>
#include <sys/types.h>

namespace tavrel::cli {

namespace {

void write(std::FILE *stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

std::string usageText(const UsageError &error, Language language)
{
    const CommandLineTexts &t = texts(language).commandLine;
    const auto quoted = [&](std::string_view word) {
        return std::string(t.openQuote).append(word).append(t.closeQuote);
    };
    switch (error.problem) {
    case UsageProblem::NoCommand:
        return std::string(t.noCommand);
    case UsageProblem::UnknownCommand:
        return std::string(t.unknownCommand) + quoted(error.word);
    case UsageProblem::UnknownOption:
        return std::string(t.unknownOption) + quoted(error.word);
    case UsageProblem::MissingInput:
        return quoted(error.word) + std::string(t.missingInput);
    case UsageProblem::MissingBandCount:
        return std::string(t.missingBandCount);
    case UsageProblem::BandCount:
        return std::string(t.badBandCount) + quoted(error.word);
    case UsageProblem::BandsWithRead:
        return std::string(t.bandsWithRead);
    case UsageProblem::BandsWithSmd:
        return std::string(texts(language).smd.bandsWithSmd);
    case UsageProblem::StandardInputNotAlone:
        return std::string(t.standardInputNotAlone);
    }
    return {};
}

// One answer for a line of standard input: a JSON line, or the clipboard lines joined by tabs.
std::string lineAnswer(const Answer &a, const Input &input, bool json)
{
    std::string line;
    if (json) {
        if (!a.refusal)
            return a.json + '\n';
        line.append("{\"input\":");
        appendJsonString(line, inputText(input));
        line.append(",\"error\":");
        if (a.errorCode.empty()) {
            appendJsonString(line, *a.refusal);
        } else {
            line.append("{\"code\":");
            appendJsonString(line, a.errorCode);
            line.append(",\"message\":");
            appendJsonString(line, *a.refusal);
            line.push_back('}');
        }
        line.append("}\n");
        return line;
    }
    if (a.refusal)
        return *a.refusal + '\n';
    for (const std::string &detail : a.lines)
        line.append(line.empty() ? "" : "\t").append(detail);
    return line + '\n';
}

ExitStatus answerStandardInput(const CommandLine &commandLine, const Settings &settings,
                               const Streams &streams)
{
    ExitStatus status = AllRead;
    char *buffer = nullptr;
    size_t capacity = 0;
    ssize_t length;
    while ((length = ::getline(&buffer, &capacity, streams.in)) >= 0) {
        std::string_view line(buffer, size_t(length));
        if (line.ends_with('\n'))
            line.remove_suffix(1);
        const Input input = inputFromLine(commandLine.command, line);
        const Answer a = answer(commandLine.command, input, settings);
        if (a.refusal)
            status = SomeRefused;
        write(streams.out, lineAnswer(a, input, commandLine.json));
        // A line in, its answer out: whoever feeds the lines may wait for each answer.
        std::fflush(streams.out);
    }
    std::free(buffer);
    if (std::ferror(streams.in)) {
        write(streams.err, "tavrel: ");
        write(streams.err, texts(settings.language).commandLine.readError);
        write(streams.err, "\n");
        status = SomeRefused;
    }
    return status;
}

} // namespace

ExitStatus run(std::span<const std::string_view> arguments, const Settings &settings,
               const Streams &streams)
{
    const auto parsed = parseCommandLine(arguments);
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        write(streams.err, "tavrel: " + usageText(*error, settings.language) + '\n');
        write(streams.err, texts(settings.language).commandLine.tryHelp);
        write(streams.err, "\n");
        return UsageFault;
    }
    const CommandLine &commandLine = std::get<CommandLine>(parsed);
    switch (commandLine.command) {
    case Command::Help:
        write(streams.out, texts(settings.language).commandLine.help);
        return AllRead;
    case Command::Version:
        write(streams.out, "tavrel " TAVREL_VERSION "\n");
        return AllRead;
    default:
        break;
    }

    Settings answerSettings = settings;
    answerSettings.bands = commandLine.bands;
    if (commandLine.standardInput)
        return answerStandardInput(commandLine, answerSettings, streams);

    ExitStatus status = AllRead;
    bool first = true;
    for (const Input &input : commandLine.inputs) {
        const Answer a = answer(commandLine.command, input, answerSettings);
        if (a.refusal) {
            write(streams.err, "tavrel: " + *a.refusal + '\n');
            status = SomeRefused;
            continue;
        }
        if (commandLine.json) {
            write(streams.out, a.json + '\n');
            continue;
        }
        // Answers of several lines each, told apart by an empty line.
        if (!first)
            write(streams.out, "\n");
        first = false;
        for (const std::string &line : a.lines)
            write(streams.out, line + '\n');
    }
    return status;
}

} // namespace tavrel::cli

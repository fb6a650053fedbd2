// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/run.h"

#include "cli/labels_command.h"

#include "model/texts.h"
#include "model/utf8.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <sys/types.h>

namespace tavrel::cli {

namespace {

// A stream written in the locale's character set (JSON always in UTF-8), that remembers the
// first write that failed.
class Output
{
public:
    Output(std::FILE *stream, const UserLocale &locale) : m_stream(stream), m_locale(locale) { }

    void text(std::string_view utf8)
    {
        if (m_locale.utf8)
            raw(utf8);
        else
            raw(asciiForm(utf8));
    }
    void raw(std::string_view bytes)
    {
        if (m_error != 0)
            return;
        errno = 0;
        if (std::fwrite(bytes.data(), 1, bytes.size(), m_stream) != bytes.size())
            m_error = errno ? errno : EIO;
    }
    /** Flushes the stream; false when any write to it failed. */
    bool flush()
    {
        if (m_error != 0)
            return false;
        errno = 0;
        if (std::fflush(m_stream) != 0 || std::ferror(m_stream))
            m_error = errno ? errno : EIO;
        return m_error == 0;
    }
    int error() const { return m_error; }

private:
    std::FILE *m_stream;
    const UserLocale &m_locale;
    int m_error = 0;
};

} // namespace

// The system's reason for an error, in the user's language where the C library has it: the
// locale is set only now, so that an answer never waits for it.
std::string systemReason(int error)
{
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    return std::strerror(error);
}

namespace {

ExitStatus writeFailed(Output &err, int error, Language language)
{
    err.text(std::string("tavrel: ")
                 .append(texts(language).commandLine.writeError)
                 .append(systemReason(error))
                 .append("\n"));
    err.flush();
    return WriteFailed;
}

} // namespace

std::string usageText(const UsageError &error, Language language)
{
    const CommandLineTexts &t = texts(language).commandLine;
    switch (error.problem) {
    case UsageProblem::NoCommand:
        return std::string(t.noCommand);
    case UsageProblem::UnknownCommand:
        return std::string(t.unknownCommand) + quoted(error.word, language);
    case UsageProblem::UnknownOption:
        return std::string(t.unknownOption) + quoted(error.word, language);
    case UsageProblem::OptionTakesNoValue:
        return quoted(error.word, language) + std::string(t.takesNoValue);
    case UsageProblem::MissingInput:
        return quoted(error.word, language) + std::string(t.missingInput);
    case UsageProblem::MissingBandCount:
        return std::string(t.missingBandCount);
    case UsageProblem::BandCount:
        return std::string(t.badBandCount) + quoted(error.word, language);
    case UsageProblem::BandsWithRead:
        return std::string(t.bandsWithRead);
    case UsageProblem::BandsWithSmd:
        return std::string(texts(language).smd.bandsWithSmd);
    case UsageProblem::StandardInputNotAlone:
        return std::string(t.standardInputNotAlone);
    }
    return {};
}

namespace {

// Whether a whole line of input is read already: its answer follows without waiting, and one
// write serves both. Where the stream cannot tell, every answer is written at once.
bool lineBuffered(std::FILE *in)
{
#ifdef __GLIBC__
    const char *next = in->_IO_read_ptr;
    return next < in->_IO_read_end &&
        std::memchr(next, '\n', size_t(in->_IO_read_end - next)) != nullptr;
#else
    return false;
#endif
}

// One answer for a line of standard input: a JSON line, the clipboard lines joined by tabs,
// or the refusal marked as an error.
void writeLineAnswer(Output &out, const Answer &a, bool json, Language language)
{
    if (json) {
        out.raw(a.json);
        out.raw("\n");
        return;
    }
    std::string line;
    if (a.refusal) {
        line.append(texts(language).commandLine.errorLine).append(a.refusal->message);
    } else {
        for (const std::string &detail : a.lines)
            line.append(line.empty() ? "" : "\t").append(detail);
    }
    line.push_back('\n');
    out.text(line);
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

ExitStatus answerStandardInput(const CommandLine &commandLine, const Settings &settings,
                               const Streams &streams, Output &out, Output &err)
{
    const Language language = settings.locale.language;
    ExitStatus status = AllRead;
    char *buffer = nullptr;
    size_t capacity = 0;
    ssize_t length;
    while ((length = ::getline(&buffer, &capacity, streams.in)) >= 0) {
        std::string_view line(buffer, size_t(length));
        if (line.ends_with('\n'))
            line.remove_suffix(1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // Invisible characters (a byte order mark that begins a file, a zero-width space) are
        // no part of a word, and every Unicode space separates words as a blank does.
        std::string plain;
        std::string_view words = line;
        if (!isAscii(line)) {
            plain = utf8::plainBlanks(line);
            words = plain;
        }
        const Input input = inputFromLine(commandLine.command, words);
        const Answer a = answer(commandLine.command, input, settings, words);
        if (a.refusal)
            status = SomeRefused;
        writeLineAnswer(out, a, commandLine.json, language);
        // A line in, its answer out: whoever feeds the lines may wait for each answer, so it
        // goes out unless the next line is already read. A reader that is gone ends the batch.
        if (out.error() != 0 || (!lineBuffered(streams.in) && !out.flush()))
            break;
    }
    const int readError = std::ferror(streams.in) ? errno : 0;
    std::free(buffer);
    out.flush();
    if (out.error() != 0)
        return writeFailed(err, out.error(), language);
    if (std::ferror(streams.in)) {
        err.text(std::string("tavrel: ")
                     .append(texts(language).commandLine.readError)
                     .append(": ")
                     .append(systemReason(readError != 0 ? readError : EIO))
                     .append("\n"));
        err.flush();
        status = SomeRefused;
    }
    return status;
}

ExitStatus answerArguments(const CommandLine &commandLine, const Settings &settings, Output &out,
                           Output &err)
{
    ExitStatus status = AllRead;
    bool first = true;
    for (const Input &input : commandLine.inputs) {
        const Answer a = answer(commandLine.command, input, settings);
        if (a.refusal)
            status = SomeRefused;
        if (commandLine.json) {
            out.raw(a.json);
            out.raw("\n");
        } else if (a.refusal) {
            err.text("tavrel: " + a.refusal->message + '\n');
        } else {
            // Answers of several lines each, told apart by an empty line.
            if (!first)
                out.text("\n");
            first = false;
            for (const std::string &line : a.lines)
                out.text(line + '\n');
        }
        if (out.error() != 0)
            break;
    }
    return status;
}

} // namespace

ExitStatus run(std::span<const std::string_view> arguments, const Settings &settings,
               const Streams &streams)
{
    const Language language = settings.locale.language;
    Output out(streams.out, settings.locale);
    Output err(streams.err, settings.locale);
    if (const std::optional<ExitStatus> labels = runLabels(arguments, settings, streams))
        return *labels;
    const auto parsed = parseCommandLine(arguments);
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        err.text("tavrel: " + usageText(*error, language) + '\n');
        err.text(std::string(texts(language).commandLine.tryHelp) + '\n');
        return UsageFault;
    }
    const CommandLine &commandLine = std::get<CommandLine>(parsed);
    Settings answerSettings = settings;
    answerSettings.bands = commandLine.bands;
    answerSettings.forms = commandLine.json ? Forms::Json : Forms::Lines;
    ExitStatus status = AllRead;
    switch (commandLine.command) {
    case Command::Help:
        out.text(texts(language).commandLine.help);
        break;
    case Command::Version:
        out.text("tavrel " TAVREL_VERSION "\n");
        out.text(texts(language).commandLine.versionNotice);
        break;
    default:
        if (commandLine.standardInput)
            return answerStandardInput(commandLine, answerSettings, streams, out, err);
        status = answerArguments(commandLine, answerSettings, out, err);
        break;
    }
    // What is still buffered is written now, and checked as every write is.
    if (!out.flush())
        return writeFailed(err, out.error(), language);
    return status;
}

} // namespace tavrel::cli

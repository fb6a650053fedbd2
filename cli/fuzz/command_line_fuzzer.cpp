// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the input as a command line, its arguments separated by NUL bytes: whatever is accepted
// must read back from its own arguments, and each of its inputs is answered without fault.
// Then each line of the input is answered by every command as a line of standard input: the
// colours of every reading given read back, in English and German, as the same bands; every
// answer, a refusal too, is one line of valid JSON, a refusal's with its code and message.

#include "cli/answer.h"
#include "cli/command_line.h"
#include "model/e_series.h"
#include "model/reading.h"
#include "model/texts.h"
#include "model/value_entry.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tavrel;
using namespace tavrel::cli;

// Each input is run through the parser and the answerer in one process, and a broken rule ends in
// __builtin_trap, so the fuzzer keeps the input as a crash. LLVMFuzzerTestOneInput cuts the bytes
// twice with split, once into arguments and once into lines, and hands each resulting input to
// answerEveryway. That function answers in both languages, passes the JSON to a fresh JsonCheck
// and feeds the printed colours back into readColours. The cut pieces are views into the fuzzer's
// buffer, so they hold only during the one call.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    // The bound is <=, so an empty text gives one empty part and a trailing separator gives an
    // empty last part. For "a\nb", the parts are "a" (end 1, at 2) and "b" (find fails, end 3, at
    // 4), and 4 > 3 stops the loop.
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find(separator, at), text.size());
        parts.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

// A JSON reader that only says whether a text is one value and nothing else (RFC 8259).
class JsonCheck
{
public:
    explicit JsonCheck(std::string_view text) : m_text(text) { }

    // Blanks after the value are skipped first. Whatever then remains, such as a second value,
    // makes the check fail.
    bool oneValue() { return value() && (blanks(), m_at == m_text.size()); }

private:
    void blanks()
    {
        while (m_at < m_text.size() &&
               std::string_view(" \t\r\n").find(m_text[m_at]) != std::string_view::npos)
            ++m_at;
    }
    // Blanks before the character are consumed even when the character does not match. That does
    // no harm, since blanks may stand wherever this is called.
    bool take(char c)
    {
        blanks();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    // Unlike take, this skips no blanks, so the parts of a number must touch. On a mismatch the
    // position stays where it was, which lets number() try a sign or a point that may be absent.
    bool word(std::string_view w)
    {
        if (m_text.substr(m_at, w.size()) != w)
            return false;
        m_at += w.size();
        return true;
    }
    bool string()
    {
        if (!take('"'))
            return false;
        while (m_at < m_text.size()) {
            const auto c = static_cast<unsigned char>(m_text[m_at++]);
            if (c == '"')
                return true;
            // A raw control character is refused inside a string; it has to arrive as an escape.
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (m_at >= m_text.size())
                    return false;
                const char e = m_text[m_at++];
                if (e == 'u') {
                    for (int i = 0; i < 4; ++i) {
                        if (m_at >= m_text.size() ||
                            !std::isxdigit(static_cast<unsigned char>(m_text[m_at++])))
                            return false;
                    }
                } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return false;
                }
            }
        }
        // The text ended before the closing quote.
        return false;
    }
    bool number()
    {
        const size_t start = m_at;
        // The result is ignored because the minus is optional; a lone "-" still fails below for
        // want of a digit.
        word("-");
        // A leading zero stands alone: "01" stops after the 0, and the 1 left over fails in the
        // caller.
        if (word("0")) {
        } else if (m_at < m_text.size() && m_text[m_at] >= '1' && m_text[m_at] <= '9') {
            while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at])))
                ++m_at;
        } else {
            return false;
        }
        if (word(".")) {
            const size_t digits = m_at;
            while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at])))
                ++m_at;
            // A point needs at least one digit after it, so "4." is refused.
            if (m_at == digits)
                return false;
        }
        return m_at > start;
    }
    // The first character that is no blank picks the kind of value. Objects and arrays call this
    // again for their members, so the stack grows with the nesting.
    bool value()
    {
        blanks();
        if (m_at >= m_text.size())
            return false;
        switch (m_text[m_at]) {
        case '{':
            ++m_at;
            if (take('}'))
                return true;
            // After a comma another member must follow, so a trailing comma fails: in {"a":1,}
            // string() meets the brace and returns false.
            do {
                if (!(blanks(), string()) || !take(':') || !value())
                    return false;
            } while (take(','));
            return take('}');
        case '[':
            ++m_at;
            if (take(']'))
                return true;
            do {
                if (!value())
                    return false;
            } while (take(','));
            return take(']');
        case '"':
            return string();
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default:
            return number();
        }
    }

    std::string_view m_text;
    size_t m_at = 0;
};

// The settings are a copy, so the marks set for one language never reach the caller. English runs
// with 1,000.5 marks and German with 1.000,5 marks, so that words and numbers are both tried in
// each style.
void answerEveryway(Command command, const Input &input, Settings settings)
{
    for (const Language language : { Language::English, Language::German }) {
        settings.locale.language = language;
        settings.locale.decimalMark = language == Language::German ? "," : ".";
        settings.locale.thousandsMark = language == Language::German ? "." : ",";
        const Answer a = answer(command, input, settings);
        // The newline is looked for separately because JsonCheck accepts one as a blank between
        // tokens.
        if (a.json.find('\n') != std::string::npos || !JsonCheck(a.json).oneValue())
            __builtin_trap();
        // A refusal must still echo its input first and carry in its JSON the same code as the
        // refusal itself.
        if (a.refusal &&
            (a.refusal->code.empty() || a.refusal->message.empty() ||
             !a.json.starts_with("{\"input\":") ||
             a.json.find(",\"error\":{\"code\":\"" + std::string(a.refusal->code) + "\"") ==
                 std::string::npos))
            __builtin_trap();
        // A refusal has no colours to compare, and the comparisons below cover Read and Bands
        // only.
        if (a.refusal || command == Command::Check)
            continue;
        // The colours line, after its label.
        std::string_view coloursLine = a.lines.front();
        const std::string_view label = texts(language).reading.colours;
        // The label has to be the one of the language asked for. Only what follows it is colours,
        // so it is cut off before the line is read as a Read input.
        if (!coloursLine.starts_with(label))
            __builtin_trap();
        coloursLine.remove_prefix(label.size());
        const ColourReading shown =
            readColours(inputFromLine(Command::Read, coloursLine), language);
        if (command == Command::Bands) {
            // The colours shown read back as the value typed.
            if (!shown.refusal &&
                !(resistanceOf(shown.reading.state, shown.reading.mode) ==
                  parseValue(input.front()).value))
                __builtin_trap();
            continue;
        }
        // Read: the colours line names exactly the colours given.
        const ColourReading given = readColours(input, language);
        // The modes are compared before the bands because the rows walked below are those of the
        // given mode.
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
        // The views below point into these strings, so this vector must outlive the second parse.
        const std::vector<std::string> back = argumentsOf(*line);
        const std::vector<std::string_view> views(back.begin(), back.end());
        const auto again = parseCommandLine(views);
        // Parsing, writing out and parsing again must give an equal CommandLine.
        if (!std::holds_alternative<CommandLine>(again) || std::get<CommandLine>(again) != *line)
            __builtin_trap();
        Settings settings;
        // The band count typed on the command line is carried over, as the answer depends on the
        // settings and not on the CommandLine.
        settings.bands = line->bands;
        // Help and Version answer no inputs, so they end with the round trip above.
        if (line->command != Command::Help && line->command != Command::Version) {
            for (const Input &input : line->inputs)
                answerEveryway(line->command, input, settings);
        }
    }

    // The same bytes are used again, now cut at newlines. Each line is answered six times: three
    // commands in two languages, with default settings and so no band count asked for.
    for (const std::string_view line : split(text, '\n')) {
        for (const Command command : { Command::Read, Command::Bands, Command::Check })
            answerEveryway(command, inputFromLine(command, line), Settings {});
    }
    return 0;
}

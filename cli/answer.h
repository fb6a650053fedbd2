// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One answer of the command line: the lines the window copies to the clipboard for a reading,
// in the terminal's words, and the same reading as a JSON object; or why an input is refused,
// as a stable code and a message in the user's language. The model writes every line;
// nothing here computes a value.

#include "cli/command_line.h"
#include "cli/json_writer.h"
#include "model/band_count.h"
#include "model/band_setting.h"
#include "model/exact_ohms.h"
#include "model/texts.h"
#include "model/user_locale.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tavrel::cli {

/** Which forms of an answer are made: a batch writes one, so it need not pay for the other. */
enum class Forms { Both, Lines, Json };

/** What the answers depend on besides the input: the user's locale, --bands and --json. */
struct Settings
{
    UserLocale locale;
    std::optional<int> bands; // --bands N
    Forms forms = Forms::Both;
};

inline bool wantsLines(const Settings &s)
{
    return s.forms != Forms::Json;
}

inline bool wantsJson(const Settings &s)
{
    return s.forms != Forms::Lines;
}

/** Why an input is refused: a stable English code (the manual lists them) and the message. */
struct Refusal
{
    std::string_view code;
    std::string message;
};

/** An answer, or the refusal of its input. */
struct Answer
{
    std::vector<std::string> lines; // as on the clipboard, in the terminal's words
    std::string json; // one object on one line, for a refusal too
    // Each is empty where the settings do not ask for it.
    std::optional<Refusal> refusal;
};

/** Bands as a reading gives them: the state and the band-count mode. */
struct Reading
{
    BandState state;
    BandCountMode mode = FourBands;
    bool link = false; // one black band: the zero-ohm link, read as three black ones
};

/** The bands a setting names, each pressed as its swatch would be. */
Reading readingOf(const BandSetting &setting);

/** A zero-ohm link: one black band, no tolerance. */
Reading zeroOhmLink();

/** The reading of 3 to 6 colour words in reading order, or the refusal of them. */
struct ColourReading
{
    Reading reading;
    std::optional<Refusal> refusal;
};
ColourReading readColours(std::span<const std::string> words, Language language);

/**
 * The bands of a value typed as the bands command reads it ("4k7", "10k 1%"): the part one
 * buys (4 bands for two digits, 5 for three, fewer or more where a typed tolerance or
 * coefficient calls for them) or those --bands asks for; a tolerance or coefficient not typed
 * is the usual one of the band count. Or the refusal of it.
 */
struct ValueReading
{
    Reading reading;
    bool toleranceAssumed = false;
    bool tempCoAssumed = false;
    std::string power; // a power rating typed with the value, which no band shows
    std::optional<Refusal> refusal;
};
ValueReading readValue(std::string_view typed, const Settings &settings);

/** The JSON object that answers a refused input. */
std::string refusalJson(std::string_view input, const Refusal &why);

/**
 * The answer to one input of a command; its JSON object names the input as given (an argument,
 * the words that belong together, or a line of standard input).
 */
Answer answer(Command command, const Input &input, const Settings &settings,
              std::string_view given);
/** The same, the input given as its words separated by blanks. */
Answer answer(Command command, const Input &input, const Settings &settings);

/**
 * A reading's keys, for an object that adds its own: colours, bands, ohms, tolerance, range,
 * series, zero-ohm link and, withOtherEnd, the reading from the other end or why there is none.
 */
void appendReadingFields(JsonWriter &json, const Reading &reading, Language language,
                         bool withOtherEnd);

/** The keys of a value's range and series: min_ohms, max_ohms, standard_in. */
void appendRangeFields(JsonWriter &json, std::optional<ExactOhms> ohms, std::string_view tolerance);

/** How many characters of an input a message quotes. */
inline constexpr size_t QuotedCharacters = 40;

/**
 * Text as a message may echo it: control characters, a backslash and bytes that are no UTF-8
 * written visibly ("\e", "\0", "\x7f", "\\"), so that input cannot drive the terminal.
 */
std::string visible(std::string_view text);

/** Input as a message echoes it: visible, in the language's quotation marks ("“4k7k”"). */
std::string quoted(std::string_view word, Language language);

} // namespace tavrel::cli

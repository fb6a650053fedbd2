// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One answer of the command line: the lines the window copies to the clipboard for a reading,
// and the same reading as a JSON object; or why an input is refused. The model writes every
// line; nothing here computes a value.

#include "cli/command_line.h"
#include "model/band_count.h"
#include "model/texts.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tavrel::cli {

/** What the answers depend on besides the input: the user's language and separators. */
struct Settings
{
    Language language = Language::English;
    std::string decimalSeparator = ".";
    std::string thousandsSeparator = ",";
    std::optional<int> bands; // --bands N
};

/** An answer, or the message that refuses its input. */
struct Answer
{
    std::vector<std::string> lines; // as on the clipboard
    std::string json; // one object on one line
    std::optional<std::string> refusal;
    std::string_view errorCode; // a refusal's stable word for scripts, where it has one
};

/** Bands as a reading gives them: the state and the band-count mode. */
struct Reading
{
    BandState state;
    BandCountMode mode = FourBands;
};

/** The reading of 3 to 6 colour words in reading order, or the message that refuses them. */
struct ColourReading
{
    Reading reading;
    std::optional<std::string> refusal;
};
ColourReading readColours(std::span<const std::string> words, Language language);

/** The answer to one input of a command. */
Answer answer(Command command, const Input &input, const Settings &settings);

/** A reading as a JSON object: colours, ohms, tolerance, range, series, other end. */
std::string readingJson(const Reading &reading, Language language);

/** A JSON string literal for UTF-8 text. */
void appendJsonString(std::string &out, std::string_view text);

} // namespace tavrel::cli

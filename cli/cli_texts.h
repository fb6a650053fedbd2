// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line's own words, English and German.
// moves into the text catalogue

#include "model/band_names.h"

#include <string_view>

namespace tavrel::cli {

struct CliTexts
{
    std::string_view help; // tavrel --help
    std::string_view tryHelp; // after a usage error
    std::string_view openQuote, closeQuote;
    std::string_view noCommand;
    std::string_view unknownCommand; // before the quoted word
    std::string_view unknownOption; // before the quoted word
    std::string_view missingInput; // after the quoted command
    std::string_view missingBandCount;
    std::string_view badBandCount; // before the quoted word
    std::string_view bandsWithRead;
    std::string_view standardInputNotAlone;
    std::string_view colourCount; // before the number of colours given
    std::string_view notAColour; // after the quoted word
    std::string_view needsMoreBands; // a value --bands N cannot show
    std::string_view emptyLine;
    std::string_view windowNotStarted; // before the program's path and the system's reason
    std::string_view readError; // standard input could not be read
};

const CliTexts &cliTexts(Language language);

} // namespace tavrel::cli

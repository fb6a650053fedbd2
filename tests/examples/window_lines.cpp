// SPDX-License-Identifier: GPL-3.0-or-later
// The lines the window shows for a help page's window example, from the model the window
// draws them from, in the user's language and separators as the window reads them at start:
//
//     window_lines copy COLOUR...              what Ctrl+C copies once those bands are clicked
//     window_lines measure VALUE [COLOUR...]   the answer to a measured value typed after
//                                              those clicks (none: at start, 4 bands)
//
// Colours are words as the terminal takes them, in reading order, their count the band count.

#include "cli/answer.h"
#include "model/measurement.h"
#include "model/meter_reading.h"
#include "model/reading.h"
#include "model/user_locale.h"
#include "model/value_entry.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace tavrel;

namespace {

int usage()
{
    std::fputs("usage: window_lines copy COLOUR... | measure VALUE [COLOUR...]\n", stderr);
    return 2;
}

int print(const std::vector<std::string> &lines)
{
    for (const std::string &line : lines)
        std::printf("%s\n", line.c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return usage();
    const UserLocale locale =
        userLocale([](const char *name) -> const char * { return std::getenv(name); });
    const Language language = locale.language;
    const std::string &decimal = locale.decimalMark;
    const std::string &thousands = locale.thousandsMark;

    const std::string_view command = args.front();
    const bool measuring = command == "measure";
    if ((command != "copy" && !measuring) || (measuring && args.size() < 2))
        return usage();
    const std::vector<std::string> colours(args.begin() + (measuring ? 2 : 1), args.end());
    cli::Reading reading;
    if (!colours.empty() || !measuring) {
        const cli::ColourReading r = cli::readColours(colours, language);
        if (r.refusal) {
            std::fprintf(stderr, "window_lines: %s\n", r.refusal->message.c_str());
            return 1;
        }
        reading = r.reading;
    }
    if (!measuring)
        return print(readingLines(reading.state, reading.mode, language, decimal, thousands));

    const ParsedMeasurement measured = parseMeasurement(args[1]);
    if (measured.error) {
        std::fprintf(stderr, "window_lines: %s\n",
                     measurementMessage(*measured.error, measured.quote, language).c_str());
        return 1;
    }
    const MeasurementAnswer answer = colours.empty()
        ? checkMeasurementAtStart(reading.mode, measured.reading)
        : checkMeasurement(reading.state, reading.mode, measured.reading);
    return print(measurementLines(answer, language, decimal, thousands));
}

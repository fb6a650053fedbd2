// SPDX-License-Identifier: GPL-3.0-or-later
// The tavrel command: without arguments it opens the window, else it answers in the
// terminal. It links no window system, so a command starts as fast as a bare program and runs
// where there is no display; the window comes in a module loaded only to open it.

#include "cli/module.h"
#include "cli/run.h"
#include "model/texts.h"
#include "model/user_locale.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char *environmentVariable(const char *name)
{
    return std::getenv(name);
}

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

// Whether a window may open here: a display to show it on, or a platform chosen by the user.
// A display that cannot be reached the window module reports itself.
bool displayNamed()
{
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("WAYLAND_SOCKET") ||
        isSet("QT_QPA_PLATFORM");
}

void complain(std::string_view message, const tavrel::UserLocale &locale)
{
    std::string line("tavrel: ");
    line.append(message).append("\n");
    std::fputs(tavrel::inCharset(line, locale).c_str(), stderr);
}

// Opens the window: loads the window module and enters it in this process, which spares the
// window's first frame a second program start. Returns the window's exit status; when no
// module loads, 127, with why in `failure`.
int openWindow(std::string &failure)
{
    void *entry = tavrel::cli::moduleEntry(TAVREL_WINDOW_MODULE, TAVREL_WINDOW_ENTRY, failure);
    return entry ? reinterpret_cast<int (*)()>(entry)() : 127;
}

} // namespace

int main(int argc, char **argv)
{
    using namespace tavrel;
    cli::Settings settings;
    settings.locale = userLocale(environmentVariable);
    const CommandLineTexts &t = texts(settings.locale.language).commandLine;
    if (argc < 2) {
        if (!displayNamed()) {
            complain(t.noDisplay, settings.locale);
            return 1;
        }
        std::string failure;
        const int status = openWindow(failure);
        if (!failure.empty())
            complain(std::string(t.windowNotStarted).append(failure), settings.locale);
        return status;
    }

    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return cli::run(arguments, settings, { stdin, stdout, stderr });
}

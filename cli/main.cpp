// SPDX-License-Identifier: GPL-3.0-or-later
// The tavrel command: without arguments it hands over to the window program, else it answers
// in the terminal. It links no window system, so a command starts as fast as a bare program
// and runs where there is no display.

#include "cli/run.h"
#include "model/texts.h"
#include "model/user_language.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char *environmentVariable(const char *name)
{
    return std::getenv(name);
}

// The window program: in the private directory as installed, or beside this program in a
// build tree. Returns only when neither starts, with the path last tried.
std::string startWindow(char **argv)
{
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    const std::string dir(self, std::string_view(self, size_t(n)).rfind('/') + 1);
    std::string path;
    for (const char *place : { TAVREL_WINDOW_FROM_COMMAND "/", "" }) {
        path = dir + place + TAVREL_WINDOW_PROGRAM;
        char *const windowArgv[] = { argv[0] ? argv[0] : const_cast<char *>("tavrel"), nullptr };
        ::execv(path.c_str(), windowArgv);
        if (errno != ENOENT)
            break;
    }
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    using namespace tavrel;
    const Language language = languageOf(langCodeOf(userLangId(environmentVariable)));
    if (argc < 2) {
        const std::string path = startWindow(argv);
        const int reason = errno;
        std::string message = "tavrel: ";
        message.append(texts(language).commandLine.windowNotStarted)
            .append(path)
            .append(": ")
            .append(std::strerror(reason))
            .append("\n");
        std::fputs(message.c_str(), stderr);
        return 127;
    }

    // The separators the user's numeric locale writes, as the window takes them.
    std::setlocale(LC_NUMERIC, "");
    const std::lconv *numeric = std::localeconv();
    cli::Settings settings;
    settings.language = language;
    if (numeric->decimal_point && *numeric->decimal_point)
        settings.decimalSeparator = numeric->decimal_point;
    if (numeric->thousands_sep && *numeric->thousands_sep)
        settings.thousandsSeparator = numeric->thousands_sep;

    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return cli::run(arguments, settings, { stdin, stdout, stderr });
}

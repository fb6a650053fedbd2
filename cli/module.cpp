// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/module.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dlfcn.h>
#include <string_view>
#include <unistd.h>

namespace tavrel::cli {

// Searches relative to the running executable, not the working directory. A missing file moves the
// search to the next place, but one that exists and fails to load ends it. The module handle is
// not handed out, so a loaded module stays for the life of the process.
void *moduleEntry(const char *file, const char *entry, std::string &failure)
{
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        failure = std::string("/proc/self/exe: ") + std::strerror(errno);
        return nullptr;
    }
    // Keeps the trailing slash: /usr/bin/tavrel gives /usr/bin/, ready for the place and the file
    // name.
    const std::string dir(self, std::string_view(self, size_t(n)).rfind('/') + 1);
    for (const char *place : { TAVREL_MODULES_FROM_COMMAND "/", "" }) {
        const std::string path = dir + place + file;
        if (::access(path.c_str(), F_OK) != 0) {
            failure = path + ": " + std::strerror(errno);
            continue;
        }
        void *module = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
        void *found = module ? ::dlsym(module, entry) : nullptr;
        if (!found) {
            failure = ::dlerror();
            return nullptr;
        }
        // The first place may have left its reason here, and main prints a failure that is not
        // empty even when the window ran.
        failure.clear();
        return found;
    }
    return nullptr;
}

} // namespace tavrel::cli

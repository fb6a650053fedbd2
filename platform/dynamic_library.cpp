// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dynamic_library.h"

#include "platform/executable.h"

#include <array>
#include <cstring>
#include <dlfcn.h>
#include <strings.h>

namespace tavrel::platform {

namespace {

struct KnownModule
{
    const char *name; // compared without regard to case, as module names are
    const char *file;
};

constexpr std::array<KnownModule, 1> KnownModules { {
    { "HHCTRL.OCX", "tavrel-helpviewer.so" },
} };

ModuleHandle loadLibrary(const char *moduleName)
{
    const std::string path = moduleFilePath(moduleName);
    // Stops unknown names here, since glibc's dlopen takes an empty path for the main program.
    if (path.empty())
        return nullptr;
    // RTLD_NOW makes an unresolved function fail the load here, not at its first call; RTLD_LOCAL
    // keeps the module's symbols out of later libraries' lookups.
    return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void *getProcAddress(ModuleHandle module, const char *procName)
{
    // To glibc's dlsym a null handle is RTLD_DEFAULT, which would search the whole process.
    return module ? ::dlsym(module, procName) : nullptr;
}

bool freeLibrary(ModuleHandle module)
{
    return module && ::dlclose(module) == 0;
}

} // namespace

std::string moduleFilePath(const char *moduleName)
{
    if (!moduleName)
        return {};
    const std::string dir = programDir().toStdString();
    if (dir.empty() || dir.front() != '/')
        return {};
    for (const KnownModule &m : KnownModules) {
        // programDir() ends in a slash, so "hhctrl.ocx" under "/opt/t/" gives
        // "/opt/t/tavrel-helpviewer.so".
        if (::strcasecmp(m.name, moduleName) == 0)
            return dir + m.file;
    }
    return {};
}

const DynamicLibraryApi &systemDynamicLibraryApi()
{
    // Static, so the returned reference outlives the call.
    static constexpr DynamicLibraryApi api { loadLibrary, getProcAddress, freeLibrary };
    return api;
}

} // namespace tavrel::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tavrel::platform {

/** A loaded module; 0 when loading failed. */
using ModuleHandle = void *;

/**
 * Run-time loading of the few modules the program knows by name. A module name
 * maps to a file of the program's own, loaded only by absolute path from the
 * executable's directory: never from the working directory or a search path, so no
 * library planted elsewhere can be picked up. Unknown names load nothing.
 */
struct DynamicLibraryApi
{
    ModuleHandle (*loadLibrary)(const char *moduleName);
    void *(*getProcAddress)(ModuleHandle module, const char *procName);
    bool (*freeLibrary)(ModuleHandle module);
};

/** The real calls. */
const DynamicLibraryApi &systemDynamicLibraryApi();

/** The file a known module name maps to, in the program's directory; empty when unknown. */
std::string moduleFilePath(const char *moduleName);

} // namespace tavrel::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HtmlHlp.h"

namespace tavrel {

// Routes help requests through four shared globals: the first request loads the library and looks
// up its entry, and later ones reuse that pointer. The calls that load, look up and free go
// through s_api, which can be replaced. A null entry pointer means that help is unavailable,
// whether the load or the lookup failed.
std::string HelpLibraryName = "HHCTRL.OCX";
bool HtmlHelpTried = false;
platform::ModuleHandle HtmlHelpLibrary = nullptr;
HtmlHelpFunction HtmlHelpEntry = nullptr;

namespace {

const platform::DynamicLibraryApi *s_api = &platform::systemDynamicLibraryApi();

// Frees the module when the program's statics are destroyed, after the window and
// every help window are gone.
struct Finalization
{
    ~Finalization() { FinalizeHtmlHelp(); }
} s_finalization;

} // namespace

void LoadHtmlHelp()
{
    if (HtmlHelpTried)
        return;
    HtmlHelpTried = true;
    HtmlHelpLibrary = s_api->loadLibrary(HelpLibraryName.c_str());
    if (HtmlHelpLibrary) {
        HtmlHelpEntry = reinterpret_cast<HtmlHelpFunction>(
            s_api->getProcAddress(HtmlHelpLibrary, HtmlHelpEntryName));
    }
}

HelpWindow CallHtmlHelp(HelpWindow hwndCaller, const char *pszFile, uint32_t uCommand,
                        uintptr_t dwData)
{
    if (uCommand == HH_CLOSE_ALL && !HtmlHelpTried)
        return 0;
    LoadHtmlHelp();
    if (!HtmlHelpEntry)
        return 0;
    return HtmlHelpEntry(hwndCaller, pszFile, uCommand, dwData);
}

void FinalizeHtmlHelp()
{
    // Cleared before the module goes, so no pointer into unloaded code remains. HtmlHelpTried
    // keeps its value: after an earlier attempt, a later call returns 0 and loads nothing.
    HtmlHelpEntry = nullptr;
    if (HtmlHelpLibrary)
        s_api->freeLibrary(HtmlHelpLibrary);
    HtmlHelpLibrary = nullptr;
    HelpLibraryName.clear();
}

void SetHtmlHelpLibraryApi(const platform::DynamicLibraryApi &api)
{
    // Only the address is kept, so api must outlive every later call, the freeing at exit
    // included.
    s_api = &api;
    HelpLibraryName = "HHCTRL.OCX";
    HtmlHelpTried = false;
    HtmlHelpLibrary = nullptr;
    HtmlHelpEntry = nullptr;
}

} // namespace tavrel

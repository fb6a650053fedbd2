// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Loads the help viewer module on the first help request and calls it. The module
// is loaded at most once per run; a failed load is not retried. Closing all help
// windows before help was ever used loads nothing. The module is freed at the end
// of the run.

#include "help/api/html_help_api.h"
#include "platform/dynamic_library.h"

#include <string>

namespace tavrel {

extern std::string HelpLibraryName;
extern bool HtmlHelpTried;
extern platform::ModuleHandle HtmlHelpLibrary;
extern HtmlHelpFunction HtmlHelpEntry;

void LoadHtmlHelp();

/** Calls the help viewer; returns its window, or 0 when nothing could be shown. */
HelpWindow CallHtmlHelp(HelpWindow hwndCaller, const char *pszFile, uint32_t uCommand,
                        uintptr_t dwData);

/** Frees the module and empties the library name; runs by itself at the end of the run. */
void FinalizeHtmlHelp();

/** Replaces the dynamic-library calls (tests); resets the unit to its start state. */
void SetHtmlHelpLibraryApi(const platform::DynamicLibraryApi &api);

} // namespace tavrel

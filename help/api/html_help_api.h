// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one entry point of the help viewer module. The program never links the
// module: it loads it at run time on the first help request and looks this
// symbol up by name, so the signature below is all the two sides share.

#include <cstdint>

namespace tavrel {

/** A window handle as it crosses the module boundary: a QWidget pointer, or 0. */
using HelpWindow = std::uintptr_t;

enum HtmlHelpCommand : std::uint32_t {
    HH_DISPLAY_TOPIC = 0, // address: file + "::/" + topic
    HH_DISPLAY_TOC = 1, // address: the file
    HH_CLOSE_ALL = 18, // address ignored; closes and deletes every viewer window
};

/** The exported entry; returns the viewer window, or 0 when nothing could be shown. */
using HtmlHelpFunction = HelpWindow (*)(HelpWindow owner, const char *address,
                                        std::uint32_t command, std::uintptr_t data);

inline constexpr const char *HtmlHelpEntryName = "HtmlHelpA";

} // namespace tavrel

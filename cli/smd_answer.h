// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The answer of "tavrel smd CODE...": what an SMD marking reads in each system that writes it,
// as the lines the terminal prints and as one JSON object. The model reads the marking and
// writes every line.

#include "cli/answer.h"

namespace tavrel::cli {

/** The answer to one marking, or the message and stable code that refuse it. */
Answer answerSmd(const Input &input, const Settings &settings, JsonWriter &json);

} // namespace tavrel::cli

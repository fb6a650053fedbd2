// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A value as the RKM code of IEC 60062 writes it, for messages that suggest what to type.

#include "model/exact_ohms.h"

#include <string>

namespace tavrel {

/** "4R7", "R47", "47R", "4k7", "1M", "0R"; empty where that takes more than a few zeros. */
std::string rkmText(ExactOhms value);

} // namespace tavrel

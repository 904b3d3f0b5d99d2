// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "command_line_conventions.h"

namespace quistel {

bool takesWindowsHelpSwitches()
{
    return false;
}

void useStartingConsole() {}

} // namespace quistel

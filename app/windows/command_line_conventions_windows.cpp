// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "command_line_conventions.h"

#include <QtGlobal>
#include <cstdio>
#include <windows.h>

namespace quistel {

bool takesWindowsHelpSwitches()
{
    return true;
}

void useStartingConsole()
{
    static const bool attached = [] {
        const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
        if (output && output != INVALID_HANDLE_VALUE && GetFileType(output) != FILE_TYPE_UNKNOWN)
            return false;
        if (!AttachConsole(ATTACH_PARENT_PROCESS))
            return false;
        std::FILE *ignored = nullptr;
        freopen_s(&ignored, "CONOUT$", "w", stdout);
        freopen_s(&ignored, "CONOUT$", "w", stderr);
        return true;
    }();
    Q_UNUSED(attached);
}

} // namespace quistel

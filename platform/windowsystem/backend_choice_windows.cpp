// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Where there is neither X11 nor Wayland: Windows, and the toolkit alone
// anything else (offscreen).

#include "backends.h"
#include "null/null_window_system.h"
#include "window_system.h"

namespace quistel {

std::unique_ptr<WindowSystem> makeWindowSystem(QStringView platformName)
{
    if (platformName == u"windows")
        return makeWindowsWindowSystem();
    return std::make_unique<NullWindowSystem>();
}

} // namespace quistel

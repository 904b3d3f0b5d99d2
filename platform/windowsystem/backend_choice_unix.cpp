// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Where X11 and Wayland are, one binary serves both, and the toolkit alone
// anything else (offscreen).

#include "backends.h"
#include "null/null_window_system.h"
#include "window_system.h"

namespace quistel {

std::unique_ptr<WindowSystem> makeWindowSystem(QStringView platformName)
{
    if (platformName == u"xcb")
        return makeX11WindowSystem();
    // wayland, wayland-egl
    if (platformName.startsWith(u"wayland"))
        return makeWaylandWindowSystem();
    return std::make_unique<NullWindowSystem>();
}

} // namespace quistel

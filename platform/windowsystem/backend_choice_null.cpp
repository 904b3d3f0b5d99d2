// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Where there is neither X11 nor Wayland (Windows), the toolkit does it all.

#include "null/null_window_system.h"
#include "window_system.h"

namespace quistel {

std::unique_ptr<WindowSystem> makeWindowSystem(QStringView)
{
    return std::make_unique<NullWindowSystem>();
}

} // namespace quistel

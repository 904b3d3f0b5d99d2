// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// The backends other than null/, each made by its own folder's file: X11's
// and Wayland's for backend_choice_unix.cpp, Windows' for
// backend_choice_windows.cpp.

#include <memory>

namespace quistel {

class WindowSystem;

std::unique_ptr<WindowSystem> makeX11WindowSystem();
std::unique_ptr<WindowSystem> makeWaylandWindowSystem();
std::unique_ptr<WindowSystem> makeWindowsWindowSystem();

} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// The backends built where X11 and Wayland are, each made by its own
// folder's file, for backend_choice_unix.cpp.

#include <memory>

namespace quistel {

class WindowSystem;

std::unique_ptr<WindowSystem> makeX11WindowSystem();
std::unique_ptr<WindowSystem> makeWaylandWindowSystem();

} // namespace quistel

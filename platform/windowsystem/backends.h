// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// The backends built where X11 and Wayland are (one binary serves both),
// each made by its own folder's file; null/ serves every other platform.

#include <memory>

namespace quistel {

class WindowSystem;

std::unique_ptr<WindowSystem> makeX11WindowSystem();
std::unique_ptr<WindowSystem> makeWaylandWindowSystem();

} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Where there is no Wayland (Windows) the window system keeps the keyboard
// on a modal box itself.

#include "window_manager_hints.h"

namespace quistel {

void keepKeyboardOnBox(QWidget &) {}

} // namespace quistel

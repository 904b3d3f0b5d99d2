// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The window's normal state needs no keeping where there is no Wayland
// (Windows): the window system offers no state the window does not allow.

#include "window_manager_hints.h"

namespace quistel {

void keepNormalState(QWidget &) {}

bool takeReshowRequest(QWidget &)
{
    return false;
}

} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The window-manager hints where the build has no X11 (Windows): the
// window system needs none of them, and the toolkit places a box.

#include "window_manager_hints.h"
#include "window_placement.h"

#include <QString>

namespace quistel {

QString windowManagerName()
{
    return {};
}
void keepOffTaskbarAndFixed(QWidget &) {}
void listOnTaskbar(QWidget &, bool) {}
void centreOnScreen(QWidget &window)
{
    placement::placeCentred(window);
}
void centreOver(QWidget &, const QWidget &) {}

} // namespace quistel

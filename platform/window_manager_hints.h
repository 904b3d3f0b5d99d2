// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace quistel {

// Asks the window manager to keep the window off the taskbar and the pager
// and to offer it neither resize, minimise nor maximise. Qt gives a tool
// window none of the first and always offers resize in its Motif hints.
// Call once the native window exists and before it is shown; on platforms
// other than X11 it does nothing (on Windows a tool window has no taskbar
// entry already).
void keepOffTaskbarAndFixed(QWidget &window);

} // namespace quistel

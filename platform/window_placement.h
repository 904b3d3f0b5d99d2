// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// Where a top-level window goes, by its frame as the window system knows it;
// shared by the window-system files of each platform.

#include <QRect>

class QWidget;

namespace quistel::placement {

// The window's frame as the window system knows it now. The native
// window's: a widget learns its frame only when it moves, and a box the
// window manager framed where it stands never does.
QRect frameOf(const QWidget &window);

// Moves the window so that its frame, as far as it is known, is centred on
// the screen, or on the frame of the window it belongs to, kept on that
// window's screen.
void placeCentred(QWidget &window, const QWidget *over = nullptr);

} // namespace quistel::placement

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// Where a top-level window goes, by its frame as the window system knows it;
// shared by the backends, and by a box that resizes itself on its screen.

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

// The same by the frame given, the window's now, where a backend knows it
// better than the toolkit.
void placeCentredBy(QWidget &window, const QRect &frameNow, const QWidget *over = nullptr);

// The frame moved as little as it takes to lie inside the available area;
// where it is larger, its top left corner is kept inside.
QRect keptInside(QRect frame, const QRect &available);

} // namespace quistel::placement

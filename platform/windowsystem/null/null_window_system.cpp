// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "null_window_system.h"

#include "placement.h"

#include <QWidget>

namespace quistel {

void NullWindowSystem::centreOnScreen(QWidget &window)
{
    placement::placeCentred(window);
}

void NullWindowSystem::takeKeyboardBack(QWidget &window)
{
    window.activateWindow();
}

} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// What the window system itself makes of a message box, beyond what Qt
// draws: on Windows the title's reading order and the system's own icon;
// elsewhere nothing. Called once the box has its icon and direction, which
// it follows.

class QMessageBox;

namespace quistel {

void nativeBoxLook(QMessageBox &box);

} // namespace quistel

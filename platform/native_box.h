// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// What the window system itself makes of a message box, beyond what Qt
// draws: on Windows the title's reading order and the system's own icon;
// elsewhere nothing. Called once the box has its icon and direction.

#include <cstdint>

class QMessageBox;

namespace quistel {

// style: the window-system style bits the box was built from (message_box.h).
void nativeBoxLook(QMessageBox &box, std::uint32_t style);

} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>

namespace quistel {

// Brings the program's Wayland connection to rest before the application
// ends it: every read the toolkit's event threads prepared is taken up. At
// most for the time given; nothing where there is no Wayland connection.
void settleConnection(std::chrono::milliseconds bound);

} // namespace quistel

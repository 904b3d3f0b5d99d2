// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "native_box.h"

namespace quistel {

// Qt draws the whole box.
void nativeBoxLook(QMessageBox &) {}

} // namespace quistel

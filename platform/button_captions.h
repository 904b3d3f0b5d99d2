// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

class QMessageBox;

namespace quistel {

// Keeps the caption of each of the box's buttons beside the button's icon
// where the box or the application reads right to left. Under a
// right-to-left application (a Persian desktop) Qt 6.4 mirrors the caption's
// alignment once too often and draws it against the far border ("تأیید"
// touching the OK button's left edge); Qt 6.8 draws it beside the icon, and
// still does with this. Call once the buttons exist.
void keepCaptionsBesideIcons(QMessageBox &box);

} // namespace quistel

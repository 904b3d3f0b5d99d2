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

// Keeps the letters of each right-to-left caption of the box's buttons
// joined: Qt draws a mnemonic's underlined letter as a run of its own, in its
// isolated form, cut from the letters it joins (a desktop theme's "&تأیید"
// showed a lone ت). The caption keeps its text without the mnemonic; Enter
// and Space still press the button.
void keepCaptionsJoined(QMessageBox &box);

} // namespace quistel

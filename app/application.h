// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// The program's start around QApplication: the command line answered before
// any display is needed, the window platform chosen and its start guarded,
// and what Qt left of the command line refused once it has taken its own.

#include <QApplication>
#include <memory>
#include <optional>

namespace quistel {

// Loads the texts in the user's language, then answers --help and
// --version, or refuses a command line the program does not take; the exit
// status when it did, and the program is done.
std::optional<int> answerCommandLine(int argc, char *argv[]);

// The application on the window platform the session prefers, with the
// program's name, version, desktop file, icon and texts. Where no platform can
// start, it prints one line that says why and ends the program with status 1.
std::unique_ptr<QApplication> startApplication(int &argc, char *argv[]);

// Refuses what is left of the command line once QApplication has taken its
// own options (a platform takes only its own: -display is not Wayland's);
// the exit status when it did.
std::optional<int> refuseLeftOptions();

} // namespace quistel

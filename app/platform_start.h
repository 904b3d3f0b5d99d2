// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// Starting the window platform. Where no display can be reached, Qt's
// platform plugin ends the process with a fatal message and advice to
// reinstall; the guard turns that into one line that names what failed
// (platform_failure.h), and exit status 1.

#include <QtGlobal>

namespace quistel {

// While QApplication creates the window platform, and only then, holds back
// what Qt, from any thread, and its libraries write to the standard error
// stream (process_hold.h). On Qt's fatal report that no platform could start
// it prints platformFailureLine() instead and exits with status 1; every
// other way out passes on what was held first. Platform messages the user's
// logging rules silence are read for the line and never printed. One guard
// at a time.
class PlatformStartGuard
{
public:
    PlatformStartGuard();
    // Stops holding, unless QApplication's construction did already, once
    // the platform existed.
    ~PlatformStartGuard();
    Q_DISABLE_COPY_MOVE(PlatformStartGuard)
};

} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// Starting the window platform. Where no display can be reached, Qt's
// platform plugin ends the process with a fatal message and advice to
// reinstall; the guard turns that into one line that names what failed
// (platform_failure.h), and exit status 1.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>

namespace quistel {

// Holds back the toolkit's messages, from any thread, and on Unix whatever
// its libraries write to the standard error stream, while QApplication
// creates the window platform, and only then. On the toolkit's fatal report
// that no platform could start it prints platformFailureLine() and exits
// with status 1. Every other way out passes on what it held first: the
// platform once started, any other fatal message (which then ends the
// program as Qt's own does), a crash signal, Ctrl-C (SIGINT) and SIGTERM, a
// library's exit(), and a sanitizer's report. One guard at a time.
class PlatformStartGuard
{
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard &) = delete;
    PlatformStartGuard &operator=(const PlatformStartGuard &) = delete;

    // Passes on what was held and stops holding; QApplication's construction
    // calls it as soon as the platform exists, and calling it again does nothing.
    void started();

    struct State;

private:
    std::unique_ptr<State> m_state;
};

} // namespace quistel

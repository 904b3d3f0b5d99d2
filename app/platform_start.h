#pragma once

// Starting the window platform. Where no display can be reached, Qt's
// platform plugin ends the process with a fatal message and advice to
// reinstall; this turns that into one line that names what failed, and exit
// status 1, whatever the cause (no DISPLAY, a display that is not there, a
// refused X authority, no Wayland compositor, an unknown -platform).

#include <QString>
#include <QStringList>

namespace quistel {

// What the environment names as the displays to reach.
struct DisplayEnvironment
{
    QString display;        // DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY
};

// The line to print, without its newline, from the toolkit's messages while
// it tried to start (the fatal one last).
QString platformFailureLine(const QStringList &messages, const DisplayEnvironment &environment);

// Holds back the toolkit's messages, and on Unix whatever its libraries write
// to the standard error stream, from its creation to started(): on a fatal
// message it prints platformFailureLine() and exits with status 1; else
// started() passes on what it held.
class PlatformStartGuard
{
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard &) = delete;
    PlatformStartGuard &operator=(const PlatformStartGuard &) = delete;

    void started();
};

} // namespace quistel

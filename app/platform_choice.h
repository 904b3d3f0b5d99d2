// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// Which window platform the program asks the toolkit for.

#include <QByteArray>
#include <QStringList>

namespace quistel {

// What the platform choice depends on: the environment and the command line.
struct PlatformEnvironment
{
    QByteArray qpaPlatform;    // QT_QPA_PLATFORM: the user's own choice
    QByteArray display;        // DISPLAY: an X server, XWayland's included
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QStringList arguments;     // the program's arguments, its name first
};

// The value for QT_QPA_PLATFORM, or empty to leave the choice to the toolkit.
// On a Wayland desktop that also runs an X server (XWayland) the window opens
// through X11, where it can be centred and kept off the taskbar, and natively
// on Wayland only where X11 fails. A platform the user named, in the
// environment or with -platform, is always left alone, as is -display, which
// names an X server.
QByteArray preferredPlatform(const PlatformEnvironment &environment);

// The environment of this process.
PlatformEnvironment currentPlatformEnvironment(const QStringList &arguments);

} // namespace quistel

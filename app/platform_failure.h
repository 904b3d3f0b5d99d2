// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// Reading why the window platform did not start, from what Qt and its
// plugins said: one line that names what failed, whatever the cause (no
// DISPLAY, a display that is not there, a refused X authority, no Wayland
// compositor, an unknown -platform, a plugin that broke).

#include <QString>
#include <QStringList>

namespace quistel {

// Whether a fatal message is Qt's report that no window platform could start.
bool isPlatformFailure(const QString &fatalMessage);

// The line to print, without its newline, from what the toolkit and its
// libraries said while it tried to start, in order, the fatal message last.
// waylandDisplay is WAYLAND_DISPLAY, the compositor's socket, which Qt's
// messages do not name.
QString platformFailureLine(const QStringList &messages, const QString &waylandDisplay);

} // namespace quistel

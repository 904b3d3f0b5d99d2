// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// What Qt says when its window platform does not start, for the tests of
// the failure line and of the guard.

#include <QString>

namespace quistel::qt_messages {

using namespace Qt::StringLiterals;

// Qt 6.4's fatal message when no plugin could start.
inline const QString kNoPlugin =
    u"This application failed to start because no Qt platform plugin could "
    "be initialized. Reinstalling the application may fix this problem.\n\n"
    "Available platform plugins are: offscreen, wayland, xcb.\n"_s;
inline QString couldNotLoad(const char *platform)
{
    return u"Could not load the Qt platform plugin \"%1\" in \"\" even though it was found."_s.arg(
        QString::fromLatin1(platform));
}

} // namespace quistel::qt_messages

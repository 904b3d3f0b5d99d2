// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "platform_choice.h"

#include "command_line.h"

#include <QtGlobal>

namespace quistel {

QByteArray preferredPlatform(const PlatformEnvironment &environment)
{
    if (!environment.qpaPlatform.isEmpty() ||
        namesToolkitOption(environment.arguments, u"platform"))
        return {};
    const bool onWayland =
        !environment.waylandDisplay.isEmpty() || environment.sessionType == "wayland";
    const bool xServer =
        !environment.display.isEmpty() || namesToolkitOption(environment.arguments, u"display");
    if (onWayland && xServer)
        return "xcb;wayland";
    return {};
}

PlatformEnvironment currentPlatformEnvironment(const QStringList &arguments)
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"),
            qgetenv("XDG_SESSION_TYPE"), arguments};
}

} // namespace quistel

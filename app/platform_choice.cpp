// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "platform_choice.h"

#include <QtGlobal>

namespace quistel {

using namespace Qt::StringLiterals;

namespace {

// The toolkit takes its options with one dash or two, each followed by its value.
bool namesOption(const QStringList &arguments, const QString &option)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString argument = arguments.at(i);
        if (argument.startsWith(u"--"_s))
            argument.remove(0, 1);
        if (argument == option && i + 1 < arguments.size())
            return true;
    }
    return false;
}

} // namespace

QByteArray preferredPlatform(const PlatformEnvironment &environment)
{
    if (!environment.qpaPlatform.isEmpty() || namesOption(environment.arguments, u"-platform"_s))
        return {};
    const bool onWayland =
        !environment.waylandDisplay.isEmpty() || environment.sessionType == "wayland";
    const bool xServer =
        !environment.display.isEmpty() || namesOption(environment.arguments, u"-display"_s);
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

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "window_manager_hints.h"

#include "window_placement.h"

#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace quistel {

QRect keptInside(QRect frame, const QRect &available)
{
    // QRect's right() is left + width - 1, hence the + 1. On an area from 0 to 1919, a frame 300
    // wide at 1800 moves to 1620. One 2000 wide would give -80 as the upper bound; max() lifts it
    // to 0, as std::clamp needs bounds in order.
    frame.moveLeft(std::clamp(frame.left(), available.left(),
                              std::max(available.left(), available.right() - frame.width() + 1)));
    frame.moveTop(std::clamp(frame.top(), available.top(),
                             std::max(available.top(), available.bottom() - frame.height() + 1)));
    return frame;
}

WId nativeWindowId(QWidget &window)
{
    // internalWinId() only reads the id, so the window must be made first.
    window.createWinId();
    return window.internalWinId();
}

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool spacesHideTitle(const QString &windowManager)
{
    // Centred: GNOME's and KDE's (mutter, metacity, KWin with Breeze). Cut
    // short, the text elided: Openbox's, JWM's and IceWM's default themes
    // at the window's width. Named by the first word (IceWM adds its version).
    static const QStringList hiding = {QStringLiteral("GNOME"),    QStringLiteral("Mutter"),
                                       QStringLiteral("Metacity"), QStringLiteral("KWin"),
                                       QStringLiteral("Openbox"),  QStringLiteral("JWM"),
                                       QStringLiteral("IceWM")};
    // An empty name, as on platforms without X11, matches nothing.
    return hiding.contains(windowManager.section(u' ', 0, 0), Qt::CaseInsensitive);
}

void showOwnTitle(QWidget &window)
{
    if (onWayland() || spacesHideTitle(windowManagerName()))
        window.setWindowTitle(window.windowTitle().trimmed());
}

void takeKeyboardBack(QWidget &window)
{
    window.activateWindow();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    constexpr int kSecondAskMs = 200;
    // With the window as context, the call is dropped if the window is destroyed first, so the
    // captured reference is not used after that.
    QTimer::singleShot(kSecondAskMs, &window, [&window] {
        if (!window.isActiveWindow())
            window.activateWindow();
    });
}

void prepareTopLevel(QWidget &window, TopLevel kind)
{
    if (kind == TopLevel::MainWindow)
        keepOffTaskbarAndFixed(window);
    keepNormalState(window);
    // Reads the title once: it must be set by now, as one set later keeps its spaces.
    showOwnTitle(window);
}

} // namespace quistel

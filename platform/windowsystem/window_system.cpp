// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "window_system.h"

#include <QDialog>
#include <QGuiApplication>
#include <QString>
#include <QWidget>

namespace quistel {

void WindowSystem::prepareTopLevel(QWidget &window, TopLevel kind)
{
    prepareNative(window, kind);
    if (const QString title = shownTitle(window.windowTitle()); title != window.windowTitle())
        window.setWindowTitle(title);
}

int WindowSystem::runModal(QDialog &box, QWidget *owner)
{
    prepareTopLevel(box, TopLevel::Box);
    keepKeyboardOnBox(box);
    if (owner)
        centreOver(box, *owner);
    int result = 0;
    do
        result = box.exec();
    while (takeReshowRequest(box));
    if (owner)
        takeKeyboardBack(*owner);
    return result;
}

QString WindowSystem::shownTitle(const QString &title) const
{
    return spacesHideTitle() ? title.trimmed() : title;
}

WindowSystem &windowSystem()
{
    static const std::unique_ptr<WindowSystem> chosen =
        makeWindowSystem(QGuiApplication::platformName());
    return *chosen;
}

WId nativeWindowId(QWidget &window)
{
    window.createWinId();
    return window.internalWinId();
}

} // namespace quistel

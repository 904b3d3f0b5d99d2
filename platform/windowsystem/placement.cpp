// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace quistel::placement {

namespace {

// The screen a new window opens on: the pointer's, else the primary one.
QScreen *screenForNewWindow()
{
    if (QScreen *underPointer = QGuiApplication::screenAt(QCursor::pos()))
        return underPointer;
    return QGuiApplication::primaryScreen();
}

} // namespace

QRect keptInside(QRect frame, const QRect &available)
{
    frame.moveLeft(std::clamp(frame.left(), available.left(),
                              std::max(available.left(), available.right() - frame.width() + 1)));
    frame.moveTop(std::clamp(frame.top(), available.top(),
                             std::max(available.top(), available.bottom() - frame.height() + 1)));
    return frame;
}

QRect frameOf(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    return handle ? handle->frameGeometry() : window.frameGeometry();
}

void placeCentred(QWidget &window, const QWidget *over)
{
    placeCentredBy(window, frameOf(window), over);
}

void placeCentredBy(QWidget &window, const QRect &frameNow, const QWidget *over)
{
    const QScreen *screen = over ? over->screen() : screenForNewWindow();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame(QPoint(), frameNow.size());
    frame.moveCenter(over ? frameOf(*over).center() : available.center());
    if (over)
        frame = keptInside(frame, available);
    // Where the client area goes, by that frame.
    const QPoint client =
        frame.topLeft() + (window.windowHandle()
                               ? window.windowHandle()->geometry().topLeft() - frameNow.topLeft()
                               : QPoint());
    // By the client area even before the window exists, where a move()
    // would go by the frame's corner: on X11 the window then opens with the
    // gravity of every later request, and a busy window manager that reads
    // a request with the gravity it opened with leaves it off by the title bar.
    window.setGeometry(QRect(client, window.size()));
}

} // namespace quistel::placement

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The window system on Windows, where the toolkit does the rest: the window
// opens centred by the frame the system draws around it.

#include "backends.h"
#include "null/null_window_system.h"
#include "placement.h"

#include <QMargins>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <dwmapi.h>
#include <windows.h>

namespace quistel {

namespace {

// The window's frame as the user will see it, in the toolkit's units; the
// native window is made for it, hidden. Not the toolkit's own frame, which
// leaves out what it takes for the invisible borders a composing desktop
// keeps around a frame for resizing: Wine draws them, and by that frame the
// window opened 1.5 pixels below centre.
QRect frameAsShown(QWidget &window)
{
    const auto id = reinterpret_cast<HWND>(nativeWindowId(window));
    WINDOWINFO info{};
    info.cbSize = sizeof info;
    GetWindowInfo(id, &info);
    // The frame the desktop composes, where it does; else the whole window.
    RECT composed{};
    const RECT &frame = SUCCEEDED(DwmGetWindowAttribute(id, DWMWA_EXTENDED_FRAME_BOUNDS, &composed,
                                                        sizeof composed))
                            ? composed
                            : info.rcWindow;
    const RECT &client = info.rcClient; // on the screen, mirrored or not
    const qreal ratio = window.windowHandle()->devicePixelRatio();
    const auto toolkit = [ratio](LONG pixels) { return qRound(qreal(pixels) / ratio); };
    const QMargins margins(toolkit(client.left - frame.left), toolkit(client.top - frame.top),
                           toolkit(frame.right - client.right),
                           toolkit(frame.bottom - client.bottom));
    return window.windowHandle()->geometry().marginsAdded(margins);
}

// Before the native window exists the toolkit knows no frame, and the
// window would open centred by its client area, its frame half a title bar
// too high. So it is centred by its frame once that is known, before it is
// shown, and never moves after.
class WindowsWindowSystem final : public NullWindowSystem
{
public:
    void centreOnScreen(QWidget &window) override
    {
        placement::placeCentredBy(window, frameAsShown(window));
    }
};

} // namespace

std::unique_ptr<WindowSystem> makeWindowsWindowSystem()
{
    return std::make_unique<WindowsWindowSystem>();
}

} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// A modal box keeps the keyboard on Wayland. Compositors that cannot make a
// box modal (KWin 5.27, mutter 43) give the keyboard to the blocked window
// when it is clicked, and the toolkit then drops every key: the box would
// stay open with nothing able to reach it. On X11 the toolkit hands the focus
// on to the modal window itself, so there it does nothing.

#include "window_manager_hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace quistel {

namespace {

// Asks for the keyboard for the box whenever another of the program's
// windows takes it while the box is the modal one. The box owns it.
class BoxKeyboardKeeper final : public QObject
{
public:
    explicit BoxKeyboardKeeper(QWidget &box) : QObject(&box), m_box(box)
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                &BoxKeyboardKeeper::focusMoved);
    }

private:
    void focusMoved(QWindow *focused)
    {
        QWindow *own = m_box.windowHandle();
        if (!focused || !own || focused == own || QGuiApplication::modalWindow() != own)
            return;
        // Through xdg-activation where the compositor offers it, with the
        // serial of the input that moved the keyboard: KWin takes that of
        // the click's release, mutter only that of its press (which it is
        // while the button is held).
        own->requestActivate();
    }

    QWidget &m_box;
};

} // namespace

void keepKeyboardOnBox(QWidget &box)
{
    if (onWayland())
        new BoxKeyboardKeeper(box);
}

} // namespace quistel

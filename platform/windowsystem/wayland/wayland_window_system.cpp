// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The window system on native Wayland (the wayland and wayland-egl
// platforms), where the toolkit draws the title bar itself: the window's
// normal state and a modal box's keyboard are kept, a window is hidden only
// once its last frame has been answered, and the connection is brought to
// rest before the program ends.

#include "backends.h"
#include "frame_answer.h"
#include "null/null_window_system.h"
#include "wayland_connection.h"

#include <QDialog>
#include <QGuiApplication>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <chrono>

namespace quistel {

namespace {

// A dialog hidden for its exec() to return and show it again, on a new
// surface (runModal() calls exec() again while takeReshowRequest() says so).
constexpr const char *kShowAgain = "quistel_show_again";

void hideToShowAgain(QDialog &dialog)
{
    dialog.setProperty(kShowAgain, true);
    dialog.hide();
}

// Qt 6.4's ask for the keyboard (QWindow::requestActivate() through
// xdg-activation) reads the focus window's native window without checking
// it. A closed box has none (closing destroys it), yet the keyboard's move
// to the box just before, which the toolkit takes in late, can still make
// it the focus window: nothing is asked for then.
bool focusHasNativeWindow()
{
    const QWindow *focused = QGuiApplication::focusWindow();
    return !focused || focused->handle();
}

// On Wayland the toolkit draws the title bar itself, with minimise and
// maximise buttons whatever the window asks for. A fixed-size window cannot
// take the maximised size, and compositors end the connection for that; a
// minimised one has no way back where the desktop lists no tool windows. So
// when either state is asked for, the window is shown again in its normal
// state instead. Qt 6.4 and 6.8 both need it (without it, under weston,
// neither shows the window again). The window owns it.
class NormalStateKeeper final : public QObject
{
public:
    explicit NormalStateKeeper(QWidget &window) : QObject(&window), m_window(window)
    {
        connect(window.windowHandle(), &QWindow::windowStateChanged, this,
                &NormalStateKeeper::stateChanged);
    }

private:
    void stateChanged(Qt::WindowState state)
    {
        if (state == Qt::WindowNoState || state == Qt::WindowActive || m_queued)
            return;
        // Once the toolkit's event handling, which may hold the title bar
        // that asked, has returned; one request at a time.
        m_queued = true;
        QTimer::singleShot(0, this, &NormalStateKeeper::showAgain);
    }

    void showAgain()
    {
        m_queued = false;
        // Hiding drops the surface the compositor was about to reconfigure; a
        // new one starts in the normal state.
        auto *dialog = qobject_cast<QDialog *>(&m_window);
        if (dialog)
            hideToShowAgain(*dialog); // its exec() shows it again
        else
            m_window.hide();
        // The window's own state: the widget's may not have followed yet.
        m_window.windowHandle()->setWindowStates(Qt::WindowNoState);
        m_window.setWindowState(Qt::WindowNoState);
        if (dialog)
            return;
        m_window.show();
        if (focusHasNativeWindow())
            m_window.activateWindow();
    }

    QWidget &m_window;
    bool m_queued = false;
};

// A modal box keeps the keyboard: compositors that cannot make a box modal
// (KWin 5.27, mutter 43) give the keyboard to the blocked window when it is
// clicked, and the toolkit then drops every key: the box would stay open
// with nothing able to reach it. (On X11 the toolkit hands the focus on to
// the modal window itself.) So the box asks for the keyboard whenever
// another of the program's windows takes it while the box is the modal one,
// and is mapped again where the ask goes unanswered. The box owns it.
class BoxKeyboardKeeper final : public QObject
{
public:
    explicit BoxKeyboardKeeper(QDialog &box) : QObject(&box), m_box(box)
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                &BoxKeyboardKeeper::focusMoved);
        m_unanswered.setSingleShot(true);
        m_unanswered.setInterval(kAnswerTime);
        connect(&m_unanswered, &QTimer::timeout, this, &BoxKeyboardKeeper::mapAgain);
    }

private:
    // A compositor answers an ask for the keyboard with the keyboard, or
    // not at all (the protocol has no refusal); KWin 5.27 answers at once.
    static constexpr std::chrono::milliseconds kAnswerTime{500};

    bool strandedElsewhere() const
    {
        QWindow *own = m_box.windowHandle();
        QWindow *focused = QGuiApplication::focusWindow();
        return own && own->handle() && focused && focused != own &&
               QGuiApplication::modalWindow() == own && focusHasNativeWindow();
    }

    // Not from inside the toolkit's own handling of the focus change: once
    // it has returned.
    void focusMoved()
    {
        m_unanswered.stop();
        QMetaObject::invokeMethod(this, &BoxKeyboardKeeper::ask, Qt::QueuedConnection);
    }

    void ask()
    {
        if (!strandedElsewhere() || m_unanswered.isActive())
            return;
        // Through xdg-activation where the compositor offers it, with the
        // serial of the latest input: KWin takes that of the click's release,
        // mutter 43 only that of its press, which it is only while the button
        // is held.
        m_box.windowHandle()->requestActivate();
        m_unanswered.start();
    }

    // Not granted: the box is mapped again, as a new window over the one
    // that has the keyboard, which mutter 43 gives the keyboard on mapping.
    void mapAgain()
    {
        if (strandedElsewhere())
            hideToShowAgain(m_box);
    }

    QDialog &m_box;
    QTimer m_unanswered;
};

class WaylandWindowSystem final : public NullWindowSystem
{
public:
    // The toolkit's title bar centres the title over the whole bar, clipped
    // short of the icon and of three buttons.
    bool titleBarClipsTitle() const override { return true; }

    void takeKeyboardBack(QWidget &window) override
    {
        if (focusHasNativeWindow())
            NullWindowSystem::takeKeyboardBack(window);
    }

    void settleBeforeExit() override { settleConnection(std::chrono::seconds(5)); }

protected:
    void prepareNative(QWidget &window, TopLevel) override
    {
        nativeWindowId(window); // the window whose states and hiding are watched
        new NormalStateKeeper(window);
        waitForFrameAnswerWhenHidden(*window.windowHandle());
    }

    bool spacesHideTitle() const override { return true; }

    void keepKeyboardOnBox(QDialog &box) override { new BoxKeyboardKeeper(box); }

    bool takeReshowRequest(QWidget &dialog) override
    {
        if (!dialog.property(kShowAgain).toBool())
            return false;
        dialog.setProperty(kShowAgain, QVariant());
        return true;
    }
};

} // namespace

std::unique_ptr<WindowSystem> makeWaylandWindowSystem()
{
    return std::make_unique<WaylandWindowSystem>();
}

} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The window system on native Wayland (the wayland and wayland-egl
// platforms), where the toolkit draws the title bar itself: the window's
// normal state and a modal box's keyboard are kept.

#include "backends.h"
#include "null/null_window_system.h"

#include <QDialog>
#include <QGuiApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace quistel {

namespace {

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
        setObjectName(QString::fromLatin1(kName));
        connect(window.windowHandle(), &QWindow::windowStateChanged, this,
                &NormalStateKeeper::stateChanged);
    }

    static constexpr const char *kName = "quistel_normal_state_keeper";
    bool reshowRequested = false;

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
        m_window.hide();
        // The window's own state: the widget's may not have followed yet.
        m_window.windowHandle()->setWindowStates(Qt::WindowNoState);
        m_window.setWindowState(Qt::WindowNoState);
        if (qobject_cast<QDialog *>(&m_window)) {
            reshowRequested = true; // its exec() shows it again
            return;
        }
        m_window.show();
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
// another of the program's windows takes it while the box is the modal one.
// The box owns it.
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

class WaylandWindowSystem final : public NullWindowSystem
{
public:
    // The toolkit's title bar centres the title over the whole bar, clipped
    // short of the icon and of three buttons.
    bool titleBarClipsTitle() const override { return true; }

protected:
    void prepareNative(QWidget &window, TopLevel) override
    {
        nativeWindowId(window); // the window whose states are watched
        new NormalStateKeeper(window);
    }

    bool spacesHideTitle() const override { return true; }

    void keepKeyboardOnBox(QWidget &box) override { new BoxKeyboardKeeper(box); }

    bool takeReshowRequest(QWidget &dialog) override
    {
        // Not findChild(): the keeper has no meta-object of its own, which Qt 6.8 requires.
        NormalStateKeeper *keeper = nullptr;
        for (QObject *child : dialog.children()) {
            if (child->objectName() == QLatin1String(NormalStateKeeper::kName))
                keeper = dynamic_cast<NormalStateKeeper *>(child);
        }
        if (!keeper || !keeper->reshowRequested)
            return false;
        keeper->reshowRequested = false;
        return true;
    }
};

} // namespace

std::unique_ptr<WindowSystem> makeWaylandWindowSystem()
{
    return std::make_unique<WaylandWindowSystem>();
}

} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The window's normal state kept on Wayland, where the toolkit's own title
// bar offers minimise and maximise whatever the window asks for. Built on
// Unix, where the same binary also runs on X11: there it does nothing.

#include "window_manager_hints.h"

#include <QDialog>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace quistel {

namespace {

// Shows the window again in its normal state whenever it enters a state the
// program cannot keep (see keepNormalState()). The window owns it.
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

} // namespace

void keepNormalState(QWidget &window)
{
    if (!onWayland())
        return;
    nativeWindowId(window); // the window whose states are watched
    new NormalStateKeeper(window);
}

bool takeReshowRequest(QWidget &dialog)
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

} // namespace quistel

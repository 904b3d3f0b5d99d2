// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The window system on native Wayland (the wayland and wayland-egl
// platforms), where the toolkit draws the title bar itself: the window's
// normal state and a modal box's keyboard are kept.

#include "backends.h"
#include "null/null_window_system.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QGuiApplication>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <cerrno>
#include <chrono>
#include <dlfcn.h>
#include <poll.h>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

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

// libwayland-client's calls, from the library the toolkit's plugin loaded:
// linking it would load it, and libffi, at every start, X11's too.
class WaylandClient
{
public:
    WaylandClient() : m_library(dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD))
    {
        resolve(createQueue, "wl_display_create_queue");
        resolve(destroyQueue, "wl_event_queue_destroy");
        resolve(createWrapper, "wl_proxy_create_wrapper");
        resolve(destroyWrapper, "wl_proxy_wrapper_destroy");
        resolve(setQueue, "wl_proxy_set_queue");
        resolve(marshal, "wl_proxy_marshal_flags");
        resolve(version, "wl_proxy_get_version");
        resolve(addListener, "wl_proxy_add_listener");
        resolve(destroy, "wl_proxy_destroy");
        resolve(prepareRead, "wl_display_prepare_read_queue");
        resolve(readEvents, "wl_display_read_events");
        resolve(cancelRead, "wl_display_cancel_read");
        resolve(dispatchPending, "wl_display_dispatch_queue_pending");
        resolve(flush, "wl_display_flush");
        resolve(fd, "wl_display_get_fd");
        resolve(callbackInterface, "wl_callback_interface");
    }
    ~WaylandClient()
    {
        if (m_library)
            dlclose(m_library);
    }
    WaylandClient(const WaylandClient &) = delete;
    WaylandClient &operator=(const WaylandClient &) = delete;

    bool complete() const { return m_complete; }

    decltype(&wl_display_create_queue) createQueue = nullptr;
    decltype(&wl_event_queue_destroy) destroyQueue = nullptr;
    decltype(&wl_proxy_create_wrapper) createWrapper = nullptr;
    decltype(&wl_proxy_wrapper_destroy) destroyWrapper = nullptr;
    decltype(&wl_proxy_set_queue) setQueue = nullptr;
    decltype(&wl_proxy_marshal_flags) marshal = nullptr;
    decltype(&wl_proxy_get_version) version = nullptr;
    decltype(&wl_proxy_add_listener) addListener = nullptr;
    decltype(&wl_proxy_destroy) destroy = nullptr;
    decltype(&wl_display_prepare_read_queue) prepareRead = nullptr;
    decltype(&wl_display_read_events) readEvents = nullptr;
    decltype(&wl_display_cancel_read) cancelRead = nullptr;
    decltype(&wl_display_dispatch_queue_pending) dispatchPending = nullptr;
    decltype(&wl_display_flush) flush = nullptr;
    decltype(&wl_display_get_fd) fd = nullptr;
    const wl_interface *callbackInterface = nullptr;

private:
    template <typename T> void resolve(T *&call, const char *name)
    {
        call = m_library ? reinterpret_cast<T *>(dlsym(m_library, name)) : nullptr;
        m_complete = m_complete && call;
    }

    void *m_library;
    bool m_complete = true;
};

// Qt's Wayland plugin (6.4, and 6.8 alike) reads the connection in an event
// thread, for which the main thread prepares each read. Where that thread is
// stopped, as the application ends, before it has taken up the read last
// prepared for it (it had not run since: a loaded machine), the read stays
// pending for good; the plugin's other event thread, which reads the frame
// callbacks, then waits for it in wl_display_read_events() for ever, and
// the program never ends (seen under weston and KWin on two busy cores).
// A roundtrip of the program's own, its reply read together with every
// read pending, makes the event thread take its read up; no event loop runs
// after it, so the main thread prepares none again. Bounded: a compositor
// that does not answer leaves the connection as it is.
void settleConnection(std::chrono::milliseconds bound)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto *display =
        native ? static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display"))
               : nullptr;
    const WaylandClient wl;
    if (!display || !wl.complete())
        return;
    // The reply comes to a queue of its own: no event of the toolkit's is
    // handled here.
    wl_event_queue *queue = wl.createQueue(display);
    auto *wrapper = static_cast<wl_proxy *>(wl.createWrapper(display));
    wl.setQueue(wrapper, queue);
    wl_proxy *callback =
        wl.marshal(wrapper, WL_DISPLAY_SYNC, wl.callbackInterface, wl.version(wrapper), 0, nullptr);
    wl.destroyWrapper(wrapper);
    bool answered = false;
    // A table of handlers, as libwayland takes it (it never writes to it).
    static wl_callback_listener listener = {
        [](void *data, wl_callback *, uint32_t) { *static_cast<bool *>(data) = true; }};
    wl.addListener(callback, reinterpret_cast<void (**)()>(&listener), &answered);
    const QDeadlineTimer deadline(bound);
    while (!answered && !deadline.hasExpired()) {
        if (wl.prepareRead(display, queue) != 0) {
            if (wl.dispatchPending(display, queue) < 0)
                break;
            continue;
        }
        if (wl.flush(display) < 0 && errno != EAGAIN) {
            wl.cancelRead(display);
            break;
        }
        pollfd readable = {wl.fd(display), POLLIN, 0};
        if (poll(&readable, 1, static_cast<int>(deadline.remainingTime())) > 0 &&
            (readable.revents & POLLIN) != 0) {
            // Returns once every thread that prepared a read has read.
            if (wl.readEvents(display) < 0)
                break;
        } else {
            wl.cancelRead(display);
        }
        if (wl.dispatchPending(display, queue) < 0)
            break;
    }
    wl.destroy(callback);
    wl.destroyQueue(queue);
}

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
        nativeWindowId(window); // the window whose states are watched
        new NormalStateKeeper(window);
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

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "wayland_connection.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <cerrno>
#include <dlfcn.h>
#include <poll.h>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

namespace quistel {

namespace {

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

} // namespace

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

} // namespace quistel

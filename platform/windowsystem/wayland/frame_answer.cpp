// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "frame_answer.h"

#include <QLibraryInfo>
#include <QVersionNumber>
#include <QWindow>
#include <dlfcn.h>
#include <qpa/qplatformwindow.h>

namespace quistel {

namespace {

// Qt 6.4's Wayland plugin handles the compositor's answer to a window's
// frame (the frame callback's done) in an event thread of its own, which
// destroys the callback there, while hiding the window on the main thread
// destroys the callback too, unguarded: hidden just as its last frame is
// answered (a box closed, or the window, right after a key or a click drew
// it again, on a busy machine), the callback is destroyed twice, and
// libwayland aborts or its memory is corrupted. The plugin's own wait for
// the answer, made before a window paints again, returns only once that
// thread is done with the callback. Qt 6.8 guards it itself.
constexpr int kAnswerTimeMs = 100; // the plugin's own bound for an answer

using WaitForFrameSync = bool (*)(QObject *platformWindow, int timeoutMs);

WaitForFrameSync pluginWait()
{
    if (QLibraryInfo::version() >= QVersionNumber(6, 8))
        return nullptr;
    void *plugin = dlopen("libQt6WaylandClient.so.6", RTLD_NOW | RTLD_NOLOAD);
    // QtWaylandClient::QWaylandWindow::waitForFrameSync(int), exported.
    return plugin ? reinterpret_cast<WaitForFrameSync>(
                        dlsym(plugin, "_ZN15QtWaylandClient14QWaylandWindow16waitForFrameSyncEi"))
                  : nullptr;
}

void waitForFrameAnswer(const QWindow &window)
{
    static const WaitForFrameSync wait = pluginWait();
    if (!wait || !window.handle())
        return;
    // Every window of the plugin's is a QWaylandWindow, a QObject first: the
    // whole object's address is the QObject's. Not dynamic_cast<QObject *>:
    // that reads QPlatformWindow's type information, private to the
    // toolkit's build, and the package would install with no other Qt.
    // NOLINTNEXTLINE(bugprone-casting-through-void): the whole object, as above
    auto *platformWindow = static_cast<QObject *>(dynamic_cast<void *>(window.handle()));
    if (platformWindow->inherits("QtWaylandClient::QWaylandWindow"))
        wait(platformWindow, kAnswerTimeMs);
}

} // namespace

void waitForFrameAnswerWhenHidden(QWindow &window)
{
    // Emitted before the native window is hidden.
    QObject::connect(&window, &QWindow::visibleChanged, &window, [&window](bool visible) {
        if (!visible)
            waitForFrameAnswer(window);
    });
}

} // namespace quistel

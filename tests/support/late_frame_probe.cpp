// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Preloaded into the program on Wayland (LD_PRELOAD): hides a box, then the
// window, each while the toolkit's event thread is handling the answer to
// the window's last frame, which happens by chance on a busy machine and
// here every time. The probe holds that thread up in the answer's handling
// (Qt's wl_callback_destroy of the frame callback, held 20 ms before it
// goes on), waits for it to be there, and then presses the box's button or
// Close, as a user would. It prints how many hides met a frame's answer in
// handling; the program itself is not changed.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <thread>
#include <unistd.h>

struct wl_proxy;

namespace {

std::atomic<bool> answerInHandling{false};

template <typename Call> Call waylandCall(const char *name)
{
    void *library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
    return library ? reinterpret_cast<Call>(dlsym(library, name)) : nullptr;
}

// Steps through the hides; polled, so that a hide comes while the answer
// is held.
class LateFrameProbe final : public QObject
{
public:
    explicit LateFrameProbe(QObject *parent) : QObject(parent)
    {
        connect(&m_poll, &QTimer::timeout, this, &LateFrameProbe::poll);
        m_poll.start(1);
    }

private:
    enum class Step : unsigned char { OpenBox, DrawBox, HideBox, DrawWindow, HideWindow, Done };

    static QWidget *mainWindow()
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->findChild<QPushButton *>(QStringLiteral("Command4")))
                return widget;
        return nullptr;
    }

    static bool drawn(const QWidget *widget)
    {
        return widget && widget->isVisible() && widget->windowHandle() &&
               widget->windowHandle()->isExposed();
    }

    // Draws the widget again and waits for its frame's answer to be in
    // handling before the next step.
    void drawAgain(QWidget &widget, Step next)
    {
        if (++m_ticks < 200) // a moment for the window to settle first
            return;
        m_ticks = 0;
        answerInHandling = false;
        widget.update();
        m_step = next;
    }

    void hideNow(QAbstractButton &button, Step next)
    {
        if (!answerInHandling)
            return;
        ++m_met;
        std::printf("hidden while a frame's answer was in handling: %d\n", m_met);
        std::fflush(stdout);
        m_step = next;
        button.click();
    }

    void poll()
    {
        QWidget *window = mainWindow();
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        switch (m_step) {
        case Step::OpenBox:
            if (drawn(window) && ++m_ticks > 200) {
                m_ticks = 0;
                m_step = Step::DrawBox;
                // Not from the poll itself: the click returns once the box has
                // gone, and a timer is not run again inside its own handling.
                QTimer::singleShot(0, window->findChild<QPushButton *>(QStringLiteral("Command1")),
                                   &QAbstractButton::click);
            }
            break;
        case Step::DrawBox:
            if (drawn(box))
                drawAgain(*box, Step::HideBox);
            break;
        case Step::HideBox:
            if (box && !box->findChildren<QPushButton *>().isEmpty())
                hideNow(*box->findChildren<QPushButton *>().constFirst(), Step::DrawWindow);
            break;
        case Step::DrawWindow:
            if (!box && drawn(window))
                drawAgain(*window, Step::HideWindow);
            break;
        case Step::HideWindow:
            hideNow(*window->findChild<QPushButton *>(QStringLiteral("Command4")), Step::Done);
            break;
        case Step::Done:
            m_poll.stop();
            break;
        }
    }

    QTimer m_poll;
    Step m_step = Step::OpenBox;
    int m_ticks = 0;
    int m_met = 0;
};

void installProbe()
{
    // Once the application's event loop runs.
    QTimer::singleShot(0, qApp, [] { new LateFrameProbe(qApp); });
}

} // namespace

// The frame callback's destroy in the toolkit's event thread: the only
// wl_callback handled off the main thread.
extern "C" __attribute__((visibility("default"))) void wl_proxy_destroy(wl_proxy *proxy)
{
    static const auto destroy = waylandCall<void (*)(wl_proxy *)>("wl_proxy_destroy");
    static const auto className = waylandCall<const char *(*)(wl_proxy *)>("wl_proxy_get_class");
    if (getpid() != gettid() && std::strcmp(className(proxy), "wl_callback") == 0) {
        answerInHandling = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    destroy(proxy);
}

Q_COREAPP_STARTUP_FUNCTION(installProbe)

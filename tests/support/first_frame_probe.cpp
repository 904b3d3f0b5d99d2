// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Preloaded into a Qt program (LD_PRELOAD) to time its start-up: once the
// first top-level frame has been painted and flushed, it prints the monotonic
// clock in nanoseconds on standard output, stops callgrind's count when run
// under it, and ends the event loop. The program itself is not changed.

#include "monotonic_clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdio>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace {

using quistel::testing::monotonicNanoseconds;

class FirstFrameProbe final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool paint = event->type() == QEvent::Paint;
        switch (m_stage) {
        case Stage::BeforeFrame:
            if (auto *widget = qobject_cast<QWidget *>(watched);
                paint && widget && widget->isWindow()) {
                m_stage = Stage::InFrame;
                // Delivered from the event loop, after the frame at the latest,
                // should nothing else come.
                QCoreApplication::postEvent(this, new QEvent(QEvent::User));
            }
            break;
        case Stage::InFrame:
            // A frame is the window's paint event and its controls', sent one
            // after another and then flushed; the first other event comes after
            // the flush. What the program does after that (the pointer's entering
            // a control, the window's activation, its ending) is not start-up.
            if (!paint)
                frameDone();
            break;
        case Stage::AfterFrame:
            break;
        }
        return false;
    }

private:
    enum class Stage : std::uint8_t { BeforeFrame, InFrame, AfterFrame };

    void frameDone()
    {
        m_stage = Stage::AfterFrame;
        std::printf("first-frame-ns %lld\n", monotonicNanoseconds());
        std::fflush(stdout);
        CALLGRIND_STOP_INSTRUMENTATION;
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }

    Stage m_stage = Stage::BeforeFrame;
};

void installProbe()
{
    qApp->installEventFilter(new FirstFrameProbe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)

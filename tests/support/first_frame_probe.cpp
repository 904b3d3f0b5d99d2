// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Preloaded into a Qt program (LD_PRELOAD) to time its start-up: once the
// first top-level window has painted, it prints the monotonic clock in
// nanoseconds on standard output and ends the event loop. The program itself
// is not changed.

#include "monotonic_clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

using quistel::testing::monotonicNanoseconds;

class FirstFrameProbe final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!m_seen && event->type() == QEvent::Paint && widget && widget->isWindow()) {
            m_seen = true;
            // Runs after this paint and its flush to the screen have finished.
            QTimer::singleShot(0, this, [] {
                std::printf("first-frame-ns %lld\n", monotonicNanoseconds());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

void installProbe()
{
    qApp->installEventFilter(new FirstFrameProbe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The process's hold on the standard error stream and the signals, where the
// system has them: what it writes is written whole, and a caught signal
// reaches the handler that was there before.

#include "process_hold.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <string>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace quistel {
namespace {

constexpr int kReachedTheHandlerBefore = 7;

// A signal that comes once the release has taken what was held: the
// handler the program had before still gets it, not the system's default.
TEST(ProcessHoldDeathTest, SignalAfterTheReleaseReachesTheHandlerBefore)
{
    for (const int signal : {SIGTERM, SIGINT, SIGSEGV}) {
        SCOPED_TRACE(signal);
        EXPECT_EXIT(
            {
                struct sigaction before = {};
                // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access)
                before.sa_handler = [](int) { std::_Exit(kReachedTheHandlerBefore); };
                sigaction(signal, &before, nullptr);
                ProcessHold hold;
                // The release took the guard first: nothing left to pass on.
                hold.catchSignals([] {});
                std::raise(signal);
            },
            ::testing::ExitedWithCode(kReachedTheHandlerBefore), "");
    }
}

// A signal whose handler returns interrupts a write that a full pipe holds
// up; the rest is still written once the reader reads.
TEST(ProcessHoldDeathTest, WritesWholeThoughInterrupted)
{
    EXPECT_EXIT(
        {
            int pipeEnds[2];
            if (pipe(pipeEnds) != 0 || dup2(pipeEnds[1], STDERR_FILENO) < 0)
                std::_Exit(2);
            close(pipeEnds[1]);
            // No SA_RESTART: the interrupted write returns.
            struct sigaction interrupt = {};
            interrupt.sa_handler = [](int) {}; // NOLINT(cppcoreguidelines-pro-type-union-access)
            sigaction(SIGUSR1, &interrupt, nullptr);
            const int capacity = fcntl(pipeEnds[0], F_GETPIPE_SZ);
            const std::string text(static_cast<std::size_t>(capacity) * 4, 'x');
            const pthread_t writer = pthread_self();
            std::size_t read = 0;
            std::thread reader([&] {
                // Once the pipe is full the writer waits in write(); each
                // signal then interrupts it before it writes anything.
                int queued = 0;
                while (ioctl(pipeEnds[0], FIONREAD, &queued) == 0 && queued < capacity)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                for (int i = 0; i < 10; ++i) {
                    pthread_kill(writer, SIGUSR1);
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                char buffer[4096];
                for (ssize_t got = 0; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
                    read += static_cast<std::size_t>(got);
            });
            writeToStandardError(text.data(), text.size());
            close(STDERR_FILENO);
            reader.join();
            std::_Exit(read == text.size() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace quistel

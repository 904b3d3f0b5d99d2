// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "process_hold.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace quistel {

namespace {

// What the platform's libraries write straight to the stream (libxcb's
// authorization notice, libwayland's complaints) and what Qt prints, in
// the order written.
int scratch = -1;
// The stream's own descriptor while it is held; taken by the one release.
std::atomic<int> standardError{-1};

// Crashes, and the user's Ctrl-C or a stop request during a slow connect.
constexpr std::array kSignals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGINT, SIGTERM};
std::array<struct sigaction, kSignals.size()> previousActions{};

void restoreSignals()
{
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], &previousActions[i], nullptr);
}

void passOn()
{
    releaseStandardError(HeldOutput::PassOn);
}

// Passes on what was held, unless the release has, and hands the signal to
// the handler before ours: raised again, it reaches that one once this returns.
void signalled(int signal)
{
    restoreSignals();
    passOn();
    raise(signal);
}

} // namespace

void holdStandardError()
{
    // Gone from the file system from the start (and closed by the release).
    std::FILE *file = std::tmpfile();
    const int stream = dup(STDERR_FILENO);
    if (!file || stream < 0 || dup2(fileno(file), STDERR_FILENO) < 0) {
        close(stream);
        return;
    }
    scratch = fileno(file);
    standardError = stream;
    struct sigaction action = {};
    action.sa_handler = signalled; // NOLINT(cppcoreguidelines-pro-type-union-access)
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], nullptr, &previousActions[i]);
        // A signal the program was started to ignore (Ctrl-C for a job in
        // the background) stays ignored.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access)
        if (previousActions[i].sa_handler != SIG_IGN)
            sigaction(kSignals[i], &action, nullptr);
    }
    // Once per process: an exit handler cannot be taken back, and does
    // nothing once the stream is released.
    static const bool atExit = std::atexit(passOn) == 0;
    static_cast<void>(atExit);
#ifdef __SANITIZE_ADDRESS__
    // A sanitizer's report goes to the held stream, and the sanitizer then ends the process.
    __sanitizer_set_death_callback(passOn);
#endif
}

QByteArray heldStandardError()
{
    QByteArray held;
    char buffer[4096];
    for (ssize_t got = 0; (got = pread(scratch, buffer, sizeof buffer, held.size())) > 0;)
        held.append(buffer, got);
    return held;
}

void releaseStandardError(HeldOutput output)
{
    const int stream = standardError.exchange(-1);
    if (stream < 0)
        return;
    restoreSignals();
    dup2(stream, STDERR_FILENO);
    close(stream);
    char buffer[4096];
    off_t at = 0;
    for (ssize_t got = 0;
         output == HeldOutput::PassOn && (got = pread(scratch, buffer, sizeof buffer, at)) > 0;
         at += got) {
        if (write(STDERR_FILENO, buffer, static_cast<std::size_t>(got)) != got)
            break;
    }
    close(std::exchange(scratch, -1));
}

} // namespace quistel

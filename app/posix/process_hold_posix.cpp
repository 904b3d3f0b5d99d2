// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "process_hold.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace quistel {

struct ProcessHold::State
{
    // What the platform's libraries write straight to the standard error
    // stream (libxcb's authorization notice, libwayland's complaints).
    std::FILE *heldOutput = nullptr;
    int heldOutputFd = -1;
    int standardError = -1;
    std::array<int, 7> watchedSignals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGINT, SIGTERM};
    std::array<struct sigaction, 7> previousActions{};
    // Read and written by the release and by a signal's handler alike.
    std::array<std::atomic<bool>, 7> caught{};
};

namespace {

// The hold whose signals are caught, and what a caught signal calls: one
// start is held at a time.
std::atomic<ProcessHold *> signalsCaughtBy{nullptr};
std::atomic<ProcessHold::PassOn> passOnWhenSignalled{nullptr};

void writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        // A signal's handler that returns (one the user's program set) interrupts
        // a write that has not begun; the rest is still to write.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Hands each piece of the scratch file, from its start, to use; only calls
// that are safe in a signal handler.
template <typename Use> void readScratchFile(int fd, Use use)
{
    char buffer[4096];
    ssize_t got = 0;
    for (off_t at = 0; (got = pread(fd, buffer, sizeof buffer, at)) > 0; at += got)
        use(buffer, static_cast<std::size_t>(got));
}

void signalled(int signal)
{
    const ProcessHold::PassOn passOn = passOnWhenSignalled.load();
    if (ProcessHold *hold = signalsCaughtBy.load()) {
        // Where the release got there first, it is the one to pass on what
        // was held; the handler before ours is still the one to reach.
        if (passOn)
            passOn();
        // All of them: the handler before ours may itself end in another
        // (a sanitizer's report ends in abort()).
        hold->releaseSignals();
    } else {
        std::signal(signal, SIG_DFL);
    }
    // Delivered again once this handler returns, now to the handler before ours.
    raise(signal);
}

} // namespace

ProcessHold::ProcessHold() : m_state(std::make_unique<State>()) {}

ProcessHold::~ProcessHold()
{
    ProcessHold *self = this;
    signalsCaughtBy.compare_exchange_strong(self, nullptr);
}

void ProcessHold::holdStandardError()
{
    State &state = *m_state;
    std::fflush(stderr);
    state.heldOutput = std::tmpfile();
    if (!state.heldOutput)
        return;
    state.heldOutputFd = fileno(state.heldOutput);
    state.standardError = dup(STDERR_FILENO);
    if (state.standardError < 0 || dup2(state.heldOutputFd, STDERR_FILENO) < 0) {
        if (state.standardError >= 0)
            close(state.standardError);
        state.standardError = -1;
        std::fclose(state.heldOutput);
        state.heldOutput = nullptr;
        state.heldOutputFd = -1;
    }
}

void ProcessHold::restoreStandardError(HeldOutput heldOutput)
{
    State &state = *m_state;
    if (state.standardError < 0)
        return;
    dup2(state.standardError, STDERR_FILENO);
    close(state.standardError);
    state.standardError = -1;
    if (heldOutput == HeldOutput::Drop)
        return;
    readScratchFile(state.heldOutputFd, [](const char *data, std::size_t size) {
        writeAll(STDERR_FILENO, data, size);
    });
}

void ProcessHold::closeScratchFile()
{
    State &state = *m_state;
    if (state.heldOutput)
        std::fclose(state.heldOutput);
    state.heldOutput = nullptr;
    state.heldOutputFd = -1;
}

QByteArray ProcessHold::writtenSoFar() const
{
    const State &state = *m_state;
    QByteArray written;
    if (state.heldOutputFd < 0)
        return written;
    std::fflush(stderr);
    readScratchFile(state.heldOutputFd, [&written](const char *data, std::size_t size) {
        written.append(data, static_cast<qsizetype>(size));
    });
    return written;
}

void ProcessHold::catchSignals(PassOn passOn)
{
    State &state = *m_state;
    passOnWhenSignalled.store(passOn);
    signalsCaughtBy.store(this);
    struct sigaction action = {};
    action.sa_handler = signalled; // NOLINT(cppcoreguidelines-pro-type-union-access)
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < state.watchedSignals.size(); ++i) {
        struct sigaction previous = {};
        sigaction(state.watchedSignals[i], nullptr, &previous);
        // A signal the program was started to ignore (Ctrl-C for a job in
        // the background) stays ignored.
        if (previous.sa_handler == SIG_IGN) // NOLINT(cppcoreguidelines-pro-type-union-access)
            continue;
        state.caught[i] =
            sigaction(state.watchedSignals[i], &action, &state.previousActions[i]) == 0;
    }
}

void ProcessHold::releaseSignals()
{
    State &state = *m_state;
    for (std::size_t i = 0; i < state.watchedSignals.size(); ++i) {
        if (state.caught[i])
            sigaction(state.watchedSignals[i], &state.previousActions[i], nullptr);
        state.caught[i] = false;
    }
}

void writeToStandardError(const char *data, std::size_t size)
{
    writeAll(STDERR_FILENO, data, size);
}

} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// The process's part in holding back the window platform's start: what the
// platform's libraries write straight to the standard error stream, and the
// signals that end the process meanwhile. Where the system offers neither
// to hold (Windows), holding does nothing and the stream is written as is.

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace quistel {

class ProcessHold
{
public:
    // Called from the handler of a caught signal, to pass on what was held.
    // Only calls that are safe in a signal handler.
    using PassOn = void (*)();
    enum class HeldOutput : std::uint8_t { Replay, Drop };

    ProcessHold();
    ~ProcessHold();
    ProcessHold(const ProcessHold &) = delete;
    ProcessHold &operator=(const ProcessHold &) = delete;

    // The stream's output goes to a scratch file; its descriptor is kept.
    void holdStandardError();
    // Puts the stream back and, unless told otherwise, copies what was
    // written to it meanwhile. Safe in a signal handler.
    void restoreStandardError(HeldOutput heldOutput = HeldOutput::Replay);
    // Removes the scratch file, once the stream is back.
    void closeScratchFile();
    // What was written to the stream since it was held.
    QByteArray writtenSoFar() const;

    // Crashes, and the user's Ctrl-C or a stop request during a slow
    // connect: each calls passOn, then reaches the handler it had before.
    void catchSignals(PassOn passOn);
    // Gives the signals back to their handlers before. Safe in a signal handler.
    void releaseSignals();

    struct State;

private:
    std::unique_ptr<State> m_state;
};

// Writes a whole buffer to the standard error stream. Safe in a signal handler.
void writeToStandardError(const char *data, std::size_t size);

} // namespace quistel

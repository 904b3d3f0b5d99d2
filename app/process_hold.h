// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// The process's part in holding back the window platform's start: what is
// written to the standard error stream goes to a scratch file, and every way
// the process may end meanwhile (a crash or stop signal, exit(), a
// sanitizer's report) passes it on first. Where the system has no such
// stream to swap (Windows, where Qt writes to the debugger), nothing is held.

#include <QByteArray>
#include <cstdint>

namespace quistel {

enum class HeldOutput : std::uint8_t { PassOn, Drop };

void holdStandardError();
// What was written to the stream since it was held.
QByteArray heldStandardError();
// Puts the stream back and, unless told to drop it, writes what was held to
// it. Only the first call after holding does anything; safe in a signal handler.
void releaseStandardError(HeldOutput output = HeldOutput::PassOn);

} // namespace quistel

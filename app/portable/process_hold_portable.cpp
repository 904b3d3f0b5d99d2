// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Where the standard error stream cannot be swapped under the libraries and
// no signal ends a start (Windows): nothing to hold.

#include "process_hold.h"

#include <cstdio>

namespace quistel {

struct ProcessHold::State
{
};

ProcessHold::ProcessHold() = default;
ProcessHold::~ProcessHold() = default;

void ProcessHold::holdStandardError() {}
void ProcessHold::restoreStandardError(HeldOutput) {}
void ProcessHold::closeScratchFile() {}
QByteArray ProcessHold::writtenSoFar() const
{
    return {};
}
void ProcessHold::catchSignals(PassOn) {}
void ProcessHold::releaseSignals() {}

void writeToStandardError(const char *data, std::size_t size)
{
    std::fwrite(data, 1, size, stderr);
    std::fflush(stderr);
}

} // namespace quistel

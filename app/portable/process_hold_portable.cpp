// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Where the standard error stream cannot be swapped under the libraries and
// Qt writes its messages to the debugger (Windows): nothing to hold.

#include "process_hold.h"

namespace quistel {

void holdStandardError() {}
QByteArray heldStandardError()
{
    return {};
}
void releaseStandardError(HeldOutput) {}

} // namespace quistel

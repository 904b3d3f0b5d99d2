// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// A command-line program's conventions that differ by platform.

namespace quistel {

// Whether /? and -? ask for help, as Windows programs take them; elsewhere
// they are what they look like, a stray argument and an unknown option.
bool takesWindowsHelpSwitches();

// Readies the standard streams before the program first writes to them: on
// Windows a windowed program has no console of its own, and writes to the
// one it was started from, unless its output already goes to a file or a
// pipe. Elsewhere nothing is needed.
void useStartingConsole();

} // namespace quistel

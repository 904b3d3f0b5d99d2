// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Preloaded into the program, it crashes the X platform while it connects,
// saying so first: the evidence that a crash while the platform starts is
// not hidden.

#include <csignal>
#include <cstdio>

// NOLINTNEXTLINE(readability-identifier-naming): the X library's name, which this replaces.
extern "C" void *xcb_connect(const char * /*display*/, int * /*screen*/)
{
    std::fputs("crash_in_platform: crashing while connecting\n", stderr);
    std::raise(SIGSEGV);
    return nullptr;
}

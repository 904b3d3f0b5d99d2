// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Built, never run: the program's headers after the system's own, whose
// macros (MB_ICONWARNING, near, far, ...) they must not meet.

#include "form_encodings.h"
#include "main_window.h"
#include "message_box.h"
#include "time_of_day_clock.h"
#include "window_system.h"

#include <windows.h>

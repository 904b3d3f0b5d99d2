// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

class QWindow;

namespace quistel {

// Has the window, whenever it is hidden, first wait (briefly) until the
// toolkit has handled the answer to its last frame, where the toolkit's
// handling of that answer is not guarded against the hiding.
void waitForFrameAnswerWhenHidden(QWindow &window);

} // namespace quistel

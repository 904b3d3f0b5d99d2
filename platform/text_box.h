// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// A multi-line text box's text as the window system keeps it: lines that
// end in CR LF.

#include <QString>

class QTextEdit;

namespace quistel {

// The whole text of a multi-line text box, every line ended by CR LF as it
// was defined: the box itself holds paragraphs, not line-end characters.
QString wholeText(const QTextEdit *textBox);

} // namespace quistel

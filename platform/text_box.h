// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// Text boxes as the window system keeps them: a multi-line box's lines end
// in CR LF, and a single-line box holds no line end.

#include <QString>

class QLineEdit;
class QTextEdit;

namespace quistel {

// The whole text of a multi-line text box, every line ended by CR LF as it
// was defined: the box itself holds paragraphs, not line-end characters.
QString wholeText(const QTextEdit *textBox);

// Makes a single-line text box take no line end: of what is pasted, dropped
// or typed into it, it keeps only what comes before the first line break, as
// the system's own single-line box does with a paste. Spaces stay.
void takeNoLineEnds(QLineEdit *textBox);

} // namespace quistel

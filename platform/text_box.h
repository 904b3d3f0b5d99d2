// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// Text boxes as the window uses them: a multi-line box's whole text, and a
// single-line box that holds no line end.

#include <QString>

class QLineEdit;
class QTextEdit;

namespace quistel {

// The whole text of a multi-line text box: its lines ended by '\n', however
// they were ended when put in (the box keeps paragraphs, not line-end
// characters), every other character as it was put in.
QString wholeText(const QTextEdit *textBox);

// Makes a single-line text box take no line end: of what is pasted, dropped
// or typed into it, it keeps only what comes before the first line break, as
// the system's own single-line box does with a paste. Spaces stay.
void takeNoLineEnds(QLineEdit *textBox);

} // namespace quistel

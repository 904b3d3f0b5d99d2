// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "text_box.h"

#include <QTextDocument>
#include <QTextEdit>

namespace quistel {

using namespace Qt::StringLiterals;

QString wholeText(const QTextEdit *textBox)
{
    // The raw text keeps every character as typed; toPlainText() would turn
    // no-break spaces into spaces.
    return textBox->document()->toRawText().replace(QChar::ParagraphSeparator, u"\r\n"_s);
}

} // namespace quistel

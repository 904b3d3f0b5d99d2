// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "text_box.h"

#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QValidator>
#include <algorithm>

namespace quistel {

namespace {

// The breaks Unicode's line breaking makes mandatory: CR, LF, next line,
// line and paragraph separators, vertical tab and form feed.
bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == u'\u0085' || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || c == u'\v' || c == u'\f';
}

// Sees the box's whole text after each change, the cursor after what was
// put in, and may change both.
class NoLineEnds final : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        const auto lineBreak = std::find_if(input.cbegin(), input.cend(), isLineBreak);
        if (lineBreak == input.cend())
            return Acceptable;
        // The box held none before, so the break is in what was just put
        // in, which ends at the cursor: the rest of that goes.
        const int from = static_cast<int>(lineBreak - input.cbegin());
        const int to = pos > from ? pos : static_cast<int>(input.size());
        input.remove(from, to - from);
        pos = from;
        return Acceptable;
    }
};

} // namespace

void takeNoLineEnds(QLineEdit *textBox)
{
    textBox->setValidator(new NoLineEnds(textBox));
}

QString wholeText(const QTextEdit *textBox)
{
    // The raw text keeps every character as typed; toPlainText() would turn
    // no-break spaces into spaces.
    return textBox->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

} // namespace quistel

#include "text_box.moc"

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

namespace quistel::testing {

// The window's controls by what they are, found by their defined names.
class WindowControls
{
public:
    // Keeps a reference, not a copy, so the window must outlive this object. Nothing is looked up
    // here; each getter searches afresh when called.
    explicit WindowControls(const QWidget &window) : m_window(window) {}

    QLineEdit *entryBox() const { return find<QLineEdit>("Text1"); }
    QPushButton *okButton() const { return find<QPushButton>("Command1"); }
    QLabel *codeDisplay() const { return find<QLabel>("Label1"); }
    QLabel *alphabetLabel() const { return find<QLabel>("Label2"); }
    QPushButton *changeCodeButton() const { return find<QPushButton>("Command2"); }
    QPushButton *aboutButton() const { return find<QPushButton>("Command3"); }
    QPushButton *closeButton() const { return find<QPushButton>("Command4"); }
    QTextEdit *aboutTextBox() const { return find<QTextEdit>("Text2"); }
    QLabel *hintLabel() const { return find<QLabel>("Label3"); }

private:
    // findChild searches the whole tree below the window and needs both name and type to match, so
    // a renamed control and one of another kind both give null. The assert stops a debug build
    // there; where Q_ASSERT is compiled out, the caller gets the null.
    template <typename Control> Control *find(const char *name) const
    {
        auto *control = m_window.findChild<Control *>(QString::fromLatin1(name));
        Q_ASSERT(control);
        return control;
    }

    const QWidget &m_window;
};

} // namespace quistel::testing

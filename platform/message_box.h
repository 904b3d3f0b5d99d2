// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>

class QLocale;
class QWidget;

namespace quistel {

// How a box shows its prompt: its icon, the direction it reads in, and the
// prompt's horizontal alignment (none: as the toolkit aligns it).
struct BoxStyle
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    Qt::Alignment alignment = {};

    bool operator==(const BoxStyle &) const = default;
};

// A modal box with the prompt, the title and one OK button, over the owner,
// in the style given. The prompt's lines end in '\n'; where its language is
// not the owner's, the prompt says which it is to assistive technology.
// Built when needed, never kept.
std::unique_ptr<QMessageBox> buildMessageBox(QWidget *owner, const QString &prompt,
                                             const BoxStyle &style, const QString &title,
                                             const QLocale &promptLanguage);

// How the window's handlers show a message box; tests record the calls.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // Shows a modal box and returns when it has been dismissed.
    virtual void show(QWidget *owner, const QString &prompt, const BoxStyle &style,
                      const QString &title, const QLocale &promptLanguage) = 0;
};

class ModalMessageBoxes final : public MessageBoxes
{
public:
    void show(QWidget *owner, const QString &prompt, const BoxStyle &style, const QString &title,
              const QLocale &promptLanguage) override;
};

} // namespace quistel

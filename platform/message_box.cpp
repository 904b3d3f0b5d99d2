// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "message_box.h"

#include "fonts.h"
#include "window_manager_hints.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace quistel {

using namespace Qt::StringLiterals;

namespace {

QMessageBox::Icon iconFor(std::uint32_t style)
{
    switch (style & 0xF0) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

std::unique_ptr<QMessageBox> buildMessageBox(QWidget *owner, const QString &prompt,
                                             std::uint32_t style, const QString &title)
{
    registerFallbackFont();
    auto box = std::make_unique<QMessageBox>(owner);
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowTitle(title);
    box->setIcon(iconFor(style));
    box->setTextFormat(Qt::PlainText);
    // CR LF is the window system's line break; Qt breaks lines at LF alone
    // and would draw a lone CR as a space.
    box->setText(QString(prompt).replace(u"\r\n"_s, u"\n"_s));
    box->setStandardButtons(QMessageBox::Ok);
    // A box does not take its owner's direction; it is set on the box itself.
    box->setLayoutDirection((style & MB_RTLREADING) ? Qt::RightToLeft : Qt::LeftToRight);
    if (style & MB_RIGHT) {
        // No API aligns the prompt: its label is the one that shows the box's text.
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text() == box->text())
                label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        }
    }
    return box;
}

void ModalMessageBoxes::show(QWidget *owner, const QString &prompt, std::uint32_t style,
                             const QString &title)
{
    const auto box = buildMessageBox(owner, prompt, style, title);
    keepNormalState(*box);
    showOwnTitle(*box);
    do
        box->exec();
    while (takeReshowRequest(*box));
    if (owner) {
        // When a box goes, some window managers give the keyboard to no
        // window, others (xfwm4) to another program's a moment later: the
        // owner asks for it now, and again after that moment if it must.
        owner->activateWindow();
        QTimer::singleShot(200, owner, [owner] {
            if (!owner->isActiveWindow())
                owner->activateWindow();
        });
    }
}

} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class QLocale;
class QMessageBox;
class QWidget;

namespace quistel {

// The window system's message-box style bits that the window's boxes use; a
// style is their sum. Its
// headers name them MB_ICONWARNING and so on, as macros, which these names
// must not meet.
inline constexpr std::uint32_t kMbIconWarning = 0x30;
inline constexpr std::uint32_t kMbIconInformation = 0x40;
inline constexpr std::uint32_t kMbRight = 0x80000;
inline constexpr std::uint32_t kMbRtlReading = 0x100000;

// A modal box with the prompt, the title and one OK button, over the owner,
// configured from the style bits. The prompt's CR LF line ends become line
// breaks; where its language is not the owner's, the prompt says which it is
// to assistive technology. Built when needed, never kept.
std::unique_ptr<QMessageBox> buildMessageBox(QWidget *owner, const QString &prompt,
                                             std::uint32_t style, const QString &title,
                                             const QLocale &promptLanguage);

// How the window's handlers show a message box; tests record the calls.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // Shows a modal box and returns when it has been dismissed. The prompt is
    // the text as the window holds it, lines ended by CR LF as the window
    // system writes them; buildMessageBox() turns those into Qt's line breaks,
    // so callers and recorders see the prompt unconverted.
    virtual void show(QWidget *owner, const QString &prompt, std::uint32_t style,
                      const QString &title, const QLocale &promptLanguage) = 0;
};

class ModalMessageBoxes final : public MessageBoxes
{
public:
    void show(QWidget *owner, const QString &prompt, std::uint32_t style, const QString &title,
              const QLocale &promptLanguage) override;
};

} // namespace quistel

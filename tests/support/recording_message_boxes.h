// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

#include "message_box.h"

#include <QLocale>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace quistel::testing {

struct ShownBox
{
    QWidget *owner;
    QString prompt;
    BoxStyle style;
    QString title;
    QLocale promptLanguage;

    bool operator==(const ShownBox &) const = default;
};

// Records each box instead of showing it; an optional hook runs while the
// "box" is up, as a modal box's own event loop would.
class RecordingMessageBoxes final : public MessageBoxes
{
public:
    void show(QWidget *owner, const QString &prompt, const BoxStyle &style, const QString &title,
              const QLocale &promptLanguage) override
    {
        shown.push_back({owner, prompt, style, title, promptLanguage});
        if (whileShown)
            whileShown();
    }

    std::vector<ShownBox> shown;
    std::function<void()> whileShown;
};

} // namespace quistel::testing

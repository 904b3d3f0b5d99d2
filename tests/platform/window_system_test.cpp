// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The window-system backend chosen by the platform's name, told apart by
// what each makes of a title: X11's and Wayland's title bars clip it short
// of their buttons, Wayland's (the toolkit's own) centre it; the toolkit
// alone (Windows, offscreen) leaves both as they are. And a box run modally
// returns its result.

#include "window_system.h"

#include <QDialog>
#include <QString>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace quistel {
namespace {

const QString kSpacedTitle = QStringLiteral("   Quistel");

TEST(WindowSystemChoice, FollowsThePlatformName)
{
    const struct
    {
        const char *platform = nullptr;
        bool clipsTitle = false;
        // Under X11 it depends on the window manager that runs.
        std::optional<QString> shownTitle;
    } rows[] = {
        {"xcb", true, std::nullopt},
        {"wayland", true, QStringLiteral("Quistel")},
        {"wayland-egl", true, QStringLiteral("Quistel")},
        {"offscreen", false, kSpacedTitle},
        {"minimal", false, kSpacedTitle},
        {"windows", false, kSpacedTitle},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.platform);
        const auto backend = makeWindowSystem(QString::fromLatin1(row.platform));
        ASSERT_NE(backend, nullptr);
        EXPECT_EQ(backend->titleBarClipsTitle(), row.clipsTitle);
        if (row.shownTitle) {
            EXPECT_EQ(backend->shownTitle(kSpacedTitle).toStdString(),
                      row.shownTitle->toStdString());
        }
    }
}

TEST(WindowSystemRunModal, ReturnsTheBoxsResult)
{
    for (const int result : {int{QDialog::Accepted}, int{QDialog::Rejected}}) {
        SCOPED_TRACE(result);
        QWidget owner;
        QDialog box(&owner);
        QTimer::singleShot(0, &box, [&box, result] { box.done(result); });
        EXPECT_EQ(windowSystem().runModal(box, &owner), result);
    }
}

} // namespace
} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// GoogleTest's main for suites that need a QApplication: offscreen unless
// the environment asks for another platform, and a pinned locale.

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

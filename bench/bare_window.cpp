// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The floor quistel's start-up is measured against: a window of the same size
// showing one line in the default font.

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("A bare window"));
    window.setFixedSize(225, 217);
    window.show();
    return QApplication::exec();
}

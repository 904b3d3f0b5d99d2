// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Hands control to Qt with the one window as the start-up window.

#include "application.h"
#include "main_window.h"
#include "message_box.h"
#include "random_source.h"
#include "time_of_day_clock.h"
#include "window_system.h"

int main(int argc, char *argv[])
{
    // Before any display is needed: --help and --version answer without one.
    if (const auto status = quistel::answerCommandLine(argc, argv))
        return *status;
    const auto app = quistel::startApplication(argc, argv);
    if (const auto status = quistel::refuseLeftOptions())
        return *status;

    int status = 0;
    {
        quistel::TimeOfDayClock clock;
        quistel::SplitMixRandom random;
        quistel::ModalMessageBoxes messageBoxes;
        quistel::MainWindow window({clock, random, messageBoxes});
        quistel::windowSystem().prepareTopLevel(window, quistel::TopLevel::MainWindow);
        window.show();
        // Window managers hand a new tool window the keyboard only when asked.
        window.activateWindow();
        status = QApplication::exec();
    }
    // The window gone, before the application ends its platform.
    quistel::windowSystem().settleBeforeExit();
    return status;
}

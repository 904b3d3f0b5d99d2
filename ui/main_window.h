// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// The program's one window, object name Form1. Its form (main_window.ui) is
// the one list of its controls, under the names of the window definition,
// and also carries two pieces of data: the code alphabet, as the caption of
// the hidden label Label2, and the About text, in the hidden text box Text2.
// The handlers below read both from those controls when they run, draw and
// check codes through VerificationCode, and report in message boxes.

#include "verification_code.h"

#include <QWidget>
#include <memory>

namespace Ui {
class MainWindow;
}

namespace quistel {

class Clock;
class MessageBoxes;
class RandomSource;

// What the window needs of its platform; each must outlive the window.
struct WindowServices
{
    Clock &clock;
    RandomSource &random;
    MessageBoxes &messageBoxes;
};

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(WindowServices services, QWidget *parent = nullptr);
    ~MainWindow() override;

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void keepTextsLegible();
    void followTextDirection();
    void loaded();
    void okClicked();
    void changeCodeClicked();
    void showCode();
    void aboutClicked();
    void closeClicked();

    std::unique_ptr<Ui::MainWindow> m_ui;
    VerificationCode m_code;
    MessageBoxes &m_messageBoxes;
    bool m_mirrored = false;
};

} // namespace quistel

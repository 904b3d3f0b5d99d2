#pragma once

// The program's one window. Its definition (main_window.ui) fixes every
// control and also carries two pieces of data: the code alphabet, as the
// caption of the hidden label Label2, and the About text, in the hidden text
// box Text2. The handlers below read both from those controls when they run,
// draw and check codes through VerificationCode, and report in message boxes.

#include "core/verification_code.h"

#include <QWidget>
#include <memory>

namespace Ui {
class Form1;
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

class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(WindowServices services, QWidget *parent = nullptr);
    ~Form1() override;

    // The controls, for tests.
    const Ui::Form1 &controls() const { return *m_ui; }

private:
    void startUp();
    void checkEntry();
    void drawNewCode();
    void showAbout();
    void endProgram();

    std::unique_ptr<Ui::Form1> m_ui;
    VerificationCode m_code;
    MessageBoxes &m_messageBoxes;
};

} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "main_window.h"

#include "colours.h"
#include "contrast.h"
#include "dpi_scaling.h"
#include "fonts.h"
#include "form_encodings.h"
#include "message_box.h"
#include "text_box.h"
#include "text_language.h"
#include "translations.h"
#include "ui_main_window.h"
#include "window_system.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWindowStateChangeEvent>

namespace quistel {

using namespace Qt::StringLiterals;

namespace {

constexpr std::uint32_t kRed = 0x000000FF;
// Designer stores whole point sizes only; the fonts also get their stand-ins here.
constexpr double kCodeDisplayPointSize = 21.75;
constexpr double kHintPointSize = 8.25;
// The toolkit's default family at the size the fixed geometry was laid out
// for: a desktop's larger default would push captions past their buttons.
constexpr double kWindowPointSize = 8.25;

// Mirrors the controls' places within the client area: a form's geometry
// is absolute and does not mirror with the layout direction.
void mirrorControls(QWidget &window)
{
    for (QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QRect place = control->geometry();
        place.moveLeft(window.width() - place.x() - place.width());
        control->setGeometry(place);
    }
}

void applyFont(QWidget *control, double points)
{
    QFont font = withStandIns(control->font());
    font.setPointSizeF(points);
    control->setFont(font);
}

} // namespace

MainWindow::MainWindow(WindowServices services, QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MainWindow>()),
      m_code(services.clock, services.random), m_messageBoxes(services.messageBoxes)
{
    // A fixed tool window with a close box only, off the taskbar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Closing a tool window does not end the program unless asked to.
    setAttribute(Qt::WA_QuitOnClose);

    // Registering fonts clears Qt's font cache: done before any control has
    // built a font engine that would then be built again.
    registerCarriedFonts();
    // The Persian hint then reaches screen readers as Persian.
    announceLanguageOfLabels();
    // Before the controls exist, so none lays out its text in another size
    // first; named by the face that draws it, so that no caption changes its
    // face once a message box has added the fallback font.
    QFont windowFont = font();
    windowFont.setPointSizeF(kWindowPointSize);
    setFont(withFamilyAsDrawn(windowFont));
    // With the window's font as the application's, no control loads a font
    // it never draws with.
    {
        const ApplicationFontScope buildingInTheWindowsFont(font());
        m_ui->setupUi(this);
    }
    scaleToLogicalDpi(this);
    followTextDirection();
    applyFont(m_ui->Label1, kCodeDisplayPointSize);
    applyFont(m_ui->Label3, kHintPointSize);
    keepTextsLegible();
    setBackColour(m_ui->Label1, colour(kSystemWindowColour));
    setForeColour(m_ui->Label1, colour(kSystemWindowTextColour));
    takeNoLineEnds(m_ui->Text1);

    connect(m_ui->Command1, &QPushButton::clicked, this, &MainWindow::okClicked);
    connect(m_ui->Command2, &QPushButton::clicked, this, &MainWindow::changeCodeClicked);
    connect(m_ui->Command3, &QPushButton::clicked, this, &MainWindow::aboutClicked);
    connect(m_ui->Command4, &QPushButton::clicked, this, &MainWindow::closeClicked);

    loaded();

    windowSystem().centreOnScreen(*this);
    m_ui->Text1->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange:
        // A new theme brings new text colours, which must read on the fixed face too.
        keepTextsLegible();
        break;
    case QEvent::LanguageChange:
        m_ui->retranslateUi(this);
        followTextDirection();
        break;
    case QEvent::ThemeChange:
        // The form was built with the application's font set; from then on
        // Qt leaves following the desktop's font to the program.
        followDesktopFont();
        break;
    case QEvent::WindowStateChange:
        // Some window managers offer minimise whatever the hints say; a
        // minimised window is listed on the taskbar so the user can bring it back.
        if ((static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized) !=
            (windowState() & Qt::WindowMinimized))
            windowSystem().listOnTaskbar(*this, isMinimized());
        break;
    default:
        break;
    }
}

// Enter presses the button that has the focus, as Space does, as on Windows
// and in GTK and KDE programs; Qt's buttons take it only in dialogs. The
// window has no default button: Enter elsewhere (in the entry box) does
// nothing.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto *button = qobject_cast<QPushButton *>(focusWidget());
            button && isAncestorOf(button)) {
            button->animateClick();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

// The definition fixes the window's and the buttons' colour; the theme's
// text colours must still read on it, a dark theme's light text included.
void MainWindow::keepTextsLegible()
{
    keepTextLegible(this, QPalette::Button, QPalette::ButtonText);
    keepTextLegible(this, QPalette::Window, QPalette::WindowText);
}

// A right-to-left language's captions read right to left and the window is
// mirrored, Close on the right; the code display and the entry, Latin,
// stay left to right.
void MainWindow::followTextDirection()
{
    const bool rightToLeft = textLanguage().textDirection() == Qt::RightToLeft;
    if (rightToLeft != m_mirrored) {
        mirrorControls(*this);
        m_mirrored = rightToLeft;
    }
    for (QPushButton *button : {m_ui->Command1, m_ui->Command2, m_ui->Command3, m_ui->Command4})
        button->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

// The definition's load step: the hint turns red, then a first code, as
// "Change Code" would draw it.
void MainWindow::loaded()
{
    setForeColour(m_ui->Label3, colour(kRed));
    changeCodeClicked();
}

void MainWindow::okClicked()
{
    // The verdict in the language of its text, right to left where that reads so.
    const QLocale language = textLanguage();
    const std::uint32_t direction =
        language.textDirection() == Qt::RightToLeft ? kMbRight | kMbRtlReading : 0;
    if (m_code.checkEntry(m_ui->Text1->text().toStdU16String()))
        m_messageBoxes.show(this, tr("It's Correct!"), boxStyle(kMbIconInformation | direction),
                            tr("Good"), language);
    else
        m_messageBoxes.show(this, tr("It isn't Correct!"), boxStyle(kMbIconWarning | direction),
                            tr("Error"), language);
}

void MainWindow::changeCodeClicked()
{
    m_code.drawNewCode(m_ui->Label2->text().toStdU16String());
    showCode();
}

void MainWindow::showCode()
{
    const QString code = QString::fromStdU16String(m_code.codeDisplayText());
    m_ui->Label1->setText(code);
    // A new code also reaches assistive technology as the description of
    // the button just pressed, the focused control: screen readers read a
    // focused control's description, and ignore a label changing elsewhere.
    m_ui->Command2->setAccessibleDescription(code);
    // Said at once where Qt can announce (6.8): Orca 48 drops the change of
    // description when it still holds the entry as focused, as it does when
    // it started after the program and Qt 6.8 moved the entry's caret on
    // leaving it.
    announce(m_ui->Command2, code);
}

void MainWindow::aboutClicked()
{
    m_messageBoxes.show(this, wholeText(m_ui->Text2), boxStyle(kMbRight | kMbRtlReading),
                        u"درباره ما..."_s, m_ui->Text2->locale());
}

void MainWindow::closeClicked()
{
    // The window quits the program as it closes (WA_QuitOnClose).
    close();
}

} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The window as defined: controls, geometry, texts, fonts, colours, flags.

#include "code_alphabet.h"
#include "text_box.h"
#include "window_fixture.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QScreen>
#include <QTextEdit>

namespace quistel::testing {
namespace {

using namespace Qt::StringLiterals;

const QColor kWindowColour(255, 224, 192);

QString textOf(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *box = qobject_cast<const QTextEdit *>(control))
        return wholeText(box);
    return u"<no text>"_s;
}

// The About text, five lines, each ended by a line end, the last one too:
// CR LF in the definition, a line break ('\n') as the text box hands it back.
QString aboutText()
{
    const QString zwnj(QChar(0x200C));
    const struct
    {
        int indent;
        QString label;
        QString value;
    } lines[] = {
        {14, u"نام برنامه"_s, u"Quistel"_s},
        {5, u"زبان برنامه نويسي شده"_s, u"C++20 / Qt 6"_s},
        {0, u"تهيه کننده و برنامه نويس"_s, u"The quistel team"_s},
        {3, u"وب"_s + zwnj + u"سايت"_s, u"https://quistel.example.org"_s},
        {5, u"وب"_s + zwnj + u"سايت دوم"_s, u"https://quistel.example.net"_s},
    };
    QString text;
    for (const auto &line : lines)
        text += QString(line.indent, u' ') + line.label + u" : "_s + line.value + u"\n"_s;
    return text;
}

TEST_F(WindowTest, ControlsAsDefined)
{
    const QString hint = u"* \u062D\u0633\u0627\u0633 \u0628\u0647 \u062D\u0631\u0648\u0641  "
                         u"\u06A9\u0648\u0686\u06A9 \u0648 \u0628\u0632\u0631\u06AF *"_s;
    const struct
    {
        const char *name;
        const char *kind;
        QRect geometry;
        bool shown;
        Qt::LayoutDirection direction;
        QString text;
    } rows[] = {
        {"Text1", "QLineEdit", {48, 120, 129, 19}, true, Qt::LeftToRight, u""_s},
        {"Command1", "QPushButton", {72, 152, 81, 25}, true, Qt::LeftToRight, u"OK"_s},
        {"Label1", "QLabel", {8, 8, 209, 49}, true, Qt::LeftToRight, u"q  7  B  0  x"_s},
        {"Label2",
         "QLabel",
         {224, 8, 209, 17},
         false,
         Qt::LeftToRight,
         QString::fromStdU16String(std::u16string(kCodeAlphabet))},
        {"Command2", "QPushButton", {72, 88, 81, 25}, true, Qt::LeftToRight, u"Change Code"_s},
        {"Command3", "QPushButton", {128, 184, 81, 25}, true, Qt::LeftToRight, u"About ..."_s},
        {"Command4", "QPushButton", {16, 184, 81, 25}, true, Qt::LeftToRight, u"Close"_s},
        {"Text2", "QTextEdit", {192, 88, 25, 19}, false, Qt::RightToLeft, aboutText()},
        {"Label3", "QLabel", {8, 64, 209, 17}, true, Qt::RightToLeft, hint},
    };
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        auto *control = window().findChild<QWidget *>(QString::fromLatin1(row.name));
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->metaObject()->className(), row.kind);
        EXPECT_EQ(control->geometry(), row.geometry);
        EXPECT_EQ(control->isVisible(), row.shown);
        EXPECT_EQ(control->layoutDirection(), row.direction);
        EXPECT_EQ(textOf(control), row.text);
    }
}

TEST_F(WindowTest, WindowIsAFixedRightToLeftToolWindowCentredOnTheScreen)
{
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    EXPECT_EQ(window().objectName(), u"Form1"_s);
    EXPECT_EQ(window().windowTitle(), QString(25, u' ') + u"Quistel"_s);
    EXPECT_EQ(window().size(), QSize(225, 217));
    EXPECT_EQ(window().minimumSize(), QSize(225, 217));
    EXPECT_EQ(window().maximumSize(), QSize(225, 217));
    EXPECT_EQ(window().layoutDirection(), Qt::RightToLeft);

    const Qt::WindowFlags flags = window().windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowContextHelpButtonHint));
    EXPECT_TRUE(window().testAttribute(Qt::WA_QuitOnClose));

    const QPoint screenCentre = window().screen()->availableGeometry().center();
    // Centred as placed before the frame was known: off by no more than the frame.
    EXPECT_LE((window().frameGeometry().center() - screenCentre).manhattanLength(), 8);
}

TEST_F(WindowTest, FontsAsDefined)
{
    // The defined family where it is installed, else its stand-in.
    const struct
    {
        const char *name;
        QString family;
        QString standIn;
        double points;
        bool italic;
        QFont::Weight weight;
    } rows[] = {
        {"Label1", u"Comic Sans MS"_s, u"Quistel Comic"_s, 21.75, true, QFont::Normal},
        {"Label3", u"Tahoma"_s, u"Quistel Sans"_s, 8.25, false, QFont::Bold},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QFont font = window().findChild<QWidget *>(QString::fromLatin1(row.name))->font();
        EXPECT_EQ(font.family(), QFontDatabase::hasFamily(row.family) ? row.family : row.standIn);
        EXPECT_DOUBLE_EQ(font.pointSizeF(), row.points);
        EXPECT_EQ(font.italic(), row.italic);
        EXPECT_EQ(font.weight(), row.weight);
    }
}

TEST_F(WindowTest, OtherControlsUseTheDefaultFamilyAtTheWindowsSize)
{
    // The default family, named by the face that draws it (an alias such
    // as "Sans Serif" would be resolved again after each added font).
    const QString defaultFamily = QFontInfo(QApplication::font()).family();
    for (QWidget *control : std::initializer_list<QWidget *>{
             &window(), controls().entryBox(), controls().okButton(), controls().changeCodeButton(),
             controls().aboutButton(), controls().closeButton()}) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(control->font().family(), defaultFamily);
        EXPECT_DOUBLE_EQ(control->font().pointSizeF(), 8.25);
    }
}

TEST_F(WindowTest, ColoursAsDefined)
{
    EXPECT_EQ(window().palette().color(QPalette::Window), kWindowColour);
    EXPECT_TRUE(window().autoFillBackground());
    for (QPushButton *button : {controls().okButton(), controls().changeCodeButton(),
                                controls().aboutButton(), controls().closeButton()}) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->palette().color(button->backgroundRole()), kWindowColour);
    }

    // The code display takes the system's entry-field colours.
    EXPECT_TRUE(controls().codeDisplay()->autoFillBackground());
    EXPECT_EQ(controls().codeDisplay()->backgroundRole(), QPalette::Base);
    EXPECT_EQ(controls().codeDisplay()->foregroundRole(), QPalette::Text);
    EXPECT_NE(controls().codeDisplay()->frameShape(), QFrame::NoFrame);

    // The hint lets the window colour through and turned red on load.
    EXPECT_FALSE(controls().hintLabel()->autoFillBackground());
    EXPECT_EQ(controls().hintLabel()->palette().color(controls().hintLabel()->foregroundRole()),
              QColor(255, 0, 0));
}

TEST_F(WindowTest, AlignmentAsDefined)
{
    EXPECT_EQ(controls().entryBox()->alignment(), Qt::AlignCenter);
    EXPECT_EQ(controls().codeDisplay()->alignment(), Qt::AlignCenter);
    EXPECT_EQ(controls().hintLabel()->alignment(), Qt::AlignCenter);
}

TEST_F(WindowTest, FocusStartsInTheEntryAndTabsThroughTheButtons)
{
    showActive();
    EXPECT_EQ(QApplication::focusWidget(), controls().entryBox());

    QStringList visited;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, QStringList({u"Command1"_s, u"Command2"_s, u"Command3"_s, u"Command4"_s,
                                    u"Text1"_s}));
}

TEST_F(WindowTest, NoButtonIsDefault)
{
    for (QPushButton *button : {controls().okButton(), controls().changeCodeButton(),
                                controls().aboutButton(), controls().closeButton()}) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
    }
}

TEST_F(WindowTest, HiddenDataStaysReadable)
{
    window().show();
    EXPECT_TRUE(controls().alphabetLabel()->isHidden());
    EXPECT_TRUE(controls().aboutTextBox()->isHidden());
    EXPECT_EQ(controls().aboutTextBox()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(controls().alphabetLabel()->text().size(), 62);
    EXPECT_EQ(wholeText(controls().aboutTextBox()), aboutText());
}

} // namespace
} // namespace quistel::testing

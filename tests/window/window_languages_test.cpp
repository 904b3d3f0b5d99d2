// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The window in the user's languages, as the program loads them: the
// captions, the direction, the boxes, and the languages assistive
// technology is told.

#include "form_encodings.h"
#include "message_box.h"
#include "text_box.h"
#include "translations.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>

namespace quistel::testing {
namespace {

using namespace Qt::StringLiterals;

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kPersian(QLocale::Persian, QLocale::Iran);
const QString kAboutTitle = u"\u062F\u0631\u0628\u0627\u0631\u0647 \u0645\u0627..."_s;

struct UiLanguage
{
    const char *name;
    // As QLocale::system().uiLanguages() lists them for the desktop.
    QStringList uiLanguages;
    QStringList captions; // OK, Change Code, About ..., Close
    QString entryName;
    QString entryDescription;
    bool rightToLeft;
    ShownBox correct;
    ShownBox wrong;
    QString okButton;
    // The language the controls are said to speak.
    QLocale told;
};

void PrintTo(const UiLanguage &row, std::ostream *out)
{
    *out << row.name;
}

const UiLanguage kEnglishRow{
    "en_US",
    {u"en-US"_s, u"en"_s},
    {u"OK"_s, u"Change Code"_s, u"About ..."_s, u"Close"_s},
    u"Code entry"_s,
    u"Case-sensitive"_s,
    false,
    {nullptr, u"It's Correct!"_s, boxStyle(kMbIconInformation), u"Good"_s, kEnglish},
    {nullptr, u"It isn't Correct!"_s, boxStyle(kMbIconWarning), u"Error"_s, kEnglish},
    u"OK"_s,
    kEnglish};

UiLanguage english(const char *name, const QStringList &uiLanguages)
{
    UiLanguage row = kEnglishRow;
    row.name = name;
    row.uiLanguages = uiLanguages;
    return row;
}

UiLanguage persian(const char *name, const QStringList &uiLanguages)
{
    constexpr std::uint32_t kRightToLeft = kMbRight | kMbRtlReading;
    return {
        name,
        uiLanguages,
        {u"تأیید"_s, u"تغییر کد"_s, u"درباره..."_s, u"بستن"_s},
        u"ورودی کد"_s,
        u"حساس به حروف کوچک و بزرگ"_s,
        true,
        {nullptr, u"درست است!"_s, boxStyle(kMbIconInformation | kRightToLeft), u"خوب"_s, kPersian},
        {nullptr, u"درست نیست!"_s, boxStyle(kMbIconWarning | kRightToLeft), u"خطا"_s, kPersian},
        u"تأیید"_s,
        kPersian};
}

class Languages : public WindowFixture<::testing::TestWithParam<UiLanguage>>
{
protected:
    Languages() { loadTranslations(GetParam().uiLanguages); }
    ~Languages() override
    {
        loadTranslations({u"C"_s});
        QLocale::setDefault(QLocale::c()); // as the tests' main pins it
    }
};

QStringList captionsOf(const WindowControls &controls)
{
    return {controls.okButton()->text(), controls.changeCodeButton()->text(),
            controls.aboutButton()->text(), controls.closeButton()->text()};
}

// The buttons' places and directions, as the row's direction has them.
void expectDirection(const WindowControls &controls, const QWidget &window, bool rightToLeft)
{
    const int width = window.width();
    const QRect close = controls.closeButton()->geometry();
    const QRect about = controls.aboutButton()->geometry();
    // Close and About ... mirror each other: Close on the left in English.
    EXPECT_EQ(close.left(), width - about.right() - 1);
    EXPECT_EQ(close.center().x() < width / 2, !rightToLeft);
    const Qt::LayoutDirection captions = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    for (const QPushButton *button : {controls.okButton(), controls.changeCodeButton(),
                                      controls.aboutButton(), controls.closeButton()})
        EXPECT_EQ(button->layoutDirection(), captions) << button->objectName().toStdString();
    // The code is Latin: its display and its entry read left to right.
    EXPECT_EQ(controls.codeDisplay()->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(controls.entryBox()->layoutDirection(), Qt::LeftToRight);
    // The window keeps its size.
    EXPECT_EQ(window.size(), window.maximumSize());
}

TEST_P(Languages, CaptionsDirectionBoxesAndWhatAssistiveTechnologyIsTold)
{
    const UiLanguage &row = GetParam();
    showActive();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(captionsOf(controls()), row.captions);
    expectDirection(controls(), window(), row.rightToLeft);

    // The verdicts, in the row's language, said to be in it.
    QTest::keyClicks(controls().entryBox(), u"q7B0"_s);
    QTest::mouseClick(controls().okButton(), Qt::LeftButton);
    QTest::keyClick(controls().entryBox(), Qt::Key_X);
    QTest::mouseClick(controls().okButton(), Qt::LeftButton);
    QTest::mouseClick(controls().aboutButton(), Qt::LeftButton);
    ShownBox wrong = row.wrong;
    ShownBox correct = row.correct;
    wrong.owner = correct.owner = &window();
    // The About text and its title are Persian in every language.
    const ShownBox about{&window(), wholeText(controls().aboutTextBox()),
                         boxStyle(kMbRight | kMbRtlReading), kAboutTitle, kPersian};
    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{wrong, correct, about}));

    // The box as it is built: its button in the row's language, its prompt
    // reading in its own direction and aligned to its start.
    const auto box = buildMessageBox(&window(), correct.prompt, correct.style, correct.title,
                                     correct.promptLanguage);
    ASSERT_NE(box->button(QMessageBox::Ok), nullptr);
    EXPECT_EQ(box->button(QMessageBox::Ok)->text().remove(u'&'), row.okButton);
    EXPECT_EQ(box->layoutDirection(), row.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    EXPECT_EQ(box->windowTitle(), correct.title);

    // Assistive technology is told the controls' language (Qt's bridge
    // answers with the default locale), and the Persian hint's own.
    EXPECT_EQ(QLocale(), row.told);
    QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(controls().entryBox());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(QAccessible::Name), row.entryName);
    // The hint reaches screen readers with the entry, which it labels.
    EXPECT_EQ(entry->text(QAccessible::Description), row.entryDescription);
    QAccessibleTextInterface *hint =
        QAccessible::queryAccessibleInterface(controls().hintLabel())->textInterface();
    ASSERT_NE(hint, nullptr);
    int start = -1;
    int end = -1;
    EXPECT_EQ(hint->attributes(0, &start, &end), u"language:fa;writing-mode:rl;"_s);
}

INSTANTIATE_TEST_SUITE_P(Desktops, Languages,
                         ::testing::Values(english("C", {u"C"_s}),
                                           english("en_US", {u"en-US"_s, u"en"_s}),
                                           persian("fa_IR", {u"fa-IR"_s, u"fa"_s}),
                                           // No German catalogue: English, and said to be English.
                                           english("de_DE", {u"de-DE"_s, u"de"_s}),
                                           persian("LANGUAGE_fa_en", {u"fa"_s, u"en"_s}),
                                           // English first wins over a Persian catalogue.
                                           english("LANGUAGE_en_fa", {u"en"_s, u"fa"_s})),
                         RowName());

// A language chosen while the window is open: it retranslates and mirrors
// itself, and comes back exactly as it was.
TEST_F(WindowTest, FollowsALanguageChange)
{
    showActive();
    ASSERT_FALSE(HasFatalFailure());
    QList<QRect> places;
    for (const QWidget *control : window().findChildren<QWidget *>())
        places << control->geometry();

    loadTranslations({u"fa"_s});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(captionsOf(controls()), persian("", {}).captions);
    expectDirection(controls(), window(), true);

    loadTranslations({u"C"_s});
    QLocale::setDefault(QLocale::c());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(captionsOf(controls()), kEnglishRow.captions);
    expectDirection(controls(), window(), false);
    QList<QRect> after;
    for (const QWidget *control : window().findChildren<QWidget *>())
        after << control->geometry();
    EXPECT_EQ(after, places);
}

} // namespace
} // namespace quistel::testing

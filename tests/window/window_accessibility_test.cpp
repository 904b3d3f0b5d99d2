// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// What a screen reader finds in the window.

#include "window_fixture.h"

#include <QAccessible>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <initializer_list>

namespace quistel::testing {
namespace {

using namespace Qt::StringLiterals;

QAccessibleInterface *accessibleChild(QAccessibleInterface *parent, const QString &objectName)
{
    // Looks at direct children and goes no deeper. Both a child and its object can be null, so
    // they are tested before the name is read. An unknown name gives null, which callers must
    // expect.
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        if (child && child->object() && child->object()->objectName() == objectName)
            return child;
    }
    return nullptr;
}

TEST_F(WindowTest, EveryVisibleControlHasARoleAndAName)
{
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(QAccessible::Name), window().windowTitle());

    const struct
    {
        const char *name;
        QAccessible::Role role;
        // Compared for visible rows alone; in a hidden row the value has no effect on the result.
        QString accessibleName;
        bool visible;
    } rows[] = {
        {"Text1", QAccessible::EditableText, u"Code entry"_s, true},
        {"Command1", QAccessible::Button, u"OK"_s, true},
        {"Label1", QAccessible::StaticText, u"q  7  B  0  x"_s, true},
        {"Command2", QAccessible::Button, u"Change Code"_s, true},
        {"Command3", QAccessible::Button, u"About ..."_s, true},
        {"Command4", QAccessible::Button, u"Close"_s, true},
        {"Label3", QAccessible::StaticText, controls().hintLabel()->text(), true},
        {"Label2", QAccessible::StaticText, controls().alphabetLabel()->text(), false},
        {"Text2", QAccessible::EditableText, u""_s, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface *child = accessibleChild(root, QString::fromLatin1(row.name));
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->role(), row.role);
        // Checked both ways: a hidden control must still be found among the children, but be
        // marked invisible so that a screen reader can pass over it.
        EXPECT_EQ(child->state().invisible, !row.visible);
        if (row.visible) {
            EXPECT_EQ(child->text(QAccessible::Name), row.accessibleName);
            // Matters most for the hint, whose expected name is read from the control itself: were
            // both empty, the comparison above would still pass.
            EXPECT_FALSE(child->text(QAccessible::Name).isEmpty());
        }
    }
}

// What the window announces, while a test runs.
QStringList announced;
// Qt takes a plain function pointer as its update handler, which can capture nothing, so the
// messages go into a list at file level.
void keepAnnouncements(QAccessibleEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        announced << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#else
    // Qt before 6.8 has no announcement event, so nothing is recorded and the list stays empty, as
    // the test below expects there.
    Q_UNUSED(event);
#endif
}

TEST_F(WindowTest, ScreenReaderHearsTheNewCode)
{
    window().show();
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window());
    // The list outlives each test, so whatever an earlier run left is dropped before listening
    // starts.
    announced.clear();
    QAccessible::installUpdateHandler(keepAnnouncements);
    // Accessibility normally becomes active when an assistive technology asks for it. The test
    // stands in for one, as code that consults isActive() would otherwise send nothing.
    QAccessible::setActive(true);
    QTest::mouseClick(controls().changeCodeButton(), Qt::LeftButton);
    // The handler is global to the process, so it is removed before the checks and hears nothing
    // from later tests.
    QAccessible::installUpdateHandler(nullptr);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 and later also announce it.
    EXPECT_EQ(announced, QStringList{u"a  a  a  a  a"_s});
#else
    EXPECT_TRUE(announced.isEmpty());
#endif
    EXPECT_EQ(accessibleChild(root, u"Label1"_s)->text(QAccessible::Name), u"a  a  a  a  a"_s);
    // The new code is also the description of the button just pressed, which
    // has the focus: screen readers speak a focused control's new description.
    QAccessibleInterface *button = accessibleChild(root, u"Command2"_s);
    ASSERT_NE(button, nullptr);
    // The code goes into the description and the caption stays the name, so the button can still
    // be recognised after it has been pressed.
    EXPECT_EQ(button->text(QAccessible::Description), u"a  a  a  a  a"_s);
    EXPECT_EQ(button->text(QAccessible::Name), u"Change Code"_s);
}

// The entry is labelled by the code display and the hint, so a screen reader
// reads both with it; each still has its own name.
TEST_F(WindowTest, EntryIsLabelledByTheCodeAndTheHint)
{
    window().show();
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window());
    QAccessibleInterface *entry = accessibleChild(root, u"Text1"_s);
    ASSERT_NE(entry, nullptr);
    QStringList labels;
    for (const auto &[label, relation] : entry->relations(QAccessible::Label))
        labels << label->object()->objectName();
    // The order in which relations are listed is not part of the test, so the names are sorted
    // before they are compared.
    labels.sort();
    EXPECT_EQ(labels, (QStringList{u"Label1"_s, u"Label3"_s}));
    for (const char *name : {"Label1", "Label3"}) {
        QAccessibleInterface *label = accessibleChild(root, QString::fromLatin1(name));
        ASSERT_NE(label, nullptr);
        // The same link seen from the other end: each label must point to one control, the entry.
        // The size is asserted first because front() on an empty list is undefined.
        const auto labelled = label->relations(QAccessible::Labelled);
        ASSERT_EQ(labelled.size(), 1) << name;
        EXPECT_EQ(labelled.front().first->object(), controls().entryBox()) << name;
    }
    EXPECT_EQ(entry->text(QAccessible::Name), u"Code entry"_s);
}

// The Persian texts say they are Persian; the English captions keep the
// program's own locale.
TEST_F(WindowTest, PersianControlsArePersian)
{
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    EXPECT_EQ(controls().hintLabel()->locale(), persian);
    EXPECT_EQ(controls().aboutTextBox()->locale(), persian);
    // The list's type is spelled out because the pointers are of different widget classes. Only
    // the language is compared, so the program's own locale may be any that is not Persian.
    for (const QWidget *english : std::initializer_list<const QWidget *>{
             controls().codeDisplay(), controls().okButton(), controls().entryBox(), &window()})
        EXPECT_NE(english->locale().language(), QLocale::Persian)
            << english->objectName().toStdString();

    // A screen reader learns it from the hint's text, and reads it right to left.
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window());
    QAccessibleTextInterface *hint = accessibleChild(root, u"Label3"_s)->textInterface();
    ASSERT_NE(hint, nullptr);
    int start = -1;
    int end = -1;
    EXPECT_EQ(hint->attributes(0, &start, &end), u"language:fa;writing-mode:rl;"_s);
    // Uses the bounds that attributes() has just written. Getting the full hint back shows that
    // the language covers all of its text and not just the first word.
    EXPECT_EQ(hint->text(start, end), controls().hintLabel()->text());
    EXPECT_EQ(accessibleChild(root, u"Label1"_s)->textInterface(), nullptr)
        << "the code display keeps the program's language";
}

TEST_F(WindowTest, EntryIsFocusableAndEditable)
{
    showActive();
    QAccessibleInterface *entry =
        accessibleChild(QAccessible::queryAccessibleInterface(&window()), u"Text1"_s);
    ASSERT_NE(entry, nullptr);
    // No click or tab comes first: the entry must have the focus as soon as the window is active.
    EXPECT_TRUE(entry->state().focused);
    EXPECT_TRUE(entry->state().editable);
    ASSERT_NE(entry->textInterface(), nullptr);
    QTest::keyClicks(controls().entryBox(), u"q7B0x"_s);
    // What was typed is the entry's value, kept apart from its name, which stays "Code entry" in
    // the tests above.
    EXPECT_EQ(entry->text(QAccessible::Value), u"q7B0x"_s);
}

} // namespace
} // namespace quistel::testing

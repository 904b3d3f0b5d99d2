// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// What a screen reader finds in the window.

#include "window_fixture.h"

#include <QAccessible>

namespace quistel::testing {
namespace {

using namespace Qt::StringLiterals;

QAccessibleInterface *accessibleChild(QAccessibleInterface *parent, const QString &objectName)
{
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
        EXPECT_EQ(child->state().invisible, !row.visible);
        if (row.visible) {
            EXPECT_EQ(child->text(QAccessible::Name), row.accessibleName);
            EXPECT_FALSE(child->text(QAccessible::Name).isEmpty());
        }
    }
}

TEST_F(WindowTest, ScreenReaderHearsTheNewCode)
{
    window().show();
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window());
    QTest::mouseClick(controls().changeCodeButton(), Qt::LeftButton);
    EXPECT_EQ(accessibleChild(root, u"Label1"_s)->text(QAccessible::Name), u"a  a  a  a  a"_s);
}

TEST_F(WindowTest, EntryIsFocusableAndEditable)
{
    showActive();
    QAccessibleInterface *entry =
        accessibleChild(QAccessible::queryAccessibleInterface(&window()), u"Text1"_s);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->state().focused);
    EXPECT_TRUE(entry->state().editable);
    ASSERT_NE(entry->textInterface(), nullptr);
    QTest::keyClicks(controls().entryBox(), u"q7B0x"_s);
    EXPECT_EQ(entry->text(QAccessible::Value), u"q7B0x"_s);
}

} // namespace
} // namespace quistel::testing

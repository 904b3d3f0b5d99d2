// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Qt message boxes as built for the window: style, prompt, language, size.

#include "message_box.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTranslator>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <utility>

namespace quistel {
namespace {

using namespace Qt::StringLiterals;

// The label that shows the prompt, found as a user sees it: by its text.
const QLabel *promptLabel(const QMessageBox &box, const QString &prompt)
{
    // The search covers the box's whole widget tree, because a QMessageBox holds other labels too,
    // such as the one for its icon. A label is visible once the box is shown, so callers call
    // show() first. No match gives null; a second match records a failure and the later label is
    // returned.
    const QLabel *found = nullptr;
    for (const QLabel *label : box.findChildren<QLabel *>()) {
        if (label->text() == prompt && label->isVisible()) {
            EXPECT_EQ(found, nullptr) << "one label shows the prompt";
            found = label;
        }
    }
    return found;
}

// Right-aligned whatever the prompt's direction, as the About box is.
const BoxStyle kAboutStyle{QMessageBox::NoIcon, Qt::RightToLeft,
                           Qt::AlignRight | Qt::AlignAbsolute};

TEST(BuildMessageBox, TheStyleChoosesIconDirectionAndAlignment)
{
    const struct
    {
        const char *name = nullptr;
        BoxStyle style;
        bool rightAligned = false;
    } rows[] = {
        {"plain", {}, false},
        {"warning", {QMessageBox::Warning}, false},
        {"information", {QMessageBox::Information}, false},
        {"right to left", {QMessageBox::NoIcon, Qt::RightToLeft}, false},
        {"right-aligned",
         {QMessageBox::NoIcon, Qt::LeftToRight, Qt::AlignRight | Qt::AlignAbsolute},
         true},
        {"both, as the About box", kAboutStyle, true},
        {"warning, right to left", {QMessageBox::Warning, Qt::RightToLeft}, false},
    };
    QWidget owner;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const auto box =
            buildMessageBox(&owner, u"prompt"_s, row.style, u"title"_s, owner.locale());
        EXPECT_EQ(box->parentWidget(), &owner);
        EXPECT_EQ(box->icon(), row.style.icon);
        EXPECT_EQ(box->layoutDirection(), row.style.direction);
        EXPECT_EQ(box->text(), u"prompt"_s);
        EXPECT_EQ(box->windowTitle(), u"title"_s);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);

        box->show(); // alignment must survive the box's own layout pass
        const QLabel *label = promptLabel(*box, u"prompt"_s);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->alignment().testFlags(Qt::AlignRight | Qt::AlignAbsolute),
                  row.rightAligned);
        box->hide();
    }
}

TEST(BuildMessageBox, MarkupIsShownAsText)
{
    const auto box = buildMessageBox(nullptr, u"<b>bold</b>"_s, {}, u""_s, QLocale());
    box->show();
    const QLabel *label = promptLabel(*box, u"<b>bold</b>"_s);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), u"<b>bold</b>"_s);
}

// A prompt in another language than its owner's tells assistive technology
// which; one in the owner's is left as Qt presents it.
TEST(BuildMessageBox, APromptInAnotherLanguageSaysWhich)
{
    QWidget owner;
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    const struct
    {
        const char *name;
        QLocale language;
        QString attributes;
    } rows[] = {
        {"Persian", persian, u"language:fa;writing-mode:rl;"_s},
        {"the owner's", owner.locale(), QString()},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const auto box =
            buildMessageBox(&owner, u"درباره"_s, kAboutStyle, u"title"_s, row.language);
        box->show();
        const QLabel *label = promptLabel(*box, box->text());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->locale(), row.language);
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(const_cast<QLabel *>(label));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), u"درباره"_s);
        QAccessibleTextInterface *text = accessible->textInterface();
        if (row.attributes.isEmpty()) {
            EXPECT_EQ(text, nullptr);
            continue;
        }
        ASSERT_NE(text, nullptr);
        int start = -1;
        int end = -1;
        EXPECT_EQ(text->attributes(0, &start, &end), row.attributes);
    }
}

// Five lines that mix Persian with Latin words and web addresses, as the
// About box's do; the box must never re-wrap them, on any screen.
TEST(BuildMessageBox, LinesStayWholeAndTheBoxStaysOnTheScreen)
{
    const QString prompt = u"نام برنامه : Quistel\n"
                           u"زبان برنامه نویسی شده : C++20 / Qt 6\n"
                           u"تهیه کننده و برنامه نویس : The quistel team\n"
                           u"وب‌سایت : https://quistel.example.org\n"
                           u"وب‌سایت دوم : https://quistel.example.net\n"_s;
    QWidget owner;
    const auto box = buildMessageBox(&owner, prompt, kAboutStyle, u"title"_s, owner.locale());
    box->show();
    QApplication::processEvents();
    QApplication::processEvents();

    const QLabel *label = promptLabel(*box, box->text());
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->wordWrap());
    for (const QString &line : box->text().split(u'\n', Qt::SkipEmptyParts))
        EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width())
            << line.toStdString();

    const QRect screen = box->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(box->geometry()))
        << "box on a screen of " << screen.width() << " x " << screen.height();
    const QPushButton *ok = box->findChild<QPushButton *>();
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(box->rect().contains(QRect(ok->mapTo(box.get(), QPoint()), ok->size())));

    // The whole prompt shows, or it scrolls to what does not.
    const QRect shown = label->visibleRegion().boundingRect();
    if (shown != label->rect()) {
        const auto *area = box->findChild<const QScrollArea *>();
        ASSERT_NE(area, nullptr) << "part of the prompt hidden without a way to it";
        EXPECT_GE(area->horizontalScrollBar()->maximum() + area->viewport()->width(),
                  label->width());
        EXPECT_GE(area->verticalScrollBar()->maximum() + area->viewport()->height(),
                  label->height());
    }
}

// The columns of a button where its icon and caption draw: dark or coloured
// pixels, the frame left out.
std::pair<int, int> inkedColumns(const QImage &image)
{
    int first = -1;
    int last = -1;
    for (int x = 4; x < image.width() - 4; ++x) {
        for (int y = 4; y < image.height() - 4; ++y) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.lightness() < 110 || pixel.hslSaturation() > 100) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// Icon and caption stand together in the middle of the button, whichever
// way the box and the application read. Under a right-to-left application
// Qt 6.4 drew the caption against the far border.
TEST(BuildMessageBox, ButtonCaptionStandsBesideItsIcon)
{
    const struct
    {
        const char *name;
        Qt::LayoutDirection application;
        Qt::LayoutDirection box;
    } rows[] = {
        {"right-to-left box, left-to-right desktop", Qt::LeftToRight, Qt::RightToLeft},
        {"right-to-left box, right-to-left desktop", Qt::RightToLeft, Qt::RightToLeft},
        {"left-to-right box, right-to-left desktop", Qt::RightToLeft, Qt::LeftToRight},
        {"left-to-right box, left-to-right desktop", Qt::LeftToRight, Qt::LeftToRight},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QGuiApplication::setLayoutDirection(row.application);
        const auto box = buildMessageBox(nullptr, u"درست نیست!"_s,
                                         {QMessageBox::Warning, row.box, {}}, u"خطا"_s, QLocale());
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        // Desktops' themes give dialog buttons an icon; the test platform none.
        ok->setIcon(ok->style()->standardIcon(QStyle::SP_DialogOkButton));
        ok->setText(u"تأیید"_s);
        ok->setMinimumWidth(120);
        box->show();
        QApplication::processEvents();
        const QImage image = ok->grab().toImage();
        const auto [first, last] = inkedColumns(image);
        ASSERT_GE(first, 0) << "nothing drawn on the button";
        const int before = first - 4;
        const int after = image.width() - 5 - last;
        // A few pixels either way, as the user counts them: the caption's
        // ink is narrower than its advance.
        EXPECT_LE(std::abs(before - after) / image.devicePixelRatio(), 8)
            << "icon and caption span columns " << first << " to " << last << " of "
            << image.width();
        box->hide();
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// The box's OK caption as a desktop theme words it.
class ThemeCaption final : public QTranslator
{
public:
    explicit ThemeCaption(QString caption) : m_caption(std::move(caption)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * /*disambiguation*/,
                      int /*n*/) const override
    {
        return qstrcmp(context, "QPlatformTheme") == 0 && qstrcmp(source, "OK") == 0 ? m_caption
                                                                                     : QString();
    }

private:
    QString m_caption;
};

// A right-to-left caption keeps no mnemonic, which would cut its underlined
// letter from the letters it joins; a left-to-right one keeps its own.
TEST(BuildMessageBox, RightToLeftCaptionsKeepTheirLettersJoined)
{
    const struct
    {
        const char *name;
        QString caption;
        QString shown;
    } rows[] = {
        {"Persian with a mnemonic", u"&تأیید"_s, u"تأیید"_s},
        {"Persian without one", u"تأیید"_s, u"تأیید"_s},
        {"a literal ampersand stays", u"&تأیید && لغو"_s, u"تأیید & لغو"_s},
        {"English keeps its mnemonic", u"&OK"_s, u"&OK"_s},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ThemeCaption caption(row.caption);
        QCoreApplication::installTranslator(&caption);
        const auto box =
            buildMessageBox(nullptr, u"درست نیست!"_s, {QMessageBox::Warning, Qt::RightToLeft, {}},
                            u"خطا"_s, QLocale());
        QCoreApplication::removeTranslator(&caption);
        EXPECT_EQ(box->button(QMessageBox::Ok)->text(), row.shown);
    }
}

} // namespace
} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The window at the scale and font settings the run was started with
// (QT_SCALE_FACTOR, QT_FONT_DPI, QT_SCALE_FACTOR_ROUNDING_POLICY,
// QT_ENABLE_HIGHDPI_SCALING): its geometry follows the logical dpi as its
// fonts do, it scales as a whole and sharp, and no text outgrows its control.

#include "contrast.h"
#include "window_fixture.h"

#include <QDir>
#include <QFontMetricsF>
#include <QHash>
#include <QLineEdit>
#include <QStyleOptionButton>

namespace quistel::testing {
namespace {

using namespace Qt::StringLiterals;

// The room a control gives its text, and the text it must show.
struct TextRoom
{
    QString text;
    QRectF room;
};

TextRoom roomFor(QWidget *control)
{
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return {button->text(),
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button)};
    }
    if (auto *label = qobject_cast<QLabel *>(control))
        return {label->text(), label->contentsRect()};
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        // Room for a typed code, inside the frame and its text margins.
        const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        return {u"q7B0x"_s, QRectF(edit->rect()).adjusted(frame + 2, frame, -frame - 2, -frame)};
    }
    return {};
}

QList<QWidget *> textControls(const WindowControls &c)
{
    return {c.entryBox(),    c.okButton(),    c.codeDisplay(), c.changeCodeButton(),
            c.aboutButton(), c.closeButton(), c.hintLabel()};
}

class Scaled : public WindowTest
{
protected:
    void SetUp() override
    {
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        // The entry holds a typed code, without the blinking cursor.
        QTest::keyClicks(controls().entryBox(), u"q7B0x"_s);
        controls().okButton()->setFocus();
    }
};

TEST_F(Scaled, TextFitsEveryControl)
{
    for (QWidget *control : textControls(controls())) {
        SCOPED_TRACE(control->objectName().toStdString());
        const TextRoom room = roomFor(control);
        ASSERT_FALSE(room.text.isEmpty());
        const QFontMetricsF metrics(control->font(), control);
        EXPECT_LE(metrics.horizontalAdvance(room.text), room.room.width());
        // The line is centred in its room; its ink must stay inside.
        const qreal baseline =
            room.room.top() + (room.room.height() - metrics.height()) / 2 + metrics.ascent();
        const QRectF ink = metrics.tightBoundingRect(room.text).translated(0, baseline);
        EXPECT_GE(ink.top(), room.room.top());
        EXPECT_LE(ink.bottom(), room.room.bottom() + 1);
    }
}

// The most common colour on the border of an image area: the face the text
// is drawn on, even where the face is a gradient and the text is large.
QRgb faceOf(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int x = area.left(); x <= area.right(); ++x) {
        ++counts[image.pixel(x, area.top())];
        ++counts[image.pixel(x, area.bottom())];
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        ++counts[image.pixel(area.left(), y)];
        ++counts[image.pixel(area.right(), y)];
    }
    return std::max_element(counts.cbegin(), counts.cend()).key();
}

// Text drawn in a grab: no ink on the outermost pixels of the room the
// control gives it, where a clipped line would be cut off.
TEST_F(Scaled, DrawnTextStaysInsideItsControl)
{
    for (QWidget *control : textControls(controls())) {
        SCOPED_TRACE(control->objectName().toStdString());
        const QImage image = control->grab().toImage();
        const qreal scale = image.devicePixelRatio();
        QRectF logical = roomFor(control).room;
        // A button's content rectangle takes in the corners of its bevel.
        if (qobject_cast<QPushButton *>(control)) {
            const qreal frame =
                control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
            logical.adjust(frame, frame, -frame, -frame);
        }
        const QRect room =
            QRectF(logical.topLeft() * scale, logical.size() * scale).toRect() & image.rect();
        const QColor face(faceOf(image, room));
        const auto isInk = [&](int x, int y) {
            return contrastRatio(face, QColor(image.pixel(x, y))) >= 2.0;
        };
        int ink = 0;
        int onEdge = 0;
        for (int y = room.top(); y <= room.bottom(); ++y) {
            for (int x = room.left(); x <= room.right(); ++x) {
                if (!isInk(x, y))
                    continue;
                ++ink;
                const bool edge =
                    x == room.left() || x == room.right() || y == room.top() || y == room.bottom();
                onEdge += edge ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 10) << "no text found";
        EXPECT_EQ(onEdge, 0) << "text touches the edge of its room: cut off";
    }
}

TEST_F(Scaled, GeometryFollowsTheLogicalDpiAndScalesSharp)
{
    const double x = window().logicalDpiX() / 96.0;
    const double y = window().logicalDpiY() / 96.0;
    const QSize expected(qRound(225 * x), qRound(217 * y));
    EXPECT_EQ(window().size(), expected);
    EXPECT_EQ(window().minimumSize(), expected);
    EXPECT_EQ(window().maximumSize(), expected);
    EXPECT_EQ(controls().okButton()->geometry(),
              QRect(qRound(72 * x), qRound(152 * y), qRound(81 * x), qRound(25 * y)));

    const qreal scale = window().devicePixelRatioF();
    const QImage image = window().grab().toImage();
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), scale);
    EXPECT_EQ(image.size(), (QSizeF(expected) * scale).toSize());
    keepPicture(image, u"window@%1x-%2dpi.png"_s.arg(scale).arg(window().logicalDpiY()));
}

TEST_F(Scaled, CentredOnTheScreen)
{
    const QPoint screenCentre = window().screen()->availableGeometry().center();
    // Placed before the frame was known: off by no more than the frame.
    EXPECT_LE((window().frameGeometry().center() - screenCentre).manhattanLength(), 8);
}

TEST_F(Scaled, AtNinetySixDpiTheWindowIsAsDefined)
{
    if (window().logicalDpiY() != 96)
        GTEST_SKIP() << "runs at 96 dpi only";
    EXPECT_EQ(window().size(), QSize(225, 217));
    EXPECT_EQ(controls().codeDisplay()->geometry(), QRect(8, 8, 209, 49));
}

} // namespace
} // namespace quistel::testing

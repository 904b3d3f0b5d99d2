// The window at the scale factor the run was started with (QT_SCALE_FACTOR):
// it scales as a whole, sharp, and no text is clipped.

#include "window_fixture.h"

#include <QDir>
#include <QFontMetricsF>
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

TEST_F(WindowTest, TextFitsEveryControl)
{
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    for (QWidget *control : std::initializer_list<QWidget *>{
             controls().entryBox(), controls().okButton(), controls().codeDisplay(),
             controls().changeCodeButton(), controls().aboutButton(), controls().closeButton(),
             controls().hintLabel()}) {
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

TEST_F(WindowTest, ScalesAsAWholeAndSharp)
{
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    const qreal scale = window().devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        EXPECT_DOUBLE_EQ(scale, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }

    const QImage image = window().grab().toImage();
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), scale);
    EXPECT_EQ(image.size(), (QSizeF(225, 217) * scale).toSize());
    EXPECT_EQ(window().size(), QSize(225, 217)); // the layout itself does not change
    image.save(QDir::current().filePath(u"window@%1x.png"_s.arg(scale)));
}

} // namespace
} // namespace quistel::testing

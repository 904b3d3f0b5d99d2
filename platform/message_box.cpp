// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "message_box.h"

#include "button_captions.h"
#include "fonts.h"
#include "native_box.h"
#include "placement.h"
#include "text_language.h"
#include "window_system.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace quistel {

using namespace Qt::StringLiterals;

namespace {

// The prompt's label, by the name Qt has given it since Qt 4.
QLabel *promptLabel(const QMessageBox &box)
{
    return box.findChild<QLabel *>(u"qt_msgbox_label"_s);
}

// Spaces the prompt's lines apart where the ink of one reaches the next's:
// a face that draws part of a line in the stead of the box's font (the
// carried one for Persian under Tahoma, on Windows) reaches further above
// and below than that font, whose line spacing the toolkit keeps. The
// lines then take one even spacing that leaves a gap between each two.
// Where they stand clear already the label is left as it is.
void spaceLinesApart(QLabel &label)
{
    label.ensurePolished();
    const QFontMetricsF metrics(label.font());
    const QStringList lines = label.text().split(u'\n');
    const qreal gap = std::max(1.0, metrics.height() / 7);
    qreal reach = 0; // the most a line's ink and the next's span, baseline to baseline
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QRectF upper = metrics.tightBoundingRect(lines[i - 1]);
        const QRectF lower = metrics.tightBoundingRect(lines[i]);
        if (!upper.isEmpty() && !lower.isEmpty())
            reach = std::max(reach, upper.bottom() - lower.top());
    }
    // Lines that only meet, as the toolkit spaces them with one face, stay.
    if (reach <= metrics.lineSpacing() + 0.5)
        return;
    const qreal pitch = std::ceil(reach + gap);
    const QString direction = label.layoutDirection() == Qt::RightToLeft ? u"rtl"_s : u"ltr"_s;
    QString html;
    for (const QString &line : lines) {
        html += u"<p dir=\"%1\" style=\"margin:0; line-height:%2px; white-space:pre\">%3</p>"_s.arg(
            direction, QString::number(pitch), line.toHtmlEscaped());
    }
    label.setTextFormat(Qt::RichText);
    label.setText(html);
}

// A message box whose prompt lines are never wrapped: the box sizes itself to
// wrap lines wider than half the screen, which tears a line apart where it
// mixes right-to-left and left-to-right text (a web address split, "Qt 6"
// alone on a line). Where the whole lines fit on the screen the box is sized
// to them; where they do not, the prompt scrolls inside a box that fits.
// Where the box did not wrap it is left as the toolkit made it. Qt 6.4 and
// 6.8 wrap alike.
class WholeLinesMessageBox final : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent *event) override
    {
        const bool result = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest)
            keepLinesWhole();
        return result;
    }
    void showEvent(QShowEvent *event) override
    {
        keepTitleWhole(); // before the toolkit sizes the box to its layout
        QMessageBox::showEvent(event);
        keepLinesWhole();
    }
    void changeEvent(QEvent *event) override
    {
        QMessageBox::changeEvent(event);
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::ScreenChangeInternal:
            keepTitleWhole();
            keepLinesWhole();
            break;
        default:
            break;
        }
    }

private:
    void keepLinesWhole()
    {
        QLabel *label = m_label ? m_label.data() : promptLabel(*this);
        if (!label || !isVisible() || !(label->wordWrap() || m_scroll))
            return;
        label->setWordWrap(false);
        label->adjustSize();
        const QScreen *where = screen();
        const QSize available =
            where ? where->availableGeometry().size() - (frameGeometry().size() - size())
                  : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (!m_scroll) {
            layout()->activate();
            const QSize whole = layout()->totalMinimumSize().expandedTo(QSize(width(), 0));
            if (whole.width() <= available.width() && whole.height() <= available.height()) {
                resizeOnScreen(whole);
                return;
            }
            // The label goes into a scroll area in its place.
            m_label = label;
            m_scroll = new QScrollArea(this);
            m_scroll->setFrameShape(QFrame::NoFrame);
            m_scroll->setBackgroundRole(QPalette::Window);
            delete layout()->replaceWidget(label, m_scroll); // the label's old item is ours
            m_scroll->setWidget(label);
        }
        layout()->activate();
        const QSize others = layout()->totalMinimumSize() - m_scroll->minimumSizeHint();
        const QSize wanted = others + label->size() +
                             QSize(m_scroll->verticalScrollBar()->sizeHint().width(),
                                   m_scroll->horizontalScrollBar()->sizeHint().height());
        resizeOnScreen(wanted.boundedTo(available));
    }

    // On Wayland, where the compositor draws no title bar (GNOME's), Qt
    // draws its own: the title centred over the whole bar, clipped short of
    // the icon on the left and of three buttons on the right (18 pixels
    // each, 5 apart, 8 from the edge, inside a 3-pixel frame). A narrow
    // box's "Error" showed as "Errc". X11's window managers clip alike,
    // short of an icon and of up to three buttons: KWin's showed the Good
    // box's title, 144 pixels wide, as "…". The box is made wide enough for
    // its title to stand whole and centred between such margins; where the
    // bar holds less, it is only a little wider. The width goes to the row
    // of buttons, which spans the box: the toolkit sizes the box to its
    // layout again at each layout change, undoing a width set on the box
    // itself (with such a width mutter 48 on X11 left the box off centre in
    // half the runs). On Windows the box stays as the toolkit made it.
    void keepTitleWhole()
    {
        auto *buttons = findChild<QDialogButtonBox *>(u"qt_msgbox_buttonbox"_s);
        if (!buttons || !windowSystem().titleBarClipsTitle())
            return;
        constexpr int kClippedEachSide = 3 + 8 + 3 * 18 + 2 * 5 + 5;
        QFont titleFont = font();
        titleFont.setBold(true); // some title bars draw it bold; the wider of the two
        const QMargins around = contentsMargins() + layout()->contentsMargins();
        buttons->setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(windowTitle()) +
                                 2 * kClippedEachSide - around.left() - around.right());
    }

    // Takes the size and moves the box, frame included, inside the screen.
    void resizeOnScreen(const QSize &wanted)
    {
        setFixedSize(wanted);
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
        const QScreen *where = screen();
        if (!where)
            return;
        const QRect frame = placement::keptInside(frameGeometry(), where->availableGeometry());
        if (frame.topLeft() != frameGeometry().topLeft())
            move(frame.topLeft());
    }

    QPointer<QLabel> m_label;
    QScrollArea *m_scroll = nullptr;
};

} // namespace

std::unique_ptr<QMessageBox> buildMessageBox(QWidget *owner, const QString &prompt,
                                             const BoxStyle &style, const QString &title,
                                             const QLocale &promptLanguage)
{
    registerFallbackFont();
    auto box = std::make_unique<WholeLinesMessageBox>(owner);
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowTitle(title);
    box->setIcon(style.icon);
    box->setTextFormat(Qt::PlainText);
    box->setText(prompt);
    box->setStandardButtons(QMessageBox::Ok);
    if (QLabel *label = promptLabel(*box); label && promptLanguage != box->locale())
        setTextLanguage(*label, promptLanguage);
    // A box does not take its owner's direction; it is set on the box itself.
    box->setLayoutDirection(style.direction);
    keepCaptionsBesideIcons(*box);
    keepCaptionsJoined(*box);
    // What the window system itself draws of it: its title, its icon.
    nativeBoxLook(*box);
    if (style.alignment) {
        // No API aligns the prompt.
        if (QLabel *label = promptLabel(*box))
            label->setAlignment(style.alignment | Qt::AlignVCenter);
    }
    if (QLabel *label = promptLabel(*box))
        spaceLinesApart(*label);
    return box;
}

void ModalMessageBoxes::show(QWidget *owner, const QString &prompt, const BoxStyle &style,
                             const QString &title, const QLocale &promptLanguage)
{
    const auto box = buildMessageBox(owner, prompt, style, title, promptLanguage);
    windowSystem().runModal(*box, owner);
}

} // namespace quistel

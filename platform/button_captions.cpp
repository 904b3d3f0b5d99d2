// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "button_captions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>

namespace quistel {
namespace {

// The application's style, but a button's label is drawn with a painter
// that reads left to right. The style has already placed the label for the
// button's own direction, so no mirroring is left to do; with a
// right-to-left painter Qt 6.4 mirrors it once more.
class CaptionBesideIconStyle final : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element != CE_PushButtonLabel) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        painter->save();
        painter->setLayoutDirection(Qt::LeftToRight);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }
};

} // namespace

void keepCaptionsBesideIcons(QMessageBox &box)
{
    if (QGuiApplication::isLeftToRight() && box.isLeftToRight())
        return;
    // A proxy owns its base, so it gets a style of its own of the same kind.
    QStyle *base = QStyleFactory::create(QApplication::style()->name());
    if (!base)
        return;
    auto *style = new CaptionBesideIconStyle(base);
    style->setParent(&box);
    for (QAbstractButton *button : box.buttons())
        button->setStyle(style);
}

void keepCaptionsJoined(QMessageBox &box)
{
    for (QAbstractButton *button : box.buttons()) {
        QString caption = button->text();
        if (!caption.isRightToLeft() || !caption.contains(u'&'))
            continue;
        // "&&" is a literal "&", which stays.
        for (qsizetype at = caption.indexOf(u'&'); at >= 0; at = caption.indexOf(u'&', at + 1))
            caption.remove(at, 1);
        button->setText(caption);
    }
}

} // namespace quistel

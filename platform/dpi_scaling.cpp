// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "dpi_scaling.h"

#include <QRect>
#include <QWidget>

namespace quistel {

void scaleToLogicalDpi(QWidget *window)
{
    constexpr double kFormDpi = 96.0;
    const double x = window->logicalDpiX() / kFormDpi;
    const double y = window->logicalDpiY() / kFormDpi;
    if (x == 1.0 && y == 1.0)
        return;
    // Each property converted on its own, as the window system converts twips.
    const auto scaled = [x, y](const QRect &r) {
        return QRect(qRound(r.x() * x), qRound(r.y() * y), qRound(r.width() * x),
                     qRound(r.height() * y));
    };
    for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        control->setGeometry(scaled(control->geometry()));
    window->setFixedSize(scaled(QRect(QPoint(), window->maximumSize())).size());
}

} // namespace quistel

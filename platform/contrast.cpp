// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "contrast.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace quistel {

double contrastRatio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](float channel) {
            return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        const QColor rgb = colour.toRgb();
        return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
               0.0722 * linear(rgb.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleTextOn(const QColor &background, const QColor &preferred)
{
    constexpr double kLegible = 4.5;
    if (contrastRatio(background, preferred) >= kLegible)
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
}

void keepTextLegible(QWidget *control, QPalette::ColorRole background, QPalette::ColorRole text)
{
    // The theme's colour, not one an earlier call chose for another theme.
    const QPalette theme = QApplication::palette(control);
    QPalette palette = control->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor legible =
            legibleTextOn(palette.color(group, background), theme.color(group, text));
        palette.setColor(group, text, legible);
    }
    control->setPalette(palette);
}

} // namespace quistel

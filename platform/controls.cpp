// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "controls.h"

#include <QApplication>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace quistel {

using namespace Qt::StringLiterals;

std::optional<QColor> explicitColour(std::uint32_t value)
{
    if (value & 0x80000000u)
        return std::nullopt;
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

std::optional<QPalette::ColorRole> systemColourRole(std::uint32_t value)
{
    switch (value) {
    case kSystemWindowColour: // the background of entry fields, not of dialogs
        return QPalette::Base;
    case kSystemWindowTextColour:
        return QPalette::Text;
    default:
        return std::nullopt;
    }
}

namespace {

// An explicit colour goes into the palette under the control's role; a system
// colour switches the control to the palette role that stands for it.
void setColour(QWidget *control, std::uint32_t value, QPalette::ColorRole role,
               void (QWidget::*setRole)(QPalette::ColorRole))
{
    if (const auto colour = explicitColour(value)) {
        QPalette palette = control->palette();
        palette.setColor(role, *colour);
        control->setPalette(palette);
    } else if (const auto systemRole = systemColourRole(value)) {
        (control->*setRole)(*systemRole);
    }
}

} // namespace

void setForeColour(QWidget *control, std::uint32_t value)
{
    setColour(control, value, control->foregroundRole(), &QWidget::setForegroundRole);
}

void setBackColour(QWidget *control, std::uint32_t value)
{
    control->setAutoFillBackground(true);
    setColour(control, value, control->backgroundRole(), &QWidget::setBackgroundRole);
}

void scaleToLogicalDpi(QWidget *window)
{
    scaleToDpi(window, window->logicalDpiX(), window->logicalDpiY());
}

void scaleToDpi(QWidget *window, double dpiX, double dpiY)
{
    constexpr double kFormDpi = 96.0;
    const double x = dpiX / kFormDpi;
    const double y = dpiY / kFormDpi;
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

QString wholeText(const QTextEdit *textBox)
{
    // The raw text keeps every character as typed; toPlainText() would turn
    // no-break spaces into spaces.
    return textBox->document()->toRawText().replace(QChar::ParagraphSeparator, u"\r\n"_s);
}

} // namespace quistel

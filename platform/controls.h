#pragma once

// Control properties as the window system keeps them: colours written
// 0x00BBGGRR, where a value with the top bit set names a system colour,
// and multi-line text whose lines end in CR LF.

#include <QColor>
#include <QPalette>
#include <QString>
#include <cstdint>
#include <optional>

class QTextEdit;
class QWidget;

namespace quistel {

inline constexpr std::uint32_t kSystemWindowColour = 0x80000005;
inline constexpr std::uint32_t kSystemWindowTextColour = 0x80000008;

// An explicit colour, 0x00BBGGRR; a system colour value gives no QColor.
std::optional<QColor> explicitColour(std::uint32_t value);
// The palette role that stands for a system colour value, if it is one we map.
std::optional<QPalette::ColorRole> systemColourRole(std::uint32_t value);

// Sets the colour the control draws its text, or its background, in.
void setForeColour(QWidget *control, std::uint32_t value);
void setBackColour(QWidget *control, std::uint32_t value);

// The whole text of a multi-line text box, every line ended by CR LF as it
// was defined: the box itself holds paragraphs, not line-end characters.
QString wholeText(const QTextEdit *textBox);

} // namespace quistel

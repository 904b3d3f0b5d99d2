#pragma once

#include <QFont>

namespace quistel {

// The font with stand-ins appended for families a desktop may lack, so the
// code display stays a Comic-style italic and the Persian hint a bold sans
// with Arabic glyphs. Where the defined family is installed it still wins.
QFont withStandIns(QFont font);

} // namespace quistel

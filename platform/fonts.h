#pragma once

#include <QFont>

namespace quistel {

// The font, with its family replaced by an installed stand-in where the
// defined one is missing, so the code display stays a Comic-style italic and
// the Persian hint a bold sans with Arabic glyphs. Naming an installed family
// also spares Qt a fontconfig fallback search for the missing one at start-up.
QFont withStandIns(QFont font);

} // namespace quistel

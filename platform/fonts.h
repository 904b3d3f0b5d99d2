#pragma once

#include <QFont>

namespace quistel {

// The font, with its family replaced by the program's carried stand-in where
// the defined one is not installed: Quistel Comic (from Comic Neue Italic)
// for Comic Sans MS, Quistel Sans (from DejaVu Sans) for Tahoma. The carried
// fonts hold every character the window draws, Persian included, so the
// window looks the same on every machine and Qt never searches for a
// fallback. The first call registers them.
QFont withStandIns(QFont font);

// Registers Quistel Sans in its regular weight, from which Qt's glyph
// fallback draws the Persian of a message box where no installed font has
// it. Message boxes call it when first built, so start-up does not pay for it.
void registerFallbackFont();

} // namespace quistel

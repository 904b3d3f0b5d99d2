// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QStringList>

namespace quistel {

// Registers the fonts the window draws with, once. Registering clears Qt's
// font cache, so it goes before any control exists.
void registerCarriedFonts();

// The font, with its family replaced by the program's carried stand-in where
// the defined one is not among the installed families: Quistel Comic (from
// Comic Neue Italic) for Comic Sans MS, Quistel Sans (from DejaVu Sans) for
// Tahoma. The carried fonts hold every character the window draws, Persian
// included, so the window looks the same on every machine and Qt never
// searches for a fallback.
QFont withStandIns(QFont font, const QStringList &installedFamilies);
// The same against the font database, registering the carried fonts first.
QFont withStandIns(const QFont &font);

// The font, with its family named as the face that draws it now. A family
// the system resolves by alias ("Sans Serif") is resolved again whenever the
// font database changes: with Qt 6.8, registering the fallback font below
// then turns such captions into Quistel Sans where the only installed font
// is a Latin one. Qt 6.4 resolves it once.
QFont withFamilyAsDrawn(QFont font);

// Registers Quistel Sans in its regular weight, from which Qt's glyph
// fallback draws the Persian of a message box where no installed font has
// it. Message boxes call it when first built, so start-up does not pay for it.
void registerFallbackFont();

// While it lives, the application's font is the given one; the application's
// own comes back after. Qt's line edit lays out its empty text in the
// application's font before it takes its own: built in this scope with the
// window's font, a form loads no font that nothing draws. Neither change
// reaches a control built before or outside it (QGuiApplication::setFont),
// and controls built inside resolve exactly as outside, from their parents'
// fonts and the desktop's per-class fonts.
class ApplicationFontScope
{
public:
    explicit ApplicationFontScope(const QFont &font);
    ~ApplicationFontScope();
    ApplicationFontScope(const ApplicationFontScope &) = delete;
    ApplicationFontScope &operator=(const ApplicationFontScope &) = delete;

private:
    QFont m_saved;
};

// Makes the desktop's font the application's again. Once the application's
// font has been set (ApplicationFontScope), Qt no longer follows a desktop
// font change itself: a top-level window calls this on each theme change,
// so that message boxes built afterwards take the desktop's new font.
void followDesktopFont();

// Adds fonts from the program's resources to the application's font
// database; true when all were. Each one that cannot be added is named in a
// warning.
bool addApplicationFonts(const QStringList &resources);

} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// The program's texts in the user's language. English is the source: where
// English comes first among the user's languages, or none of them has a
// catalogue, every text stays as written.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace quistel {

// Loads the program's catalogue for the first of the languages (most wanted
// first, as QLocale::uiLanguages() lists them) that has one, with Qt's own
// catalogue for that language where there is one (the box's button, the
// entry's menu), and drops what an earlier call loaded. Where the
// application exists they are installed into it at once; before, they serve
// translate() until installTranslations() is called.
void loadTranslations(const QStringList &uiLanguages = QLocale::system().uiLanguages());

// Installs what loadTranslations() loaded into the application, and makes
// the language of the texts the default locale, the one assistive
// technology is told the controls speak.
void installTranslations();

// The text in the loaded language, with or without an application: the
// program's own, or Qt's (context QCommandLineParser and the like).
QString translate(const char *context, const char *source);

// The language the program's texts are shown in: English where no catalogue
// was loaded.
QLocale textLanguage();

} // namespace quistel

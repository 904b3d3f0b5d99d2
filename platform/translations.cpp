// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace quistel {

using namespace Qt::StringLiterals;

namespace {

// The state shared by every function below. program decides the language: qt is loaded only beside
// it, so where program is null both are, and the texts stay as written. installed is what tells
// uninstall() that there is something to take out.
struct Loaded
{
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    bool installed = false;
};

Loaded &loaded()
{
    static Loaded translations;
    return translations;
}

// English, the language the texts are written in.
bool isSource(const QString &language)
{
    return language == u"C" || language.startsWith(u"en");
}

// A catalogue of the language, by QTranslator's rule: quistel_fa_IR, then
// quistel_fa. The program's own come from its resources; Qt's from there
// (Windows carries them) or from the system.
std::unique_ptr<QTranslator> catalogue(const QString &name, const QString &language,
                                       const QStringList &folders)
{
    // fa-IR becomes fa_IR: QTranslator shortens a name at its underscores, so with the hyphen kept
    // it would never come to quistel_fa.
    QString suffix = language;
    suffix.replace(u'-', u'_');
    auto translator = std::make_unique<QTranslator>();
    for (const QString &folder : folders) {
        if (translator->load(name + u'_' + suffix, folder))
            return translator;
    }
    return nullptr;
}

void uninstall(Loaded &translations)
{
    // The static outlives main(), so the application may be gone by now; the flag is cleared all
    // the same.
    if (translations.installed && QCoreApplication::instance()) {
        for (const auto &translator : {translations.program.get(), translations.qt.get()})
            if (translator)
                QCoreApplication::removeTranslator(translator);
    }
    translations.installed = false;
}

} // namespace

void loadTranslations(const QStringList &uiLanguages)
{
    Loaded &translations = loaded();
    // Before the resets, as it reads the old pointers.
    uninstall(translations);
    translations.program.reset();
    translations.qt.reset();
    for (const QString &language : uiLanguages) {
        // English ends the search, not just its own turn: en-GB, fa-IR leaves the texts English,
        // while fa-IR, en-GB tries fa-IR first.
        if (isSource(language))
            break;
        translations.program = catalogue(u"quistel"_s, language, {u":/i18n"_s});
        if (translations.program) {
            translations.qt =
                catalogue(u"qtbase"_s, language,
                          {u":/i18n"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
            break;
        }
    }
    if (QCoreApplication::instance())
        installTranslations();
}

void installTranslations()
{
    Loaded &translations = loaded();
    // Makes a repeated call harmless: Qt would otherwise list the same translator twice.
    uninstall(translations);
    // Qt's first, so that the program's own, installed last, are looked up first.
    for (const auto &translator : {translations.qt.get(), translations.program.get()})
        if (translator)
            QCoreApplication::installTranslator(translator);
    translations.installed = true;
    // Without a catalogue this sets en_US, whatever the system's locale is.
    QLocale::setDefault(textLanguage());
}

QString translate(const char *context, const char *source)
{
    const Loaded &translations = loaded();
    // Asks the catalogues directly, so no application is needed.
    for (const QTranslator *translator : {translations.program.get(), translations.qt.get()}) {
        if (!translator)
            continue;
        // Empty means this catalogue lacks the text: the next is asked, and in the end the source
        // is returned.
        if (QString text = translator->translate(context, source); !text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

QLocale textLanguage()
{
    // The language the catalogue file itself states, which may be broader than the one asked for.
    if (const QTranslator *program = loaded().program.get())
        return QLocale(program->language());
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace quistel

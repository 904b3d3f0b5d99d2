// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// GoogleTest's main for suites that need a QApplication: offscreen unless
// the environment asks for another platform, a pinned locale, and a home of
// its own, made new for each run, so that nothing in the user's home (Qt's
// logging rules, caches) is read or written. The program's texts are
// English, whatever the desktop speaks, unless QUISTEL_TEST_LANGUAGES names
// the user's languages (fa:en), as the program loads them.

#include "translations.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir home;
    if (!home.isValid())
        return 1;
    const QByteArray root = QFile::encodeName(home.path());
    qputenv("HOME", root);
    for (const auto &[variable, name] :
         {std::pair{"XDG_CONFIG_HOME", "config"}, std::pair{"XDG_CACHE_HOME", "cache"},
          std::pair{"XDG_DATA_HOME", "data"}}) {
        const QByteArray path = root + '/' + name;
        QDir().mkpath(QFile::decodeName(path));
        qputenv(variable, path);
    }
    const QByteArray runtime = root + "/runtime";
    QDir().mkpath(QFile::decodeName(runtime));
    QFile::setPermissions(QFile::decodeName(runtime),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime);
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    if (const QString languages = qEnvironmentVariable("QUISTEL_TEST_LANGUAGES");
        !languages.isEmpty())
        quistel::loadTranslations(languages.split(u':'));
    return RUN_ALL_TESTS();
}

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "application.h"

#include "command_line.h"
#include "command_line_conventions.h"
#include "platform_choice.h"
#include "platform_start.h"
#include "translations.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

namespace quistel {

namespace {

using namespace Qt::StringLiterals;

// The window icon from raw RGBA pixels: decoding a PNG would first make Qt
// scan its image-format plugins, a cost the program otherwise never pays.
QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 32}) {
        QFile file(QStringLiteral(":/icons/quistel-%1.rgba").arg(size));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray pixels = file.readAll();
        if (pixels.size() != static_cast<qsizetype>(size) * size * 4)
            continue;
        const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), size, size,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image.copy()));
    }
    return icon;
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Exit status for a command line the program does not take.
constexpr int kUsageError = 2;

void print(std::FILE *stream, const QString &text)
{
    useStartingConsole();
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Prints help or the version where asked; true when it did, and the
// program is done.
bool answeredHelpOrVersion(const CommandLine &commandLine)
{
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        print(stdout, helpText());
        return true;
    case CommandLine::Action::ShowVersion:
        print(stdout, versionText());
        return true;
    case CommandLine::Action::Refuse:
    case CommandLine::Action::Run:
        break;
    }
    return false;
}

// Says what is wrong with the command line, then how to use it.
int refused(const CommandLine &commandLine)
{
    print(stderr, u"quistel: %1\n"_s.arg(commandLine.error) + helpText());
    return kUsageError;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char *argv[])
{
    // From here on the program speaks the user's language, a failure to
    // start the platform included.
    loadTranslations();
    const CommandLine commandLine =
        parseCommandLine(withoutToolkitOptions(argumentsOf(argc, argv)));
    if (answeredHelpOrVersion(commandLine))
        return EXIT_SUCCESS;
    if (commandLine.action == CommandLine::Action::Refuse)
        return refused(commandLine);
    return std::nullopt;
}

std::unique_ptr<QApplication> startApplication(int &argc, char *argv[])
{
    if (const QByteArray platform =
            preferredPlatform(currentPlatformEnvironment(argumentsOf(argc, argv)));
        !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    const PlatformStartGuard guard;
    auto app = std::make_unique<QApplication>(argc, argv);
    installTranslations();
    QApplication::setApplicationName(QStringLiteral("quistel"));
    QApplication::setApplicationVersion(QStringLiteral(QUISTEL_DISPLAY_VERSION));
    // Lets Wayland compositors and docks match the window to its .desktop file and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUISTEL_APP_ID));
    QApplication::setWindowIcon(applicationIcon());
    return app;
}

std::optional<int> refuseLeftOptions()
{
    if (const auto rest = parseCommandLine(QCoreApplication::arguments());
        rest.action == CommandLine::Action::Refuse)
        return refused(rest);
    return std::nullopt;
}

} // namespace quistel

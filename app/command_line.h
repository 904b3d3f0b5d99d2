#pragma once

// The program's command line: --help and --version, and Qt's own options,
// which the toolkit takes later. Parsed before any window or display exists.

#include <QString>
#include <QStringList>

namespace quistel {

struct CommandLine
{
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };

    Action action = Action::Run;
    // With Refuse: what is wrong, as one line without the program's name.
    QString error;
};

// Parses the arguments, the program's path first.
CommandLine parseCommandLine(const QStringList &arguments);

// The text --help prints: usage, what the program does, the options.
QString helpText();
// The line --version prints.
QString versionText();

} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// The program's command line: --help and --version. Qt's own options are
// the toolkit's: QApplication takes them out of the arguments, and whatever
// else there is is refused, before any display is needed.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace quistel {

struct CommandLine
{
    enum class Action : std::uint8_t { Run, ShowHelp, ShowVersion, Refuse };

    Action action = Action::Run;
    // With Refuse: what is wrong, as one line without the program's name.
    QString error;
};

// Parses the arguments, the program's path first. Help, then version, wins
// wherever it stands and whatever else is there, so the whole command line
// can be asked before any display is needed; refusing is for what remains
// once QApplication has taken its own options. On Windows /? and -? ask for
// help too; elsewhere they are refused.
CommandLine parseCommandLine(const QStringList &arguments);

// The arguments without the toolkit's own options (those QApplication and
// its X11 platform take, with their values, in the forms they take them),
// the program's path kept: what remains before QApplication exists is the
// program's to judge, so an unknown option is refused whether or not a
// display can be reached.
QStringList withoutToolkitOptions(const QStringList &arguments);

// Whether the toolkit takes its option `name` (no dashes) from the
// arguments, the program's path first, with its value where it has one.
bool namesToolkitOption(const QStringList &arguments, QStringView name);

// The text --help prints: usage, what the program does, the options.
QString helpText();
// The line --version prints.
QString versionText();

} // namespace quistel

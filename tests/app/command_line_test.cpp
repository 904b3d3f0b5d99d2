// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// What the command line takes, and what it refuses, before any window exists.

#include "command_line.h"

#include <gtest/gtest.h>

namespace quistel {
namespace {

using namespace Qt::StringLiterals;
using Action = CommandLine::Action;

TEST(CommandLine, ActionsForArguments)
{
    const struct
    {
        const char *name;
        QStringList arguments;
        Action action;
        QString error;
    } rows[] = {
        {"nothing", {}, Action::Run, {}},
        {"--help", {u"--help"_s}, Action::ShowHelp, {}},
        {"-h", {u"-h"_s}, Action::ShowHelp, {}},
        {"--version", {u"--version"_s}, Action::ShowVersion, {}},
        {"-v", {u"-v"_s}, Action::ShowVersion, {}},
        {"help wins over version", {u"--version"_s, u"--help"_s}, Action::ShowHelp, {}},
        {"an unknown option", {u"--bogus"_s}, Action::Refuse, u"Unknown option 'bogus'."_s},
        {"an unknown single-dash word",
         {u"-bogus"_s},
         Action::Refuse,
         u"Unknown option 'bogus'."_s},
        {"a stray argument", {u"somefile"_s}, Action::Refuse, u"Unexpected argument 'somefile'."_s},
        // Asked before the toolkit takes its options: help and version
        // answer wherever they stand.
        {"help after a stray argument", {u"x"_s, u"--help"_s}, Action::ShowHelp, {}},
        {"version after an option of the toolkit's",
         {u"-platform"_s, u"xcb"_s, u"-v"_s},
         Action::ShowVersion,
         {}},
        // What QApplication leaves is all refused: its own options are gone by then.
        {"an option the toolkit did not take",
         {u"-platform"_s},
         Action::Refuse,
         u"Unknown option 'platform'."_s},
        {"a word after a dash and a letter", {u"-hv"_s}, Action::Refuse, u"Unknown option 'hv'."_s},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const CommandLine result = parseCommandLine(QStringList{u"quistel"_s} + row.arguments);
        EXPECT_EQ(result.action, row.action);
        EXPECT_EQ(result.error, row.error);
    }
}

TEST(CommandLine, HelpNamesTheOptionsAndVersionIsOneLine)
{
    const QString help = helpText();
    EXPECT_TRUE(help.startsWith(u"Usage: quistel [options]\n"_s));
    for (const QString &option : {u"-h, --help"_s, u"-v, --version"_s, u"-platform"_s})
        EXPECT_TRUE(help.contains(option)) << option.toStdString();
    EXPECT_EQ(versionText(), u"quistel 1.00\n"_s);
}

} // namespace
} // namespace quistel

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
#ifdef Q_OS_WIN
        // Windows programs take /? for help, and -? with it.
        {"/?", {u"/?"_s}, Action::ShowHelp, {}},
        {"-?", {u"-?"_s}, Action::ShowHelp, {}},
        {"/? after a stray argument", {u"x"_s, u"/?"_s}, Action::ShowHelp, {}},
#else
        {"/? elsewhere", {u"/?"_s}, Action::Refuse, u"Unexpected argument '/?'."_s},
        {"-? elsewhere", {u"-?"_s}, Action::Refuse, u"Unknown option '?'."_s},
#endif
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const CommandLine result = parseCommandLine(QStringList{u"quistel"_s} + row.arguments);
        EXPECT_EQ(result.action, row.action);
        EXPECT_EQ(result.error, row.error);
    }
}

// Before QApplication: the toolkit's options go, with their values, and
// what is left is the program's to judge.
TEST(CommandLine, ToolkitOptionsSetAside)
{
    const struct
    {
        const char *name = nullptr;
        QStringList arguments;
        QStringList left;
    } rows[] = {
        {"nothing", {}, {}},
        {"an option with its value", {u"-platform"_s, u"xcb"_s}, {}},
        {"with two dashes", {u"--platform"_s, u"xcb"_s}, {}},
        {"a value after '='", {u"-style=Fusion"_s, u"-stylesheet=a.qss"_s}, {}},
        {"flags", {u"-reverse"_s, u"--nograb"_s, u"-widgetcount"_s}, {}},
        {"the X11 platform's",
         {u"-display"_s, u":1"_s, u"-name"_s, u"q"_s, u"-visual"_s, u"1"_s},
         {}},
        {"the debugger's, with '=' only", {u"-qmljsdebugger=port:1"_s}, {}},
        {"ours stay", {u"--help"_s, u"-v"_s}, {u"--help"_s, u"-v"_s}},
        {"an unknown option stays", {u"--bogus"_s, u"-platform"_s, u"xcb"_s}, {u"--bogus"_s}},
        {"a stray word stays", {u"-reverse"_s, u"somefile"_s}, {u"somefile"_s}},
        {"an option whose value is missing stays", {u"-display"_s}, {u"-display"_s}},
        {"a flag given a value stays", {u"-reverse=1"_s}, {u"-reverse=1"_s}},
        {"a value taken whatever it looks like", {u"-title"_s, u"--bogus"_s}, {}},
        {"a lone dash stays", {u"-"_s}, {u"-"_s}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(withoutToolkitOptions(QStringList{u"quistel"_s} + row.arguments),
                  QStringList{u"quistel"_s} + row.left);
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

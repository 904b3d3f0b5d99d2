// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// What the command line takes, and what it refuses, before any window exists.

#include "command_line.h"

#include <gtest/gtest.h>
#include <string>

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

// Before QApplication: the toolkit's options go, with their values, in
// exactly the forms Qt 6.4 and 6.8 take them (QCoreApplication's,
// QGuiApplication's, QApplication's and the X11 platform's argument loops),
// and what is left is the program's to judge.
TEST(CommandLine, ToolkitOptionsSetAside)
{
    // What is left, one argument a word.
    const auto left = [](const QStringList &arguments) {
        return withoutToolkitOptions(QStringList{u"quistel"_s} + arguments)
            .mid(1)
            .join(u' ')
            .toStdString();
    };
    const struct
    {
        QString option;
        QString value;
        bool afterEquals; // also taken as -option=value
    } withValue[] = {
        {u"platform"_s, u"xcb"_s, false},
        {u"platformpluginpath"_s, u"/opt/plugins"_s, false},
        {u"platformtheme"_s, u"gtk3"_s, false},
        {u"plugin"_s, u"evdevtouch"_s, false},
        {u"qwindowgeometry"_s, u"225x217+0+0"_s, false},
        {u"qwindowicon"_s, u"q.png"_s, false},
        {u"qwindowtitle"_s, u"Q"_s, false},
        {u"session"_s, u"1234abcd"_s, false},
        {u"style"_s, u"Fusion"_s, true},
        {u"stylesheet"_s, u"a.qss"_s, true},
        {u"qmljsdebugger"_s, u"port:1234"_s, true},
        {u"display"_s, u":1"_s, false},
        {u"name"_s, u"q"_s, false},
        {u"visual"_s, u"0x21"_s, false},
        {u"geometry"_s, u"225x217"_s, false},
        {u"title"_s, u"Q"_s, false},
        {u"icon"_s, u"q.png"_s, false},
    };
    for (const auto &row : withValue) {
        SCOPED_TRACE(row.option.toStdString());
        const QString single = u'-' + row.option;
        const QString joined = single + u'=' + row.value;
        EXPECT_EQ(left({single, row.value}), "");
        EXPECT_EQ(left({u'-' + single, row.value}), "");
        EXPECT_EQ(left({joined}), row.afterEquals ? "" : joined.toStdString());
        // Without its value it is left, to be refused.
        EXPECT_EQ(left({single}), single.toStdString());
        // The value is the next argument, whatever it looks like.
        EXPECT_EQ(left({single, u"--bogus"_s}), "");
    }
    for (const QString &flag :
         {u"reverse"_s, u"testability"_s, u"widgetcount"_s, u"nograb"_s, u"dograb"_s}) {
        SCOPED_TRACE(flag.toStdString());
        EXPECT_EQ(left({u'-' + flag}), "");
        EXPECT_EQ(left({u"--"_s + flag}), "");
        EXPECT_EQ(left({u'-' + flag + u"=1"_s}), (u'-' + flag + u"=1"_s).toStdString());
    }

    const struct
    {
        const char *name = nullptr;
        QStringList arguments;
        std::string left;
    } rows[] = {
        {"nothing", {}, ""},
        {"several", {u"-reverse"_s, u"-style"_s, u"Fusion"_s, u"--nograb"_s}, ""},
        // Qt 4's X11 options, which Qt 6 leaves.
        {"-sync", {u"-sync"_s}, "-sync"},
        {"-ncols", {u"-ncols"_s, u"16"_s}, "-ncols 16"},
        {"-cmap", {u"-cmap"_s}, "-cmap"},
        {"ours stay", {u"--help"_s, u"-v"_s}, "--help -v"},
        {"an unknown option stays", {u"--bogus"_s, u"-platform"_s, u"xcb"_s}, "--bogus"},
        {"a stray word stays", {u"-reverse"_s, u"somefile"_s}, "somefile"},
        {"three dashes", {u"---reverse"_s}, "---reverse"},
        {"a lone dash stays", {u"-"_s}, "-"},
        {"a double dash stays", {u"--"_s, u"-reverse"_s}, "--"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(left(row.arguments), row.left);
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

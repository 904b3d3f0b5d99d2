// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "command_line.h"

#include "command_line_conventions.h"

#include <QCommandLineParser>
#include <algorithm>
#include <array>

namespace quistel {

using namespace Qt::StringLiterals;

namespace {

bool asksWindowsHelp(const QStringList &arguments)
{
    return takesWindowsHelpSwitches() &&
           std::any_of(
               arguments.cbegin() + std::min<qsizetype>(1, arguments.size()), arguments.cend(),
               [](const QString &argument) { return argument == u"/?" || argument == u"-?"; });
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Single-dash words are whole options (-help), as the toolkit's are (-platform).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption version(QStringList{u"v"_s, u"version"_s});
    parser.addOption(help);
    parser.addOption(version);

    // The parser reads every argument even where one is wrong.
    const bool parsed = parser.parse(arguments);
    CommandLine result;
    if (asksWindowsHelp(arguments) || parser.isSet(help)) {
        result.action = CommandLine::Action::ShowHelp;
    } else if (parser.isSet(version)) {
        result.action = CommandLine::Action::ShowVersion;
    } else if (!parsed) {
        result.action = CommandLine::Action::Refuse;
        result.error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        result.action = CommandLine::Action::Refuse;
        result.error = u"Unexpected argument '%1'."_s.arg(parser.positionalArguments().first());
    }
    return result;
}

namespace {

// The toolkit's documented options: QGuiApplication's, QApplication's and the
// X11 platform's. Qt takes each with one dash or two, and a value either
// as the next argument or after '='.
constexpr std::array<QStringView, 16> kToolkitOptionsWithValue = {
    u"platform",    u"platformpluginpath", u"platformtheme", u"plugin",  u"qwindowgeometry",
    u"qwindowicon", u"qwindowtitle",       u"session",       u"display", u"name",
    u"visual",      u"geometry",           u"title",         u"icon",    u"style",
    u"stylesheet"};
constexpr std::array<QStringView, 6> kToolkitFlags = {u"reverse", u"widgetcount", u"testability",
                                                      u"dograb",  u"nograb",      u"sync"};

bool isOneOf(QStringView name, const auto &names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

QStringList withoutToolkitOptions(const QStringList &arguments)
{
    QStringList rest = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        QStringView name(argument);
        if (!name.startsWith(u'-') || name == u"-" || name == u"--") {
            rest << argument;
            continue;
        }
        name = name.mid(name.startsWith(u"--") ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        const QStringView key = equals < 0 ? name : name.left(equals);
        if (isOneOf(key, kToolkitOptionsWithValue) && (equals >= 0 || i + 1 < arguments.size())) {
            if (equals < 0)
                ++i; // its value
            continue;
        }
        if ((equals < 0 && isOneOf(key, kToolkitFlags)) || (equals >= 0 && key == u"qmljsdebugger"))
            continue;
        rest << argument;
    }
    return rest;
}

QString helpText()
{
    return u"Usage: quistel [options]\n"
           "Shows a random five-character code in large type; type it back and press OK\n"
           "to learn whether it matches exactly, letter case included.\n"
           "\n"
           "Options:\n"
           "  -h, --help     Print this help and exit.\n"
           "  -v, --version  Print the version and exit.\n"
           "\n"
           "The toolkit's own options are taken too, among them -platform NAME,\n"
           "-display NAME, -style NAME and -reverse.\n"_s;
}

QString versionText()
{
    return u"quistel " QUISTEL_DISPLAY_VERSION "\n"_s;
}

} // namespace quistel

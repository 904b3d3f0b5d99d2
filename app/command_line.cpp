// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "command_line.h"

#include "command_line_conventions.h"
#include "translations.h"

#include <QCommandLineParser>
#include <algorithm>
#include <array>
#include <cstdint>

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

// The parser's complaint in the user's language. Qt's own catalogue has its
// words, but the parser looks them up through an application, which does
// not exist yet; so they are looked up here, as the parser words them.
QString parserError(const QCommandLineParser &parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1)
        return translate("QCommandLineParser", "Unknown option '%1'.").arg(unknown.first());
    if (unknown.size() > 1)
        return translate("QCommandLineParser", "Unknown options: %1.").arg(unknown.join(u", "_s));
    return parser.errorText();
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
        result.error = parserError(parser);
    } else if (!parser.positionalArguments().isEmpty()) {
        result.action = CommandLine::Action::Refuse;
        result.error = translate("CommandLine", "Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().first());
    }
    return result;
}

namespace {

// How the toolkit takes an option's value: Qt (6.4 and 6.8 alike) reads most
// only as the next argument, whatever it looks like, and a few after '=' too.
enum class ToolkitValue : std::uint8_t { None, Next, NextOrAfterEquals };

struct ToolkitOption
{
    QStringView name;
    ToolkitValue value = ToolkitValue::None;
};

// The options QCoreApplication, QGuiApplication, QApplication and the X11
// platform take out of the arguments, each with one dash or two.
constexpr std::array<ToolkitOption, 22> kToolkitOptions = {{
    {u"qmljsdebugger", ToolkitValue::NextOrAfterEquals},
    {u"platform", ToolkitValue::Next},
    {u"platformpluginpath", ToolkitValue::Next},
    {u"platformtheme", ToolkitValue::Next},
    {u"plugin", ToolkitValue::Next},
    {u"qwindowgeometry", ToolkitValue::Next},
    {u"qwindowicon", ToolkitValue::Next},
    {u"qwindowtitle", ToolkitValue::Next},
    {u"session", ToolkitValue::Next},
    {u"reverse", ToolkitValue::None},
    {u"testability", ToolkitValue::None},
    {u"style", ToolkitValue::NextOrAfterEquals},
    {u"stylesheet", ToolkitValue::NextOrAfterEquals},
    {u"widgetcount", ToolkitValue::None},
    // The X11 platform's: refused later where another platform is in use.
    {u"display", ToolkitValue::Next},
    {u"name", ToolkitValue::Next},
    {u"visual", ToolkitValue::Next},
    {u"geometry", ToolkitValue::Next},
    {u"title", ToolkitValue::Next},
    {u"icon", ToolkitValue::Next},
    {u"nograb", ToolkitValue::None},
    {u"dograb", ToolkitValue::None},
}};

struct ToolkitOptionUse
{
    QStringView name;
    // How many arguments it takes, its value's included; 0 for none.
    qsizetype length = 0;
};

// The toolkit's option that starts at argument `at`, if the toolkit takes one there.
ToolkitOptionUse toolkitOptionAt(const QStringList &arguments, qsizetype at)
{
    QStringView word(arguments.at(at));
    if (!word.startsWith(u'-'))
        return {};
    word = word.mid(word.startsWith(u"--") ? 2 : 1);
    const qsizetype equals = word.indexOf(u'=');
    const QStringView key = equals < 0 ? word : word.left(equals);
    const auto *option =
        std::find_if(kToolkitOptions.begin(), kToolkitOptions.end(),
                     [key](const ToolkitOption &known) { return known.name == key; });
    if (option == kToolkitOptions.end())
        return {};
    if (equals >= 0)
        return {option->name, option->value == ToolkitValue::NextOrAfterEquals ? 1 : 0};
    if (option->value == ToolkitValue::None)
        return {option->name, 1};
    // One whose value is missing is left, to be refused.
    return {option->name, at + 1 < arguments.size() ? 2 : 0};
}

} // namespace

QStringList withoutToolkitOptions(const QStringList &arguments)
{
    QStringList rest = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (const qsizetype length = toolkitOptionAt(arguments, i).length; length > 0)
            i += length - 1;
        else
            rest << arguments.at(i);
    }
    return rest;
}

bool namesToolkitOption(const QStringList &arguments, QStringView name)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const ToolkitOptionUse use = toolkitOptionAt(arguments, i);
        if (use.length > 0 && use.name == name)
            return true;
        i += std::max<qsizetype>(use.length, 1) - 1;
    }
    return false;
}

QString helpText()
{
    return translate("CommandLine",
                     "Usage: quistel [options]\n"
                     "Shows a random five-character code in large type; type it back and press OK\n"
                     "to learn whether it matches exactly, letter case included.\n"
                     "\n"
                     "Options:\n"
                     "  -h, --help     Print this help and exit.\n"
                     "  -v, --version  Print the version and exit.\n"
                     "\n"
                     "The toolkit's own options are taken too, among them -platform NAME,\n"
                     "-display NAME, -style NAME and -reverse.\n");
}

QString versionText()
{
    return u"quistel " QUISTEL_DISPLAY_VERSION "\n"_s;
}

} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "command_line.h"

#include <QCommandLineParser>

namespace quistel {

using namespace Qt::StringLiterals;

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
    if (parser.isSet(help)) {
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

#include "command_line.h"

#include <QCommandLineParser>

namespace quistel {

using namespace Qt::StringLiterals;

namespace {

// The toolkit's own options, which QApplication takes from the same command
// line; accepted here so that they reach it.
const char *const kToolkitOptionsWithValue[] = {"platform",
                                                "platformpluginpath",
                                                "platformtheme",
                                                "plugin",
                                                "qwindowgeometry",
                                                "qwindowicon",
                                                "qwindowtitle",
                                                "qmljsdebugger",
                                                "display",
                                                "geometry",
                                                "style",
                                                "stylesheet",
                                                "session",
                                                "name",
                                                "title",
                                                "visual",
                                                "ncols",
                                                "cmap",
                                                "im"};
const char *const kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform xcb), as ours may be.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption version(QStringList{u"v"_s, u"version"_s});
    parser.addOption(help);
    parser.addOption(version);
    for (const char *name : kToolkitOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setValueName(u"value"_s);
        parser.addOption(option);
    }
    for (const char *name : kToolkitFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    CommandLine result;
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Refuse;
        result.error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        result.action = CommandLine::Action::Refuse;
        result.error = u"Unexpected argument '%1'."_s.arg(parser.positionalArguments().first());
    } else if (parser.isSet(help)) {
        result.action = CommandLine::Action::ShowHelp;
    } else if (parser.isSet(version)) {
        result.action = CommandLine::Action::ShowVersion;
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

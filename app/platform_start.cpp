#include "platform_start.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace quistel {

using namespace Qt::StringLiterals;

namespace {

QString triedPlatform(const QString &platform, const QStringList &messages,
                      const DisplayEnvironment &environment)
{
    if (platform == u"xcb"_s) {
        if (environment.display.isEmpty())
            return u"no X display (DISPLAY is not set)"_s;
        const bool refused = !messages.filter(u"authoriz"_s, Qt::CaseInsensitive).isEmpty();
        return u"cannot connect to X display \"%1\"%2"_s.arg(
            environment.display, refused ? u" (authorization refused)"_s : QString());
    }
    if (platform.startsWith(u"wayland"_s)) {
        const QString name =
            environment.waylandDisplay.isEmpty() ? u"wayland-0"_s : environment.waylandDisplay;
        return u"no Wayland compositor at \"%1\""_s.arg(name);
    }
    return u"the \"%1\" platform could not start"_s.arg(platform);
}

} // namespace

QString platformFailureLine(const QStringList &messages, const DisplayEnvironment &environment)
{
    const QString all = messages.join(u'\n');
    const QRegularExpression loadFailed(u"Could not load the Qt platform plugin \"([^\"]+)\""_s);
    const QRegularExpression notFound(u"Could not find the Qt platform plugin \"([^\"]+)\""_s);
    const QRegularExpression available(u"Available platform plugins are: ([^\n]*?)\\.?\n?$"_s,
                                       QRegularExpression::MultilineOption);

    if (const auto match = notFound.match(all); match.hasMatch()) {
        QString line = u"quistel: there is no window platform \"%1\""_s.arg(match.captured(1));
        if (const auto list = available.match(all); list.hasMatch())
            line += u"; choose one of: %1"_s.arg(list.captured(1));
        return line;
    }

    QStringList reasons;
    for (auto it = loadFailed.globalMatch(all); it.hasNext();) {
        const QString platform = it.next().captured(1);
        const QString reason = triedPlatform(platform, messages, environment);
        if (!reasons.contains(reason))
            reasons << reason;
    }
    if (reasons.isEmpty()) {
        const QString first =
            messages.isEmpty() ? u"no reason given"_s : messages.last().section(u'\n', 0, 0);
        return u"quistel: the window platform did not start: %1"_s.arg(first);
    }
    return u"quistel: cannot open a window: %1. Start it from a desktop session, or set "
           "DISPLAY or WAYLAND_DISPLAY to a running one."_s.arg(reasons.join(u"; "_s));
}

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

// What the platform's libraries write straight to the standard error stream
// while starting (libxcb's authorization notice, libwayland's complaints) is
// held in a scratch file too, on Unix, and the stream's own descriptor kept.
std::FILE *heldOutput = nullptr;
int standardError = -1;

void holdStandardError()
{
#ifdef Q_OS_UNIX
    std::fflush(stderr);
    heldOutput = std::tmpfile();
    if (!heldOutput)
        return;
    standardError = dup(STDERR_FILENO);
    if (standardError < 0 || dup2(fileno(heldOutput), STDERR_FILENO) < 0) {
        std::fclose(heldOutput);
        heldOutput = nullptr;
    }
#endif
}

// Puts the standard error stream back and returns what was written to it meanwhile.
QByteArray releaseStandardError()
{
    QByteArray written;
#ifdef Q_OS_UNIX
    if (!heldOutput)
        return written;
    std::fflush(stderr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    standardError = -1;
    std::rewind(heldOutput);
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, heldOutput)) > 0)
        written.append(buffer, static_cast<qsizetype>(got));
    std::fclose(heldOutput);
    heldOutput = nullptr;
#endif
    return written;
}

DisplayEnvironment environmentNow()
{
    return {qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY")};
}

void holdingHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        QStringList messages;
        if (const QByteArray written = releaseStandardError(); !written.isEmpty())
            messages << QString::fromLocal8Bit(written);
        for (const auto &held : heldMessages)
            messages << held.text;
        messages << text;
        const QByteArray line = platformFailureLine(messages, environmentNow()).toLocal8Bit();
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
        // Not abort(): there is no fault to dump, only a display to find.
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.push_back(
        {type, QByteArray(context.category ? context.category : "default"), text});
}

void passOn(const HeldMessage &message)
{
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    if (previousHandler)
        previousHandler(message.type, context, message.text);
}

} // namespace

PlatformStartGuard::PlatformStartGuard()
{
    holdStandardError();
    previousHandler = qInstallMessageHandler(holdingHandler);
}

PlatformStartGuard::~PlatformStartGuard()
{
    started();
}

void PlatformStartGuard::started()
{
    if (!previousHandler)
        return;
    qInstallMessageHandler(previousHandler);
    if (const QByteArray written = releaseStandardError(); !written.isEmpty())
        std::fwrite(written.constData(), 1, static_cast<std::size_t>(written.size()), stderr);
    for (const auto &message : heldMessages)
        passOn(message);
    heldMessages.clear();
    previousHandler = nullptr;
}

} // namespace quistel

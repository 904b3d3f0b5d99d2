// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "platform_failure.h"

#include "translations.h"

#include <QRegularExpression>

namespace quistel {

using namespace Qt::StringLiterals;

bool isPlatformFailure(const QString &fatalMessage)
{
    return fatalMessage.contains(u"no Qt platform plugin could be initialized"_s);
}

namespace {

// The display one of a plugin's messages says it could not reach, or
// nothing. The plugins' words are the same in Qt 6.4 and 6.8.
QString unreachedDisplay(const QString &message, const QStringList &all,
                         const QString &waylandDisplay)
{
    static const QRegularExpression xConnect(u"^could not connect to display ?(.*)$"_s);
    // What X servers answer a client without the right cookie, as libxcb prints it.
    static const QRegularExpression refused(u"authoriz|MIT-MAGIC-COOKIE|No protocol specified"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    if (message.startsWith(u"Failed to create wl_display"_s))
        return translate("PlatformFailure", "no Wayland compositor at \"%1\"")
            .arg(waylandDisplay.isEmpty() ? u"wayland-0"_s : waylandDisplay);
    const auto match = xConnect.match(message);
    if (!match.hasMatch())
        return {};
    const QString display = match.captured(1).trimmed();
    if (display.isEmpty())
        return translate("PlatformFailure", "no X display (DISPLAY is not set)");
    return translate("PlatformFailure", "cannot connect to X display \"%1\"%2")
        .arg(display, all.filter(refused).isEmpty()
                          ? QString()
                          : translate("PlatformFailure", " (authorization refused)"));
}

} // namespace

QString platformFailureLine(const QStringList &messages, const QString &waylandDisplay)
{
    static const QRegularExpression notFound(
        u"Could not find the Qt platform plugin \"([^\"]+)\""_s);
    static const QRegularExpression available(
        u"Available platform plugins are: ([^\n]*?)\\.?\n?$"_s,
        QRegularExpression::MultilineOption);
    const QString fatal = messages.value(messages.size() - 1);
    if (const auto match = notFound.match(messages.join(u'\n')); match.hasMatch()) {
        QString line = translate("PlatformFailure", "quistel: there is no window platform \"%1\"")
                           .arg(match.captured(1));
        if (const auto list = available.match(fatal); list.hasMatch())
            line += translate("PlatformFailure", "; choose one of: %1").arg(list.captured(1));
        return line;
    }

    // Qt tries the plugins in turn; what one says before its failure is its
    // own: a display it could not reach, else its last word, else Qt's.
    QStringList reasons;
    bool allDisplays = true;
    QString display;
    QString lastWord;
    for (const QString &message : messages.mid(0, messages.size() - 1)) {
        // Qt 6.5 and later print it whenever the X11 plugin fails to load,
        // whatever the cause: advice, not a reason.
        if (message.startsWith(u"From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed"_s))
            continue;
        if (display.isEmpty())
            display = unreachedDisplay(message, messages, waylandDisplay);
        if (!message.startsWith(u"Could not load the Qt platform plugin"_s)) {
            lastWord = message;
            continue;
        }
        const QString words = lastWord.isEmpty() ? message : lastWord;
        const QString reason = display.isEmpty() ? words.section(u'\n', 0, 0).trimmed() : display;
        if (!reasons.contains(reason))
            reasons << reason;
        allDisplays = allDisplays && !display.isEmpty();
        display.clear();
        lastWord.clear();
    }
    if (reasons.isEmpty()) {
        QString words = fatal.section(u'\n', 0, 0);
        words.remove(u" Reinstalling the application may fix this problem."_s);
        words = words.trimmed();
        reasons << (words.isEmpty() ? translate("PlatformFailure", "no reason given") : words);
        allDisplays = false;
    }
    QString line = translate("PlatformFailure", "quistel: cannot open a window: %1")
                       .arg(reasons.join(translate("PlatformFailure", "; ")));
    if (allDisplays)
        line += translate("PlatformFailure", ". Start it from a desktop session, or set DISPLAY or "
                                             "WAYLAND_DISPLAY to a running one.");
    else if (!line.endsWith(u'.'))
        line += u'.';
    return line;
}

} // namespace quistel

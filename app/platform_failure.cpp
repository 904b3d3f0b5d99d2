// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "platform_failure.h"

#include "translations.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>
#include <vector>

namespace quistel {

using namespace Qt::StringLiterals;

bool isPlatformFailure(const QString &fatalMessage)
{
    return fatalMessage.contains(u"no Qt platform plugin could be initialized"_s);
}

namespace {

struct Reason
{
    QString text;
    // A display that could not be reached, as opposed to a plugin that broke.
    bool display = false;
};

bool authorizationRefused(const QStringList &messages)
{
    // What X servers answer a client without the right cookie, as the X
    // library prints it.
    static const QRegularExpression refused(u"authoriz|MIT-MAGIC-COOKIE|No protocol specified"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    return std::any_of(messages.cbegin(), messages.cend(),
                       [](const QString &message) { return message.contains(refused); });
}

// Qt 6.5 and later print this whenever the X11 plugin fails to load,
// whatever the cause: advice, not a reason.
bool isXcbCursorAdvice(const QString &message)
{
    return message.startsWith(u"From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed"_s);
}

// Why one platform plugin did not load, from what it said while it tried.
// The plugins' words are the same in Qt 6.4 and 6.8.
Reason reasonFor(const QStringList &said, const QString &loadFailure, const QStringList &all,
                 const QString &waylandDisplay)
{
    static const QRegularExpression xConnect(u"^could not connect to display ?(.*)$"_s);
    for (const QString &message : said) {
        if (message.startsWith(u"Failed to create wl_display"_s)) {
            const QString name = waylandDisplay.isEmpty() ? u"wayland-0"_s : waylandDisplay;
            return {translate("PlatformFailure", "no Wayland compositor at \"%1\"").arg(name),
                    true};
        }
        if (const auto match = xConnect.match(message); match.hasMatch()) {
            const QString display = match.captured(1).trimmed();
            if (display.isEmpty())
                return {translate("PlatformFailure", "no X display (DISPLAY is not set)"), true};
            return {translate("PlatformFailure", "cannot connect to X display \"%1\"%2")
                        .arg(display, authorizationRefused(all)
                                          ? translate("PlatformFailure", " (authorization refused)")
                                          : QString()),
                    true};
        }
    }
    // A cause we do not know: the plugin's last word, or Qt's.
    const QString words = said.isEmpty() ? loadFailure : said.last();
    return {words.section(u'\n', 0, 0).trimmed(), false};
}

} // namespace

QString platformFailureLine(const QStringList &messages, const QString &waylandDisplay)
{
    static const QRegularExpression notFound(
        u"Could not find the Qt platform plugin \"([^\"]+)\""_s);
    static const QRegularExpression loadFailed(
        u"Could not load the Qt platform plugin \"([^\"]+)\""_s);
    static const QRegularExpression available(
        u"Available platform plugins are: ([^\n]*?)\\.?\n?$"_s,
        QRegularExpression::MultilineOption);
    const QString fatal = messages.isEmpty() ? QString() : messages.last();

    for (const QString &message : messages) {
        if (const auto match = notFound.match(message); match.hasMatch()) {
            QString line =
                translate("PlatformFailure", "quistel: there is no window platform \"%1\"")
                    .arg(match.captured(1));
            if (const auto list = available.match(fatal); list.hasMatch())
                line += translate("PlatformFailure", "; choose one of: %1").arg(list.captured(1));
            return line;
        }
    }

    // Qt tries the plugins in turn; what one says before its failure is its own.
    std::vector<Reason> reasons;
    QStringList said;
    for (const QString &message : messages.mid(0, messages.size() - 1)) {
        if (loadFailed.match(message).hasMatch()) {
            Reason reason = reasonFor(said, message, messages, waylandDisplay);
            if (std::none_of(reasons.cbegin(), reasons.cend(),
                             [&](const Reason &r) { return r.text == reason.text; }))
                reasons.push_back(std::move(reason));
            said.clear();
        } else if (!isXcbCursorAdvice(message)) {
            said << message;
        }
    }
    if (reasons.empty()) {
        QString words = fatal.section(u'\n', 0, 0);
        words.remove(u" Reinstalling the application may fix this problem."_s);
        words = words.trimmed();
        return translate("PlatformFailure", "quistel: cannot open a window: %1")
            .arg(words.isEmpty() ? translate("PlatformFailure", "no reason given") : words);
    }
    QStringList texts;
    bool allDisplays = true;
    for (const Reason &reason : reasons) {
        texts << reason.text;
        allDisplays = allDisplays && reason.display;
    }
    QString line = translate("PlatformFailure", "quistel: cannot open a window: %1")
                       .arg(texts.join(translate("PlatformFailure", "; ")));
    if (allDisplays)
        line += translate("PlatformFailure", ". Start it from a desktop session, or set DISPLAY or "
                                             "WAYLAND_DISPLAY to a running one.");
    else if (!line.endsWith(u'.'))
        line += u'.';
    return line;
}

} // namespace quistel

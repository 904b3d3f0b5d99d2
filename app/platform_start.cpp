// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "platform_start.h"

#include "platform_failure.h"
#include "process_hold.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <utility>

namespace quistel {

namespace {

struct Hold
{
    bool holding = false;
    QtMessageHandler previousHandler = nullptr;
    QLoggingCategory::CategoryFilter previousFilter = nullptr;
    // What Qt said while the platform started, for the line.
    QStringList said;
    // The platform categories' levels that the user's rules turned off.
    std::set<std::pair<QByteArray, QtMsgType>> silenced;
};
Hold hold;
// Qt calls the handler and the filter from any thread.
std::mutex holdMutex;

// Turns the platform categories fully on, so that a failure can be named,
// and notes what the user's rules had turned off.
void holdingFilter(QLoggingCategory *category)
{
    const std::lock_guard lock(holdMutex);
    if (hold.previousFilter)
        hold.previousFilter(category);
    if (qstrncmp(category->categoryName(), "qt.qpa", 6) != 0)
        return;
    for (const QtMsgType level : {QtInfoMsg, QtWarningMsg, QtCriticalMsg}) {
        if (!category->isEnabled(level)) {
            hold.silenced.emplace(category->categoryName(), level);
            category->setEnabled(level, true);
        }
    }
}

[[noreturn]] void reportPlatformFailure()
{
    // Among it libxcb's notice that the X server refused the authority.
    hold.said.insert(hold.said.size() - 1, QString::fromLocal8Bit(heldStandardError()));
    const QByteArray line =
        platformFailureLine(hold.said, qEnvironmentVariable("WAYLAND_DISPLAY")).toLocal8Bit();
    releaseStandardError(HeldOutput::Drop); // the line says it all
    std::fputs((line + '\n').constData(), stderr);
    std::fflush(stderr);
    // Not abort(): there is no fault to dump, only a display to find.
    std::_Exit(EXIT_FAILURE);
}

// Messages pass on at once, as Qt prints them, to the held stream, where
// what the libraries write is kept in the same order. A fatal message that
// is not the platform's failure ends the program in Qt's abort(), which
// passes on what was held.
void holdingHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const std::lock_guard lock(holdMutex);
    if (hold.holding) {
        hold.said << text;
        if (type == QtFatalMsg && isPlatformFailure(text))
            reportPlatformFailure();
    }
    if (hold.silenced.count({context.category, type}) == 0)
        hold.previousHandler(type, context, text);
}

// QApplication calls it once the window platform exists, before the style,
// the fonts and the rest of the start: those speak for themselves.
void release()
{
    {
        const std::lock_guard lock(holdMutex);
        if (!std::exchange(hold.holding, false))
            return;
        releaseStandardError();
    }
    // A message from another thread meanwhile still meets the silenced list.
    qInstallMessageHandler(hold.previousHandler);
    // Applies the user's rules to every category again; not under the lock,
    // since Qt calls the filter under its own.
    QLoggingCategory::installFilter(hold.previousFilter);
}

} // namespace

PlatformStartGuard::PlatformStartGuard()
{
    // Before Qt's threads start: nothing else reads the hold yet.
    hold = {};
    hold.holding = true;
    holdStandardError();
    hold.previousHandler = qInstallMessageHandler(holdingHandler);
    hold.previousFilter = QLoggingCategory::installFilter(holdingFilter);
    qAddPreRoutine(release);
}

PlatformStartGuard::~PlatformStartGuard()
{
    release();
}

} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "platform_start.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace quistel {

using namespace Qt::StringLiterals;

// --- the line

bool isPlatformFailure(const QString &fatalMessage)
{
    // Qt 6's words, and Qt 5's where a plugin was named that is not there.
    return fatalMessage.contains(u"no Qt platform plugin could be initialized"_s) ||
           fatalMessage.contains(u"could not find or load the Qt platform plugin"_s);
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

// Why one platform plugin did not load, from what it said while it tried.
Reason reasonFor(const QStringList &said, const QString &loadFailure, const QStringList &all,
                 const QString &waylandDisplay)
{
    static const QRegularExpression xConnect(u"^could not connect to display ?(.*)$"_s);
    for (const QString &message : said) {
        if (message.startsWith(u"Failed to create wl_display"_s)) {
            const QString name = waylandDisplay.isEmpty() ? u"wayland-0"_s : waylandDisplay;
            return {u"no Wayland compositor at \"%1\""_s.arg(name), true};
        }
        if (const auto match = xConnect.match(message); match.hasMatch()) {
            const QString display = match.captured(1).trimmed();
            if (display.isEmpty())
                return {u"no X display (DISPLAY is not set)"_s, true};
            return {
                u"cannot connect to X display \"%1\"%2"_s.arg(
                    display, authorizationRefused(all) ? u" (authorization refused)"_s : QString()),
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
            QString line = u"quistel: there is no window platform \"%1\""_s.arg(match.captured(1));
            if (const auto list = available.match(fatal); list.hasMatch())
                line += u"; choose one of: %1"_s.arg(list.captured(1));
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
        } else {
            said << message;
        }
    }
    if (reasons.empty()) {
        QString words = fatal.section(u'\n', 0, 0);
        words.remove(u" Reinstalling the application may fix this problem."_s);
        words = words.trimmed();
        return u"quistel: cannot open a window: %1"_s.arg(words.isEmpty() ? u"no reason given"_s
                                                                          : words);
    }
    QStringList texts;
    bool allDisplays = true;
    for (const Reason &reason : reasons) {
        texts << reason.text;
        allDisplays = allDisplays && reason.display;
    }
    QString line = u"quistel: cannot open a window: %1"_s.arg(texts.join(u"; "_s));
    if (allDisplays)
        line += u". Start it from a desktop session, or set DISPLAY or WAYLAND_DISPLAY to a "
                "running one."_s;
    else if (!line.endsWith(u'.'))
        line += u'.';
    return line;
}

// --- the guard

struct PlatformStartGuard::State
{
    struct Held
    {
        QtMsgType type;
        QByteArray category;
        QString text;
        // Turned off by the user's logging rules: read for the line, never passed on.
        bool silenced;
    };

    QtMessageHandler previousHandler = nullptr;
    QLoggingCategory::CategoryFilter previousFilter = nullptr;
    std::vector<Held> held;
    // The categories and levels the user's rules turn off, which the guard
    // turns on to learn why a platform failed.
    std::set<std::pair<std::string, int>> silenced;
    // The held messages as text, ready for a crash, when nothing may be allocated.
    QByteArray heldText;
#ifdef Q_OS_UNIX
    // What the platform's libraries write straight to the standard error
    // stream (libxcb's authorization notice, libwayland's complaints) goes to
    // a scratch file; the stream's own descriptor is kept.
    std::FILE *heldOutput = nullptr;
    int standardError = -1;
    std::array<int, 5> crashSignals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
    std::array<struct sigaction, 5> previousActions{};
#endif
};

namespace {

// The one active guard, for the handlers Qt and the system call as plain functions.
PlatformStartGuard::State *activeGuard = nullptr;

constexpr const char *kPlatformCategories = "qt.qpa";
constexpr std::array<QtMsgType, 3> kHeldLevels = {QtInfoMsg, QtWarningMsg, QtCriticalMsg};

#ifdef Q_OS_UNIX

void holdStandardError(PlatformStartGuard::State &state)
{
    std::fflush(stderr);
    state.heldOutput = std::tmpfile();
    if (!state.heldOutput)
        return;
    state.standardError = dup(STDERR_FILENO);
    if (state.standardError < 0 || dup2(fileno(state.heldOutput), STDERR_FILENO) < 0) {
        if (state.standardError >= 0)
            close(state.standardError);
        state.standardError = -1;
        std::fclose(state.heldOutput);
        state.heldOutput = nullptr;
    }
}

// Puts the stream back and, unless told otherwise, copies what was written
// to it meanwhile; only calls that are safe in a signal handler.
enum class HeldOutput { Replay, Drop };
void restoreStandardError(PlatformStartGuard::State &state,
                          HeldOutput heldOutput = HeldOutput::Replay)
{
    if (state.standardError < 0)
        return;
    dup2(state.standardError, STDERR_FILENO);
    close(state.standardError);
    state.standardError = -1;
    if (heldOutput == HeldOutput::Drop)
        return;
    const int held = fileno(state.heldOutput);
    lseek(held, 0, SEEK_SET);
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(held, buffer, sizeof buffer)) > 0) {
        if (write(STDERR_FILENO, buffer, static_cast<std::size_t>(got)) != got)
            break;
    }
}

// What was written to the stream so far, for the failure line.
QByteArray heldOutputSoFar(const PlatformStartGuard::State &state)
{
    QByteArray written;
    if (!state.heldOutput)
        return written;
    std::fflush(stderr);
    const int held = fileno(state.heldOutput);
    char buffer[4096];
    ssize_t got = 0;
    for (off_t at = 0; (got = pread(held, buffer, sizeof buffer, at)) > 0; at += got)
        written.append(buffer, static_cast<qsizetype>(got));
    return written;
}

void releaseCrashes(PlatformStartGuard::State &state)
{
    for (std::size_t i = 0; i < state.crashSignals.size(); ++i)
        sigaction(state.crashSignals[i], &state.previousActions[i], nullptr);
}

void crashed(int signal)
{
    if (PlatformStartGuard::State *state = activeGuard) {
        activeGuard = nullptr;
        restoreStandardError(*state);
        if (!state->heldText.isEmpty())
            std::ignore = write(STDERR_FILENO, state->heldText.constData(),
                                static_cast<std::size_t>(state->heldText.size()));
        // All of them: the handler before ours may itself end in another
        // (a sanitizer's report ends in abort()).
        releaseCrashes(*state);
    } else {
        std::signal(signal, SIG_DFL);
    }
    // Delivered again once this handler returns, now to the handler before ours.
    raise(signal);
}

void catchCrashes(PlatformStartGuard::State &state)
{
    struct sigaction action = {};
    action.sa_handler = crashed; // NOLINT(cppcoreguidelines-pro-type-union-access)
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < state.crashSignals.size(); ++i)
        sigaction(state.crashSignals[i], &action, &state.previousActions[i]);
}

#endif

#ifdef __SANITIZE_ADDRESS__
// A sanitizer's report goes to the held stream, and the sanitizer then ends the process.
void sanitizerDied()
{
    if (PlatformStartGuard::State *state = activeGuard) {
        activeGuard = nullptr;
        restoreStandardError(*state);
    }
}
#endif

// Passes on what was held and stops holding.
void release(PlatformStartGuard::State &state)
{
    if (activeGuard != &state)
        return;
    activeGuard = nullptr;
    qInstallMessageHandler(state.previousHandler);
    // Applies the user's rules to every category again.
    QLoggingCategory::installFilter(state.previousFilter);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(nullptr);
#endif
#ifdef Q_OS_UNIX
    releaseCrashes(state);
    std::fflush(stderr);
    restoreStandardError(state);
    if (state.heldOutput)
        std::fclose(state.heldOutput);
    state.heldOutput = nullptr;
#endif
    for (const auto &message : state.held) {
        if (message.silenced)
            continue;
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        state.previousHandler(message.type, context, message.text);
    }
    state.held.clear();
}

void platformCreated()
{
    if (activeGuard)
        release(*activeGuard);
}

void holdingFilter(QLoggingCategory *category)
{
    PlatformStartGuard::State *state = activeGuard;
    if (state && state->previousFilter)
        state->previousFilter(category);
    if (!state ||
        qstrncmp(category->categoryName(), kPlatformCategories, qstrlen(kPlatformCategories)) != 0)
        return;
    for (const QtMsgType level : kHeldLevels) {
        if (!category->isEnabled(level)) {
            state->silenced.emplace(category->categoryName(), level);
            category->setEnabled(level, true);
        }
    }
}

void holdingHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    PlatformStartGuard::State &state = *activeGuard;
    if (type != QtFatalMsg) {
        const QByteArray category(context.category ? context.category : "default");
        const bool silenced = state.silenced.count({category.toStdString(), type}) > 0;
        state.held.push_back({type, category, text, silenced});
        if (!silenced)
            state.heldText += category + ": " + text.toLocal8Bit() + '\n';
        return;
    }
    if (isPlatformFailure(text)) {
        QStringList messages;
#ifdef Q_OS_UNIX
        if (const QByteArray written = heldOutputSoFar(state); !written.isEmpty())
            messages << QString::fromLocal8Bit(written);
#endif
        for (const auto &held : state.held)
            messages << held.text;
        messages << text;
        const QByteArray line =
            platformFailureLine(messages, qEnvironmentVariable("WAYLAND_DISPLAY")).toLocal8Bit();
#ifdef Q_OS_UNIX
        restoreStandardError(state, HeldOutput::Drop); // the line says it all
        if (write(STDERR_FILENO, line.constData(), static_cast<std::size_t>(line.size())) < 0 ||
            write(STDERR_FILENO, "\n", 1) < 0)
            std::_Exit(EXIT_FAILURE);
#else
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
#endif
        // Not abort(): there is no fault to dump, only a display to find.
        std::_Exit(EXIT_FAILURE);
    }
    // Any other fatal message ends the program as it would without the
    // guard, after what was held.
    const QtMessageHandler previous = state.previousHandler;
    release(state);
    previous(type, context, text);
}

} // namespace

PlatformStartGuard::PlatformStartGuard() : m_state(std::make_unique<State>())
{
    Q_ASSERT(!activeGuard);
    activeGuard = m_state.get();
    m_state->previousFilter = QLoggingCategory::installFilter(holdingFilter);
    m_state->previousHandler = qInstallMessageHandler(holdingHandler);
#ifdef Q_OS_UNIX
    holdStandardError(*m_state);
    catchCrashes(*m_state);
#endif
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(sanitizerDied);
#endif
    // QApplication calls it once the window platform exists, before the
    // style, the fonts and the rest of the start: those speak for themselves.
    qAddPreRoutine(platformCreated);
}

PlatformStartGuard::~PlatformStartGuard()
{
    started();
}

void PlatformStartGuard::started()
{
    release(*m_state);
}

} // namespace quistel

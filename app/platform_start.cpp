// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "platform_start.h"

#include "platform_failure.h"
#include "process_hold.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace quistel {

using namespace Qt::StringLiterals;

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
    // Under heldMutex.
    std::vector<Held> held;
    // The held messages as text, for the ways out where nothing may be
    // locked or allocated (a signal, exit()): bytes are appended under
    // heldMutex and become readable through the size, which only grows.
    std::array<char, 32768> heldText{};
    std::atomic<std::size_t> heldTextSize{0};
    // The standard error stream and the signals, where the system has them.
    ProcessHold process;
};

namespace {

// The one active guard, for the handlers Qt and the system call as plain
// functions, from any thread. Taking it (an exchange to null) is what lets
// one way out, and only one, pass on what was held.
std::atomic<PlatformStartGuard::State *> activeGuard{nullptr};
// Held messages are appended and passed on under this lock, so a message
// from another thread is never lost between the two nor passed on early.
std::mutex heldMutex;
// The user's logging rules as they were (which levels the guard turned
// on), under its own lock: Qt calls the filter under its category
// registry's lock, which the release takes while holding heldMutex.
std::mutex silencedMutex;
std::set<std::pair<std::string, int>> silenced;

// The handler messages go to once no guard holds them, kept for a message
// that reaches ours after the release.
std::atomic<QtMessageHandler> handlerAfterGuard{nullptr};

constexpr const char *kPlatformCategories = "qt.qpa";
constexpr std::array<QtMsgType, 3> kHeldLevels = {QtInfoMsg, QtWarningMsg, QtCriticalMsg};

// A message as Qt's default pattern prints it: the category first, but
// for the default one.
QByteArray formatted(const QByteArray &category, const QString &text)
{
    QByteArray line = text.toLocal8Bit() + '\n';
    if (category != "default")
        line.prepend(category + ": ");
    return line;
}

// A way out that cannot wait for a lock (a signal, exit()): passes on what
// the stream and the messages held, as text.
void passOnInHaste(PlatformStartGuard::State &state)
{
    state.process.restoreStandardError();
    writeToStandardError(state.heldText.data(), state.heldTextSize.load());
}

// A crash or stop signal, or a library that calls exit(), while the
// platform starts: takes the guard and passes on what it held, unless the
// release took it first.
void takeAndPassOnInHaste()
{
    if (PlatformStartGuard::State *state = activeGuard.exchange(nullptr))
        passOnInHaste(*state);
}

#ifdef __SANITIZE_ADDRESS__
// A sanitizer's report goes to the held stream, and the sanitizer then ends the process.
void sanitizerDied()
{
    if (PlatformStartGuard::State *state = activeGuard.exchange(nullptr))
        state->process.restoreStandardError();
}
#endif

// Passes on what was held and stops holding. A message from another thread
// meanwhile waits for the lock and then passes on, after what was held: the
// previous handler takes over only once the held messages are through it.
void release(PlatformStartGuard::State &state)
{
    const std::lock_guard lock(heldMutex);
    PlatformStartGuard::State *expected = &state;
    if (!activeGuard.compare_exchange_strong(expected, nullptr))
        return;
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(nullptr);
#endif
    state.process.releaseSignals();
    std::fflush(stderr);
    state.process.restoreStandardError();
    state.process.closeScratchFile();
    for (const auto &message : state.held) {
        if (message.silenced)
            continue;
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        state.previousHandler(message.type, context, message.text);
    }
    state.held.clear();
    qInstallMessageHandler(state.previousHandler);
    // Applies the user's rules to every category again.
    QLoggingCategory::installFilter(state.previousFilter);
}

void platformCreated()
{
    if (PlatformStartGuard::State *state = activeGuard.load())
        release(*state);
}

void holdingFilter(QLoggingCategory *category)
{
    PlatformStartGuard::State *state = activeGuard.load();
    if (state && state->previousFilter)
        state->previousFilter(category);
    if (!state ||
        qstrncmp(category->categoryName(), kPlatformCategories, qstrlen(kPlatformCategories)) != 0)
        return;
    const std::lock_guard lock(silencedMutex);
    for (const QtMsgType level : kHeldLevels) {
        if (!category->isEnabled(level)) {
            silenced.emplace(category->categoryName(), level);
            category->setEnabled(level, true);
        }
    }
}

bool isSilenced(const QByteArray &category, QtMsgType type)
{
    const std::lock_guard lock(silencedMutex);
    return silenced.count({category.toStdString(), type}) > 0;
}

[[noreturn]] void reportPlatformFailure(PlatformStartGuard::State &state, const QString &fatal)
{
    QStringList messages;
    if (const QByteArray written = state.process.writtenSoFar(); !written.isEmpty())
        messages << QString::fromLocal8Bit(written);
    for (const auto &held : state.held)
        messages << held.text;
    messages << fatal;
    const QByteArray line =
        platformFailureLine(messages, qEnvironmentVariable("WAYLAND_DISPLAY")).toLocal8Bit() + '\n';
    state.process.restoreStandardError(ProcessHold::HeldOutput::Drop); // the line says it all
    writeToStandardError(line.constData(), static_cast<std::size_t>(line.size()));
    // Not abort(): there is no fault to dump, only a display to find.
    std::_Exit(EXIT_FAILURE);
}

void holdingHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    std::unique_lock lock(heldMutex);
    PlatformStartGuard::State *state = activeGuard.load();
    if (!state) {
        // Released while this message was on its way.
        lock.unlock();
        handlerAfterGuard.load()(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        const QByteArray category(context.category ? context.category : "default");
        const bool silencedByUser = isSilenced(category, type);
        state->held.push_back({type, category, text, silencedByUser});
        if (!silencedByUser) {
            const QByteArray line = formatted(category, text);
            const std::size_t at = state->heldTextSize.load();
            const std::size_t size =
                std::min(static_cast<std::size_t>(line.size()), state->heldText.size() - at);
            std::copy_n(line.constData(), size, state->heldText.begin() + static_cast<long>(at));
            state->heldTextSize.store(at + size);
        }
        return;
    }
    if (isPlatformFailure(text))
        reportPlatformFailure(*state, text);
    // Any other fatal message ends the program as it would without the
    // guard, after what was held.
    const QtMessageHandler previous = state->previousHandler;
    lock.unlock();
    release(*state);
    previous(type, context, text);
}

} // namespace

PlatformStartGuard::PlatformStartGuard() : m_state(std::make_unique<State>())
{
    PlatformStartGuard::State *none = nullptr;
    [[maybe_unused]] const bool first = activeGuard.compare_exchange_strong(none, m_state.get());
    Q_ASSERT(first);
    {
        const std::lock_guard lock(silencedMutex);
        silenced.clear();
    }
    m_state->previousFilter = QLoggingCategory::installFilter(holdingFilter);
    m_state->previousHandler = qInstallMessageHandler(holdingHandler);
    handlerAfterGuard.store(m_state->previousHandler);
    m_state->process.holdStandardError();
    m_state->process.catchSignals(takeAndPassOnInHaste);
    // Once per process: an exit handler cannot be taken back, and does
    // nothing once no guard holds.
    static const bool atExit = std::atexit(takeAndPassOnInHaste) == 0;
    Q_UNUSED(atExit);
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

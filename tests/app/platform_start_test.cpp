// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The guard that holds back what Qt and the libraries write while the window
// platform starts, and passes it on at every way out but Qt's failure to
// start one.

#include "platform_start.h"
#include "qt_platform_messages.h"

#include <QLoggingCategory>
#include <QtGlobal>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace quistel {
namespace {

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(platformCategory, "qt.qpa.test")

class Guard : public ::testing::Test
{
protected:
    // Qt's own handler, which writes to the standard error stream.
    void SetUp() override { m_previous = qInstallMessageHandler(nullptr); }
    void TearDown() override
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules({});
    }

private:
    QtMessageHandler m_previous = nullptr;
};

using GuardDeathTest = Guard;

TEST_F(GuardDeathTest, PlatformFailureIsOneLineAndStatusOne)
{
    EXPECT_EXIT(
        {
            PlatformStartGuard guard;
            qWarning("QStandardPaths: XDG_RUNTIME_DIR not set");
            // What libxcb writes of the server's answer counts for the line too.
            std::fputs("Authorization required, but no authorization protocol specified\n", stderr);
            qCWarning(platformCategory, "could not connect to display :228");
            qCInfo(platformCategory, "%s", qPrintable(qt_messages::couldNotLoad("xcb")));
            qFatal("%s", qPrintable(qt_messages::kNoPlugin));
        },
        ::testing::ExitedWithCode(1),
        "^quistel: cannot open a window: cannot connect to X display \":228\" \\(authorization "
        "refused\\)\\. Start it from a desktop session, or set DISPLAY or WAYLAND_DISPLAY to a "
        "running one\\.\n$");
}

#ifdef Q_OS_UNIX
// The standard error stream, sent to a file of the test's own.
class CapturedStandardError
{
public:
    CapturedStandardError() : m_file(std::tmpfile()), m_original(dup(STDERR_FILENO))
    {
        dup2(fileno(m_file), STDERR_FILENO);
    }
    ~CapturedStandardError()
    {
        dup2(m_original, STDERR_FILENO);
        close(m_original);
        std::fclose(m_file);
    }
    CapturedStandardError(const CapturedStandardError &) = delete;
    CapturedStandardError &operator=(const CapturedStandardError &) = delete;

    std::string text() const
    {
        std::string text;
        char buffer[4096];
        for (ssize_t got = 0; (got = pread(fileno(m_file), buffer, sizeof buffer,
                                           static_cast<off_t>(text.size()))) > 0;)
            text.append(buffer, static_cast<std::size_t>(got));
        return text;
    }

private:
    std::FILE *m_file;
    int m_original;
};

TEST_F(Guard, PassesOnWhatWasWrittenOnceStarted)
{
    const CapturedStandardError captured;
    {
        const PlatformStartGuard guard;
        qWarning("held while starting");
        std::fputs("a library's notice\n", stderr);
        qCInfo(platformCategory, "a platform's notice");
        EXPECT_EQ(captured.text(), "") << "nothing passes while the platform starts";
    }
    // In the order written, as Qt prints it.
    EXPECT_EQ(captured.text(), "held while starting\na library's notice\n"
                               "qt.qpa.test: a platform's notice\n");
    const std::string passedOn = captured.text();
    qWarning("after the start");
    EXPECT_EQ(captured.text(), passedOn + "after the start\n") << "after the start, at once";
}

TEST_F(Guard, KeepsTheUsersLoggingRules)
{
    QLoggingCategory::setFilterRules(u"qt.qpa.*=false"_s);
    const CapturedStandardError captured;
    {
        const PlatformStartGuard guard;
        // Turned on while starting, so that a failure can be named...
        EXPECT_TRUE(platformCategory().isWarningEnabled());
        qCWarning(platformCategory, "silenced by the user");
        qWarning("not silenced");
    }
    // ...but what the rules silence is never printed, and the rules hold again.
    EXPECT_EQ(captured.text(), "not silenced\n");
    EXPECT_FALSE(platformCategory().isWarningEnabled());
}

// Qt logs from its own threads too (the X11 reader): every message passes on
// once, in order, whether it came before, during or after the release.
TEST_F(Guard, TakesMessagesFromAnyThread)
{
    constexpr int kMessages = 2000;
    const CapturedStandardError captured;
    {
        std::optional<PlatformStartGuard> guard;
        guard.emplace();
        std::thread logger([] {
            for (int i = 0; i < kMessages; ++i)
                qCWarning(platformCategory, "from another thread %d", i);
        });
        // Some are held, some meet the release, the rest come after it.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        guard.reset();
        logger.join();
    }
    std::string expected;
    for (int i = 0; i < kMessages; ++i)
        expected += "qt.qpa.test: from another thread " + std::to_string(i) + '\n';
    EXPECT_EQ(captured.text(), expected);
}

TEST_F(Guard, IgnoredInterruptStaysIgnored)
{
    // A job started in the background ignores Ctrl-C, and so it stays.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN; // NOLINT(cppcoreguidelines-pro-type-union-access)
    struct sigaction before = {};
    sigaction(SIGINT, &ignore, &before);
    const CapturedStandardError captured;
    {
        const PlatformStartGuard guard;
        qWarning("held");
        std::raise(SIGINT);
        EXPECT_EQ(captured.text(), "") << "still held";
    }
    sigaction(SIGINT, &before, nullptr);
    EXPECT_EQ(captured.text(), "held\n");
}

constexpr int kReachedTheHandlerBefore = 7;

// Every other way out of the platform's start passes on what was held first,
// and then ends as it would have without the guard.
TEST_F(GuardDeathTest, EveryOtherWayOutShowsWhatWasHeld)
{
    // A sanitizer's own handler reports a crash and exits instead.
    const auto died = [](int status) { return !WIFEXITED(status) || WEXITSTATUS(status) != 0; };
    const struct
    {
        const char *name;
        void (*wayOut)();
        std::function<bool(int)> ended;
        bool handlerBefore = false;
    } rows[] = {
        {"a crash", [] { std::raise(SIGSEGV); }, died},
        {"an abort", [] { std::abort(); }, ::testing::KilledBySignal(SIGABRT)},
        {"any other fatal message, as Qt ends on it", [] { qFatal("an unrelated fatal message"); },
         ::testing::KilledBySignal(SIGABRT)},
        {"Ctrl-C", [] { std::raise(SIGINT); }, ::testing::KilledBySignal(SIGINT)},
        {"a stop request, then the handler the program had before", [] { std::raise(SIGTERM); },
         ::testing::ExitedWithCode(kReachedTheHandlerBefore), true},
        {"a library's exit()", [] { std::exit(3); }, ::testing::ExitedWithCode(3)},
#ifdef __SANITIZE_ADDRESS__
        {"a sanitizer's report",
         [] {
             std::vector<char> one(1);
             one.data()[std::atoi("1")] = 1;
         },
         died},
#endif
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EXIT(
            {
                if (row.handlerBefore) {
                    struct sigaction before = {};
                    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access)
                    before.sa_handler = [](int) { std::_Exit(kReachedTheHandlerBefore); };
                    sigaction(SIGTERM, &before, nullptr);
                }
                const PlatformStartGuard guard;
                std::fputs("written while held\n", stderr);
                qCWarning(platformCategory, "held");
                row.wayOut();
            },
            row.ended, "^written while held\nqt\\.qpa\\.test: held\n");
    }
}
#endif

} // namespace
} // namespace quistel

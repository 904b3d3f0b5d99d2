// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The guard that holds the toolkit's messages back while the window
// platform starts and passes them on otherwise.

#include "platform_start.h"
#include "qt_platform_messages.h"

#include <QLoggingCategory>
#include <QtGlobal>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace quistel {
namespace {

using namespace Qt::StringLiterals;

using qt_messages::couldNotLoad;
using qt_messages::kNoPlugin;

// --- the guard, in this process

struct Recorded
{
    QtMsgType type;
    QString category;
    QString text;
};
std::vector<Recorded> recorded;
std::mutex recordedMutex;

void recordingHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const std::lock_guard lock(recordedMutex);
    recorded.push_back({type, QString::fromLatin1(context.category), text});
}

Q_LOGGING_CATEGORY(platformCategory, "qt.qpa.test")

class Guard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        recorded.clear();
        m_previous = qInstallMessageHandler(recordingHandler);
    }
    void TearDown() override
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules({});
    }

private:
    QtMessageHandler m_previous = nullptr;
};

TEST_F(Guard, PassesOnWhatItHeldOnceStarted)
{
    PlatformStartGuard guard;
    qWarning("held while starting");
    qCInfo(platformCategory, "a platform's notice");
    EXPECT_TRUE(recorded.empty()) << "nothing passes while the platform starts";
    guard.started();
    ASSERT_EQ(recorded.size(), 2U);
    EXPECT_EQ(recorded[0].type, QtWarningMsg);
    EXPECT_EQ(recorded[0].text, u"held while starting"_s);
    EXPECT_EQ(recorded[1].category, u"qt.qpa.test"_s);
    EXPECT_EQ(recorded[1].text, u"a platform's notice"_s);

    qWarning("after the start");
    ASSERT_EQ(recorded.size(), 3U) << "after the start messages pass at once";
    guard.started();
    EXPECT_EQ(recorded.size(), 3U) << "nothing is passed on twice";
}

TEST_F(Guard, KeepsTheUsersLoggingRules)
{
    QLoggingCategory::setFilterRules(u"qt.qpa.*=false"_s);
    {
        PlatformStartGuard guard;
        // Turned on while starting, so that a failure can be named...
        EXPECT_TRUE(platformCategory().isWarningEnabled());
        qCWarning(platformCategory, "silenced by the user");
        qWarning("not silenced");
    }
    // ...but what the rules silence is never passed on, and the rules hold again.
    ASSERT_EQ(recorded.size(), 1U);
    EXPECT_EQ(recorded[0].text, u"not silenced"_s);
    EXPECT_FALSE(platformCategory().isWarningEnabled());
}

// Qt logs from its own threads too (the X11 reader): every message passes on
// once, in order, whether it came before, during or after the release.
TEST_F(Guard, TakesMessagesFromAnyThread)
{
    constexpr int kMessages = 2000;
    {
        PlatformStartGuard guard;
        std::thread logger([] {
            for (int i = 0; i < kMessages; ++i)
                qCWarning(platformCategory, "from another thread %d", i);
        });
        // Some are held, some meet the release, the rest come after it.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        guard.started();
        logger.join();
    }
    const std::lock_guard lock(recordedMutex);
    ASSERT_EQ(recorded.size(), static_cast<std::size_t>(kMessages));
    for (int i = 0; i < kMessages; ++i)
        EXPECT_EQ(recorded[static_cast<std::size_t>(i)].text, u"from another thread %1"_s.arg(i));
}

#ifdef Q_OS_UNIX
TEST_F(Guard, IgnoredInterruptStaysIgnored)
{
    // A job started in the background ignores Ctrl-C, and so it stays.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN; // NOLINT(cppcoreguidelines-pro-type-union-access)
    struct sigaction before = {};
    sigaction(SIGINT, &ignore, &before);
    {
        PlatformStartGuard guard;
        qWarning("held");
        std::raise(SIGINT);
    }
    sigaction(SIGINT, &before, nullptr);
    ASSERT_EQ(recorded.size(), 1U);
    EXPECT_EQ(recorded[0].text, u"held"_s);
}

TEST_F(Guard, HoldsTheStandardErrorStreamUntilStarted)
{
    std::FILE *capture = std::tmpfile();
    ASSERT_NE(capture, nullptr);
    std::fflush(stderr);
    const int original = dup(STDERR_FILENO);
    dup2(fileno(capture), STDERR_FILENO);
    long sizeWhileHeld = -1;
    {
        PlatformStartGuard guard;
        std::fputs("a library's notice\n", stderr);
        std::fflush(stderr);
        sizeWhileHeld = lseek(fileno(capture), 0, SEEK_END);
        guard.started();
    }
    std::fflush(stderr);
    dup2(original, STDERR_FILENO);
    close(original);
    char text[64] = {};
    const auto got = pread(fileno(capture), text, sizeof text - 1, 0);
    std::fclose(capture);
    EXPECT_EQ(sizeWhileHeld, 0);
    EXPECT_STREQ(text, "a library's notice\n");
    EXPECT_EQ(got, 19);
}
#endif

using GuardDeathTest = Guard;

TEST_F(GuardDeathTest, PlatformFailureIsOneLineAndStatusOne)
{
    EXPECT_EXIT(
        {
            qInstallMessageHandler(nullptr);
            PlatformStartGuard guard;
            qWarning("QStandardPaths: XDG_RUNTIME_DIR not set");
            qCWarning(platformCategory, "could not connect to display :228");
            qCInfo(platformCategory, "%s", qPrintable(couldNotLoad("xcb")));
            qFatal("%s", qPrintable(kNoPlugin));
        },
        ::testing::ExitedWithCode(1),
        "^quistel: cannot open a window: cannot connect to X display \":228\"\\. Start it from a "
        "desktop session, or set DISPLAY or WAYLAND_DISPLAY to a running one\\.\n$");
}

TEST_F(GuardDeathTest, AnyOtherFatalMessageEndsAsQtsOwnAfterWhatWasHeld)
{
    EXPECT_DEATH(
        {
            qInstallMessageHandler(nullptr);
            PlatformStartGuard guard;
            std::fputs("written while held\n", stderr);
            qWarning("a warning held before it");
            qFatal("an unrelated fatal message");
        },
        "written while held\n(.|\n)*a warning held before it(.|\n)*an unrelated fatal message");
}

#ifdef Q_OS_UNIX
TEST_F(GuardDeathTest, CrashShowsWhatWasHeld)
{
    // Under a sanitizer its own handler reports the crash and exits instead.
    for (const int signal : {SIGSEGV, SIGABRT}) {
        SCOPED_TRACE(signal);
        EXPECT_DEATH(
            {
                qInstallMessageHandler(nullptr);
                PlatformStartGuard guard;
                std::fputs("written before the crash\n", stderr);
                std::fflush(stderr);
                qWarning("held before the crash");
                std::raise(signal);
            },
            // Printed as Qt prints it: no category for the default one.
            "written before the crash\n(.|\n)*(^|\n)held before the crash\n");
    }
}

TEST_F(GuardDeathTest, InterruptOrStopRequestShowsWhatWasHeld)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        EXPECT_EXIT(
            {
                qInstallMessageHandler(nullptr);
                PlatformStartGuard guard;
                std::fputs("written before the signal\n", stderr);
                std::fflush(stderr);
                qCWarning(platformCategory, "held before the signal");
                std::raise(signal);
            },
            ::testing::KilledBySignal(signal),
            "written before the signal\n(.|\n)*qt\\.qpa\\.test: held before the signal\n");
    }
}

TEST_F(GuardDeathTest, ExitWhileStartingShowsWhatWasHeld)
{
    EXPECT_EXIT(
        {
            qInstallMessageHandler(nullptr);
            PlatformStartGuard guard;
            std::fputs("a library's last words\n", stderr);
            qWarning("held before exit");
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "a library's last words\n(.|\n)*held before exit\n");
}
#endif

} // namespace
} // namespace quistel

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The one line the program prints when the window platform cannot start,
// made from the toolkit's own messages, and the guard that holds those
// messages back while the platform starts and passes them on otherwise.

#include "platform_start.h"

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

// Qt 6.4's fatal message when no plugin could start.
const QString kNoPlugin = u"This application failed to start because no Qt platform plugin could "
                          "be initialized. Reinstalling the application may fix this problem.\n\n"
                          "Available platform plugins are: offscreen, wayland, xcb.\n"_s;
const QString kAdvice =
    u". Start it from a desktop session, or set DISPLAY or WAYLAND_DISPLAY to a running one."_s;

QString couldNotLoad(const char *platform)
{
    return u"Could not load the Qt platform plugin \"%1\" in \"\" even though it was found."_s.arg(
        QString::fromLatin1(platform));
}

TEST(PlatformFailureLine, NamesWhatFailedAndWhatToDo)
{
    const struct
    {
        const char *name;
        QStringList messages;
        QString waylandDisplay;
        QString line;
    } rows[] = {
        {"no DISPLAY",
         {u"could not connect to display "_s, couldNotLoad("xcb"), kNoPlugin},
         {},
         u"quistel: cannot open a window: no X display (DISPLAY is not set)"_s + kAdvice},
        {"the display Qt tried, from its own words (-display beats DISPLAY)",
         {u"could not connect to display :228"_s, couldNotLoad("xcb"), kNoPlugin},
         {},
         u"quistel: cannot open a window: cannot connect to X display \":228\""_s + kAdvice},
        {"no cookie",
         {u"Authorization required, but no authorization protocol specified\n"_s,
          u"could not connect to display :5"_s, couldNotLoad("xcb"), kNoPlugin},
         {},
         u"quistel: cannot open a window: cannot connect to X display \":5\" (authorization "
         "refused)"_s +
             kAdvice},
        {"a wrong cookie",
         {u"Invalid MIT-MAGIC-COOKIE-1 key"_s, u"could not connect to display :5"_s,
          couldNotLoad("xcb"), kNoPlugin},
         {},
         u"quistel: cannot open a window: cannot connect to X display \":5\" (authorization "
         "refused)"_s +
             kAdvice},
        {"no Wayland compositor, then no X display",
         {u"Failed to create wl_display (No such file or directory)"_s, couldNotLoad("wayland"),
          u"could not connect to display "_s, couldNotLoad("xcb"), kNoPlugin},
         u"wayland-9"_s,
         u"quistel: cannot open a window: no Wayland compositor at \"wayland-9\"; no X display "
         "(DISPLAY is not set)"_s +
             kAdvice},
        {"wayland-egl, which also fails its EGL display",
         {u"error: XDG_RUNTIME_DIR is invalid or not set in the environment.\n"_s,
          u"Failed to create wl_display (No such file or directory)"_s,
          u"Failed to initialize EGL display 3001"_s, couldNotLoad("wayland-egl"), kNoPlugin},
         {},
         u"quistel: cannot open a window: no Wayland compositor at \"wayland-0\""_s + kAdvice},
        {"an unknown platform",
         {u"Could not find the Qt platform plugin \"nosuch\" in \"\""_s, kNoPlugin},
         {},
         u"quistel: there is no window platform \"nosuch\"; choose one of: offscreen, wayland, "
         "xcb"_s},
        {"a plugin that does not load: Qt's words, no advice about displays",
         {couldNotLoad("xcb"), kNoPlugin},
         {},
         u"quistel: cannot open a window: Could not load the Qt platform plugin \"xcb\" in \"\" "
         "even though it was found."_s},
        {"Qt 6.8's xcb-cursor advice, printed whatever broke, is not taken for the reason",
         {u"From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb platform "
          "plugin."_s,
          couldNotLoad("xcb"), kNoPlugin},
         {},
         u"quistel: cannot open a window: Could not load the Qt platform plugin \"xcb\" in \"\" "
         "even though it was found."_s},
        {"a plugin's own last word before it failed",
         {u"EGL not available"_s, u"eglfs: could not open the framebuffer"_s, couldNotLoad("eglfs"),
          kNoPlugin},
         {},
         u"quistel: cannot open a window: eglfs: could not open the framebuffer."_s},
        {"the fatal message alone, its first line without the advice to reinstall",
         {u"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'"_s,
          kNoPlugin},
         {},
         u"quistel: cannot open a window: This application failed to start because no Qt "
         "platform plugin could be initialized."_s},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString line = platformFailureLine(row.messages, row.waylandDisplay);
        EXPECT_EQ(line, row.line);
        EXPECT_FALSE(line.contains(u'\n'));
        EXPECT_FALSE(line.contains(u"Reinstall"_s));
    }
}

TEST(PlatformFailureLine, OnlyQtsPlatformReportCounts)
{
    EXPECT_TRUE(isPlatformFailure(kNoPlugin));
    EXPECT_FALSE(
        isPlatformFailure(u"QApplication: invalid style override 'nosuch' passed, ignoring it."_s));
    EXPECT_FALSE(isPlatformFailure(u"ASSERT: \"x\" in file a.cpp, line 1"_s));
}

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
            qWarning("a warning made fatal");
            qFatal("an unrelated fatal message");
        },
        "written while held\n(.|\n)*a warning made fatal(.|\n)*an unrelated fatal message");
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

// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Runs two programs alternately as whole processes, each with the first-frame
// probe preloaded, and reports start-up to the first painted frame and peak
// memory (maximum resident set) for both, with their ratios.
// Usage: startup_runner PROBE.so ROUNDS PROGRAM BASELINE

#include "monotonic_clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using quistel::testing::monotonicNanoseconds;

struct Run
{
    double startupMs;
    double peakMiB;
};

bool runOnce(const char *probe, const char *program, Run &run)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    const long long started = monotonicNanoseconds();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        close(pipeFds[0]);
        close(pipeFds[1]);
        return false;
    }
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        setenv("LD_PRELOAD", probe, 1);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string output;
    char buffer[256];
    ssize_t got;
    while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<std::size_t>(got));
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("wait4");
        return false;
    }
    const auto at = output.find("first-frame-ns ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        std::fprintf(stderr, "%s did not report a first frame (status %d)\n", program, status);
        return false;
    }
    const long long painted = std::atoll(output.c_str() + at + 15);
    run.startupMs = static_cast<double>(painted - started) / 1e6;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return true;
}

// The median of a non-empty list.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PROBE.so ROUNDS PROGRAM BASELINE\n", argv[0]);
        return 2;
    }
    const char *probe = argv[1];
    const int rounds = std::atoi(argv[2]);
    if (rounds < 1) {
        std::fprintf(stderr, "%s: ROUNDS must be at least 1\n", argv[0]);
        return 2;
    }
    const char *programs[2] = {argv[3], argv[4]};
    std::vector<double> startup[2], peak[2];

    // One unmeasured round each, to warm the page cache and font caches.
    for (const char *program : programs) {
        Run warm{};
        if (!runOnce(probe, program, warm))
            return 1;
    }
    for (int i = 0; i < rounds; ++i) {
        for (int which = 0; which < 2; ++which) {
            const int p = (i % 2 == 0) ? which : 1 - which; // alternate who goes first
            Run run{};
            if (!runOnce(probe, programs[p], run))
                return 1;
            startup[p].push_back(run.startupMs);
            peak[p].push_back(run.peakMiB);
        }
    }
    const double s0 = median(startup[0]), s1 = median(startup[1]);
    const double m0 = median(peak[0]), m1 = median(peak[1]);
    std::printf("%-10s %14s %14s\n", "", "start-up (ms)", "peak (MiB)");
    std::printf("%-10s %14.1f %14.1f\n", "program", s0, m0);
    std::printf("%-10s %14.1f %14.1f\n", "baseline", s1, m1);
    std::printf("%-10s %14.3f %14.3f\n", "ratio", s0 / s1, m0 / m1);
    std::printf("(medians of %d alternating runs each)\n", rounds);
    return 0;
}

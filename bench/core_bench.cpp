// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Micro-benchmarks of the verification code: a draw, the display text, a check.

#include "clock.h"
#include "code_alphabet.h"
#include "random_source.h"
#include "verification_code.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quistel;

const std::u16string kAlphabet(testing::kCodeAlphabet);

class SteadyClock final : public Clock
{
public:
    float secondsSinceMidnight() override { return m_now += 0.001f; }

private:
    float m_now = 0.0f;
};

// A code over a clock that moves a millisecond at every reading.
struct BenchCode
{
    BenchCode() { code.drawNewCode(kAlphabet); }

    SteadyClock clock;
    SplitMixRandom random;
    VerificationCode code{clock, random};
};

void drawNewCode(benchmark::State &state)
{
    BenchCode bench;
    for (auto _ : state) {
        bench.code.drawNewCode(kAlphabet);
        // A pointer lvalue: DoNotOptimize of a const reference is deprecated (1.9).
        const auto *slots = &bench.code.codeSlots();
        benchmark::DoNotOptimize(slots);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(drawNewCode);

void codeDisplayText(benchmark::State &state)
{
    BenchCode bench;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.code.codeDisplayText());
}
BENCHMARK(codeDisplayText);

void checkEntry(benchmark::State &state)
{
    BenchCode bench;
    std::u16string entry;
    for (const auto &slot : bench.code.codeSlots())
        entry += slot;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.code.checkEntry(entry));
}
BENCHMARK(checkEntry);

} // namespace

BENCHMARK_MAIN();

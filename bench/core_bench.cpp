// Micro-benchmarks of the verification code: a draw, the display text, a check.

#include "core/verification_code.h"
#include "platform/clock.h"
#include "platform/random_source.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quistel;

const std::u16string kAlphabet = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";

class SteadyClock final : public Clock
{
public:
    float secondsSinceMidnight() override { return m_now += 0.001f; }

private:
    float m_now = 0.0f;
};

void DrawNewCode(benchmark::State &state)
{
    SteadyClock clock;
    SplitMixRandom random;
    VerificationCode code(clock, random);
    for (auto _ : state) {
        code.DrawNewCode(kAlphabet);
        benchmark::DoNotOptimize(code.codeSlots());
    }
}
BENCHMARK(DrawNewCode);

void CodeDisplayText(benchmark::State &state)
{
    SteadyClock clock;
    SplitMixRandom random;
    VerificationCode code(clock, random);
    code.DrawNewCode(kAlphabet);
    for (auto _ : state)
        benchmark::DoNotOptimize(code.CodeDisplayText());
}
BENCHMARK(CodeDisplayText);

void CheckEntry(benchmark::State &state)
{
    SteadyClock clock;
    SplitMixRandom random;
    VerificationCode code(clock, random);
    code.DrawNewCode(kAlphabet);
    std::u16string entry;
    for (const auto &slot : code.codeSlots())
        entry += slot;
    for (auto _ : state)
        benchmark::DoNotOptimize(code.CheckEntry(entry));
}
BENCHMARK(CheckEntry);

} // namespace

BENCHMARK_MAIN();

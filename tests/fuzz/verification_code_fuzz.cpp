// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Drives the verification code with arbitrary alphabets, clock values, random
// values and entries, and checks what must hold whatever they are.

#include "clock.h"
#include "random_source.h"
#include "verification_code.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

using namespace quistel;

class FuzzedClock final : public Clock
{
public:
    float secondsSinceMidnight() override { return value; }
    float value = 0.0f;
};

// Hands out whatever values the input holds, in range or not.
class FuzzedRandom final : public RandomSource
{
public:
    void reseed(float) override {}
    float next() override
    {
        if (values.empty())
            return 0.0f;
        const float r = values.front();
        values.pop_front();
        return r;
    }
    std::deque<float> values;
};

float anyFloat(FuzzedDataProvider &input)
{
    return std::bit_cast<float>(input.ConsumeIntegral<std::uint32_t>());
}

// Raw UTF-16 code units: unpaired surrogates and surrogate pairs included.
std::u16string anyText(FuzzedDataProvider &input, std::size_t maxUnits)
{
    const std::string bytes = input.ConsumeRandomLengthString(maxUnits * 2);
    std::u16string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                      static_cast<unsigned char>(bytes[i + 1]) << 8);
    return text;
}

void require(bool condition)
{
    if (!condition)
        std::abort();
}

std::u16string joined(const CodeSlots &slots)
{
    std::u16string text;
    for (const auto &slot : slots)
        text += slot;
    return text;
}

void checkDisplay(const VerificationCode &code, std::u16string_view alphabet)
{
    const std::u16string display = code.codeDisplayText();
    std::size_t at = 0;
    for (std::size_t i = 0; i < code.codeSlots().size(); ++i) {
        const std::u16string &slot = code.codeSlots()[i];
        require(slot.size() <= 1);
        // A slot holds a character from the alphabet's first 62, or nothing.
        if (!slot.empty())
            require(alphabet.substr(0, 62).find(slot[0]) != std::u16string_view::npos);
        require(display.compare(at, slot.size(), slot) == 0);
        at += slot.size();
        if (i + 1 < code.codeSlots().size()) {
            require(display.compare(at, 2, u"  ") == 0);
            at += 2;
        }
    }
    require(at == display.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    FuzzedClock clock;
    FuzzedRandom random;
    VerificationCode code(clock, random);
    SplitMixRandom generator(input.ConsumeIntegral<std::uint64_t>());

    const std::u16string alphabet = anyText(input, 200);
    std::u16string drawnFrom; // the alphabet of the latest draw
    bool drawn = false;
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0: // a draw with any clock value and any five random values
            clock.value = anyFloat(input);
            for (int i = 0; i < kCodeLength; ++i)
                random.values.push_back(anyFloat(input));
            drawnFrom = input.ConsumeBool() ? alphabet : anyText(input, 80);
            code.drawNewCode(drawnFrom);
            drawn = true;
            require(code.checkEntry(joined(code.codeSlots())));
            break;
        case 1: { // any entry is judged exactly
            const std::u16string entry = anyText(input, 40);
            require(code.checkEntry(entry) == (drawn && entry == joined(code.codeSlots())));
            break;
        }
        case 2: { // the default generator stays in [0, 1) whatever the seed
            generator.reseed(anyFloat(input));
            const float r = generator.next();
            require(r >= 0.0f && r < 1.0f);
            require(positionForRandom(r) >= 1 && positionForRandom(r) <= 62);
            break;
        }
        default: // 3: any value maps to a position in 0..62
            require(positionForRandom(anyFloat(input)) >= 0 &&
                    positionForRandom(anyFloat(input)) <= 62);
            break;
        }
        checkDisplay(code, drawnFrom);
    }
    if (!drawn)
        require(!code.checkEntry(u"") && code.codeDisplayText() == u"        ");
    return 0;
}

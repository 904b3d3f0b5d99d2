// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Prints the code the program draws as it starts when its clock reads the
// given time of day (seconds since midnight): a session that starts it
// under a frozen clock can then type the code and meet the Good box.
// Usage: first_code SECONDS

#include "code_alphabet.h"
#include "fakes.h"
#include "random_source.h"
#include "verification_code.h"

#include <cstdio>
#include <string>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: first_code SECONDS\n", stderr);
        return 2;
    }
    quistel::testing::FixedClock clock(std::stof(argv[1]));
    quistel::SplitMixRandom random; // as the program makes it
    quistel::VerificationCode code(clock, random);
    code.drawNewCode(quistel::testing::kCodeAlphabet);
    for (const std::u16string &slot : code.codeSlots()) {
        for (const char16_t c : slot)
            std::putchar(static_cast<char>(c)); // the alphabet is ASCII
    }
    std::putchar('\n');
    return 0;
}

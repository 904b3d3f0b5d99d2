// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "code_alphabet.h"
#include "fakes.h"
#include "random_source.h"
#include "verification_code.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace quistel {
namespace {

using testing::FixedClock;
using testing::randomForPosition;
using testing::ScriptedRandom;

// Positions count from 1: a to z are 1 to 26, A to Z are 27 to 52, the digits 1 to 9 are 53 to 61,
// and 0 is 62.
const std::u16string kAlphabet(testing::kCodeAlphabet);

std::string narrow(const std::u16string &text)
{
    return {text.begin(), text.end()}; // test texts are ASCII
}

// The smallest float r with r * 62 >= boundary, in the double arithmetic
// that selects a position.
float firstFloatReaching(double boundary)
{
    // Rounding the quotient to a float can land on either side of the boundary, so the first loop
    // climbs until the product reaches it and the second steps back while the next lower float
    // still does.
    auto f = static_cast<float>(boundary / 62.0);
    while (static_cast<double>(f) * 62.0 < boundary)
        f = std::nextafter(f, 2.0f);
    while (static_cast<double>(std::nextafter(f, 0.0f)) * 62.0 >= boundary)
        f = std::nextafter(f, 0.0f);
    return f;
}

TEST(positionForRandom, EdgesOfTheRange)
{
    const float belowOne = std::nextafter(1.0f, 0.0f);
    // Edges come from the first float that reaches a boundary and from its lower neighbour, which
    // still belongs to the position before. The rows fit floor(r * 62) + 1: 0.5 gives 31 + 1 = 32,
    // the sixth capital, F.
    const struct
    {
        const char *name;
        float r;
        std::int32_t position;
        char16_t character;
    } rows[] = {
        {"zero", 0.0f, 1, u'a'},
        {"half", 0.5f, 32, u'F'},
        {"largest float below one", belowOne, 62, u'0'},
        {"last lower-case", std::nextafter(firstFloatReaching(26), 0.0f), 26, u'z'},
        {"first capital", firstFloatReaching(26), 27, u'A'},
        {"last capital", std::nextafter(firstFloatReaching(52), 0.0f), 52, u'Z'},
        {"first digit", firstFloatReaching(52), 53, u'1'},
        {"digit nine", std::nextafter(firstFloatReaching(61), 0.0f), 61, u'9'},
        {"digit zero comes last", firstFloatReaching(61), 62, u'0'},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(positionForRandom(row.r), row.position);
        EXPECT_EQ(characterAt(kAlphabet, row.position), std::u16string(1, row.character));
    }
}

TEST(positionForRandom, EveryPositionReachesItsCharacter)
{
    // Spelled out here rather than taken from kAlphabet, so that a wrong order in that constant
    // shows.
    std::u16string expected;
    for (char16_t c = u'a'; c <= u'z'; ++c)
        expected += c;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        expected += c;
    expected += u"1234567890";

    std::u16string drawn;
    for (int p = 1; p <= 62; ++p)
        drawn += characterAt(kAlphabet, positionForRandom(randomForPosition(p)));
    EXPECT_EQ(drawn, expected);
}

TEST(positionForRandom, ValuesOutsideTheUnitRangeSelectNothing)
{
    // Position 0 stands for no character. The range is half open, so 1.0 is already outside, and
    // NaN has to be turned away although it compares false with every number.
    for (float r :
         {-0.01f, 1.0f, 2.5f, std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(positionForRandom(r), 0);
        EXPECT_EQ(characterAt(kAlphabet, positionForRandom(r)), u"");
    }
}

// A draw from scripted random values, on any alphabet.
struct Drawn
{
    std::u16string alphabet;
    std::array<int, 5> positions;
    std::array<const char16_t *, 5> slots;
};

// A slot stays empty when its position lies past the alphabet's end: with abc, position 3 gives c,
// but 4 and 62 give nothing. In the longest alphabet X, Y and Z stand at 63 to 65, beyond the last
// position.
TEST(DrawNewCode, AlphabetsOfOtherLengthsKeepTheMultiplier)
{
    const Drawn rows[] = {
        {kAlphabet, {17, 59, 28, 62, 24}, {u"q", u"7", u"B", u"0", u"x"}},
        {u"abc", {1, 3, 4, 62, 2}, {u"a", u"c", u"", u"", u"b"}},
        {u"", {1, 2, 3, 4, 5}, {u"", u"", u"", u"", u""}},
        {kAlphabet + u"XYZ", {62, 62, 61, 1, 62}, {u"0", u"0", u"9", u"a", u"0"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(narrow(row.alphabet));
        FixedClock clock;
        ScriptedRandom random(std::vector<float>{});
        for (int p : row.positions)
            random.values.push_back(randomForPosition(p));
        VerificationCode code(clock, random);
        code.drawNewCode(row.alphabet);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(code.codeSlots()[i], row.slots[i]) << "slot " << i + 1;
    }
}

TEST(DrawNewCode, LongerAlphabetNeverYieldsItsExtraCharacters)
{
    FixedClock clock(1.0f);
    SplitMixRandom random(7);
    VerificationCode code(clock, random);
    for (int i = 0; i < 2000; ++i) {
        code.drawNewCode(kAlphabet + u"#$%");
        for (const auto &slot : code.codeSlots())
            ASSERT_EQ(slot.size(), 1u);
        ASSERT_EQ(code.codeDisplayText().find_first_of(u"#$%"), std::u16string::npos);
        clock.value += 0.01f;
    }
}

TEST(DrawNewCode, ReseedsFromTheClockBeforeEveryFiveValues)
{
    FixedClock clock(3600.25f);
    ScriptedRandom random;
    VerificationCode code(clock, random);

    code.drawNewCode(kAlphabet);
    clock.value = 3600.5f;
    code.drawNewCode(kAlphabet);

    // The log keeps the calls in order, so a reseed that is missing, repeated or late fails the
    // comparison. std::to_string writes six decimals: the first entry reads "reseed 3600.250000".
    const std::vector<std::string> expected = {
        "reseed " + std::to_string(3600.25f), "next", "next", "next", "next", "next",
        "reseed " + std::to_string(3600.5f),  "next", "next", "next", "next", "next",
    };
    EXPECT_EQ(random.log, expected);
}

TEST(DrawNewCode, TwoDrawsWithinOneClockTickDiffer)
{
    FixedClock clock(43200.0f);
    SplitMixRandom random;
    VerificationCode code(clock, random);
    code.drawNewCode(kAlphabet);
    const auto first = code.codeDisplayText();
    // The clock has not moved, so this draw reseeds with 43200 again. The codes differ because
    // reseeding mixes into the generator's state instead of replacing it.
    code.drawNewCode(kAlphabet);
    EXPECT_NE(code.codeDisplayText(), first);
}

class CodeQ7B0x : public ::testing::Test
{
protected:
    CodeQ7B0x()
    {
        for (int p : {17, 59, 28, 62, 24}) // q 7 B 0 x
            random.values.push_back(randomForPosition(p));
        code.drawNewCode(kAlphabet);
    }

    // The code object goes on using the clock and the random source after it is built, so they are
    // declared first: members are constructed in this order and destroyed in reverse.
    FixedClock clock;
    ScriptedRandom random{std::vector<float>{}};
    VerificationCode code{clock, random};
};

TEST_F(CodeQ7B0x, DisplaysWithTwoSpacesBetweenCharacters)
{
    EXPECT_EQ(code.codeDisplayText(), u"q  7  B  0  x");
    // Five characters and four gaps of two spaces: 5 + 8 = 13.
    EXPECT_EQ(code.codeDisplayText().size(), 13u);
}

TEST_F(CodeQ7B0x, AcceptsOnlyTheExactEntry)
{
    const struct
    {
        const char *name;
        std::u16string entry;
        bool accepted;
    } rows[] = {
        {"exact", u"q7B0x", true},
        {"first letter capitalised", u"Q7B0x", false},
        {"capital made small", u"q7b0x", false},
        {"leading space", u" q7B0x", false},
        {"trailing space", u"q7B0x ", false},
        {"display text with its spaces", u"q  7  B  0  x", false},
        {"empty", u"", false},
        {"prefix", u"q7B0", false},
        {"doubled", u"q7B0xq7B0x", false},
        {"letter O for digit zero", u"q7BOx", false},
        {"full-width digit", u"q\uFF17B0x", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(code.checkEntry(row.entry), row.accepted);
    }
}

TEST_F(CodeQ7B0x, CheckingChangesNothing)
{
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(code.checkEntry(u"q7B0x"));
        EXPECT_FALSE(code.checkEntry(u"wrong"));
    }
    EXPECT_EQ(code.codeDisplayText(), u"q  7  B  0  x");
    // The draw in the constructor took these five values; checking took no more.
    EXPECT_EQ(random.served, 5u);
}

TEST_F(CodeQ7B0x, NewDrawRetiresThePreviousCode)
{
    random.values = {0.0f}; // every slot "a"
    code.drawNewCode(kAlphabet);
    EXPECT_FALSE(code.checkEntry(u"q7B0x"));
    EXPECT_TRUE(code.checkEntry(u"aaaaa"));
}

TEST(CheckEntry, NothingIsAcceptedBeforeTheFirstDraw)
{
    FixedClock clock;
    ScriptedRandom random;
    VerificationCode code(clock, random);
    // With all slots empty, the joined code equals this entry, so a comparison of the two alone
    // would accept it.
    EXPECT_FALSE(code.checkEntry(u""));
    EXPECT_EQ(code.codeDisplayText(), u"        ");
    EXPECT_TRUE(random.log.empty());
}

TEST(CheckEntry, EmptySlotsFromAShortAlphabetJoinToAShorterCode)
{
    FixedClock clock;
    // The two values alternate, so the slots get positions 1, 40, 1, 40, 1. Position 40 lies past
    // the end of "ab" and leaves its slot empty, and the gaps on both sides of it meet as four
    // spaces.
    ScriptedRandom random({randomForPosition(1), randomForPosition(40)});
    VerificationCode code(clock, random);
    code.drawNewCode(u"ab");
    EXPECT_EQ(code.codeDisplayText(), u"a    a    a");
    EXPECT_TRUE(code.checkEntry(u"aaa"));
    EXPECT_FALSE(code.checkEntry(u"aaaaa"));
}

} // namespace
} // namespace quistel

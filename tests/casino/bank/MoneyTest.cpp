/*
 * Checks adding two dollar-and-cent amounts, building one from loose fields, telling a loss from
 * the rest and appending an amount to a string. The larger tests loop over tables of inputs and
 * expected fields, and ExpectMoney compares dollars and cents apart, so a right total split
 * wrongly still fails. In a normal negative amount both nonzero fields are negative: minus five
 * and a half dollars is {-5, -50}.
 */
#include "casino/bank/Money.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace
{
constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();

void ExpectMoney(const Money& amount, int32_t dollars, int cents)
{
    EXPECT_EQ(amount.dollars, dollars);
    EXPECT_EQ(amount.cents, cents);
}

struct Sum
{
    Money a;
    Money b;
    int32_t dollars;
    int cents;
};

struct Text
{
    Money amount;
    bool withSign;
    bool withCents;
    const char* text;
    // Digits alone: commas, sign and decimal point are left out, so "-12,345.07" counts 7.
    int32_t count;
};
} // namespace

TEST(Money, AdditionCarriesAtAHundredCentsAndGivesTheSignToTheWhole)
{
    // Worked in cents: 3.00 plus -0.01 is 299, hence {2, 99}, while -5.50 twice is -1100, hence
    // {-11, 0}.
    const Sum sums[] = {
        {{0, 75}, {0, 50}, 1, 25},
        {{1, 99}, {0, 1}, 2, 0},
        {{0, 25}, {0, -50}, 0, -25},
        {{-5, -50}, {-5, -50}, -11, 0},
        {{-5, -50}, {10, 0}, 4, 50},
        {{0, -99}, {0, -2}, -1, -1},
        {{3, 0}, {0, -1}, 2, 99},
        {{-3, 0}, {0, 1}, -2, -99},
        {{7, 10}, {-7, -10}, 0, 0},
        // Amounts made with mixed signs come out normal too.
        {MakeMoney(5, -120), {0, 0}, 3, 80},
        {MakeMoney(-1, 127), MakeMoney(0, 127), 1, 54},
    };
    for (const Sum& s : sums)
    {
        SCOPED_TRACE(testing::Message() << s.a.dollars << "." << int{s.a.cents} << " + "
                                        << s.b.dollars << "." << int{s.b.cents});
        // Starts with odd values so that a field AddMoney fails to write shows up.
        Money result{123, 45};
        AddMoney(s.a, s.b, result);
        ExpectMoney(result, s.dollars, s.cents);
    }
}

TEST(Money, AdditionInPlaceReadsBothAmountsFirst)
{
    // All three arguments are one object, so storing a field before both amounts are read would
    // spoil the sum: 10.60 twice is 21.20.
    Money bank{10, 60};
    AddMoney(bank, bank, bank);
    ExpectMoney(bank, 21, 20);
    Money loss{-5, -50};
    // Here the result overlaps the second amount alone: 21.20 less 5.50 is 15.70.
    AddMoney(bank, loss, loss);
    ExpectMoney(loss, 15, 70);
}

// Two large banks would wrap to a huge loss in 32 bits; the sum keeps its sign at the end of
// the range, where the banks' own caps then apply.
TEST(Money, SumsBeyondTheDollarRangeStopAtItsEnds)
{
    Money result;
    AddMoney({kMost, 99}, {0, 1}, result);
    ExpectMoney(result, kMost, 99);
    AddMoney({2'000'000'000, 0}, {2'000'000'000, 0}, result);
    ExpectMoney(result, kMost, 99);
    AddMoney({kLeast, -99}, {-1, 0}, result);
    ExpectMoney(result, kLeast, -99);
    // One cent below the end, the sum lands on it exactly, with no clamping.
    AddMoney({kMost, 98}, {0, 1}, result);
    ExpectMoney(result, kMost, 99);
    // Opposite extremes nearly cancel, so nothing is clamped.
    AddMoney({kMost, 0}, {kLeast, 0}, result);
    ExpectMoney(result, -1, 0);
}

TEST(Money, MakeMoneyKeepsBothFieldsAsGiven)
{
    // No carry happens here; 120 cents stay 120 until AddMoney normalizes them.
    ExpectMoney(MakeMoney(3, -20), 3, -20);
    ExpectMoney(MakeMoney(0, 120), 0, 120);
}

TEST(Money, NegativeMeansBelowZeroDollarsOrCentsAlone)
{
    EXPECT_TRUE(IsNegative({-1, 0}));
    EXPECT_TRUE(IsNegative({0, -25}));
    EXPECT_FALSE(IsNegative({0, 0}));
    EXPECT_FALSE(IsNegative({0, 25}));
    EXPECT_FALSE(IsNegative({2, 0}));
}

TEST(Money, TextHasCommaGroupsTwoDigitCentsAndCountsTheDigits)
{
    // Exactly zero prints "0.00" even without cents, but 0.05 without cents prints nothing and
    // counts 0, and 0.25 with cents has no leading zero.
    const Text texts[] = {
        {{0, 0}, false, false, "0.00", 3},
        {{0, 0}, true, true, "0.00", 3},
        {{0, 25}, false, true, ".25", 2},
        {{0, -25}, true, true, "-.25", 2},
        {{0, 5}, false, false, "", 0},
        {{999, 0}, false, false, "999", 3},
        {{1'000, 0}, false, false, "1,000", 4},
        {{1'000'005, 0}, false, false, "1,000,005", 7},
        {{2'000'000'000, 0}, false, false, "2,000,000,000", 10},
        {{1'234'567, 5}, true, true, "1,234,567.05", 9},
        {{-5, -50}, false, true, "5.50", 3},
        {{-5, -50}, true, false, "-5", 1},
        {{-12'345, -7}, true, true, "-12,345.07", 7},
        {{kMost, 99}, true, true, "2,147,483,647.99", 12},
        {{kLeast, -99}, true, true, "-2,147,483,648.99", 12},
    };
    for (const Text& t : texts)
    {
        std::string text;
        EXPECT_EQ(FormatDollarsAndCents(text, t.amount, t.withSign, t.withCents), t.count)
            << t.text;
        EXPECT_EQ(text, t.text);
    }
}

TEST(Money, TextGoesAfterWhatTheBufferHolds)
{
    std::string text = "Bank: $";
    FormatDollarsAndCents(text, {1'500, 25}, true, true);
    EXPECT_EQ(text, "Bank: $1,500.25");
    FormatDollarsAndCents(text, {0, 0}, false, false);
    EXPECT_EQ(text, "Bank: $1,500.250.00");
}

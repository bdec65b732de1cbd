// The video poker room in the built program, headless: a signed-in player picks a machine from
// the Games menu, feeds it with the coin slot, plays hands with the buttons, the cards and the
// Actions menu's Hold items, cashes out and leaves; and the same visit with every video poker
// picture and sound missing.

#include "tests/support/MachineVisit.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using test_support::AppendClick;
using test_support::CountOf;
using test_support::FrameAt;
using test_support::SumAfter;

constexpr int32_t kHands = 200;
constexpr int32_t kFirstHand = 4000;
constexpr int32_t kHandMs = 3500;
constexpr int32_t kStartingBank = 5000;

// Games > Video Poker > Wild Thing > $1 Machine, a bet from the chips, then hand after
// hand: money through the coin slot every fourth hand, Bet Max (which deals), a hold by a card
// click, by the Actions menu's Hold item or by Hold All, or none, and Deal/Draw. At the end Cash
// Out and Exit > Leave Video Poker.
std::string Visit()
{
    std::string input = "200 down left 32 460\n250 up left 32 460\n400 move 60 300\n"
                        "1200 move 180 300\n1400 move 180 405\n2000 move 300 405\n"
                        "2600 move 310 405\n";
    AppendClick(input, 2800, 310, 405);
    AppendClick(input, 3500, 578, 427);
    for (int32_t hand = 0; hand < kHands; ++hand)
    {
        const int32_t at = kFirstHand + hand * kHandMs;
        if (hand % 4 == 0)
            AppendClick(input, at, 483, 390);
        AppendClick(input, at + 800, 43, 427);
        switch (hand % 4)
        {
            case 0:
                AppendClick(input, at + 2000, 158 + 55 * (hand % 5), 328);
                break;
            case 1:
                AppendClick(input, at + 2000, 75, 466);
                AppendClick(input, at + 2400, 100, 188 + 20 * (hand % 5));
                break;
            case 2:
                AppendClick(input, at + 2000, 241, 427);
                break;
            default:
                break;
        }
        AppendClick(input, at + 2800, 307, 427);
    }
    const int32_t end = kFirstHand + kHands * kHandMs;
    AppendClick(input, end, 373, 427);
    AppendClick(input, end + 1000, 188, 466);
    AppendClick(input, end + 2500, 235, 440);
    return input;
}

test_support::Outcome PlayVisit(test_support::ProgramCopy& program)
{
    // The first hand dealt, held and paid, and the machine after the cash out.
    const int32_t end = kFirstHand + kHands * kHandMs;
    return test_support::RunVisit(program, Visit(), FrameAt(end + 5000),
                                  {{FrameAt(kFirstHand + 1900), "dealt.png"},
                                   {FrameAt(kFirstHand + 2700), "held.png"},
                                   {FrameAt(kFirstHand + kHandMs - 100), "paid.png"},
                                   {FrameAt(end + 900), "cashed.png"}});
}

constexpr const char* kLeft = "Video poker left with a bank of ";

TEST(VPokerProgramTest, TwoHundredHandsWithTheMouseKeepEveryDollar)
{
    test_support::ProgramCopy program;
    test_support::CopyArt(program);
    const test_support::Outcome outcome = PlayVisit(program);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_EQ(CountOf(outcome.errors, "Video poker dealt "), kHands);
    EXPECT_EQ(CountOf(outcome.errors, "Video poker held "), kHands);
    // Each of the four ways of holding shows in the trace: a card, a menu item, all, none.
    EXPECT_GT(CountOf(outcome.errors, "Video poker held HHHHH"), 0);
    EXPECT_GT(CountOf(outcome.errors, "Video poker held -----"), 0);
    EXPECT_GT(CountOf(outcome.errors, "Video poker held -H---"), 0);
    // Every hand bet five $1 coins; what the payouts brought came back with the cash out.
    int32_t hands = 0;
    const int64_t paid = SumAfter(outcome.errors, "Video poker paid ", &hands);
    EXPECT_EQ(hands, kHands);
    EXPECT_EQ(CountOf(outcome.errors, " at 5 coins"), kHands);
    EXPECT_EQ(SumAfter(outcome.errors, kLeft), kStartingBank - 5 * kHands + paid);
    for (const char* picture : {"dealt.png", "held.png", "paid.png", "cashed.png"})
        EXPECT_TRUE(program.ReadPicture(picture)) << picture;
}

// Without its pictures the machine offers nothing to click, but the room opens, waits and lets
// the player leave with the bank untouched.
TEST(VPokerProgramTest, TheVisitEndsWithEveryVideoPokerPictureAndSoundMissing)
{
    test_support::ProgramCopy program;
    test_support::CopyArt(program);
    test_support::HideResourceRange(program, "TEX", 80001, 80030);
    test_support::HideResources(program, "TEX", {1079});
    test_support::HideResources(program, "FNT", {42});
    test_support::HideResources(program, "WAV", {100003, 100004, 101000, 101012, 101013, 101014});
    const test_support::Outcome outcome = PlayVisit(program);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_EQ(SumAfter(outcome.errors, kLeft), kStartingBank);
    EXPECT_EQ(CountOf(outcome.errors, kLeft), 1);
    EXPECT_TRUE(program.ReadPicture("cashed.png"));
}
} // namespace

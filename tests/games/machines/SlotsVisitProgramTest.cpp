// The slots room in the built program, headless: a signed-in player picks a machine from the
// Games menu, feeds it with the coin slot, spins 200 times with the buttons and the arm, cashes
// out and leaves; and the same visit with every slot machine picture and sound missing.

#include "tests/support/MachineVisit.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using test_support::AppendClick;
using test_support::CountOf;
using test_support::FrameAt;
using test_support::SumAfter;

constexpr int32_t kSpins = 200;
constexpr int32_t kFirstSpin = 4000;
constexpr int32_t kSpinMs = 4500;
constexpr int32_t kStartingBank = 5000;
constexpr int32_t kEnd = kFirstSpin + kSpins * kSpinMs;
constexpr const char* kLeft = "Slots left with a bank of ";

// Games > Slots > Gone Fishin' > $1 Machine, a bet from the chips, then spin after spin: money
// through the coin slot every fourth spin, Bet One or Bet Max, and the arm or Spin. At the end
// Cash Out and Exit > Leave Slots.
std::string Visit()
{
    std::string input = "200 down left 32 460\n250 up left 32 460\n400 move 60 318\n"
                        "1200 move 180 318\n1400 move 180 250\n2000 move 300 252\n"
                        "2600 move 300 272\n";
    AppendClick(input, 2800, 300, 272);
    AppendClick(input, 3500, 578, 427);
    for (int32_t spin = 0; spin < kSpins; ++spin)
    {
        const int32_t at = kFirstSpin + spin * kSpinMs;
        if (spin % 4 == 0)
            AppendClick(input, at, 452, 327);
        AppendClick(input, at + 700, spin % 2 ? 192 : 254, 392);
        if (spin % 3 == 0)
            AppendClick(input, at + 1200, 492, 200);
        else
            AppendClick(input, at + 1200, 378, 392);
    }
    AppendClick(input, kEnd, 440, 392);
    AppendClick(input, kEnd + 1500, 188, 466);
    AppendClick(input, kEnd + 3000, 235, 440);
    return input;
}

test_support::Outcome PlayVisit(test_support::ProgramCopy& program)
{
    // The first spin's reels turning and at rest with its win lit, and the machine after the
    // cash out.
    return test_support::RunVisit(program, Visit(), FrameAt(kEnd + 5000),
                                  {{FrameAt(kFirstSpin + 1500), "spinning.png"},
                                   {FrameAt(kFirstSpin + kSpinMs - 100), "stopped.png"},
                                   {FrameAt(kEnd + 900), "cashed.png"}});
}

TEST(SlotsVisitProgramTest, TwoHundredSpinsWithTheButtonsAndTheArmKeepEveryDollar)
{
    test_support::ProgramCopy program;
    test_support::CopyArt(program);
    const test_support::Outcome outcome = PlayVisit(program);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    int32_t spins = 0;
    const int64_t paid = SumAfter(outcome.errors, "Slots paid ", &spins);
    EXPECT_EQ(spins, kSpins);
    // Bet One on the even spins, Bet Max (three coins on this machine) on the odd ones.
    EXPECT_EQ(CountOf(outcome.errors, " for 1 bet"), kSpins / 2);
    EXPECT_EQ(CountOf(outcome.errors, " for 3 bet"), kSpins / 2);
    EXPECT_GT(paid, 0);
    EXPECT_GT(SumAfter(outcome.errors.substr(0, outcome.errors.find(" bet\n")), "Slots paid "), 0)
        << "the seeded first spin wins, so its stopped reels show a lit win";
    EXPECT_EQ(SumAfter(outcome.errors, kLeft), kStartingBank - 2 * kSpins + paid);
    for (const char* picture : {"spinning.png", "stopped.png", "cashed.png"})
        EXPECT_TRUE(program.ReadPicture(picture)) << picture;
}

// Without its pictures the machine offers nothing to click, but the room opens, waits and lets
// the player leave with the bank untouched.
TEST(SlotsVisitProgramTest, TheVisitEndsWithEverySlotMachinePictureAndSoundMissing)
{
    test_support::ProgramCopy program;
    test_support::CopyArt(program);
    test_support::HideResourceRange(program, "TEX", 90001, 90125);
    test_support::HideResources(program, "TEX", {1079});
    test_support::HideResources(program, "FNT", {46, 53});
    test_support::HideResources(
        program, "WAV", {100004, 101000, 101004, 101009, 101010, 101011, 101012, 101013, 101014});
    const test_support::Outcome outcome = PlayVisit(program);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_EQ(CountOf(outcome.errors, kLeft), 1);
    EXPECT_EQ(SumAfter(outcome.errors, kLeft), kStartingBank);
    EXPECT_TRUE(program.ReadPicture("cashed.png"));
}
} // namespace

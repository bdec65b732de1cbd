#include "tests/games/poker/room/TableProgramRun.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using namespace table_run;
using test_support::CountOf;

// The draw table's make-play buttons and the discard dialog's first two cards and OK.
constexpr int32_t kPlayX = 271;
constexpr int32_t kFirstCardX = 197, kSecondCardX = 258, kCardY = 210;
constexpr int32_t kDiscardOKX = 318, kDiscardOKY = 300;

constexpr Box kDiscardTitle{160, 133, 480, 153};
constexpr Box kDiscardDialog{155, 128, 485, 350};
constexpr Box kFirstTwoCards{168, 170, 290, 275};
constexpr Box kHumanCards{236, 318, 318, 398};
constexpr Box kHumanPlaque{225, 400, 318, 438};

constexpr int32_t kFrames = 24'000;
constexpr int32_t kDealtFrame = 1500;
constexpr int32_t kAskedFrame = 5490;
constexpr int32_t kMarkedFrame = 5580;
constexpr int32_t kDrawnFrame = 5700;

// The first hand by keys: a deal by D and C each second, which checks or calls, until the
// discard dialog has long been waiting; then the first two cards clicked and the dialog's OK.
// From then on, a quarter second apart round and round: deal, Raise clicked with a $5 chip and
// the bet dialog's OK, Enter (the bet or discard dialog's OK: standing pat when nothing is
// marked), Check/Call clicked, the first card clicked and the discard dialog's OK.
std::string DrawHands()
{
    std::string input = Key(1000, kDeal);
    for (int32_t ms = 2000; ms < 90'000; ms += 1000)
        input += Key(ms, kCall);
    input += Click(92'000, kFirstCardX, kCardY) + Click(92'500, kSecondCardX, kCardY) +
             Click(94'000, kDiscardOKX, kDiscardOKY);
    for (int32_t ms = 95'000; ms < 110'000; ms += 1000)
        input += Key(ms, kCall);
    return input +
           Cycle(110'000, 400'000, 250,
                 {KeyEvent(kDeal), ClickEvent(kPlayX, kRaiseY), ClickEvent(kChipX, kChipY),
                  ClickEvent(kBetOKX, kBetOKY), KeyEvent(kEnter), ClickEvent(kPlayX, kCallY),
                  ClickEvent(kFirstCardX, kCardY), ClickEvent(kDiscardOKX, kDiscardOKY)});
}

// The home draw games and the simple draw, which only a player's file can choose, played
// through whole hands by the mouse and keys. The dumps show the discard dialog waiting, the
// two cards marked in it, then the new cards and the draw on the human's plaque; the dealer's
// marker is on the table.
TEST(HomeDrawProgramTest, TheHomeDrawGamesPlayByClicksAndKeys)
{
    struct Case
    {
        int16_t game;
        bool betDialogTraced;
    };
    for (const Case& c : {Case{12, true}, Case{13, true}, Case{14, true}, Case{-1, false}})
    {
        SCOPED_TRACE(c.game);
        ProgramCopy copy;
        SeatAnnAt(copy, c.game, true);
        const test_support::Outcome outcome =
            PlaySeeded(copy, 5, kFrames, DrawHands(),
                       {Dump(kDealtFrame, "dealt"), Dump(kAskedFrame, "asked"),
                        Dump(kMarkedFrame, "marked"), Dump(kDrawnFrame, "drawn")});
        ASSERT_EQ(outcome.exitCode, 0);
        const std::string& trace = outcome.errors;
        EXPECT_EQ(CountOf(trace, "POKER TABLE: game " + std::to_string(c.game) +
                                     ", a player in the human's chair"),
                  1);
        EXPECT_GE(CountOf(trace, "POKER ROOM: state hand over"), 6);
        EXPECT_GE(CountOf(trace, "POKER DRAW: the human draws 2"), 1);
        EXPECT_GE(CountOf(trace, "POKER DRAW: the human draws 0"), 1) << "stood pat";
        if (c.betDialogTraced)
        {
            EXPECT_GE(CountOf(trace, "POKER DRAW: state 7\n"), 1) << "the bet dialog";
        }

        const auto dealt = copy.ReadPicture("dealt.png");
        const auto asked = copy.ReadPicture("asked.png");
        const auto marked = copy.ReadPicture("marked.png");
        const auto drawn = copy.ReadPicture("drawn.png");
        ASSERT_TRUE(dealt && asked && marked && drawn);
        EXPECT_GT(CountColour(*asked, kDiscardTitle, kTitleBlue), 1000) << "the discard dialog";
        const Box marks = Changed(*asked, *marked, kDiscardDialog);
        EXPECT_FALSE(marks.Empty());
        EXPECT_TRUE(marks.Inside(kFirstTwoCards))
            << marks.left << "," << marks.top << " - " << marks.right << "," << marks.bottom;
        EXPECT_EQ(CountColour(*drawn, kDiscardTitle, kTitleBlue), 0) << "the dialog is gone";
        EXPECT_FALSE(Changed(*dealt, *drawn, kHumanCards).Empty()) << "new cards";
        EXPECT_FALSE(Changed(*dealt, *drawn, kHumanPlaque).Empty()) << "the draw's plaque";
        EXPECT_GT(CountColour(*dealt, kScreen, kMarkerYellow), 0) << "the dealer's marker";
    }
}

// With no art and no sound the program still plays a draw hand to its end by keys: the cards
// to discard by their numbers and Enter for the dialogs' OK.
TEST(HomeDrawProgramTest, ADrawHandEndsWithoutArtOrSound)
{
    ProgramCopy copy;
    SeatAnnAt(copy, 12, false);
    const std::string input =
        Cycle(1000, 200'000, 250,
              {KeyEvent(kDeal), KeyEvent(kCall), KeyEvent('1'), KeyEvent('2'), KeyEvent(kEnter)});
    const test_support::Outcome outcome = PlaySeeded(copy, 5, 9000, input);
    ASSERT_EQ(outcome.exitCode, 0);
    EXPECT_GE(CountOf(outcome.errors, "POKER ROOM: state hand over"), 2);
    EXPECT_GE(CountOf(outcome.errors, "POKER DRAW: the human draws"), 1);
}
} // namespace

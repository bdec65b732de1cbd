#include "games/poker/room/PokerDealersChoiceDialog.h"
#include "tests/games/poker/room/TableProgramRun.h"
#include "tests/support/BuiltPackage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace
{
using namespace table_run;
using test_support::CountOf;

// The board table's make-play buttons (the dialog stands 50 to the right of the draw table's)
// and the declare dialog's Low, a line and OK.
constexpr int32_t kPlayX = 321;
constexpr int32_t kLowX = 312, kLowY = 189;
constexpr int32_t kLineX = 333, kLineY = 304;
constexpr int32_t kDeclareOKX = 352, kDeclareOKY = 330;

// Where the first board cards lie.
constexpr Box kBoardCards{200, 220, 315, 300};
constexpr uint8_t kCardFace[] = {255, 255, 255};

// A quarter second apart round and round: deal, Raise clicked with a $5 chip and the bet
// dialog's OK, Enter, Check/Call clicked, then Low, a line and OK in the declare dialog.
std::string BoardHands(int32_t until)
{
    return Cycle(1000, until, 250,
                 {KeyEvent(kDeal), ClickEvent(kPlayX, kRaiseY), ClickEvent(kChipX, kChipY),
                  ClickEvent(kBetOKX, kBetOKY), KeyEvent(kEnter), ClickEvent(kPlayX, kCallY),
                  ClickEvent(kLowX, kLowY), ClickEvent(kLineX, kLineY),
                  ClickEvent(kDeclareOKX, kDeclareOKY)});
}

// The hands in a trace, each up to its end.
std::vector<std::string> Hands(const std::string& trace)
{
    std::vector<std::string> hands;
    const std::string end = "POKER ROOM: state hand over";
    for (size_t from = 0, at = trace.find(end); at != std::string::npos;
         from = at, at = trace.find(end, at + 1))
        hands.push_back(trace.substr(from, at - from));
    return hands;
}

// Levels of a pot split between a high and a low half that both have a winner.
int32_t BothHalvesPaid(const std::string& trace)
{
    const std::regex both("a level split, [1-9][0-9]* high and [1-9][0-9]* low");
    return static_cast<int32_t>(
        std::distance(std::sregex_iterator(trace.begin(), trace.end(), both), {}));
}

// The home hold'em and Omaha forms, Cincinnati and Criss Cross, which only a player's file can
// choose, played by the mouse: the antes, every betting round with its hints prepared, the bet
// dialog's chips, the board dealt between the rounds or turned card by card, the Criss Cross
// declaration, and the halves of the split games. Two dumps of the first hand show the board
// growing.
TEST(BoardProgramTest, TheHomeBoardGamesPlayByTheMouse)
{
    struct Case
    {
        int16_t game;
        int32_t hands;
        const char* boardCard; // a card dealt to the board, or turned there
        int32_t boardCards;
        bool declares;
        bool split;
        int32_t earlyFrame, lateFrame;
    };
    constexpr const char* kDealt = "POKER BOARD: state 14\n";
    constexpr const char* kTurned = "POKER BOARD: state 15\n";
    for (const Case& c : {Case{7, 10, kDealt, 30, false, false, 900, 1500},
                          Case{8, 10, kDealt, 30, false, false, 900, 1800},
                          Case{9, 10, kDealt, 30, false, true, 1200, 2100},
                          Case{20, 4, kTurned, 16, false, true, 900, 1800},
                          Case{21, 8, kTurned, 40, true, true, 1500, 2400}})
    {
        SCOPED_TRACE(c.game);
        ProgramCopy copy;
        SeatAnnAt(copy, c.game, true);
        const test_support::Outcome outcome =
            PlaySeeded(copy, 5, 30'000, BoardHands(600'000),
                       {Dump(c.earlyFrame, "early"), Dump(c.lateFrame, "late")});
        ASSERT_EQ(outcome.exitCode, 0);
        const std::string& trace = outcome.errors;
        EXPECT_GE(CountOf(trace, "POKER ROOM: state hand over"), c.hands);
        EXPECT_GE(CountOf(trace, c.boardCard), c.boardCards);
        EXPECT_GE(CountOf(trace, "POKER BOARD: state 8\n"), c.hands) << "the human's hints";
        EXPECT_GE(CountOf(trace, "POKER BOARD: state 7\n"), c.hands) << "the bet dialog";
        EXPECT_EQ(CountOf(trace, "POKER BOARD: state 18\n") > 0, c.declares)
            << "the human's declaration";
        if (c.split)
        {
            EXPECT_GE(BothHalvesPaid(trace), 1);
        }
        else
        {
            EXPECT_EQ(CountOf(trace, "a level split"), 0);
        }
        const auto early = copy.ReadPicture("early.png");
        const auto late = copy.ReadPicture("late.png");
        ASSERT_TRUE(early && late);
        EXPECT_GT(CountColour(*late, kBoardCards, kCardFace),
                  CountColour(*early, kBoardCards, kCardFace) + 500)
            << "more of the board shows";
    }
}

// The tutorial's strategy topic opened by the pointer while the human is asked: before the
// flop it gives the pre-flop advice, on the flop the hint lines about the shared cards below
// its opening text. The human calls the first question by C and lets the flop's wait.
TEST(BoardProgramTest, TheTutorialShowsTheFlopsHintLines)
{
    constexpr Box kTopicText{160, 85, 620, 125};
    constexpr Box kHintLines{160, 135, 420, 162};
    constexpr uint8_t kInk[] = {0, 0, 0};
    const auto openStrategy = [](int32_t ms)
    { return Move(ms, 60, 20) + Move(ms + 400, 50, 50) + Move(ms + 600, 50, 90); };
    const std::string input = Key(1000, kDeal) + openStrategy(11'000) + Move(12'500, 500, 450) +
                              Key(13'000, kCall) + openStrategy(40'000) + Move(41'500, 500, 450);
    for (const int16_t game : {7, 8, 9})
    {
        SCOPED_TRACE(game);
        ProgramCopy copy;
        SeatAnnAt(copy, game, true);
        const test_support::Outcome outcome =
            PlaySeeded(copy, 5, 2600, input, {Dump(732, "preflop"), Dump(2472, "flop")});
        ASSERT_EQ(outcome.exitCode, 0);
        const auto preflop = copy.ReadPicture("preflop.png");
        const auto flop = copy.ReadPicture("flop.png");
        ASSERT_TRUE(preflop && flop);
        EXPECT_GT(CountColour(*preflop, kTopicText, kInk), 500) << "the pre-flop advice";
        EXPECT_FALSE(Changed(*preflop, *flop, kTopicText).Empty()) << "another topic";
        EXPECT_GT(CountColour(*flop, kHintLines, kInk),
                  CountColour(*preflop, kHintLines, kInk) + 100)
            << "the hint lines";
    }
}

// Criss Cross's declaration by the mouse: the human calls by C until the declare dialog waits,
// clicks Low (the dumps show the marks change and nothing else in the dialog), then OK; the
// dialog goes and the hand is settled in halves.
TEST(BoardProgramTest, TheCrissCrossDeclarationIsClicked)
{
    constexpr Box kDeclareTitle{300, 133, 470, 153};
    constexpr Box kDeclareDialog{295, 130, 474, 379};
    constexpr Box kMarksAndLines{300, 160, 470, 320};
    std::string input = Key(1000, kDeal);
    for (int32_t ms = 2000; ms < 60'000; ms += 1000)
        input += Key(ms, kCall);
    input += Click(71'000, kLowX, kLowY) + Click(73'000, kDeclareOKX, kDeclareOKY);
    for (int32_t ms = 75'000; ms < 120'000; ms += 1000)
        input += Key(ms, kCall);
    ProgramCopy copy;
    SeatAnnAt(copy, 21, true);
    const test_support::Outcome outcome = PlaySeeded(
        copy, 5, 7500, input, {Dump(4100, "asked"), Dump(4230, "low"), Dump(4400, "answered")});
    ASSERT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(CountOf(outcome.errors, "POKER ROOM: state hand over"), 1);
    EXPECT_EQ(CountOf(outcome.errors, "POKER POT: a level split"), 1);
    const auto asked = copy.ReadPicture("asked.png");
    const auto low = copy.ReadPicture("low.png");
    const auto answered = copy.ReadPicture("answered.png");
    ASSERT_TRUE(asked && low && answered);
    EXPECT_GT(CountColour(*asked, kDeclareTitle, kTitleBlue), 1000) << "the declare dialog";
    const Box marks = Changed(*asked, *low, kDeclareDialog);
    EXPECT_FALSE(marks.Empty());
    EXPECT_TRUE(marks.Inside(kMarksAndLines));
    EXPECT_EQ(CountColour(*answered, kDeclareTitle, kTitleBlue), 0) << "the dialog is gone";
}

// Ann, short of money, is all-in early in a Texas hand: the pot is paid level by level, a side
// pot before the main pot.
TEST(BoardProgramTest, AShortBankMakesASidePot)
{
    ProgramCopy copy;
    SeatAnnAt(copy, 7, true);
    copy.Folder().Write("user0.log", PlayerFileWithBank(7, 40));
    const test_support::Outcome outcome = PlaySeeded(copy, 5, 9000, BoardHands(200'000));
    ASSERT_EQ(outcome.exitCode, 0);
    int32_t levelled = 0;
    for (const std::string& hand : Hands(outcome.errors))
        levelled += CountOf(hand, "POKER POT: a level") > 1 ? 1 : 0;
    EXPECT_GE(levelled, 1);
}

// With no art and no sound the board games still play to the end of their hands by keys,
// Criss Cross's declaration by Enter.
TEST(BoardProgramTest, BoardHandsEndWithoutArtOrSound)
{
    for (const int16_t game : {9, 21})
    {
        SCOPED_TRACE(game);
        ProgramCopy copy;
        SeatAnnAt(copy, game, false);
        const std::string input =
            Cycle(1000, 200'000, 250, {KeyEvent(kDeal), KeyEvent(kCall), KeyEvent(kEnter)});
        const test_support::Outcome outcome = PlaySeeded(copy, 5, 9000, input);
        ASSERT_EQ(outcome.exitCode, 0);
        EXPECT_GE(CountOf(outcome.errors, "POKER ROOM: state hand over"), 2);
        EXPECT_GE(BothHalvesPaid(outcome.errors), 1);
    }
}

// The family whose flow deals a variant of Dealer's Choice.
const char* FlowOf(int32_t variant)
{
    struct Family
    {
        int32_t first, last;
        const char* flow;
    };
    constexpr Family kFamilies[] = {{7, 9, "POKER BOARD: state 0\n"},
                                    {20, 21, "POKER BOARD: state 0\n"},
                                    {10, 11, "POKER STUD: state 0\n"},
                                    {15, 19, "POKER STUD: state 0\n"},
                                    {12, 14, "POKER DRAW: state 0\n"}};
    for (const Family& family : kFamilies)
        if (variant >= family.first && variant <= family.last)
            return family.flow;
    return "";
}

// Where the Dealer's Choice dialog's rows and OK stand on the 640 x 480 screen, from the built
// sizes of its picture and its OK button, as the dialog centres itself and places them.
struct ChoiceLayout
{
    int32_t left, top, width, height, okHeight;

    // A row's click: near the right end of its hit span, clear of the make-play dialog's
    // buttons, which stand at that dialog's left wherever its width puts it.
    int32_t RowX() const
    {
        return left + PokerDealersChoiceDialog::kChoiceX + PokerDealersChoiceDialog::kHitWidth - 8;
    }
    int32_t RowY(int32_t row) const
    {
        return top + PokerDealersChoiceDialog::kFirstChoiceY +
               PokerDealersChoiceDialog::kChoiceStep * row +
               PokerDealersChoiceDialog::kChoiceStep / 2;
    }
    int32_t OKX() const { return left + width / 2; }
    int32_t OKY() const { return top + height - ViewGroup::kBottomMargin - okHeight / 2; }
};

ChoiceLayout BuiltChoiceLayout()
{
    test_support::BuiltPackage package;
    constexpr int32_t kOKView = 1003;
    const int32_t width = package.PictureWidth(PokerDealersChoiceDialog::kPicture);
    const int32_t height = package.PictureHeight(PokerDealersChoiceDialog::kPicture);
    return {(640 - width) / 2, (480 - height) / 2, width, height, package.PictureHeight(kOKView)};
}

// Dealer's Choice with the human choosing by the mouse whenever the deal comes round: a choice
// clicked in the dialog, then its OK; every other question answered by keys (deal, call, Enter,
// space, a chip, match the pot). The run falls in three spans, and in each the clicks pick the
// games of one family in turn (board, then stud, then draw), so that the human's few deals span
// the families however long the hands between them take. Each game the human picks is dealt by
// its family's flow and played to its end, and the human's picks and the computers' span the
// board, stud and draw families.
TEST(BoardProgramTest, DealersChoiceDealsEveryPickOfTheHuman)
{
    const ChoiceLayout layout = BuiltChoiceLayout();
    ASSERT_GT(layout.width, 0);
    ASSERT_GT(layout.okHeight, 0);
    constexpr int32_t kFrom = 1000, kUntil = 1'000'000;
    // The rows of each family's games in the dialog.
    static const std::vector<int32_t> kFamilyRows[] = {
        {0, 3, 4, 1, 2}, {5, 8, 6, 9, 10, 7, 11}, {12, 13, 14}};
    int32_t pick = 0;
    const Event choose = [&pick, layout](int32_t ms)
    {
        const size_t span = std::min<size_t>(
            std::size(kFamilyRows) - 1, (ms - kFrom) * std::size(kFamilyRows) / (kUntil - kFrom));
        const std::vector<int32_t>& rows = kFamilyRows[span];
        return Click(ms, layout.RowX(), layout.RowY(rows[pick++ % rows.size()]));
    };
    const std::string input =
        Cycle(kFrom, kUntil, 250,
              {KeyEvent(kDeal), choose, ClickEvent(layout.OKX(), layout.OKY()), KeyEvent(kCall),
               KeyEvent(kEnter), KeyEvent(kEnter), KeyEvent(' '), KeyEvent('1'), KeyEvent('M')});
    ProgramCopy copy;
    SeatAnnAt(copy, 23, true);
    const test_support::Outcome outcome = PlaySeeded(copy, 5, 60'000, input);
    ASSERT_EQ(outcome.exitCode, 0);
    const std::string& trace = outcome.errors;
    EXPECT_GE(CountOf(trace, "POKER ROOM: state hand over"), 16);

    const std::string chose = "POKER TABLE: the human chooses variant ";
    std::vector<std::string> families;
    for (size_t at = trace.find(chose); at != std::string::npos; at = trace.find(chose, at + 1))
    {
        const int32_t variant = std::stoi(trace.substr(at + chose.size()));
        SCOPED_TRACE(variant);
        const size_t end = trace.find("POKER ROOM: state hand over", at);
        ASSERT_NE(end, std::string::npos) << "the pick's hand ends";
        const std::string hand = trace.substr(at, end - at);
        EXPECT_GE(CountOf(hand, FlowOf(variant)), 1);
        families.push_back(FlowOf(variant));
    }
    for (const char* flow : {"POKER BOARD", "POKER STUD", "POKER DRAW"})
    {
        EXPECT_GE(CountOf(trace, std::string(flow) + ": state 0\n"), 1) << flow;
        EXPECT_NE(std::find_if(families.begin(), families.end(),
                               [flow](const std::string& f) { return f.starts_with(flow); }),
                  families.end())
            << "the human picked " << flow;
    }
}
} // namespace

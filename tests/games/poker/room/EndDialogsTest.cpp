/*
 * Checks the poker room's two closing boxes, the tournament winner's and the plain end-of-game
 * one, on a room set up by the shared fixture. The layout tests announce a result and then read
 * back texts, positions and sizes. The payment test gives the winner's box a script to wake,
 * closes the box by a key, and looks at both the human's money and the script. Everything starts
 * from EnterRoom, because the boxes belong to the room.
 */
#include "engine/kel/kelScript.h"
#include "engine/kel/kelText.h"
#include "games/poker/room/EndOfGameDialog.h"
#include "games/poker/room/EndOfGameOKButton.h"
#include "games/poker/room/EndOfTournamentDialog.h"
#include "games/poker/room/EndOfTournamentOKButton.h"
#include "tests/games/poker/room/PokerRoomFixture.h"

#include <string>
#include <vector>

namespace
{
using namespace poker_room;

// Stands in for the flow that waits on the box: it keeps the tick value of each SetTicks call, so
// a test can tell both how often it was woken and with what.
class WaitingScript : public kelScript
{
public:
    void SetTicks(int32_t ticks) override { woken.push_back(ticks); }
    std::vector<int32_t> woken;
};

struct Place
{
    int32_t x, y;
};

// Reads only the top left corner; sizes are checked separately through GetHeight and GetWidth.
Place At(const kelFeature* feature)
{
    return {feature->GetRect().left, feature->GetRect().top};
}

TEST_F(PokerRoomTest, TheWinnersBoxLaysOutByHighScore)
{
    EnterRoom();
    EndOfTournamentDialog& box = *room->GetEndOfTournamentDialog();
    EXPECT_EQ(box.GetLeft(), 275);
    EXPECT_EQ(box.GetTop(), 172);
    struct Case
    {
        int32_t place;
        int32_t money;
        const char* moneyText;
        int32_t buttonY;
        bool highScoreShown;
    };
    // The third line shows in the two rows with first place and over a million dollars, and stays
    // hidden for second place with 999 and place 0 with 5,000. Showing it moves OK from y 146 up
    // to 98 the other way round: 98 without the line, 146 with it.
    const Case cases[] = {
        {1, 1'234'005, "$1,234,005", 146, true},
        {1, 1'000'050, "$1,000,050", 146, true},
        {2, 999, nullptr, 98, false},
        {0, 5'000, nullptr, 98, false},
    };
    for (const Case& c : cases)
    {
        // The same box serves each case, so the line is blanked first; otherwise text left by an
        // earlier case could pass for this one's.
        box.SetSecondAmountText("");
        box.Announce("Ann", 1'005, c.money, c.place, nullptr);
        EXPECT_TRUE(box.IsShown());
        EXPECT_EQ(std::string(box.GetLine(1)->GetText()), "Ann");
        EXPECT_EQ(std::string(box.GetLine(3)->GetText()), "$1,005");
        EXPECT_EQ(box.GetLine(2)->IsVisible(), c.highScoreShown) << c.place;
        if (c.moneyText)
        {
            EXPECT_EQ(std::string(box.GetLine(2)->GetText()), c.moneyText);
        }
        EXPECT_EQ(At(box.GetLine(1)).y, 37);
        EXPECT_EQ(At(box.GetLine(3)).y, 74);
        if (c.highScoreShown)
        {
            EXPECT_EQ(At(box.GetLine(2)).y, 122);
        }
        EXPECT_EQ(At(box.GetOKButton()).x, 24);
        EXPECT_EQ(At(box.GetOKButton()).y, c.buttonY) << c.place;
        // The taller picture holds the high-score line.
        EXPECT_EQ(box.GetHeight(), c.highScoreShown ? 176 : 128);
        box.Hide();
    }
}

TEST_F(PokerRoomTest, TheWinnersOKPaysOnceAndWakesTheFlow)
{
    EnterRoom();
    EndOfTournamentDialog& box = *room->GetEndOfTournamentDialog();
    // The human is the only seat left that can play.
    for (int32_t seat = 0; seat < PokerGame::kSeats; ++seat)
        Table().GetSeat(seat)->SetMoney(0);
    PokerPlayer& human = *Table().GetSeat(PokerGame::kHumanSeat);
    human.SetMoney(2000);
    Table().SetBuyIn(300);
    int32_t place = 0;
    int32_t money = 0;
    // Fills in place and money, which Announce is then given, so the box works from the table's
    // own result.
    ASSERT_EQ(Table().CheckTournamentWinner(place, money), PokerGame::kHumanSeat);
    WaitingScript flow;
    box.Announce("Ann", Table().GetBuyIn(), money, place, &flow);
    Type(' ');
    EXPECT_TRUE(box.IsHidden());
    // Closing the box pays the buy-in: 2000 + 300 = 2300.
    EXPECT_EQ(human.GetMoney(), 2300);
    // One wake with 0 ticks; comparing the whole vector also rules out a second wake.
    EXPECT_EQ(flow.woken, std::vector<int32_t>{0});
    // Hidden, neither its key nor a second close pays again or wakes anything.
    Type(13);
    box.Close();
    EXPECT_EQ(human.GetMoney(), 2300);
    EXPECT_EQ(flow.woken.size(), 1u);
}

TEST_F(PokerRoomTest, TheEndOfGameBoxIsBuiltWithItsOKAndTwoLines)
{
    EnterRoom();
    EndOfGameDialog& box = *room->GetEndOfGameDialog();
    EXPECT_EQ(At(box.GetOKButton()).x, 197);
    EXPECT_EQ(At(box.GetOKButton()).y, 288);
    // Each tuple is a line's number, its top and its height; width and font are the same for both.
    for (const auto& [line, y, height] : {std::tuple{1, 100, 30}, std::tuple{2, 178, 20}})
    {
        EXPECT_EQ(At(box.GetLine(line)).y, y);
        EXPECT_EQ(box.GetLine(line)->GetHeight(), height);
        EXPECT_EQ(box.GetLine(line)->GetWidth(), 275);
        EXPECT_EQ(box.GetLine(line)->GetFont(), 11);
    }
    box.Show();
    Type(13);
    EXPECT_TRUE(box.IsHidden());
}
} // namespace

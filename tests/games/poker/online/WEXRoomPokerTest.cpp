#include "games/poker/online/WEXRoomPoker.h"

#include "casino/GameBlock.h"
#include "engine/kel/kelText.h"
#include "games/poker/online/WEXAnteButton.h"
#include "games/poker/online/WEXAnteDialog.h"
#include "games/poker/online/WEXMakePlayDialog.h"
#include "games/poker/online/WEXPokerGame.h"
#include "games/poker/online/WEXPokerPlayer.h"
#include "games/poker/online/WEXPokerStandingsDialog.h"
#include "games/poker/online/WEXPokerStandingsOKButton.h"
#include "tests/games/poker/PokerTableFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// The on-line poker room entered without an adapter: a table of its own.
class WEXRoomPokerTest : public poker_table::PokerTableTest
{
protected:
    WEXRoomPoker& EnterRoom(uint16_t opponents, uint16_t gameLength)
    {
        if (GameBlock* block = game->GetGameBlock(4, 0))
        {
            block->SetWord(0, opponents);
            block->SetWord(2, gameLength);
        }
        auto* entered = new WEXRoomPoker;
        game->next = entered;
        game->RequestRoom(kRoom);
        RunOneFrame(*game);
        RunOneFrame(*game);
        return *entered;
    }

    void Frames(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            RunOneFrame(*game);
    }

    static void Ante(WEXRoomPoker& room) { room.GetAnteDialog()->GetAnteButton()->DoAction(0); }
};

TEST_F(WEXRoomPokerTest, ALocalTableAsksForTheAnteAndCountsEachAnswer)
{
    WEXRoomPoker& room = EnterRoom(4, 0);
    WEXPokerGame* table = room.GetTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(WEXPokerGame::Current(), table);
    ASSERT_NE(room.GetAnteDialog(), nullptr);
    EXPECT_FALSE(room.GetAnteDialog()->IsHidden());
    EXPECT_EQ(table->GetSeat(5)->GetKind(), WEXPokerPlayer::kPlayer);
    EXPECT_EQ(table->GetSeat(5)->GetMoney(), 5000);
    EXPECT_EQ(table->GetSeat(2)->GetKind(), WEXPokerPlayer::kComputer);
    EXPECT_EQ(table->GetSeat(3)->GetKind(), WEXPokerPlayer::kEmpty);
    EXPECT_EQ(room.CanChangePlayers(), 1);

    Ante(room);
    EXPECT_EQ(room.GetAnswer(WEXRoomPoker::kAnte), WEXAnteDialog::kAnswerAnte);
    Frames(4);
    EXPECT_EQ(table->GetHandsAnswered(), 1);
    EXPECT_EQ(room.CanChangePlayers(), 0);
    // The next hand asks again, and the answer slot is cleared for it.
    EXPECT_FALSE(room.GetAnteDialog()->IsHidden());
    EXPECT_EQ(room.GetAnswer(WEXRoomPoker::kAnte), WEXRoomPoker::kNoAnswer);
}

TEST_F(WEXRoomPokerTest, PreparingADialogClearsItsSlotAndOnlyTheFourIdsMakeDialogs)
{
    WEXRoomPoker& room = EnterRoom(2, 0);
    room.Answer(7, 3);
    EXPECT_EQ(room.GetAnswer(7), 3);
    room.PrepareDialog(7);
    EXPECT_EQ(room.GetAnswer(7), WEXRoomPoker::kNoAnswer);
    EXPECT_EQ(room.GetMakePlayDialog(), nullptr);
    EXPECT_EQ(room.GetAnswer(20), WEXRoomPoker::kNoAnswer);

    room.PrepareDialog(WEXRoomPoker::kMakePlay);
    WEXMakePlayDialog* first = room.GetMakePlayDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsHidden());
    room.GetTable()->GetPotText()->SetText("$1,250");
    room.PrepareDialog(WEXRoomPoker::kMakePlay);
    EXPECT_EQ(room.GetMakePlayDialog(), first);
    EXPECT_EQ(WEXRoomPoker::BettingMessage(room.GetTable()), "Betting         Pot: $1,250");
}

TEST_F(WEXRoomPokerTest, TheHandLimitEndsTheGameWithTheStandingsAndOKStartsAnother)
{
    WEXRoomPoker& room = EnterRoom(3, 1);
    WEXPokerGame* table = room.GetTable();
    for (int32_t hand = 0; hand < 25; ++hand)
    {
        ASSERT_FALSE(room.GetAnteDialog()->IsHidden()) << hand;
        Ante(room);
        Frames(4);
    }
    // Nobody is richer than the player: the player wins.
    Frames(30);
    WEXPokerStandingsDialog* standings = table->GetStandingsDialog();
    ASSERT_NE(standings, nullptr);
    EXPECT_FALSE(standings->IsHidden());
    ASSERT_TRUE(table->GetGameOverText().has_value());
    EXPECT_STREQ(table->GetGameOverText()->text, "You Win!");
    standings->GetOKButton()->DoAction(0);
    Frames(2);
    EXPECT_EQ(table->GetStandingsDialog(), nullptr);
    EXPECT_EQ(table->GetHandsAnswered(), 0);
    EXPECT_FALSE(room.GetAnteDialog()->IsHidden());
}
} // namespace

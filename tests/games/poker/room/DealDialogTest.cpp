/*
 * Checks the dialog from which a hand is dealt: the limits it states, the game it names, and the
 * keys and click that start a hand. The two table-driven tests enter the room once per case and go
 * back to the lobby in between, so they fetch the table and the dialog again after each entry. The
 * last test stays in one room and plays hands in sequence, each step relying on the dialog being
 * away or back as the step before left it.
 */
#include "engine/kel/kelText.h"
#include "games/poker/room/DealButton.h"
#include "tests/games/poker/room/PokerRoomFixture.h"

#include <string>

namespace
{
using namespace poker_room;

TEST_F(PokerRoomTest, TheDealDialogSetsTheLimitsFromTheTableMinimum)
{
    struct Case
    {
        int32_t stakes;
        int32_t minimum;
        const char* text;
    };
    const Case cases[] = {
        {10, 25, "Early round bet: $25\nLate round bet: $50"},
        {0, 1000, "Early round bet: $1,000\nLate round bet: $2,000"},
    };
    for (const Case& c : cases)
    {
        EnterRoom(5, c.stakes);
        const PokerGame& table = Table();
        // The ante and the blind are halves in whole dollars: a minimum of 25 gives 12, not 12.50,
        // while the late limits double it to 50.
        const int32_t m = c.minimum;
        EXPECT_EQ(table.GetAnte(), m / 2);
        EXPECT_EQ(table.GetBlindOpen(), m / 2);
        EXPECT_EQ(table.GetSmallBet(), m);
        EXPECT_EQ(table.GetMinBet(), m);
        EXPECT_EQ(table.GetMaxOpeningBet(), m);
        EXPECT_EQ(table.GetBigBet(), 2 * m);
        EXPECT_EQ(table.GetMaxLateBet(), 2 * m);
        EXPECT_EQ(std::string(room->GetDealDialog()->GetLimitsText()->GetText()), c.text);
        game->RequestRoom(Game::kLobby);
        RunOneFrame(*game);
    }
}

TEST_F(PokerRoomTest, TheDialogNamesTheGameAndItsLine)
{
    struct Case
    {
        int32_t id;
        const char* name;
        const char* line;
    };
    const Case cases[] = {{-1, "5 Card Draw", ""},
                          {0, "Texas Hold'em", ""},
                          {14, "5 Card Draw Jacks...", "Friday Night"},
                          {23, "Dealer's Choice", "Friday Night"}};
    for (const Case& c : cases)
    {
        EnterRoom(c.id);
        DealDialog& dialog = *room->GetDealDialog();
        ASSERT_NE(dialog.GetMessage(), nullptr);
        EXPECT_EQ(std::string(dialog.GetMessage()->GetText()), c.name) << c.id;
        // The line's text is read in every case, so the dialog needs a line object even for games
        // whose line is empty.
        EXPECT_EQ(std::string(dialog.GetGameLine()->GetText()), c.line) << c.id;
        // Deal stands on the dialog with its label, which would hide behind it on the table.
        DealButton& deal = *dialog.GetDealButton();
        EXPECT_EQ(deal.GetRect().left, 46);
        EXPECT_EQ(deal.GetRect().top, 65);
        EXPECT_STREQ(deal.GetLabelText(), "Deal");
        EXPECT_EQ(deal.GetLabel()->GetPlane(), &dialog);
        game->RequestRoom(Game::kLobby);
        RunOneFrame(*game);
    }
}

TEST_F(PokerRoomTest, DealingKeysWorkOnlyWhileTheDialogShows)
{
    EnterRoom();
    EXPECT_TRUE(room->CanChangePlayers());
    EXPECT_FALSE(room->IsHandStarted());
    Type('d');
    EXPECT_FALSE(DealShown());
    EXPECT_TRUE(room->IsHandStarted());
    EXPECT_FALSE(room->CanChangePlayers());
    EXPECT_EQ(Table().MayDeal(), 0);
    // A second press while the hand is played changes nothing.
    const int32_t dealt = Table().GetDealtCount();
    Type('D');
    Type(' ');
    EXPECT_EQ(Table().GetDealtCount(), dealt);
    // The dialog's return marks the hand's end; only then may the players change again and the
    // next key deal.
    ASSERT_TRUE(RunUntil([this] { return DealShown(); }));
    EXPECT_TRUE(room->CanChangePlayers());
    // Space deals too, and so does a click on the button.
    EXPECT_TRUE(PlayHand(' '));
    DealDialog& dialog = *room->GetDealDialog();
    const Rect& button = dialog.GetDealButton()->GetRect();
    // Five pixels in from the corner puts the point inside the button.
    ClickAt(&dialog, button.left + 5, button.top + 5);
    EXPECT_FALSE(DealShown());
}
} // namespace

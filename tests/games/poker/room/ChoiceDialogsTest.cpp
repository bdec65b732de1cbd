#include "games/poker/room/BaseballMatchButton.h"
#include "games/poker/room/BaseballMatchDialog.h"
#include "games/poker/room/BetDialog.h"
#include "games/poker/room/GroupViewOKButton.h"
#include "games/poker/room/HighScoresDialog.h"
#include "games/poker/room/MakePlayDialog.h"
#include "games/poker/room/PokerDealersChoiceButton.h"
#include "games/poker/room/PokerDealersChoiceDialog.h"
#include "games/poker/room/PokerDeclareHiLoDialog.h"
#include "games/poker/room/PokerSimpleDeclareHiLoDialog.h"
#include "games/poker/room/TrashDiscardDialog.h"
#include "games/poker/room/TrashPassDialog.h"
#include "tests/games/poker/room/PokerRoomFixture.h"

namespace
{
using namespace poker_room;

constexpr int32_t kDealersChoice = 23;
constexpr int32_t kMurderButton = 10;

// Every button deals its variant while the game stays Dealer's Choice, and the dialog opens
// on the pick of the last OK: Texas Hold'em the first time.
TEST_F(PokerRoomTest, TheDealersChoiceDialogDealsThePickedVariant)
{
    PokerDealersChoiceDialog::ForgetLastChoice();
    EnterRoom(kDealersChoice);
    PokerDealersChoiceDialog dialog;
    dialog.PlaceAt(245, 70);
    dialog.Build();
    dialog.Hide();
    dialog.Show();
    EXPECT_EQ(dialog.GetSelection(), 0);
    EXPECT_EQ(dialog.GetChoice(0)->GetRect().top, 34);
    EXPECT_EQ(dialog.GetChoice(14)->GetRect().top, 34 + 16 * 14);
    for (int32_t i = 0; i < PokerDealersChoiceDialog::kChoices; ++i)
    {
        dialog.Show();
        dialog.GetChoice(i)->Act(false);
        EXPECT_EQ(dialog.GetChoice(i)->GetLook(), kelButton::kLookNormal);
        dialog.GetOKButton()->Act(false);
        EXPECT_EQ(Table().GetVariant(), PokerDealersChoiceDialog::kVariants[i]) << i;
        EXPECT_EQ(Table().GetGameId(), kDealersChoice);
        EXPECT_EQ(dialog.GetResult(), ViewGroup::kResultOK);
        EXPECT_TRUE(dialog.IsHidden());
        EXPECT_EQ(PokerDealersChoiceDialog::GetLastChoice(), i);
    }

    // Murder picked by a click on its name, beside the mark; OK untouched deals it again.
    dialog.Show();
    const kelButton& murder = *dialog.GetChoice(kMurderButton);
    ClickAt(&dialog, murder.GetRect().left + 120, murder.GetRect().top + 2);
    EXPECT_EQ(dialog.GetSelection(), kMurderButton);
    Type(13);
    EXPECT_EQ(Table().GetVariant(), 18);
    dialog.Show();
    EXPECT_EQ(dialog.GetSelection(), kMurderButton);
    Type(' ');
    EXPECT_EQ(Table().GetVariant(), 18);
}

TEST_F(PokerRoomTest, TheBaseballDialogMatchesOrFolds)
{
    EnterRoom(16);
    BaseballMatchDialog dialog;
    dialog.PlaceAt(340, 205);
    dialog.Build();
    dialog.Hide();
    const struct
    {
        uint8_t key;
        int32_t result;
    } answers[] = {{'F', BaseballMatchDialog::kFold}, {'m', BaseballMatchDialog::kMatch}};
    for (const auto& answer : answers)
    {
        dialog.Show();
        EXPECT_EQ(dialog.GetResult(), ViewGroup::kNoResult);
        Type(13);
        EXPECT_EQ(dialog.GetResult(), ViewGroup::kNoResult) << "no OK to press";
        Type(answer.key);
        EXPECT_EQ(dialog.GetResult(), answer.result);
        EXPECT_TRUE(dialog.IsHidden());
        Type(answer.key == 'F' ? 'M' : 'F');
        EXPECT_EQ(dialog.GetResult(), answer.result) << "hidden, it hears no key";
    }
    EXPECT_EQ(dialog.GetFoldButton()->GetRect().top, 53);
}
} // namespace

namespace
{
// The room's own dialog: the human dealer of a Dealer's Choice hand picks the game at the deal,
// and OK deals that variant through a whole hand.
TEST_F(PokerRoomTest, TheHumanDealerPicksTheGameOfADealersChoiceHand)
{
    PokerDealersChoiceDialog::ForgetLastChoice();
    EnterRoom(kDealersChoice);
    PokerDealersChoiceDialog& dialog = *room->GetDealersChoiceDialog();
    EXPECT_EQ(dialog.GetLeft(), 245);
    EXPECT_EQ(dialog.GetTop(), 70);
    // The chooser is the next seat in the hand after the last one: the human's chair 5.
    Table().SetCasinoDealerSeat(4);
    Type('D');
    ASSERT_TRUE(dialog.IsShown());
    dialog.GetChoice(kMurderButton)->Act(false);
    Type(13);
    EXPECT_EQ(Table().GetVariant(), 18);
    EXPECT_EQ(Table().GetGameId(), kDealersChoice);
    EXPECT_TRUE(RunUntil([this] { return DealShown(); })) << "the hand is played to its end";
}
} // namespace

namespace
{
// The room builds every poker dialog hidden at its place; the Play menu's three items answer the
// make-play question only while it is asked.
TEST_F(PokerRoomTest, TheRoomBuildsTheDialogsAndThePlayMenuAnswersTheQuestion)
{
    EnterRoom();
    const struct
    {
        kelPlane* dialog;
        int32_t x, y;
    } places[] = {
        {room->GetBetDialog(), 340, 150},           {room->GetHighScoresDialog(), 155, 150},
        {room->GetDeclareDialog(), 295, 130},       {room->GetSimpleDeclareDialog(), 250, 210},
        {room->GetTrashPassDialog(), 100, 160},     {room->GetTrashDiscardDialog(), 100, 160},
        {room->GetBaseballMatchDialog(), 340, 205},
    };
    for (const auto& place : places)
    {
        ASSERT_NE(place.dialog, nullptr);
        EXPECT_EQ(place.dialog->GetLeft(), place.x);
        EXPECT_EQ(place.dialog->GetTop(), place.y);
        EXPECT_TRUE(place.dialog->IsHidden());
    }
    MakePlayDialog& makePlay = *room->GetMakePlayDialog();
    room->DoTableAction(503);
    EXPECT_EQ(makePlay.GetResult(), ViewGroup::kNoResult) << "not asked";
    // A round open with nothing owed: every answer, the opening too, is offered.
    Table().GetPot().StartHand(2);
    Table().GetPot().StartBettingRound(0, 3);
    for (const int32_t item : {501, 502, 503})
    {
        makePlay.Show(50, 0, 0, MakePlayDialog::kCallCheck);
        room->DoTableAction(item);
        EXPECT_EQ(makePlay.GetResult(), item - 500) << item;
        EXPECT_TRUE(makePlay.IsHidden()) << item;
        makePlay.SetResult(ViewGroup::kNoResult);
    }
    // An opening the dialog does not offer is made neither from the menu nor by the menu's key.
    makePlay.Show(50, 0, 1, MakePlayDialog::kCallCheck);
    ASSERT_FALSE(makePlay.GetButton(MakePlayDialog::kRaiseOpen)->IsEnabled());
    room->DoTableAction(502);
    Type('O');
    EXPECT_EQ(makePlay.GetResult(), ViewGroup::kNoResult);
    EXPECT_TRUE(makePlay.IsShown());
    room->DoTableAction(501);
    EXPECT_EQ(makePlay.GetResult(), MakePlayDialog::kCallCheck);
}
} // namespace

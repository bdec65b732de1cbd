/*
 * Plays complete hands with PokerLeastHand for each game id and checks that money, cards, chips
 * and live objects come out even. TableMoney is the common measure: it is read before a hand and
 * compared after the deal and again after the play. The last test goes through the same deal and
 * play as scripts, with a small room script that starts each stage and is handed control again
 * when it ends.
 */
#include "games/poker/table/PokerLeastHand.h"

#include "engine/kel/kelList.h"
#include "engine/kel/kelScript.h"
#include "tests/games/poker/PokerTableFixture.h"

#include <set>

namespace poker_table
{
namespace
{
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
// Builds with assertions or the address sanitizer play 25 hands per game instead, since each hand
// costs them more time.
constexpr int32_t kHandsPerGame = 200;
#else
constexpr int32_t kHandsPerGame = 25;
#endif

class PokerLeastHandTest : public PokerTableTest
{
protected:
    // Adds up the seats' money and the pot. The pot total is in bet units, so it is multiplied by
    // the unit first; a bet then moves money between the two parts and leaves the sum as it was.
    int64_t TableMoney()
    {
        int64_t money = 0;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            money += Seat(chair).GetMoney();
        return money + table->GetPot().GetPotTotal() * table->GetBetUnit();
    }

    // Broke seats get a new bank between hands, outside the money the test follows.
    void TopUp()
    {
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            if (Seat(chair).GetKind() != PokerPlayer::kEmpty && Seat(chair).GetMoney() < 10)
                Seat(chair).SetMoney(500);
    }

    // Compares entries with distinct cards over all the lists: a card lying in two places raises
    // held but not seen. A null list counts as empty.
    void ExpectEveryCardOnce()
    {
        std::set<const Card*> seen;
        size_t held = 0;
        const auto count = [&](const kelList* list)
        {
            for (int32_t i = 0; list && i < list->Count(); ++i, ++held)
                seen.insert(static_cast<const Card*>(list->At(i)));
        };
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            count(Seat(chair).GetCardList());
            count(Seat(chair).GetExtraCardList());
        }
        count(table->GetBoardSeat()->GetCardList());
        EXPECT_EQ(seen.size(), held);
    }
};

TEST_F(PokerLeastHandTest, EveryGameIdPlaysHandAfterHandConservingMoney)
{
    PlanHuman(0, "Rena", MakeMoney(5000, 0), 1);
    Sit();
    ASSERT_EQ(Seat(PokerGame::kHumanSeat).GetKind(), PokerPlayer::kHumanSeat);
    table->ApplyTableLimits();
    // Every chip of the pot and every card's sprite made once: from here on nothing grows.
    table->GetPot().StartHand(2);
    table->AddChipsToPot(PokerGame::kMostChips);
    table->SetGame(3);
    PokerLeastHand::Deal(*table);
    PokerLeastHand::Play(*table);
    int32_t live = -1;
    for (int32_t id = PokerGame::kSimpleDraw; id <= PokerGame::kDealersChoice; ++id)
    {
        table->SetGame(id);
        table->ApplyTableLimits();
        for (int32_t hand = 0; hand < kHandsPerGame; ++hand)
        {
            // Has to come before the total is taken, or the new bank would show up as money the
            // hand created.
            TopUp();
            if (id == PokerGame::kDealersChoice)
            {
                // Dealer's choice picks a game for each hand, and does so before the deal.
                ASSERT_EQ(table->ChooseDealersChoiceGame(), 1);
            }
            const int64_t before = TableMoney();
            const int32_t dealtIn = PokerLeastHand::Deal(*table);
            ASSERT_GE(dealtIn, 2) << id;
            // What the deal puts into the pot is still part of TableMoney, so the sum must already
            // match here.
            EXPECT_EQ(TableMoney(), before) << id << " " << hand;
            const int32_t holeCards = PokerLeastHand::HoleCards(*table, dealtIn);
            for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            {
                if (Seat(chair).GetStatus() != PokerPlayer::kOut)
                {
                    EXPECT_EQ(Seat(chair).CountCards(), holeCards);
                }
            }
            EXPECT_EQ(table->GetBoardSeat()->CountCards(), PokerLeastHand::BoardCards(*table));
            ExpectEveryCardOnce();
            PokerLeastHand::Play(*table);
            // With the pot at 0, the equal total that follows means the seats hold all of the
            // money again.
            EXPECT_EQ(table->GetPot().GetPotTotal(), 0) << id;
            EXPECT_EQ(TableMoney(), before) << id << " " << hand;
            EXPECT_LE(table->GetChipCount(), PokerGame::kMostChips);
            EXPECT_EQ(table->MayDeal(), 1);
            // The first finished hand sets the baseline. Each later hand, in whatever game, must
            // end with the same number of objects, so even one left over per hand fails here.
            if (live < 0)
                live = Object::LiveObjects();
            EXPECT_EQ(Object::LiveObjects(), live) << id << " " << hand;
        }
    }
}

TEST_F(PokerLeastHandTest, ChipsInThePotStopAtTwoHundred)
{
    Sit();
    table->GetPot().StartHand(2);
    // Asks for 250 chips one at a time; the count must stay at the limit, and a pot of a million
    // must not push it further.
    for (int32_t chip = 0; chip < 250; ++chip)
        table->AddChipsToPot(1);
    EXPECT_EQ(table->GetChipCount(), PokerGame::kMostChips);
    table->UpdatePot(1'000'000);
    EXPECT_EQ(table->GetChipCount(), PokerGame::kMostChips);
}

// The room's script as the room runs it: the deal and the play as its sub-scripts, each
// handing back to it when done.
class RoomScript : public kelScript
{
public:
    // The base call comes first so that the script is already in the new state when it acts. State
    // 0 sets no wait, 1 starts the deal, 2 attaches the play script, and 3 does nothing: reaching
    // it ends the test's loop.
    void ChangeState(int32_t newState) override
    {
        kelScript::ChangeState(newState);
        states.push_back(newState);
        if (newState == 0)
            SetTicks(0);
        else if (newState == 1)
            ThePokerGame->StartDeal();
        else if (newState == 2)
            SetScript(ThePokerGame->CreatePlayScript());
    }
    // Each state entered, in order, so a stage that is skipped or entered twice shows up in the
    // comparison.
    std::vector<int32_t> states;
};

TEST_F(PokerLeastHandTest, DealAndPlayScriptsRunUnderTheRoomScriptAndHandBack)
{
    Sit();
    table->ApplyTableLimits();
    RoomScript script;
    script.Init(nullptr);
    table->SetRoomScript(&script);
    const int64_t before = TableMoney();
    // Stops after 4000 frames even if a stage never hands back; the list of states would then be
    // short and the test fails.
    for (int32_t frame = 0; frame < 4000 && script.GetState() < 3; ++frame)
    {
        script.Update();
        RunOneFrame(*game);
    }
    EXPECT_EQ(script.states, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(script.GetScript(), nullptr);
    EXPECT_EQ(table->MayDeal(), 1);
    EXPECT_EQ(TableMoney(), before);
    // The script lives on this function's stack, so the table must let go of it before the
    // function returns.
    table->SetRoomScript(nullptr);
}
} // namespace
} // namespace poker_table

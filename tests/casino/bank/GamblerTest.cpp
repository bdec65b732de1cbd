/*
 * A gambler's money is followed here through its bank object, the player record and the bank on
 * file, which must agree after each change. SeatAnn builds the table and can put the same player
 * at two seats, where both gamblers may hold one reference-counted bank. The tests cover caps,
 * tournaments, loans, resets and the moves between shared and private banks. The rest check what a
 * gambler shows or decides: the chip pile, the betting level and the net plaque that wakes a
 * waiting script.
 */
#include "casino/bank/Gambler.h"

#include "casino/bank/GamblersBank.h"
#include "casino/characters/CasinoNetPlaque.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "tests/casino/TableKitFixture.h"

#include <gtest/gtest.h>

namespace
{
using table_kit::TableKitTest;

class GamblerTest : public TableKitTest
{
protected:
    void SetUp() override
    {
        TableKitTest::SetUp();
        Casino();
    }

    // Ann at seat 0, and at seat 1 too when `twice`, else a computer there.
    Gambler& SeatAnn(const Money& bank, bool twice = false)
    {
        // Players have to be planned before Enter(), which creates the gamblers from the plan.
        PlanHuman(0, "Ann", bank, 1);
        if (twice)
            PlanHuman(1, "Ann", bank, 1);
        table = &Enter();
        return *table->gamblers[0];
    }

    table_kit::TableRoom* table = nullptr;
};

// Pointing TheORVOCore at this object is what puts a test on-line; its address is all the tests
// here use.
ORVO onlineCore;

TEST_F(GamblerTest, BanksAreCappedOffLineAndOnLine)
{
    Gambler& ann = SeatAnn(MakeMoney(100, 0));
    GamblersBank& bank = *ann.GetBank();
    bank.SetAmount(MakeMoney(1'500'000'000, 50));
    EXPECT_EQ(bank.GetAmount().dollars, 1'000'000'000);
    EXPECT_EQ(bank.GetCents(), 0);
    EXPECT_EQ(FileBank("Ann").dollars, 1'000'000'000);
    bank.SetAmount(MakeMoney(999'999'999, 99));
    // The cent carries into the dollars: 999,999,999.99 + 0.01 lands exactly on the cap with no
    // cents left.
    bank.AddAmount(MakeMoney(0, 1));
    EXPECT_EQ(bank.GetAmount().dollars, 1'000'000'000);
    EXPECT_EQ(bank.GetCents(), 0);

    TheORVOCore = &onlineCore;
    bank.SetAmount(MakeMoney(1'500'000'000, 50));
    EXPECT_EQ(bank.GetAmount().dollars, 1'500'000'000);
    EXPECT_EQ(bank.GetCents(), 50);
    EXPECT_EQ(FileBank("Ann").dollars, 1'000'000'000) << "on-line the service keeps the bank";
    bank.SetAmount(MakeMoney(2'000'000'000, 10));
    EXPECT_EQ(bank.GetAmount().dollars, 2'000'000'000);
    EXPECT_EQ(bank.GetCents(), 0);
    // Near the 32-bit limit a bare sum would wrap to a negative bank.
    bank.AddAmount(MakeMoney(2'000'000'000, 0));
    EXPECT_EQ(bank.GetAmount().dollars, 1'000'000'000);
}

// Entering with a buy-in of 1,000 sets the player's own 5,000 aside as the reserve. The file gets
// the reserve plus the gain or loss on the buy-in: 5,000 + (899.50 - 1,000) = 4,899.50.
TEST_F(GamblerTest, TournamentStoresTheReservePlusTheGain)
{
    Gambler& ann = SeatAnn(MakeMoney(5'000, 0));
    table->SetTournamentBuyIn(MakeMoney(1'000, 0));
    game->SetTournamentPlay(1);
    // The buy-in and the tournament flag must be set before this call, which reads them to split
    // the money into reserve and table bank.
    ann.GetBank()->LoadStartingAmount();
    EXPECT_EQ(ann.GetBank()->GetReserve().dollars, 5'000);
    EXPECT_EQ(ann.GetBank()->GetAmount().dollars, 1'000);
    ann.GetBank()->SetAmount(MakeMoney(899, 50));
    EXPECT_EQ(FileBank("Ann").dollars, 4'899);
    EXPECT_EQ(FileBank("Ann").cents, 50);
    // Outside a tournament a bank this large would be enough to earn a higher credit level.
    ann.GetBank()->SetAmount(MakeMoney(900'000, 0));
    EXPECT_EQ(game->GetPlayerRecord(0)->creditLevel, 0) << "no offers in a tournament";
}

TEST_F(GamblerTest, ComputerBanksGoToTheirRecordOnly)
{
    SeatAnn(MakeMoney(100, 0));
    Gambler& computer = *table->gamblers[1];
    ASSERT_FALSE(computer.IsHuman());
    EXPECT_EQ(computer.GetBank()->GetAmount().dollars, 1'000) << "a computer's starting bank";
    computer.GetBank()->SetAmount(MakeMoney(777, 0));
    EXPECT_EQ(game->GetPlayerRecord(1)->bank.dollars, 777);
    EXPECT_TRUE(platform.GetBoxes().empty());
}

// Only whole dollars count towards the minimum of 5, so 4.99 falls short.
TEST_F(GamblerTest, CoversTheTableMinimumWithWholeDollars)
{
    Gambler& ann = SeatAnn(MakeMoney(100, 0));
    const struct
    {
        Money bank;
        bool covers;
    } cases[] = {{{5, 0}, true}, {{4, 99}, false}, {{0, 0}, false}, {{1'000, 0}, true}};
    for (const auto& c : cases)
    {
        ann.GetBank()->SetAmount(c.bank, 1);
        EXPECT_EQ(ann.CanCoverMinimumBet() != 0, c.covers) << c.bank.dollars;
    }
}

TEST_F(GamblerTest, SeatsOfOnePlayerShareOneBank)
{
    Gambler& ann = SeatAnn(MakeMoney(400, 0), true);
    Gambler& second = *table->gamblers[1];
    table->LinkSharedBanks();
    ASSERT_EQ(second.GetBank(), ann.GetBank());
    table->current = &second;
    // The second seat places the bet, yet Ann's bank drops from 400 to 250, because both gamblers
    // hold the same object.
    table->areas[1]->PlaceBet(1, MakeMoney(150, 0), 0, 1);
    EXPECT_EQ(ann.GetBank()->GetAmount().dollars, 250);
    EXPECT_EQ(FileBank("Ann").dollars, 250);

    game.reset();
    Casino();
    PlanHuman(0, "Ann", MakeMoney(400, 0), 1);
    // Bob has the same amount as Ann but another name, which shows that seats are linked by player
    // and not by equal money.
    PlanHuman(1, "Bob", MakeMoney(400, 0), 2);
    table = &Enter();
    table->LinkSharedBanks();
    EXPECT_NE(table->gamblers[0]->GetBank(), table->gamblers[1]->GetBank());
}

TEST_F(GamblerTest, SharedBankOutlivesEitherSeat)
{
    Gambler& ann = SeatAnn(MakeMoney(300, 0), true);
    Gambler& second = *table->gamblers[1];
    second.ShareBank(ann.GetBank());
    GamblersBank* bank = ann.GetBank();
    EXPECT_EQ(bank->GetReferenceCount(), 2);
    // Sharing a bank the gambler already holds must not add a reference; a count of 3 would keep
    // the bank alive after both seats had gone.
    second.ShareBank(bank);
    EXPECT_EQ(bank->GetReferenceCount(), 2);

    game->GetPlayerRecord(0)->character = nullptr;
    delete table->gamblers[0];
    // The slot is cleared at once, since it would otherwise point at a deleted gambler.
    table->gamblers[0] = nullptr;
    EXPECT_EQ(bank->GetReferenceCount(), 1);
    // Ownership passes to the remaining seat. The owner decides whose record and file a change
    // reaches, so a pointer left on the deleted seat would dangle.
    EXPECT_EQ(bank->GetOwner(), &second);
    // The bank now speaks for the seat that holds it.
    bank->SetAmount(MakeMoney(250, 0));
    EXPECT_EQ(FileBank("Ann").dollars, 250);
}

TEST_F(GamblerTest, PrivateBankNeverPassesThroughZero)
{
    Gambler& ann = SeatAnn(MakeMoney(700, 25), true);
    Gambler& second = *table->gamblers[1];
    second.ShareBank(ann.GetBank());
    ann.GetBank()->SetReserve(MakeMoney(12, 0));
    // This is a copy, not a reference, so the comparison at the end sees the figures from before
    // the split.
    const GameBlock before = game->GetPlayerRecord(0)->games[kBlackjack];
    // The new bank must start with the shared money and reserve already in it. Going from 700.25
    // to 0 and back would book a loss and a win in the player's statistics.
    second.UsePrivateBank();
    EXPECT_NE(second.GetBank(), ann.GetBank());
    EXPECT_EQ(ann.GetBank()->GetReferenceCount(), 1);
    EXPECT_EQ(second.GetBank()->GetAmount().dollars, 700);
    EXPECT_EQ(second.GetBank()->GetCents(), 25);
    EXPECT_EQ(second.GetBank()->GetReserve().dollars, 12);
    EXPECT_EQ(FileBank("Ann").dollars, 700);
    const GameBlock& after = game->GetPlayerRecord(0)->games[kBlackjack];
    EXPECT_TRUE(before.Bytes() == after.Bytes()) << "no loss and win of the whole bank booked";
}

TEST_F(GamblerTest, RepaidLoanLeavesTheTableWithWhatIsLeft)
{
    Gambler& ann = SeatAnn(MakeMoney(100, 0));
    // TakeLoan changes only the record's bank as far as this test relies on it, so the loaned
    // amount is then copied to the bank at the table.
    game->TakeLoan(0);
    const Money loaned = game->GetPlayerRecord(0)->bank;
    ann.GetBank()->SetAmount(loaned, 1, 1);
    // This amount is far beyond the level's repayment threshold, so the loan is taken back during
    // the call. The table must then hold the reduced sum, the same as the record and the file.
    ann.GetBank()->SetAmount(MakeMoney(900'000, 0));
    EXPECT_EQ(game->GetPlayerRecord(0)->loanOutstanding, 0);
    EXPECT_EQ(ann.GetBank()->GetAmount().dollars, game->GetPlayerRecord(0)->bank.dollars);
    EXPECT_LT(ann.GetBank()->GetAmount().dollars, 900'000);
    EXPECT_EQ(FileBank("Ann").dollars, ann.GetBank()->GetAmount().dollars);
}

// Ann sits at two seats on one bank, so a single reset must refill both to 5,000 and clear each
// seat's session net and last result. It still counts as one player reset.
TEST_F(GamblerTest, ResetPlayerRefillsTheSeatsAtTheTable)
{
    Gambler& ann = SeatAnn(MakeMoney(100, 0), true);
    Gambler& second = *table->gamblers[1];
    second.ShareBank(ann.GetBank());
    ann.AddResult(MakeMoney(-300, 0));
    second.AddResult(MakeMoney(-40, 0));
    ann.SetBroke(1);
    game->TakeLoan(0);
    ASSERT_EQ(game->ResetPlayer("Ann", 1), 1);
    EXPECT_EQ(ann.GetBank()->GetAmount().dollars, 5'000);
    EXPECT_EQ(second.GetBank()->GetAmount().dollars, 5'000);
    EXPECT_EQ(ann.IsBroke(), 0);
    for (const Gambler* gambler : {&ann, &second})
    {
        EXPECT_FALSE(gambler->IsSessionNetLoss());
        EXPECT_FALSE(gambler->IsLastResultLoss());
    }
    EXPECT_EQ(table->playersReset, 1);
    EXPECT_EQ(FileBank("Ann").dollars, 5'000);
    // A new record gives the untouched statistics to compare with; the jump from the old bank to
    // 5,000 must not appear as winnings.
    PlayerRecord fresh;
    fresh.InitGameBlocks();
    EXPECT_EQ(game->GetPlayerRecord(0)->games[kBlackjack].Bytes(), fresh.games[kBlackjack].Bytes())
        << "the refill books no win";
}

TEST_F(GamblerTest, SeatPileShowsTheSelectedBetInChips)
{
    Gambler& ann = SeatAnn(MakeMoney(5'000, 0));
    struct Pile
    {
        int32_t dollars;
        int32_t chips;
    };
    // The extra 75 cents add no chip: 0.75 shows an empty pile, and 9,999,999.75 stops at the 30
    // chips the pile can hold.
    for (const Pile pile : {Pile{1234, 9}, Pile{0, 0}, Pile{9'999'999, 30}})
    {
        ann.ShowChips(MakeMoney(pile.dollars, 75), 0);
        int32_t shown = 0;
        for (kelView* view : ann.GetChipPile())
            shown += view != nullptr;
        EXPECT_EQ(shown, pile.chips) << pile.dollars;
    }
    ann.ShowChips(MakeMoney(1234, 0), 0);
    kelView* last = ann.GetChipPile()[8];
    EXPECT_EQ(last->GetX(), table_kit::kSeatX[0] + 75);
    EXPECT_EQ(last->GetY(), table_kit::kSeatY + 80 - 16);
    EXPECT_EQ(last->GetPriority(), 209);
    EXPECT_EQ(ann.GetChipPile()[0]->GetView(), 4010);
    ann.ShowChips({}, 1);
    EXPECT_NE(ann.GetChipPile()[0], nullptr) << "a suppressed pile stays as it was";
}

// The race position is set by hand through the two fields, so the betting level can be tested
// without playing a tournament.
class TournamentGambler : public Gambler
{
public:
    using Gambler::Gambler;
    int32_t IsFarAhead() override { return ahead; }
    int32_t IsFarBehind() override { return behind; }
    int32_t ahead = 0;
    int32_t behind = 0;
};

// A character of level 2 keeps that level outside a tournament and also inside one while the race
// is even. Being far ahead raises it to 8 and being far behind to 5.
TEST_F(GamblerTest, BettingLevelFollowsTheTournamentRace)
{
    table = &Enter();
    TournamentGambler gambler(2);
    gambler.SetCharacter(new BoardCharacter(0, 0));
    gambler.GetCharacter()->SetCharacter(2, 0);
    EXPECT_EQ(gambler.GetBettingLevel(), 2);
    EXPECT_DOUBLE_EQ(gambler.GetBetMultiplier(), 1.0);
    game->SetTournamentPlay(1);
    EXPECT_EQ(gambler.GetBettingLevel(), 2);
    gambler.ahead = 1;
    EXPECT_EQ(gambler.GetBettingLevel(), 8);
    // The lead is withdrawn first, so that only one of the two conditions holds at a time.
    gambler.ahead = 0;
    gambler.behind = 1;
    EXPECT_EQ(gambler.GetBettingLevel(), 5);
    gambler.GetCharacter()->SetCharacter(6, 0);
    EXPECT_DOUBLE_EQ(gambler.GetBetMultiplier(), 3.0);
}

// Counts the states entered, so that a wake from the plaque shows up as one more entry.
class Waiter : public kelScript
{
public:
    void ChangeState(int32_t newState) override
    {
        kelScript::ChangeState(newState);
        ++entered;
    }
    int32_t entered = 0;
};

TEST_F(GamblerTest, NetPlaqueFlipsAlwaysWakeTheirCaller)
{
    Gambler& ann = SeatAnn(MakeMoney(100, 0));
    Waiter waiter;
    waiter.Init(nullptr);
    waiter.Update();
    // One state has been entered by now. The timer is cleared before each request so that the next
    // entry comes from the plaque's signal.
    waiter.ClearTimer();
    ann.FlipNetPlaque(&waiter, "one", "two");
    // With no plaque to animate, the caller is still woken on its next update; otherwise a script
    // waiting for the flip would stall.
    waiter.Update();
    EXPECT_EQ(waiter.entered, 2) << "no plaque yet";
    ann.CreateNetPlaque();
    waiter.ClearTimer();
    ann.HideNetPlaque(&waiter);
    waiter.Update();
    EXPECT_EQ(waiter.entered, 3) << "already hidden";

    // Without its picture the plaque still flips in and out, each flip waking the caller once.
    waiter.ClearTimer();
    ann.FlipNetPlaque(&waiter, "Ann", "$100");
    ASSERT_TRUE(ann.GetNetPlaque()->IsVisible());
    // The loop ends at the first wake and gives up after ten frames, so a missing signal fails the
    // check below instead of hanging the test.
    for (int32_t frame = 0; frame < 10 && waiter.entered == 3; ++frame)
    {
        RunOneFrame(*game);
        waiter.Update();
    }
    EXPECT_EQ(waiter.entered, 4);
    EXPECT_TRUE(ann.GetNetPlaque()->GetSecondLine()->IsVisible());
    waiter.ClearTimer();
    // The plaque is already up, so no frames are run: the wake has to be there at the very next
    // update.
    ann.FlipNetPlaque(&waiter, "again", "");
    waiter.Update();
    EXPECT_EQ(waiter.entered, 5) << "already shown";
    ann.HideNetPlaque(&waiter);
    for (int32_t frame = 0; frame < 10 && waiter.entered == 5; ++frame)
    {
        RunOneFrame(*game);
        waiter.Update();
    }
    EXPECT_EQ(waiter.entered, 6);
    EXPECT_FALSE(ann.GetNetPlaque()->IsVisible());
}
} // namespace

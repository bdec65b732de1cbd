/*
 * Plays craps rounds on a live table and checks where bets land, what a roll decides, what reaches
 * the bank and what the tags, highlights and traces show. Bets get on the felt in two ways: Click
 * goes through the betting rules with the seat's chip, while SetSeatBet puts a stake straight on
 * an area so that a case can start from a given position. Roll then fixes the dice and settles the
 * four seats, and Sweep moves or removes chips before the point follows the dice. The current
 * player, the point and the options are shared table state, so the order in which a test sets them
 * matters.
 */
#include "casino/bank/BetTag.h"
#include "casino/characters/CasinoNetPlaque.h"
#include "casino/files/GameBlock.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/SystemMessageBox.h"
#include "games/craps/CrapsBet.h"
#include "tests/games/craps/CrapsTableFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace CrapsRules;
using craps_test::CrapsTableTest;

// A seat-0 bet standing on an area when the dice come up: what the area decides, what comes
// back to the bank and what the roll's net shows.
struct ResolveCase
{
    // Zero means a come-out roll with no point set.
    int32_t point;
    // Goes into allBetsWorking; with 1, bets that would be off on a come-out are decided too.
    int32_t working;
    int32_t die1;
    int32_t die2;
    int32_t area;
    int32_t stake;
    Result result;
    // What the bank gains from the roll, stake included: a $10 pass bet that wins at even money
    // credits 20.
    int32_t credit;
    // Credit less stake once the bet is decided, but 0 while it stays up, since an undecided stake
    // is not counted as lost.
    int32_t net;
};

TEST_F(CrapsTableTest, AreasSettleTheSeatsBetsAsTheRollDecides)
{
    // Three payouts traced: a $4 horn on 12 has $1 on the winning number, which at 30:1 brings
    // back 31, and less the 4 staked nets 27. A $6 place bet on 8 pays 7:6, so 7 plus the stake is
    // 13. A $7 lay at 1:2 earns 3.50, cut to 3, so 10 comes back.
    const ResolveCase cases[] = {
        // Come-out 12: pass loses, the upper don't-pass strip stays, craps and field win; the
        // horn is paid on a quarter and books the other three as lost.
        {0, 0, 6, 6, 0, 10, Lose, 0, -10},
        {0, 0, 6, 6, 4, 10, NoDecision, 0, 0},
        {0, 0, 6, 6, 26, 10, Win, 80, 70},
        {0, 0, 6, 6, 83, 10, Win, 30, 20},
        {0, 0, 6, 6, 34, 4, Win, 31, 27},
        {0, 0, 1, 2, 34, 8, Win, 32, 24},
        {0, 0, 6, 6, 7, 10, NoDecision, 0, 0},
        // Point 8 made hard, then easy.
        {8, 0, 4, 4, 12, 10, Win, 100, 90},
        {8, 0, 4, 4, 9, 10, Win, 20, 10},
        {8, 0, 4, 4, 62, 6, Win, 13, 7},
        {8, 0, 4, 4, 0, 10, Win, 20, 10},
        {8, 0, 4, 4, 1, 10, Win, 22, 12},
        {8, 0, 5, 3, 12, 10, Lose, 0, -10},
        {8, 0, 5, 3, 9, 10, Win, 20, 10},
        // A come-out seven: place bets are off, come points lose, don't-come points win and
        // every odds bet comes back; with all bets working the odds are decided.
        {0, 0, 3, 4, 61, 6, NoDecision, 0, 0},
        {0, 0, 3, 4, 39, 10, Lose, 0, -10},
        {0, 0, 3, 4, 40, 10, Returned, 10, 0},
        {0, 0, 3, 4, 51, 10, Win, 20, 10},
        {0, 0, 3, 4, 52, 12, Returned, 12, 0},
        {0, 1, 3, 4, 40, 10, Lose, 0, -10},
        {0, 1, 3, 4, 61, 6, Lose, 0, -6},
        {0, 0, 2, 4, 39, 10, Win, 20, 10},
        {0, 0, 2, 4, 40, 10, Returned, 10, 0},
        // The circles beside the proposition box.
        {0, 0, 5, 6, 17, 10, Win, 160, 150},
        {4, 0, 1, 2, 27, 10, Win, 80, 70},
        // Lay 10 pays 1:2 on whole dollars; place 5 7:5.
        {4, 0, 3, 4, 82, 7, Win, 10, 3},
        {6, 0, 2, 3, 60, 45, Win, 108, 63},
    };
    for (const ResolveCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "area " << c.area << " point " << c.point << " roll "
                                          << c.die1 << "+" << c.die2);
        // Fresh options for each case keep a working flag from carrying over into the next one.
        Craps::Options options;
        options.allBetsWorking = c.working;
        craps->SetOptions(options);
        craps->SetPoint(c.point);
        Area(c.area).SetSeatBet(0, MakeMoney(c.stake, 0));
        // Read after the stake is put down, so the difference measured below is the roll's credit
        // alone.
        const int32_t bank = Bank(0);
        Roll(c.die1, c.die2);
        EXPECT_EQ(Area(c.area).GetResult(), c.result);
        EXPECT_EQ(Bank(0) - bank, c.credit);
        // The cases share one table, so this also shows that the net covers just the latest roll
        // and does not add up over rolls.
        EXPECT_EQ(Seat(0).GetSessionNet().dollars, c.net);
        Sweep();
        // An undecided bet survives the sweeps and a come bet may have moved to another area, so
        // clearing only the area of the case could leave a stake for the next one.
        for (int32_t area = 0; area < kAreaCount; ++area)
            Area(area).ClearSeatBets(0);
    }
}

TEST_F(CrapsTableTest, DecisionsLightTheAreaAndMarkTheBet)
{
    // With the point at 8, a 5+3 wins area 9 and loses area 12, which needs the 8 made as 4+4.
    craps->SetPoint(8);
    Area(9).SetSeatBet(1, MakeMoney(10, 0));
    Area(12).SetSeatBet(1, MakeMoney(10, 0));
    Roll(5, 3);
    EXPECT_TRUE(Area(9).GetHighlight()->IsVisible());
    EXPECT_FALSE(Area(12).GetHighlight()->IsVisible());
    // The areas' decisions follow the roll whether or not a seat bet there.
    EXPECT_EQ(Area(13).GetResult(), NoDecision);
    EXPECT_EQ(Area(11).GetResult(), NoDecision);
    EXPECT_EQ(Area(83).GetResult(), Lose);
    // Of two areas sharing a shape only the first has a highlight picture.
    EXPECT_EQ(Area(1).GetHighlight()->GetView(), 0);
    EXPECT_EQ(Area(0).GetHighlight()->GetView(), CrapsBetArea::kHighlightView);
    EXPECT_EQ(Area(36).GetHighlight()->GetView(), 0);
}

// A click on the other side's strip is redirected to the seat's own: seat 3 clicks area 4 and its
// stake lands on 2, seat 0 clicks 2 and lands on 4. Areas 3 and 5 pair up in the same way.
TEST_F(CrapsTableTest, EachSeatBetsOnItsOwnDontPassStrip)
{
    Click(3, 4, 10);
    Click(0, 2, 10);
    EXPECT_EQ(Stake(2, 3), 10);
    EXPECT_EQ(Stake(4, 3), 0);
    EXPECT_EQ(Stake(4, 0), 10);
    EXPECT_EQ(Stake(2, 0), 0);
    craps->SetPoint(6);
    Click(3, 5, 10);
    EXPECT_EQ(Stake(3, 3), 10);
    EXPECT_EQ(Stake(5, 3), 0);
}

TEST_F(CrapsTableTest, OddsStopAtTheirLimitAndNeverPassTheBank)
{
    Craps::Options options;
    options.oddsMultiple = 2;
    options.takeMaxOdds = 1;
    craps->SetOptions(options);
    Click(0, 0, 10);
    craps->SetPoint(6);
    // With take-max on, the $5 chip only triggers the bet and the stake goes straight to the
    // limit, here 25 behind a $10 pass bet. The bank is then down 10 + 25 = 35, and a second click
    // adds nothing.
    Click(0, 1, 5);
    EXPECT_EQ(Stake(1, 0), 25);
    EXPECT_EQ(Bank(0), 5000 - 35);
    Click(0, 1, 5);
    EXPECT_EQ(Stake(1, 0), 25);

    // Without take-max a chip fills up to the limit.
    options.takeMaxOdds = 0;
    craps->SetOptions(options);
    Click(1, 0, 10);
    // Put down directly so that only 3 of the chip's 5 dollars still fit under the limit of 25.
    Area(1).SetSeatBet(1, MakeMoney(22, 0));
    Click(1, 1, 5);
    EXPECT_EQ(Stake(1, 1), 25);

    // An empty bank places nothing and stays at zero.
    Click(2, 0, 10);
    Seat(2).GetBank()->SetAmount({});
    for (int32_t takeMax : {0, 1})
    {
        options.takeMaxOdds = takeMax;
        craps->SetOptions(options);
        Click(2, 1, 0);
        Click(2, 1, 5);
    }
    EXPECT_EQ(Stake(1, 2), 0);
    EXPECT_EQ(Bank(2), 0);
    // A short bank stakes what it holds.
    Seat(2).GetBank()->SetAmount(MakeMoney(7, 0));
    // The loop above ends with take-max on, so this click asks for the full 25 and the bank cuts
    // it to 7.
    Click(2, 1, 0);
    EXPECT_EQ(Stake(1, 2), 7);
    EXPECT_EQ(Bank(2), 0);
}

TEST_F(CrapsTableTest, HornBetsAreMadeInFours)
{
    // Chips are rounded up to a multiple of four, so that a quarter of the bet is whole dollars
    // when the horn is settled: 6 becomes 8, 25 becomes 28, and 24 stays. With no chip selected
    // the bet is 20.
    const std::pair<int32_t, int32_t> chips[] = {{6, 8}, {25, 28}, {24, 24}, {0, 20}};
    for (const auto& [chip, placed] : chips)
    {
        // Stakes on an area add up, so each chip has to start from an empty one.
        Area(34).ClearSeatBets(0);
        Click(0, 34, chip);
        EXPECT_EQ(Stake(34, 0), placed) << "chip " << chip;
    }
}

TEST_F(CrapsTableTest, BuyAndLayChargeTheirCommissionOnceOnWhatIsPlaced)
{
    // The commission is 5% rounded up to a whole dollar and is taken on top of the stake: 20 costs
    // 1, while 41 gives 2.05 and so costs 3, 44 in all.
    craps->SetPoint(4);
    Click(0, 71, 20);
    EXPECT_EQ(Stake(71, 0), 20);
    EXPECT_EQ(Bank(0), 5000 - 21);
    Click(1, 77, 41);
    EXPECT_EQ(Bank(1), 5000 - 44);

    // Refused: nothing is charged.
    Seat(2).GetBank()->SetAmount(MakeMoney(20, 0));
    // Counted beforehand so that the refusal can be shown to raise exactly one new box.
    const size_t boxes = platform.GetBoxes().size();
    Click(2, 71, 20);
    EXPECT_EQ(Stake(71, 2), 0);
    EXPECT_EQ(Bank(2), 20);
    ASSERT_EQ(platform.GetBoxes().size(), boxes + 1);
    EXPECT_EQ(platform.GetBoxes().back().caption, "Bank Exceeded");

    // A dollar chip is placed as the $5 minimum, which with its commission a $5 bank cannot
    // cover.
    Seat(2).GetBank()->SetAmount(MakeMoney(5, 0));
    Click(2, 71, 1);
    EXPECT_EQ(Stake(71, 2), 0);
    EXPECT_EQ(Bank(2), 5);
    // Six dollars is the exact cost of the smallest buy, 5 staked and 1 commission, so it goes
    // through and empties the bank.
    Seat(2).GetBank()->SetAmount(MakeMoney(6, 0));
    Click(2, 71, 1);
    EXPECT_EQ(Stake(71, 2), 5);
    EXPECT_EQ(Bank(2), 0);

    // Cut at the table maximum: the commission follows the $10 placed, not the $25 asked.
    Area(72).SetSeatBet(3, MakeMoney(room->GetTableMaximum() - 10, 0));
    const int32_t bank = Bank(3);
    Click(3, 72, 25);
    EXPECT_EQ(Stake(72, 3), room->GetTableMaximum());
    EXPECT_EQ(Bank(3), bank - 11);
}

TEST_F(CrapsTableTest, ACircleTakenByOneSeatRefusesAnother)
{
    craps->SetBettingOpen(1);
    Click(1, 17, 5);
    EXPECT_EQ(Area(17).GetBet(0, 0)->GetSeat(), 1);
    // IsOpen answers for the current player, which Click has left as seat 1; the same circle is
    // closed once seat 0 is current.
    EXPECT_TRUE(Area(17).IsOpen(1));
    craps->SetCurrentPlayer(0);
    EXPECT_FALSE(Area(17).IsOpen(1));
    EXPECT_TRUE(Area(18).IsOpen(1));
    craps->SetBettingOpen(0);
    EXPECT_FALSE(Area(18).IsOpen(1));
    // Placing for another seat, as the computers do, neither adds to nor takes back the bet.
    Place(0, 17, 10);
    // An adding value of 0 takes chips back. Seat 0 has none here, so seat 1's 5 stays and seat
    // 0's bank gets no refund.
    Place(0, 17, 5, 0);
    EXPECT_EQ(Area(17).GetBet(0, 0)->GetSeat(), 1);
    EXPECT_EQ(Area(17).GetBet(0, 0)->GetDollars(), 5);
    EXPECT_EQ(Bank(0), 5000);
}

TEST_F(CrapsTableTest, SeatTotalsCarryTheCents)
{
    // Six bets of 1.50 make 9.00, and the total handed in is added to, not reset: 2.75 + 9.00 =
    // 11.75. The cents alone come to 375, so three dollars have to be carried.
    for (int32_t area : {8, 9, 10, 11, 12, 13})
        Area(area).SetSeatBet(0, MakeMoney(1, 50));
    Money total = MakeMoney(2, 75);
    craps->GetSeatBetTotal(0, total);
    EXPECT_EQ(total.dollars, 11);
    EXPECT_EQ(total.cents, 75);
}

TEST_F(CrapsTableTest, ComeBetsMoveToTheirNumberAndDontComeStaysOnTwelve)
{
    // The 8 decides neither the point of 5 nor ends the round, so the come bets move to their
    // number while the point stays.
    craps->SetPoint(5);
    Area(6).SetSeatBet(2, MakeMoney(10, 0));
    Area(7).SetSeatBet(3, MakeMoney(10, 0));
    Roll(4, 4);
    Sweep();
    EXPECT_EQ(Stake(6, 2), 0);
    EXPECT_EQ(Stake(41, 2), 10);
    EXPECT_EQ(Area(41).GetBet(2, 0)->GetSeat(), 2);
    EXPECT_EQ(Stake(53, 3), 10);
    EXPECT_EQ(craps->GetPoint(), 5);

    // A don't-come bet neither wins nor moves on 12, and the come bet already on its number is not
    // touched by that roll.
    Area(7).SetSeatBet(1, MakeMoney(10, 0));
    Roll(6, 6);
    Sweep();
    EXPECT_EQ(Stake(7, 1), 10);
    EXPECT_EQ(Stake(41, 2), 10);
}

TEST_F(CrapsTableTest, ComeOddsOffOnTheComeOutAreCalledReturned)
{
    Area(40).SetSeatBet(0, MakeMoney(10, 0));
    // Nothing is settled here: the answer comes from the dice, the options and the bets standing.
    // On a come-out the odds on 6 go back when 6 wins or 7 loses the bet beneath them, but not on
    // a 5.
    craps->SetDice(3, 3);
    EXPECT_TRUE(craps->AreOddsReturned());
    craps->SetDice(3, 2);
    EXPECT_FALSE(craps->AreOddsReturned());
    craps->SetDice(3, 4);
    EXPECT_TRUE(craps->AreOddsReturned());
    Craps::Options working;
    working.allBetsWorking = 1;
    craps->SetOptions(working);
    EXPECT_FALSE(craps->AreOddsReturned());
}

TEST_F(CrapsTableTest, OptionBytesReadOnlyOfferedValues)
{
    GameBlock block;
    // A stored byte that is not an offered multiple falls back to 2, so damaged or empty settings
    // still give a playable table.
    const std::pair<uint8_t, int32_t> multiples[] = {{1, 1}, {3, 3}, {10, 10},
                                                     {7, 2}, {0, 2}, {0xff, 2}};
    for (const auto& [byte, multiple] : multiples)
    {
        block.SetByte(0, byte);
        EXPECT_EQ(Craps::ReadOptions(block).oddsMultiple, multiple) << int{byte};
    }
    // Any nonzero flag byte has to read as exactly 1, even one with just the top bit set.
    for (std::size_t flag = 1; flag < 9; ++flag)
        block.SetByte(flag, 0x80);
    const Craps::Options options = Craps::ReadOptions(block);
    for (int32_t value :
         {options.takeMaxOdds, options.showBigDice, options.stickmanVoice, options.showBetAmounts,
          options.autoRoll, options.diceSelection, options.continuePause, options.allBetsWorking})
        EXPECT_EQ(value, 1);
}

TEST_F(CrapsTableTest, OnlyTheHumansBetsOfTheMomentAreOffered)
{
    craps->SetCurrentPlayer(0);
    craps->UpdateAvailability();
    EXPECT_TRUE(Area(0).IsVisible());
    EXPECT_FALSE(Area(1).IsVisible());
    EXPECT_FALSE(Area(6).IsVisible());
    EXPECT_FALSE(Area(61).IsVisible());
    EXPECT_TRUE(Area(34).IsVisible());
    EXPECT_FALSE(Area(39).IsVisible());
    Area(0).SetSeatBet(0, MakeMoney(10, 0));
    // A standing bet on a come number opens its odds on area 40, but area 39 itself stays hidden
    // because chips get there only by moving. Area 42 stays hidden as its own number holds no bet.
    Area(39).SetSeatBet(0, MakeMoney(10, 0));
    craps->SetPoint(6);
    // Visibility is worked out only on this call, so it is repeated after the bets and the point
    // change.
    craps->UpdateAvailability();
    EXPECT_FALSE(Area(0).IsVisible());
    EXPECT_TRUE(Area(1).IsVisible());
    EXPECT_TRUE(Area(6).IsVisible());
    EXPECT_TRUE(Area(61).IsVisible());
    EXPECT_TRUE(Area(40).IsVisible());
    EXPECT_FALSE(Area(42).IsVisible());
    EXPECT_FALSE(Area(39).IsVisible());
}
} // namespace

namespace
{
// The debug sink is a plain function and cannot capture a local string, so it reaches the test's
// string through this pointer.
std::string* traced = nullptr;

void KeepTrace(const char* text)
{
    if (traced)
        *traced += text;
}

TEST_F(CrapsTableTest, TheRoundTracesItsTurnsAndThePoint)
{
    std::string trace;
    traced = &trace;
    SetDebugSink(KeepTrace);
    craps->SetRoller(-1);
    craps->SetCurrentPlayer(1);
    craps->SetDice(1, 3);
    craps->BeforeNextRound();
    craps->SetDice(2, 5);
    craps->BeforeNextRound();
    // Both are cleared before the string goes out of scope, or a later trace would write to a dead
    // object.
    SetDebugSink(nullptr);
    traced = nullptr;
    EXPECT_NE(trace.find("Setting Roller to: Dealer [-1]\n"), std::string::npos) << trace;
    // Seats are filled in the reverse order of the records, so seat 1 is Cy, from record 2, and
    // seat 0 is Dee.
    EXPECT_NE(trace.find("Setting current player to Cy [1]\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find("-> The Point set to: 4\n"), std::string::npos) << trace;
    // Searched as one string so that the two lines must follow each other directly: the seven-out
    // hands the turn to the dealer and then clears the point.
    EXPECT_NE(trace.find("Setting current player to Dealer [-1]\n-> The Point set to: 0\n"),
              std::string::npos)
        << trace;
    EXPECT_EQ(craps->GetLastOutcome(), Craps::kSevenOut);
    EXPECT_EQ(craps->GetPoint(), 0);
}
} // namespace

namespace
{
TEST_F(CrapsTableTest, SeatsKnowTheirSideAndWhenTheyRunShort)
{
    // The human at seat 3 holds only a don't-come bet moved to a number: still with the shooter.
    Area(47).SetSeatBet(3, MakeMoney(10, 0));
    // The stake on area 47 does not count towards the seat's side, but a bet still on area 7 does
    // and turns the seat against the shooter.
    EXPECT_TRUE(Seat(3).IsRightBettor());
    Area(7).SetSeatBet(3, MakeMoney(10, 0));
    EXPECT_FALSE(Seat(3).IsRightBettor());
    EXPECT_TRUE(Seat(3).HasBetOfKind(DontCome));

    // At a $5 table the floor is $500, counting what stands on the felt.
    Seat(0).GetBank()->SetAmount(MakeMoney(450, 0));
    // 450 in the bank and 49 on the felt make 499, one dollar under the floor; a stake of 50
    // reaches it and is no longer short.
    Area(83).SetSeatBet(0, MakeMoney(49, 0));
    EXPECT_TRUE(Seat(0).IsShortOfMoney());
    Area(83).SetSeatBet(0, MakeMoney(50, 0));
    EXPECT_FALSE(Seat(0).IsShortOfMoney());
}
} // namespace

namespace
{
TEST_F(CrapsTableTest, ChangingPlayersRestartsTheRoundKeepingTheShooter)
{
    kelScript script;
    craps->SetRoundScript(&script);
    craps->OnPlayersChanged();
    // The script holds the number before the state it will run next, hence the 1 taken off here
    // and below.
    EXPECT_EQ(script.GetState(), Craps::kChooseRoller - 1);

    // Queued ahead of ChooseRoller so that the offer of the dice is accepted and a shooter exists.
    platform.QueueAnswer(IDYES);
    craps->SetCurrentPlayer(1);
    craps->ChooseRoller();
    ASSERT_TRUE(craps->IsShooterInPlay());
    const int32_t shooter = craps->GetRoller();
    craps->SetPoint(6);
    craps->OnPlayersChanged();
    EXPECT_EQ(script.GetState(), Craps::kBanter - 1);
    EXPECT_EQ(craps->GetRoller(), shooter);
    EXPECT_EQ(craps->GetPoint(), 0);
    // The script is a local object, so the table has to let go of it before the test ends.
    craps->SetRoundScript(nullptr);
}
} // namespace

namespace
{
TEST_F(CrapsTableTest, EachSettledSeatGetsAPlaqueUnlessNothingWasDecided)
{
    // The dollars pick the heading, so 50 cents counts as neither won nor lost. A loss is shown
    // without its minus sign.
    const std::pair<Money, std::pair<std::string, std::string>> nets[] = {
        {MakeMoney(0, 50), {"Net:", "$.50"}},
        {MakeMoney(12, 0), {"Just Won:", "$12.00"}},
        {MakeMoney(-1, 0), {"Just Lost:", "$1.00"}},
        {MakeMoney(1234, 5), {"Just Won:", "$1,234.05"}},
    };
    for (const auto& [net, lines] : nets)
        EXPECT_EQ(Craps::PlaqueLines(net), lines) << net.dollars;

    kelScript script;
    craps->SetUpTable();
    craps->SetRoundScript(&script);
    platform.QueueAnswer(IDYES);
    craps->ChooseRoller();
    ASSERT_TRUE(craps->IsShooterInPlay());
    EXPECT_EQ(craps->GetRoller(), 2);
    // A come-out seven: seat 0's place bet is off, seat 1's field loses.
    Area(61).SetSeatBet(0, MakeMoney(6, 0));
    Area(83).SetSeatBet(1, MakeMoney(10, 0));
    craps->SetDice(3, 4);
    craps->SetCurrentPlayer(0);
    // The first call handles seat 0 and leaves it current, with no plaque because its bet was off.
    // The second call moves on to seat 1, whose lost field bet gives a net of -10.
    craps->CheckBets();
    EXPECT_EQ(craps->GetCurrentSeat(), 0);
    EXPECT_FALSE(Seat(0).GetNetPlaque()->IsVisible());
    craps->CheckBets();
    EXPECT_EQ(craps->GetCurrentSeat(), 1);
    EXPECT_TRUE(Seat(1).GetNetPlaque()->IsVisible());
    EXPECT_EQ(Seat(1).GetSessionNet().dollars, -10);
    craps->SetRoundScript(nullptr);
}
} // namespace

namespace
{
TEST_F(CrapsTableTest, TagsNameTheBettorAndAWinsResult)
{
    craps->SetPoint(4);
    Area(77).SetSeatBet(0, MakeMoney(1, 0));
    Area(64).SetSeatBet(0, MakeMoney(10, 0));
    // GetBet hands back the general bet type, and the tag and marker calls need the craps one; the
    // cast is unchecked and relies on craps areas holding CrapsBet objects.
    auto& lay = static_cast<CrapsBet&>(*Area(77).GetBet(0, 0));
    // Before the roll the tag carries only the name and stake; the same call after it adds the
    // result.
    lay.UpdateTag(lay.GetAmount());
    EXPECT_STREQ(lay.GetTag()->GetText(), "Dee: $1");
    Roll(3, 4);
    // A lay 4 of $1 wins nothing at 1:2.
    lay.UpdateTag(lay.GetAmount());
    EXPECT_STREQ(lay.GetTag()->GetText(), "Dee\nBet: $1\nLost: $0");
    EXPECT_NE(lay.GetResultMarker(), nullptr);
    // The marker follows the area's decision and not the amount, so a win worth 0 still gets the
    // win marker.
    EXPECT_EQ(lay.GetResultMarker()->GetView(), CrapsBet::kWinMarkerView);
    auto& place = static_cast<CrapsBet&>(*Area(64).GetBet(0, 0));
    EXPECT_EQ(place.GetResultMarker()->GetView(), CrapsBet::kLoseMarkerView);
    EXPECT_NE(lay.GetBuyLayMarker(), nullptr);
}
} // namespace

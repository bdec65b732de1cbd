#include "games/poker/table/PokerPot.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kComplete = PokerPot::RoundComplete;
const HandValue kKings(0x2D, 0);
const HandValue kQueens(0x2C, 0);
const HandValue kEightLow(0x18, 0x5321);
const HandValue kSevenLow(0x17, 0x5432);
const HandValue kNineLow(0x19, 0x8765);
const HandValue kEightOrBetter(0x19, 0);

// Every seat antes, nobody bets.
PokerPot AntedPot(int seats, int ante)
{
    PokerPot pot;
    pot.StartHand(seats);
    pot.StartAnteRound(ante, 0);
    for (int seat = 1; seat < seats; ++seat)
        EXPECT_EQ(pot.PayAnte(), seat);
    EXPECT_EQ(pot.PayAnte(), kComplete);
    return pot;
}

// Shows the seats in the order the pot asks for them, each with its value.
void ShowAll(PokerPot& pot, std::initializer_list<HandValue> values)
{
    for (int seat = pot.NextSeatToShow(); seat >= 0; seat = pot.NextSeatToShow())
        pot.ShowHand(seat, values.begin()[seat]);
}

TEST(PokerPotRound, ChecksAroundCloseTheRoundAndABetReopensIt)
{
    PokerPot pot;
    pot.StartHand(3);
    pot.StartBettingRound(0, 3);
    EXPECT_TRUE(pot.MayCheck());
    EXPECT_EQ(pot.Check(), 1);
    EXPECT_EQ(pot.Check(), 2);
    EXPECT_EQ(pot.Check(), kComplete);
    EXPECT_EQ(pot.GetChecksThisHand(0), 1);

    pot.StartBettingRound(0, 3);
    EXPECT_EQ(pot.Check(), 1);
    EXPECT_EQ(pot.Bet(2), 2);
    EXPECT_EQ(pot.GetAmountIn(1), 2);
    EXPECT_TRUE(pot.MustCall());
    EXPECT_EQ(pot.AmountToCall(), 2);
    EXPECT_EQ(pot.Call(), 0); // seat 0 checked but has not matched the bet
    EXPECT_EQ(pot.Call(), kComplete);
    EXPECT_EQ(pot.GetPotTotal(), 6);
    EXPECT_EQ(pot.GetRaisesThisRound(1), 1);
    EXPECT_EQ(pot.GetCallsThisRound(0), 1);
    EXPECT_EQ(pot.GetChecksThisRound(0), 1);
    EXPECT_EQ(pot.GetAmountIn(0), 0); // no round open
}

TEST(PokerPotRound, RaisesRunOutExceptHeadsUp)
{
    PokerPot pot;
    pot.StartHand(3);
    pot.StartBettingRound(0, 1);
    EXPECT_FALSE(pot.MayRaise()); // nothing owed: the seat may only bet
    EXPECT_EQ(pot.Bet(2), 1);
    EXPECT_TRUE(pot.MayRaise());
    EXPECT_EQ(pot.Raise(2), 2);
    EXPECT_EQ(pot.AmountToCall(), 4);
    EXPECT_FALSE(pot.MayRaise()); // no raises left with three seats acting
    EXPECT_EQ(pot.Fold(), 0);
    EXPECT_TRUE(pot.MayRaise()); // two seats alone may go on raising
    EXPECT_EQ(pot.Raise(3), 1);
    EXPECT_EQ(pot.GetRaisesThisHand(0), 2);
    EXPECT_EQ(pot.Call(), kComplete);
    EXPECT_EQ(pot.GetPotTotal(), 7 + 7);
}

TEST(PokerPotRound, ALiveBlindActsAgainAndIsNotCountedAsABet)
{
    PokerPot pot;
    pot.StartHand(3);
    pot.StartBettingRound(0, 3);
    EXPECT_EQ(pot.BlindOpen(1, true), 1);
    EXPECT_EQ(pot.GetRaisesThisRound(0), 0);
    EXPECT_EQ(pot.GetRaisesThisHand(0), 0);
    EXPECT_EQ(pot.Call(), 2);
    EXPECT_EQ(pot.Call(), 0);
    EXPECT_TRUE(pot.MayCheck());
    EXPECT_EQ(pot.Check(), kComplete);

    pot.StartBettingRound(0, 3);
    EXPECT_EQ(pot.BlindOpen(1, false), 1);
    EXPECT_EQ(pot.BlindRaise(1, false), 2);
    EXPECT_EQ(pot.GetRaisesThisRound(1), 0);
    EXPECT_EQ(pot.Call(), 0);
    EXPECT_EQ(pot.Call(), kComplete);
}

TEST(PokerPotRound, FoldingToOneSeatWinsWithoutShowdown)
{
    PokerPot pot;
    pot.StartHand(3);
    pot.StartBettingRound(1, 3);
    EXPECT_EQ(pot.Bet(4), 2);
    EXPECT_EQ(pot.Fold(), 0);
    EXPECT_EQ(pot.Fold(), PokerPot::OneSeatLeft);
    EXPECT_EQ(pot.FirstLiveSeat(), 1);
    EXPECT_EQ(pot.CountLiveSeats(), 1);
    EXPECT_EQ(pot.GetPotTotal(), 4);
}

TEST(PokerPotRound, AnAllInCallForLessReturnsTheUncalledBet)
{
    PokerPot pot;
    pot.StartHand(3);
    pot.StartBettingRound(0, 3);
    EXPECT_EQ(pot.Bet(6), 1);
    EXPECT_EQ(pot.Call(), 2);
    EXPECT_EQ(pot.CallAllIn(3), kComplete);
    pot.StartBettingRound(0, 3);
    EXPECT_EQ(pot.Bet(4), 1);
    // The bettor gets back all above the all-in seat's 3, the folded seat's excess included.
    EXPECT_EQ(pot.Fold(), PokerPot::NoMoreBetting);
    EXPECT_EQ(pot.GetReturnSeat(), 0);
    EXPECT_EQ(pot.GetReturnedAmount(), 7 + 3);
    EXPECT_EQ(pot.GetPotTotal(), 9);
    EXPECT_EQ(pot.CountActiveSeats(), 1);

    ASSERT_EQ(pot.BeginShowdown(), 1);
    EXPECT_EQ(pot.NextSeatToShow(), 0); // the last bettor shows first
    pot.ShowHand(0, kQueens);
    EXPECT_EQ(pot.NextSeatToShow(), 2);
    pot.ShowHand(2, kKings);
    EXPECT_EQ(pot.NextSeatToShow(), -1);
    EXPECT_EQ(pot.AwardPot(true), 2);
    EXPECT_EQ(pot.GetWinnings(2), 9);
    EXPECT_EQ(pot.NextPotWinner(), -1);
    EXPECT_EQ(pot.BeginShowdown(), 0);
    EXPECT_EQ(pot.GetPotTotal(), 0);
}

TEST(PokerPotRound, AntesAndAnAllInAnte)
{
    PokerPot pot = AntedPot(3, 2);
    EXPECT_EQ(pot.GetPotTotal(), 6);

    pot.StartHand(2);
    pot.StartAnteRound(2, 1);
    EXPECT_EQ(pot.PayAnte(), 0);
    EXPECT_EQ(pot.PayAnteAllIn(1), PokerPot::NoMoreBetting);
    EXPECT_EQ(pot.GetReturnSeat(), 1);
    EXPECT_EQ(pot.GetReturnedAmount(), 1);
    EXPECT_EQ(pot.GetPotTotal(), 2);
}

TEST(PokerPotShowdown, SidePotsAreSettledFromTheTopLevelDown)
{
    PokerPot pot;
    pot.StartHand(3);
    pot.StartBettingRound(0, 3);
    EXPECT_EQ(pot.BetAllIn(10), 1);
    EXPECT_EQ(pot.Raise(20), 2);
    EXPECT_EQ(pot.Call(), kComplete);

    // The 40-unit side pot between the two 30-unit seats; only they show.
    ASSERT_EQ(pot.BeginShowdown(), 1);
    EXPECT_EQ(pot.NextSeatToShow(), 1);
    pot.ShowHand(1, kQueens);
    EXPECT_EQ(pot.NextSeatToShow(), 2);
    pot.ShowHand(2, HandValue(0x1E, 0));
    EXPECT_EQ(pot.NextSeatToShow(), -1);
    EXPECT_EQ(pot.AwardPot(true), 1);
    EXPECT_EQ(pot.GetWinnings(1), 40);

    // The 30-unit main pot among all three.
    ASSERT_EQ(pot.BeginShowdown(), 1);
    EXPECT_EQ(pot.NextSeatToShow(), 0);
    pot.ShowHand(0, kKings);
    EXPECT_EQ(pot.NextSeatToShow(), -1);
    EXPECT_EQ(pot.AwardPot(true), 0);
    EXPECT_EQ(pot.GetWinnings(0), 30);
    EXPECT_EQ(pot.GetWinnings(1), 0);
    EXPECT_EQ(pot.BeginShowdown(), 0);
}

TEST(PokerPotShowdown, ATieSplitsAndTheOddUnitGoesToTheLastBettor)
{
    PokerPot pot = AntedPot(3, 1);
    pot.StartBettingRound(0, 3);
    EXPECT_EQ(pot.Check(), 1);
    EXPECT_EQ(pot.Bet(2), 2);
    EXPECT_EQ(pot.Fold(), 0);
    EXPECT_EQ(pot.Call(), kComplete);
    ASSERT_EQ(pot.BeginShowdown(), 1);
    ShowAll(pot, {kKings, kKings, kQueens});
    EXPECT_EQ(pot.AwardPot(true), PokerPot::SplitAward);
    EXPECT_EQ(pot.GetWinnings(1), 4);
    EXPECT_EQ(pot.GetWinnings(0), 3);
    EXPECT_EQ(pot.NextPotWinner(), 0);
    EXPECT_EQ(pot.NextPotWinner(), 1);
    EXPECT_EQ(pot.NextPotWinner(), -1);
}

TEST(PokerPotShowdown, ALowAwardGoesToTheSmallestValue)
{
    PokerPot pot = AntedPot(2, 3);
    ASSERT_EQ(pot.BeginShowdown(), 1);
    EXPECT_EQ(pot.NextSeatToShow(), 1); // with no bet the highest seat shows first
    ShowAll(pot, {kEightLow, kSevenLow});
    EXPECT_EQ(pot.AwardPot(false), 1);
    EXPECT_EQ(pot.GetWinnings(1), 6);
}

struct HiLoSeat
{
    HandValue high;
    HandValue low;
    int declare;
};

PokerPot HiLoShowdown(std::initializer_list<HiLoSeat> seats, int ante, HandValue ceiling)
{
    PokerPot pot = AntedPot(static_cast<int>(seats.size()), ante);
    EXPECT_EQ(pot.BeginShowdown(), 1);
    for (int seat = pot.NextSeatToShow(); seat >= 0; seat = pot.NextSeatToShow())
    {
        const HiLoSeat& shown = seats.begin()[seat];
        pot.ShowHiLoHands(seat, shown.high, shown.low, shown.declare);
    }
    pot.AwardPots(ceiling);
    return pot;
}

TEST(PokerPotShowdown, HighAndLowHalvesShareTheOddUnits)
{
    // Nine units: the high half takes the odd unit.
    PokerPot pot = HiLoShowdown(
        {{kKings, kNineLow, 0}, {kQueens, kSevenLow, 0}, {HandValue(0x1E, 0), kNineLow, 0}}, 3,
        HandValue::WorstLow());
    EXPECT_EQ(pot.SoleHiLoWinner(true), 0);
    EXPECT_EQ(pot.SoleHiLoWinner(false), 1);
    EXPECT_EQ(pot.GetHiLoWinnings(0, true), 5);
    EXPECT_EQ(pot.GetHiLoWinnings(1, false), 4);

    // Two high winners and one low winner: the low winner takes it.
    pot = HiLoShowdown({{kKings, kNineLow, 0}, {kQueens, kSevenLow, 0}, {kKings, kNineLow, 0}}, 3,
                       HandValue::WorstLow());
    EXPECT_EQ(pot.SoleHiLoWinner(true), PokerPot::SplitAward);
    EXPECT_EQ(pot.GetHiLoWinnings(1, false), 5);
    EXPECT_EQ(pot.GetHiLoWinnings(0, true), 2);
    EXPECT_EQ(pot.GetHiLoWinnings(2, true), 2);
    EXPECT_EQ(pot.NextHiLoWinner(true), 0);
    EXPECT_EQ(pot.NextHiLoWinner(true), 2);
    EXPECT_EQ(pot.NextHiLoWinner(true), -1);

    // A low at or above the ceiling does not qualify: high takes all.
    pot = HiLoShowdown({{kKings, kNineLow, 0}, {kQueens, kNineLow, 0}}, 3, kEightOrBetter);
    EXPECT_EQ(pot.SoleHiLoWinner(false), PokerPot::NoWinner);
    EXPECT_EQ(pot.GetHiLoWinnings(0, true), 6);
}

TEST(PokerPotShowdown, DeclaringBothWaysNeedsBothBests)
{
    // Seat 0 holds the best high but not the best low: it loses both halves.
    PokerPot pot = HiLoShowdown({{kKings, kNineLow, PokerPot::DeclareBoth},
                                 {kQueens, kSevenLow, PokerPot::DeclareLow},
                                 {HandValue(0x1E, 0), kEightLow, PokerPot::DeclareHigh}},
                                3, HandValue::WorstLow());
    EXPECT_EQ(pot.GetHiLoWinnings(0, true) + pot.GetHiLoWinnings(0, false), 0);
    EXPECT_EQ(pot.GetHiLoWinnings(2, true), 5);
    EXPECT_EQ(pot.GetHiLoWinnings(1, false), 4);

    // Holding both, it takes both halves.
    pot = HiLoShowdown(
        {{kKings, kSevenLow, PokerPot::DeclareBoth}, {kQueens, kEightLow, PokerPot::DeclareLow}}, 3,
        HandValue::WorstLow());
    EXPECT_EQ(pot.GetHiLoWinnings(0, true), 3);
    EXPECT_EQ(pot.GetHiLoWinnings(0, false), 3);

    // Everyone declared both ways and nobody holds both: the holders of each best share.
    pot = HiLoShowdown(
        {{kKings, kNineLow, PokerPot::DeclareBoth}, {kQueens, kSevenLow, PokerPot::DeclareBoth}}, 3,
        HandValue::WorstLow());
    EXPECT_EQ(pot.GetHiLoWinnings(0, true), 3);
    EXPECT_EQ(pot.GetHiLoWinnings(1, false), 3);
}

// Everyone declared low and no low qualifies: the level goes to the best high hand instead of
// vanishing.
TEST(PokerPotShowdown, AHiLoLevelWithoutWinnersGoesToTheBestHigh)
{
    PokerPot pot = HiLoShowdown(
        {{kQueens, kNineLow, PokerPot::DeclareLow}, {kKings, kNineLow, PokerPot::DeclareLow}}, 3,
        kEightOrBetter);
    EXPECT_EQ(pot.SoleHiLoWinner(true), 1);
    EXPECT_EQ(pot.SoleHiLoWinner(false), PokerPot::NoWinner);
    EXPECT_EQ(pot.GetHiLoWinnings(1, true), 6);
    EXPECT_EQ(pot.BeginShowdown(), 0);
}

TEST(PokerPotShowdown, AMatchedPotIsContestedByTheSeatsThatMatchedIt)
{
    PokerPot pot;
    pot.StartHand(3);
    pot.StartAnteRound(2, 0);
    EXPECT_EQ(pot.PayAnte(), 1);
    EXPECT_EQ(pot.PayAnte(), 2);
    EXPECT_EQ(pot.PayAnteAllIn(0), kComplete);
    pot.AddMatchedPot(6);
    EXPECT_EQ(pot.GetPotTotal(), 12);

    ASSERT_EQ(pot.BeginShowdown(), 1);
    ShowAll(pot, {kQueens, HandValue(0x1E, 0), kKings});
    EXPECT_EQ(pot.AwardPot(true), 0); // seat 2 was all-in before the match
    EXPECT_EQ(pot.GetWinnings(0), 6);
    ASSERT_EQ(pot.BeginShowdown(), 1);
    ShowAll(pot, {kQueens, HandValue(0x1E, 0), kKings});
    EXPECT_EQ(pot.AwardPot(true), 2);
    EXPECT_EQ(pot.GetWinnings(2), 6);
    EXPECT_EQ(pot.BeginShowdown(), 0);

    // A seat that cannot pay the whole match goes all-in; alone with one acting seat, betting ends.
    pot.StartHand(2);
    pot.AddMatchedPot(4);
    EXPECT_EQ(pot.MarkAllIn(1), PokerPot::NoMoreBetting);
}

// No seat number, count or amount reaches outside the pot's tables.
TEST(PokerPotBounds, OutOfRangeSeatsAndAmountsAreHarmless)
{
    PokerPot pot;
    EXPECT_EQ(pot.Check(), kComplete);
    EXPECT_EQ(pot.GetPotTotal(), 0);
    EXPECT_EQ(pot.BeginShowdown(), 0);
    EXPECT_EQ(pot.AwardPot(true), -1);

    pot.StartHand(100);
    pot.StartBettingRound(-4, 2);
    EXPECT_EQ(pot.Bet(-50), 1);
    EXPECT_EQ(pot.GetPotTotal(), 0);
    EXPECT_EQ(pot.Bet(int64_t{1} << 40), 2);
    EXPECT_EQ(pot.GetPotTotal(), PokerPot::kMaxAmount);
    EXPECT_EQ(pot.MarkAllIn(-1), kComplete);
    EXPECT_EQ(pot.MarkAllIn(8), kComplete);
    pot.ShowHand(-1, kKings);
    pot.ShowHiLoHands(8, kKings, kKings, 7);
    EXPECT_EQ(pot.GetAmountIn(-1), 0);
    EXPECT_EQ(pot.GetWinnings(9), 0);
    EXPECT_EQ(pot.GetHiLoWinnings(-2, true), 0);
    EXPECT_EQ(pot.GetRaisesThisRound(8), 0);
    EXPECT_EQ(pot.GetRaisesThisRound(7), 0);
    EXPECT_EQ(pot.NextSeatToShow(), -1); // no showdown open
    EXPECT_EQ(pot.AwardPot(true), -1);

    pot.StartHand(0);
    EXPECT_EQ(pot.Fold(), kComplete);
    EXPECT_EQ(pot.CountLiveSeats(), 0);
    EXPECT_EQ(pot.FirstLiveSeat(), -1);
    pot.FreeSeatArrays();
    EXPECT_EQ(pot.PayAnte(), kComplete);
}
} // namespace

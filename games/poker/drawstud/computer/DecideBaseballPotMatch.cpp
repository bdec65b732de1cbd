/*
 * Decides whether a computer seat pays to stay in after a three shows, asking for a better hand as
 * rivals show more wild cards. The entry function takes the current seat from the global game,
 * notes the street in the shared seat tables and evaluates the seat's hand into a Reading. From
 * five cards on, LaterCard weighs the rivals' boards and the stored win estimate; before that, a
 * hand under the street's bar is left to the draw in Gamble. The noted street is read again by the
 * betting code in DecideStudBet.cpp.
 */
#include "games/poker/drawstud/computer/DecideBaseballPotMatch.h"

#include "games/poker/drawstud/computer/StudDraws.h"
#include "games/poker/drawstud/computer/StudPersonality.h"
#include "games/poker/drawstud/computer/StudSeatTables.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/HandValue.h"

namespace
{
using T = StudSeatTables;

constexpr double kMostAfford = 0.25;
// How far the random range grows with the seat's means, by wild cards showing.
constexpr int32_t kThirdCardOneWild = 150;
constexpr int32_t kThirdCardWilds = 300;
constexpr int32_t kFourthCardOneWild = 100;
constexpr int32_t kFourthCardWilds = 350;
constexpr uint8_t kAce = 14;
constexpr uint8_t kEight = 8;

struct Reading
{
    const PokerGame& game;
    int32_t seat;
    HandValue own;
};

// The share of the seat's means the pot stands for: the less it could lose, the more it plays.
double Affordability(PokerGame& game, const PokerPlayer& player)
{
    // The means are counted in bet units: 20 units against a pot total of 40 give 0.25 * 20 / 40 =
    // 0.125, and more units than the pot total give the full 0.25. A zero unit counts as no means,
    // which avoids the division.
    const int64_t pot = game.GetPot().GetPotTotal();
    const int32_t unit = game.GetBetUnit();
    const int64_t units = unit > 0 ? player.GetMoney() / unit : 0;
    if (units > pot)
        return kMostAfford;
    return pot > 0 ? kMostAfford * static_cast<double>(units) / static_cast<double>(pot) : 0.0;
}

template <typename Visit> void ForEachRival(const Reading& r, Visit visit)
{
    for (int32_t i = 0; i < PokerGame::kSeats; ++i)
    {
        const PokerPlayer* rival = r.game.GetSeat(i);
        if (i != r.seat && rival && rival->GetStatus() == PokerPlayer::kIn)
            visit(*rival);
    }
}

int32_t WildsShowing(const Reading& r)
{
    int32_t wilds = 0;
    // Counts rivals, not cards: a board with two wilds still adds one.
    ForEachRival(r, [&](const PokerPlayer& rival)
                 { wilds += rival.GetUpCardsThreesNinesWild().Contains(CardByte::Wild) ? 1 : 0; });
    return wilds;
}

bool AtLeast(HandValue own, uint8_t category, uint8_t top)
{
    // Zero kickers make this the lowest hand of its category and top rank, so a pair of aces
    // passes with any side cards.
    return own.GreaterOrEqual(HandValue().Set(category, top, 0, 0, 0, 0));
}

int32_t Gamble(int32_t range, double afford, int32_t noise)
{
    // A wider range makes paying rarer. One wild on the third card at full means gives 150 * 0.25,
    // cut to 37, and the seat pays when the draw falls under its noise.
    return StudDraws::Below(static_cast<int64_t>(range * afford)) < noise ? 1 : 0;
}

int32_t LaterCard(const Reading& r, double afford, int32_t noise)
{
    bool beaten = false;
    ForEachRival(r,
                 [&](const PokerPlayer& rival)
                 {
                     const HandValue up =
                         rival.GetUpCardsThreesNinesWild().Evaluate(HandSwitches::HighHand);
                     beaten = beaten || r.own.Less(up);
                 });
    if (beaten)
        return 0;
    if (r.own.GetCategory() >= HandValue::StraightFlush)
        return 1;
    const int32_t x = StudDraws::Below(noise / 4);
    const int32_t y = StudDraws::Below(13);
    // x = 0 with y = 0 gives 0.70 and with y = 12 gives 1.30, so the estimate is bent both ways
    // before it meets half of afford.
    const double factor = (x + 5 * (y + 14)) / 100.0;
    return 0.5 * afford < factor * T::studWinEstimate[r.seat] ? 1 : 0;
}
} // namespace

int32_t DecideBaseballPotMatch(int32_t cardsHeld)
{
    PokerGame* game = ThePokerGame;
    const int32_t seat = game ? game->GetCurrentSeat() : -1;
    PokerPlayer* player = game ? game->GetSeat(seat) : nullptr;
    if (!player || seat >= T::kSeats)
        return 0;
    T::studAiPlayer = player;
    T::studPotMatchStreet[seat] = static_cast<int16_t>(cardsHeld);
    const Reading r{*game, seat,
                    player->GetCardsThreesNinesWild().Evaluate(HandSwitches::HighHand)};
    const double afford = Affordability(*game, *player);
    const int32_t noise = StudPersonality::StudNoiseRange(*player);
    if (cardsHeld >= 5)
        return LaterCard(r, afford, noise);
    const int32_t wilds = WildsShowing(r);
    if (wilds == 0)
        return 1;
    if (cardsHeld <= 3)
        return AtLeast(r.own, HandValue::Pair, kAce)
                   ? 1
                   : Gamble(wilds == 1 ? kThirdCardOneWild : kThirdCardWilds, afford, noise);
    if (wilds == 1)
        return AtLeast(r.own, HandValue::ThreeOfAKind, kEight)
                   ? 1
                   : Gamble(kFourthCardOneWild, afford, noise);
    return AtLeast(r.own, HandValue::ThreeOfAKind, kAce) ? 1
                                                         : Gamble(kFourthCardWilds, afford, noise);
}

/*
 * Carries out antes, calls, bets, raises, folds and blind opens for the current seat. An action
 * works out an amount in bet units, compares it with the seat's means, records it with the pot and
 * takes the money in dollars; too little money leads to the all-in path. With classifyOnly set, a
 * call, bet or raise follows the same comparisons but stops once the remark situation is known, so
 * the remark agrees with the action that follows if nothing changes in between. The blind-open
 * flag and the count of players left are shared through StudHandState.
 */
#include "games/poker/drawstud/StudSeatActions.h"

#include "games/poker/drawstud/DrawSeatActions.h"
#include "games/poker/drawstud/StudHandState.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <algorithm>

namespace
{
using S = StudHandState;

// The game comes back through the reference. A seat that is not null implies a game that is not
// null, so callers test the seat alone.
PokerPlayer* CurrentSeat(PokerGame*& game)
{
    game = ThePokerGame;
    return game ? game->GetSeat(game->GetCurrentSeat()) : nullptr;
}

// The pot call that yields the answer is an argument, so the pot has recorded the action before
// any money leaves the seat here. At a bet unit of 5, 3 units take 15 dollars.
int32_t Pay(PokerGame& game, PokerPlayer& seat, int64_t units, int32_t answer)
{
    const int64_t dollars = units * game.GetBetUnit();
    seat.SubtractMoney(static_cast<int32_t>(dollars));
    game.UpdatePot(dollars);
    return answer;
}

int32_t Dollars(const PokerGame& game, int64_t units)
{
    return static_cast<int32_t>(units * game.GetBetUnit());
}
} // namespace

int32_t StudSeatActions::StudAnteCurrentSeat(PokerGame& game)
{
    PokerPlayer* seat = game.GetSeat(game.GetCurrentSeat());
    PokerPot& pot = game.GetPot();
    const int32_t unit = game.GetBetUnit();
    // The division drops the part of a unit. A seat with 23 dollars at a unit of 5 has 4 units;
    // against an ante of 4 it goes all-in for 20 dollars and keeps 3. An empty chair or a zero
    // unit gives means of 0.
    const int64_t means = seat && unit > 0 ? seat->GetMoney() / unit : 0;
    const int64_t ante = game.GetAnte();
    int32_t result;
    int64_t paid;
    if (means > ante)
    {
        paid = ante;
        seat->SubtractMoney(static_cast<int32_t>(paid * unit));
        result = pot.PayAnte();
    }
    else
    {
        paid = means;
        if (seat)
        {
            seat->SubtractMoney(static_cast<int32_t>(paid * unit));
            seat->ShowAction(PokerPlayer::kActionAllIn, static_cast<int32_t>(paid * unit));
            seat->SetStatus(PokerPlayer::kAllIn);
        }
        result = pot.PayAnteAllIn(paid);
    }
    game.UpdatePot(paid);
    return result;
}

// Five-card stud changes to the late sizes at the fourth card, the seven-card games at the fifth.
bool StudSeatActions::EarlyStreet(const PokerGame& game)
{
    switch (game.GetKind())
    {
        case PokerGame::kPassTheTrash:
            return S::studCardsDealt >= 7;
        case PokerGame::kFiveCardStud:
            return S::studCardsDealt < 4;
        default:
            return S::studCardsDealt < 5;
    }
}

bool StudSeatActions::FirstUpCardStreet(const PokerGame& game)
{
    const int32_t kind = game.GetKind();
    if (kind == PokerGame::kPassTheTrash)
        return false;
    return S::studCardsDealt == (kind == PokerGame::kFiveCardStud ? 2 : 3);
}

int32_t StudSeatActions::FixedSize(const PokerGame& game)
{
    return EarlyStreet(game) ? game.GetSmallBet() : game.GetBigBet();
}

int32_t StudSeatActions::RoundMaximum(const PokerGame& game)
{
    return EarlyStreet(game) ? game.GetMaxOpeningBet() : game.GetMaxLateBet();
}

int32_t StudSeatActions::FixedRaise(const PokerGame& game)
{
    // With a street size of 10 and a blind open of 3, the raise is 7 while studBlindOpened is set
    // and 10 afterwards.
    return FixedSize(game) - (S::studBlindOpened ? game.GetBlindOpen() : 0);
}

// The amount recorded can differ from the amount paid: a seat with 8 units facing 5 to call pays
// 8, but RaiseAllIn is told 3. The situation is set before the classify exit because the remark
// depends on it.
int32_t StudSeatActions::AllIn(PokerGame& game, PokerPlayer& seat, int32_t classifyOnly,
                               int64_t means, int (PokerPot::*record)(int64_t), int64_t recorded)
{
    S::studRemarkSituation = kSituationAllIn;
    if (classifyOnly)
        return kClassified;
    seat.ShowAction(PokerPlayer::kActionAllIn, Dollars(game, means));
    seat.SetStatus(PokerPlayer::kAllIn);
    return Pay(game, seat, means, (game.GetPot().*record)(recorded));
}

int32_t StudSeatActions::StudCallCurrentSeat(int32_t classifyOnly)
{
    PokerGame* game = nullptr;
    PokerPlayer* seat = CurrentSeat(game);
    if (!seat)
        return PokerPot::RoundComplete;
    PokerPot& pot = game->GetPot();
    const int64_t call = pot.AmountToCall();
    const int64_t means = DrawSeatActions::Means(*game, *seat);
    if (means <= call)
        return AllIn(*game, *seat, classifyOnly, means, &PokerPot::CallAllIn, means);
    S::studRemarkSituation = kSituationCall;
    if (classifyOnly)
        return kClassified;
    seat->ShowAction(PokerPlayer::kActionCall, Dollars(*game, call));
    return Pay(*game, *seat, call, pot.Call());
}

int32_t StudSeatActions::StudBetCurrentSeat(int32_t classifyOnly, int32_t units)
{
    PokerGame* game = nullptr;
    PokerPlayer* seat = CurrentSeat(game);
    if (!seat)
        return PokerPot::RoundComplete;
    const int64_t bet = units > 0 ? units : FixedSize(*game);
    const int64_t means = DrawSeatActions::Means(*game, *seat);
    if (means <= bet)
        return AllIn(*game, *seat, classifyOnly, means, &PokerPot::BetAllIn, means);
    S::studRemarkSituation = kSituationBet;
    if (classifyOnly)
        return kClassified;
    // On the casino's first up-card street the plaque reads as a raise, though the pot still
    // records a bet.
    const bool casinoOpen = FirstUpCardStreet(*game) && !game->IsHomeGame();
    seat->ShowAction(casinoOpen ? PokerPlayer::kActionRaise : PokerPlayer::kActionOpen,
                     Dollars(*game, bet));
    return Pay(*game, *seat, bet, game->GetPot().Bet(bet));
}

int32_t StudSeatActions::StudRaiseCurrentSeat(int32_t classifyOnly, int32_t units)
{
    PokerGame* game = nullptr;
    PokerPlayer* seat = CurrentSeat(game);
    if (!seat)
        return PokerPot::RoundComplete;
    PokerPot& pot = game->GetPot();
    // The size must be taken before studBlindOpened is cleared below, or the first raise would no
    // longer be reduced by the blind open.
    const int64_t raise = units > 0 ? units : FixedRaise(*game);
    // The blind open is completed by the first fixed raise, whatever the seat can then afford.
    if (units <= 0 && !classifyOnly)
        S::studBlindOpened = 0;
    const int64_t call = pot.AmountToCall();
    const int64_t means = DrawSeatActions::Means(*game, *seat);
    // With 5 to call, a raise of 10 and a minimum bet of 3, 16 units make the full raise and 12 go
    // all-in with 7 recorded as the raise. At 7 units a chosen raise becomes a call, since 2 is
    // below the minimum, while a fixed raise goes all-in.
    if (means > call + raise)
    {
        S::studRemarkSituation = kSituationRaise;
        if (classifyOnly)
            return kClassified;
        seat->ShowAction(PokerPlayer::kActionRaise, Dollars(*game, raise));
        return Pay(*game, *seat, call + raise, pot.Raise(raise));
    }
    // A chosen raise that would leave less than the minimum after the call is only a call.
    if (means <= call || (units > 0 && means - call < game->GetMinBet()))
        return StudCallCurrentSeat(classifyOnly);
    return AllIn(*game, *seat, classifyOnly, means, &PokerPot::RaiseAllIn, means - call);
}

int32_t StudSeatActions::StudFoldCurrentSeat(PokerGame& game)
{
    if (PokerPlayer* seat = game.GetSeat(game.GetCurrentSeat()))
    {
        seat->SetStatus(PokerPlayer::kFolded);
        seat->HideCards();
        seat->ShowAction(PokerPlayer::kActionFold, 0);
    }
    // The count drops on every call, even for an empty chair, so a fold must be carried out once
    // per seat.
    --S::studPlayersLeft;
    return game.GetPot().Fold();
}

int32_t StudSeatActions::StudBlindOpenCurrentSeat(PokerGame& game)
{
    PokerPlayer* seat = game.GetSeat(game.GetCurrentSeat());
    if (!seat)
        return PokerPot::RoundComplete;
    const int64_t blind = game.GetBlindOpen();
    const int64_t means = DrawSeatActions::Means(game, *seat);
    // Stored before the blind is paid, so it still includes those units.
    S::studUnitsOnHand = static_cast<int32_t>(means);
    if (means <= blind)
        return AllIn(game, *seat, 0, means, &PokerPot::BetAllIn, means);
    S::studRemarkSituation = kSituationNone;
    seat->ShowAction(PokerPlayer::kActionBlindOpen, Dollars(game, blind));
    return Pay(game, *seat, blind, game.GetPot().BlindOpen(blind, true));
}

int32_t StudSeatActions::StudRaiseAmount()
{
    PokerGame* game = nullptr;
    PokerPlayer* seat = CurrentSeat(game);
    if (!seat)
        return 0;
    const int64_t r = FixedRaise(*game);
    // This can be negative: 3 units against 5 to call give -2, which is stored as it is, while the
    // dollars returned stop at 0. With 12 units, 5 to call and a fixed raise of 10, the offer is 7
    // units.
    const int64_t m = DrawSeatActions::Means(*game, *seat) - game->GetPot().AmountToCall();
    S::studUnitsOnHand = static_cast<int32_t>(m);
    return std::max(0, Dollars(*game, m > r ? r : m));
}

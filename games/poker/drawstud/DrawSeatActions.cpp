/*
 * Carries out an ante, blind, bet, call or raise for the current seat by comparing its whole bet
 * units with the price. A seat with more than the price takes the normal path, and one with the
 * price or less goes all-in with what it has. In both cases the pot records the action first, and
 * Pay then takes the dollars and passes on the pot's answer. Bets, calls and raises also leave a
 * remark situation in drawFlow, and can stop there when only a classification is wanted.
 */
#include "games/poker/drawstud/DrawSeatActions.h"

#include "games/poker/drawstud/DrawFlowState.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <algorithm>

int32_t DrawSeatActions::FixedSize(const PokerGame& game)
{
    return drawFlow.afterDraw ? game.GetBigBet() : game.GetSmallBet();
}

int64_t DrawSeatActions::Means(const PokerGame& game, const PokerPlayer& seat)
{
    // A unit below 1 is treated as 1, which avoids a division by zero. At a unit of 5, 47 dollars
    // are 9 units and the odd 2 dollars cannot be bet.
    return seat.GetMoney() / std::max(game.GetBetUnit(), 1);
}

PokerPlayer* DrawSeatActions::CurrentSeat(PokerGame& game)
{
    return game.GetSeat(game.GetCurrentSeat());
}

// `answer` is normally a pot call written in the argument list. Arguments are evaluated before the
// body runs, so the pot has recorded the action by the time UpdatePot is called.
int32_t DrawSeatActions::Pay(PokerGame& game, PokerPlayer& seat, int64_t units, int32_t answer)
{
    const int64_t dollars = units * game.GetBetUnit();
    seat.SubtractMoney(static_cast<int32_t>(dollars));
    game.UpdatePot(dollars);
    return answer;
}

// `paid` and `recorded` differ for a raise: the seat gives up all its units, but the pot's raise
// functions are told only the part above the call. The member pointer chooses which pot function
// records it.
int32_t DrawSeatActions::AllIn(PokerGame& game, PokerPlayer& seat, int32_t classifyOnly,
                               int64_t paid, int (PokerPot::*record)(int64_t), int64_t recorded)
{
    drawFlow.remarkSituation = kSituationAllIn;
    // Nothing but the remark situation may change before this return, because the same action is
    // later called again to be carried out.
    if (classifyOnly)
        return kClassified;
    seat.ShowAction(PokerPlayer::kActionAllIn, 0);
    seat.SetStatus(PokerPlayer::kAllIn);
    return Pay(game, seat, paid, (game.GetPot().*record)(recorded));
}

int32_t DrawSeatActions::PayAnte(PokerGame& game, PokerPlayer& seat, int64_t ante)
{
    PokerPot& pot = game.GetPot();
    const int64_t means = Means(game, seat);
    // The comparison is strict, so a seat with exactly the ante is all-in: with an ante of 2, 3
    // units pay normally and 2 units do not.
    if (means > ante)
        return Pay(game, seat, ante, pot.PayAnte());
    seat.ShowAction(PokerPlayer::kActionAllIn, 0);
    seat.SetStatus(PokerPlayer::kAllIn);
    return Pay(game, seat, means, pot.PayAnteAllIn(means));
}

int32_t DrawSeatActions::AnteCurrentSeat()
{
    PokerGame* game = ThePokerGame;
    PokerPlayer* seat = game ? CurrentSeat(*game) : nullptr;
    // With no game or seat there is nobody to act for, so the answer is that the round is
    // complete. The other actions on the current seat do the same.
    if (!seat)
        return PokerPot::RoundComplete;
    // The ante is widened to 64 bits before the multiplication, so the product cannot overflow 32
    // bits.
    return PayAnte(*game, *seat, static_cast<int64_t>(game->GetAnte()) * drawFlow.anteMultiplier);
}

int32_t DrawSeatActions::CallCurrentSeat(int32_t classifyOnly)
{
    PokerGame* game = ThePokerGame;
    PokerPlayer* seat = game ? CurrentSeat(*game) : nullptr;
    if (!seat)
        return PokerPot::RoundComplete;
    PokerPot& pot = game->GetPot();
    const int64_t call = pot.AmountToCall();
    const int64_t means = Means(*game, *seat);
    if (means > call)
    {
        drawFlow.remarkSituation = kSituationCall;
        if (classifyOnly)
            return kClassified;
        seat->ShowAction(PokerPlayer::kActionCall, 0);
        return Pay(*game, *seat, call, pot.Call());
    }
    // The whole means are both paid and recorded, since a short call has no part above the call.
    // With 3 units against a call of 5, the pot is told 3.
    return AllIn(*game, *seat, classifyOnly, means, &PokerPot::CallAllIn, means);
}

int32_t DrawSeatActions::BetCurrentSeat(int32_t classifyOnly, int32_t amount)
{
    PokerGame* game = ThePokerGame;
    PokerPlayer* seat = game ? CurrentSeat(*game) : nullptr;
    if (!seat)
        return PokerPot::RoundComplete;
    PokerPot& pot = game->GetPot();
    // A positive amount is in units and replaces the fixed size, which depends on whether the draw
    // has taken place.
    const int64_t bet = amount > 0 ? amount : FixedSize(*game);
    const int64_t means = Means(*game, *seat);
    const bool firstRound = drawFlow.afterDraw == 0;
    if (means > bet)
    {
        const bool opensJacks = firstRound && game->GetJacksToOpen();
        drawFlow.remarkSituation = opensJacks ? kSituationJacksOpen : kSituationBet;
        if (opensJacks)
            seat->SetOpenedPot(1);
        if (classifyOnly)
            return kClassified;
        // In the first round of the casino form this bet is shown with the raise plaque, though
        // the pot still records it as a bet.
        const bool casinoOpen = firstRound && !game->IsHomeGame();
        seat->ShowAction(casinoOpen ? PokerPlayer::kActionRaise : PokerPlayer::kActionOpen,
                         static_cast<int32_t>(bet * game->GetBetUnit()));
        return Pay(*game, *seat, bet, pot.Bet(bet));
    }
    // A seat with no more than the bet puts in what it has: 3 units against a bet of 4 are
    // recorded as an all-in bet of 3.
    return AllIn(*game, *seat, classifyOnly, means, &PokerPot::BetAllIn, means);
}

int32_t DrawSeatActions::RaiseCurrentSeat(int32_t classifyOnly, int32_t amount)
{
    PokerGame* game = ThePokerGame;
    PokerPlayer* seat = game ? CurrentSeat(*game) : nullptr;
    if (!seat)
        return PokerPot::RoundComplete;
    PokerPot& pot = game->GetPot();
    const int64_t raise = amount > 0 ? amount : FixedSize(*game);
    const int64_t call = pot.AmountToCall();
    const int64_t means = Means(*game, *seat);
    // The seat must be able to pay the call and the raise with something left over. With a call of
    // 4 and a raise of 4, 9 units make the full raise and 8 go all-in.
    if (means > call + raise)
    {
        drawFlow.remarkSituation = kSituationRaise;
        if (classifyOnly)
            return kClassified;
        seat->ShowAction(PokerPlayer::kActionRaise,
                         static_cast<int32_t>(raise * game->GetBetUnit()));
        return Pay(*game, *seat, call + raise, pot.Raise(raise));
    }
    // A chosen raise the seat cannot make at the minimum becomes a call.
    if (means <= call || (amount > 0 && means - call < game->GetMinBet()))
        return CallCurrentSeat(classifyOnly);
    return AllIn(*game, *seat, classifyOnly, means, &PokerPot::RaiseAllIn, means - call);
}

int32_t DrawSeatActions::BlindOpenCurrentSeat(int32_t amount)
{
    PokerGame* game = ThePokerGame;
    PokerPlayer* seat = game ? CurrentSeat(*game) : nullptr;
    if (!seat)
        return PokerPot::RoundComplete;
    PokerPot& pot = game->GetPot();
    const int64_t means = Means(*game, *seat);
    if (means > amount)
    {
        drawFlow.remarkSituation = kSituationBlind;
        seat->ShowAction(PokerPlayer::kActionBlindOpen,
                         static_cast<int32_t>(amount * game->GetBetUnit()));
        return Pay(*game, *seat, amount, pot.BlindOpen(amount, true));
    }
    // The blind has no classify form, so 0 is passed and the all-in is carried out at once.
    return AllIn(*game, *seat, 0, means, &PokerPot::BetAllIn, means);
}

int32_t DrawSeatActions::BlindRaiseCurrentSeat()
{
    PokerGame* game = ThePokerGame;
    PokerPlayer* seat = game ? CurrentSeat(*game) : nullptr;
    if (!seat)
        return PokerPot::RoundComplete;
    PokerPot& pot = game->GetPot();
    const int64_t call = pot.AmountToCall();
    // The raise fills the gap between the call and the early bet, so the two together equal the
    // early bet. With an early bet of 4 and a call of 2, the raise is 2.
    const int64_t raise = game->GetSmallBet() - call;
    const int64_t means = Means(*game, *seat);
    // The call is tested first, so that `means - call` is above zero in the next branch. With a
    // call of 2 and a raise of 2, 2 units are an all-in call, 3 units an all-in raise of 1, and 5
    // units pay the full 4.
    if (means <= call)
        return AllIn(*game, *seat, 0, means, &PokerPot::CallAllIn, means);
    if (means <= call + raise)
        return AllIn(*game, *seat, 0, means, &PokerPot::RaiseAllIn, means - call);
    drawFlow.remarkSituation = kSituationBlind;
    seat->ShowAction(PokerPlayer::kActionBlindRaise,
                     static_cast<int32_t>(raise * game->GetBetUnit()));
    return Pay(*game, *seat, call + raise, pot.BlindRaise(raise, true));
}

/*
 * Shows the hands at the end of a stud game, pays the winners and chooses who comments on the
 * result. ShowSeat gives the pot one or two values per hand, AwardPot has the pot decide and pays
 * out, and Remark speaks afterwards. The link between the last two is a pair of shared fields, the
 * situation and the speaking chair, so the award must come before the remark. Divided pots are
 * handled here in AwardHalves, while an undivided pot goes to the base class. Seat numbers from
 * the pot are turned into chairs with FindSeatIndex before a seat is touched.
 */
#include "games/poker/drawstud/StudShowdown.h"

#include "engine/kel/kelScript.h"
#include "engine/platform/DebugPrint.h"
#include "games/poker/drawstud/StudFlowSeats.h"
#include "games/poker/drawstud/StudHandState.h"
#include "games/poker/drawstud/computer/StudDraws.h"
#include "games/poker/room/PokerRemarks.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <vector>

namespace
{
using S = StudHandState;
using F = StudFlowSeats;
using Say = void (PokerRemarks::*)(kelScript*);

constexpr int32_t kHoleCardMarks = 3;
// The wait given to the flow when nobody speaks.
constexpr int32_t kOneTick = 1;

// End-of-hand remark situations beyond the shared ones.
enum Situation : int32_t
{
    kNone = 0,
    // These values start above the betting situations 1 to 6 because both sets are stored in
    // studRemarkSituation.
    kWonPot = 7,
    kLeads = 8,
    kSmallPot = 9,
    kBigPot = 10,
    kUncontestedPot = 11,
    kShared = 12,
    kBothHalves = 13,
    kHandAndSplitHalf = 14,
    kOneHalfEach = 15,
    kSplitHalfOnly = 16,
};

// Rule 1 makes threes and nines wild and rule 2 the queen of spades; any other rule leaves the
// cards as dealt.
CardSet WildCards(const PokerGame& game, const PokerPlayer& seat)
{
    switch (game.GetWildRule())
    {
        case 1:
            return seat.GetCardsThreesNinesWild();
        case 2:
            return seat.GetCardsQueenOfSpadesWild();
        default:
            return seat.GetCards();
    }
}

HandValue HighValue(const PokerGame& game, const PokerPlayer& seat)
{
    return WildCards(game, seat).Evaluate(HandSwitches::HighHand);
}

// The second half's value of the split-rule games: the lower value wins it.
HandValue SplitRuleValue(const PokerGame& game, const PokerPlayer& seat)
{
    // Rule 4 looks at the hole cards alone, so a high spade lying face up does not help there; the
    // other rules read the whole hand.
    switch (game.GetSplitRule())
    {
        case 2:
            return seat.GetCards().QueenOfSpadesValue();
        case 4:
            return seat.GetHoleCards().HighSpadeValue();
        default:
            return seat.GetCards().HighSpadeValue();
    }
}

// Pass the Trash and wild-card games answer false whatever the cards are, so the remarks for
// strong hands stay out of those games.
bool StrongHand(const PokerGame& game, const PokerPlayer& seat, uint8_t least)
{
    return game.GetKind() != PokerGame::kPassTheTrash && game.GetWildRule() == 0 &&
           HighValue(game, seat).GetCategory() >= least;
}

// A missing seat or remark still sets a tick, so the flow receives a wait on either path.
void SayOrGoOn(PokerPlayer* seat, Say say, kelScript& flow)
{
    if (!seat || !say)
        return flow.SetTicks(kOneTick);
    (PokerRemarks(*seat).*say)(&flow);
}

// The chairs of one half's winners, each paid its share and marked, in the pot's order.
std::vector<int32_t> PayHalf(PokerGame& game, bool high, int64_t& lastShare)
{
    PokerPot& pot = game.GetPot();
    std::vector<int32_t> chairs;
    // The pot hands out the winners one at a time and a negative number ends the list. If a half
    // has no winner, lastShare keeps the caller's value; with several winners it ends as the last
    // one's share.
    for (int32_t number = pot.NextHiLoWinner(high); number >= 0; number = pot.NextHiLoWinner(high))
    {
        const int32_t chair = game.FindSeatIndex(number);
        PokerPlayer* seat = game.GetSeat(chair);
        if (!seat)
            continue;
        lastShare = pot.GetHiLoWinnings(number, high);
        DebugPrint("POKER STUD: chair %d takes %lld units, the %s half\n", static_cast<int>(chair),
                   static_cast<long long>(lastShare), high ? "high" : "second");
        seat->AddMoney(static_cast<int32_t>(lastShare * game.GetBetUnit()));
        if (high)
            seat->ShowPotWonMarker();
        else
            seat->ShowHiLoWinnerMarker();
        chairs.push_back(chair);
    }
    return chairs;
}

void Speak(int32_t situation, int32_t chair)
{
    // A negative chair forces kNone, so a situation is not stored without someone to speak it.
    S::studRemarkSituation = chair >= 0 ? situation : kNone;
    S::studRemarkSeat = chair;
}
} // namespace

// The fields are matched by position, so their order must follow that of Fields in the base class.
StudShowdown::StudShowdown()
    : HandShowdown(kStudRules,
                   Fields{S::studPlayersDealt, S::studAllStreetsDealt, S::studRemarkSituation,
                          S::studRemarkSeat, S::studTournamentWinner})
{
}

void StudShowdown::ShowSeat(PokerGame& game, int32_t seatNumber)
{
    const int32_t chair = game.FindSeatIndex(seatNumber);
    PokerPlayer* seat = game.GetSeat(chair);
    if (!seat)
        return;
    const ObservationBlock block = F::Block(game);
    // Every occupied chair records the showdown, the shown seat's own included, so all of them
    // learn from the same event.
    for (int32_t j = 0; j < PokerGame::kSeats; ++j)
    {
        PokerPlayer* observer = game.GetSeat(j);
        if (observer && observer->GetKind() != PokerPlayer::kEmpty)
            observer->GetObservations().RecordShowdown(block, chair, S::studPlayersDealt, 0);
    }
    PokerPot& pot = game.GetPot();
    if (game.GetKind() == PokerGame::kPassTheTrash)
    {
        // The five cards are up already; the declare says how they are read.
        const bool high = S::studDeclare[chair] == PokerPot::DeclareHigh;
        const HandValue value =
            seat->GetCards().Evaluate(high ? HandSwitches::HighHand : HandSwitches::AceToFiveLow);
        if (high)
            seat->ShowHandName(value.GetCategory());
        else
            seat->ShowLowHandName(value);
        // The same value is passed for both halves; the declare tells the pot which one it stands
        // for. A declare other than DeclareHigh is read as low.
        return pot.ShowHiLoHands(seatNumber, value, value,
                                 high ? PokerPot::DeclareHigh : PokerPot::DeclareLow);
    }
    const HandValue high = HighValue(game, *seat);
    seat->ShowHandName(high.GetCategory());
    if (game.GetHiLoMode() == 2)
    {
        // The low is evaluated from the cards as dealt, while the high value above has any wild
        // cards replaced.
        const HandValue low = seat->GetCards().Evaluate(HandSwitches::AceToFiveLow);
        seat->ShowLowHandName(low);
        pot.ShowHiLoHands(seatNumber, high, low, PokerPot::DeclareNone);
    }
    else if (game.GetSplitRule() != 0)
        pot.ShowHiLoHands(seatNumber, high, SplitRuleValue(game, *seat), PokerPot::DeclareNone);
    else
        pot.ShowHand(seatNumber, high);
    seat->ArrangeCards();
    seat->MarkWinningCards(seat->GetHoleCards(), kHoleCardMarks);
}

void StudShowdown::AwardPot(PokerGame& game)
{
    // Cleared first, so a situation left from the betting cannot be spoken as the result when the
    // award sets none.
    S::studRemarkSituation = kNone;
    S::studRemarkSeat = -1;
    if (game.GetHiLoMode() == 2 || game.GetSplitRule() != 0)
        return AwardHalves(game);
    HandShowdown::AwardPot(game);
}

// The split rules' second half takes only a seat holding its card: a High Card value beats the
// qualifier, the worst value of a seat without it does not; every real low competes.
void StudShowdown::AwardHalves(PokerGame& game)
{
    PokerPot& pot = game.GetPot();
    const bool splitRule = game.GetSplitRule() != 0;
    // This has to come before the sole winners and the shares are asked for, since both are
    // results of the award.
    pot.AwardPots(splitRule ? HandValue().Set(HandValue::Pair, 1, 0, 0, 0, 0)
                            : HandValue::WorstLow());
    const int32_t highSide = pot.SoleHiLoWinner(true);
    const int32_t lowSide = pot.SoleHiLoWinner(false);
    int64_t highShare = 0;
    int64_t lowShare = 0;
    const std::vector<int32_t> highs = PayHalf(game, true, highShare);
    const std::vector<int32_t> lows = PayHalf(game, false, lowShare);
    // One computerMet flag runs through all the chairs of a half, so NoteSharedWinner can tell
    // whether an earlier chair in the list was a computer.
    const auto shared = [&](const std::vector<int32_t>& chairs)
    {
        bool computerMet = false;
        for (int32_t chair : chairs)
            NoteSharedWinner(game, chair, computerMet);
    };
    // A tied high half is remarked on as a shared pot when the second half has no winner. If
    // somebody took that half too, nobody speaks.
    if (highSide == PokerPot::SplitAward)
        return lowSide == PokerPot::NoWinner ? shared(highs) : Speak(kNone, -1);
    if (highs.empty())
    {
        if (lowSide == PokerPot::SplitAward)
            return shared(lows);
        // A sole winner of the second half with no high winner is judged like the winner of an
        // ordinary pot, by the size of that share.
        if (!lows.empty())
            Speak(SizeOfWin(game, lowShare), lows.front());
        return;
    }
    const int32_t h = highs.front();
    if (lows.empty())
        return Speak(SizeOfWin(game, highShare), h);
    if (lowSide == PokerPot::SplitAward)
        return Speak(kNone, -1);
    const int32_t l = lows.front();
    // The split-hand remark is kept for computers. A human who takes both halves gets kBothHalves,
    // the situation HumanWinnerRemark has a reply for.
    if (h == l)
        return Speak(splitRule && IsComputer(game, h) ? kHandAndSplitHalf : kBothHalves, h);
    const bool hComputer = IsComputer(game, h);
    const bool lComputer = IsComputer(game, l);
    if (hComputer && lComputer)
    {
        // Under a split rule, draws of 1 and 2 out of 0 to 2 let the second half's winner speak
        // about it. A draw of 0 falls through to the choice between the two computers.
        if (splitRule && StudDraws::Below(3) != 0)
            return Speak(kSplitHalfOnly, l);
        return Speak(kOneHalfEach, StudDraws::Below(2) == 0 ? h : l);
    }
    // With one computer among two different winners, the computer speaks about its own half,
    // whichever that is; two humans leave the table silent.
    if (hComputer)
        return Speak(kOneHalfEach, h);
    if (lComputer)
        return Speak(splitRule ? kSplitHalfOnly : kOneHalfEach, l);
    Speak(kNone, -1);
}

// No cards are shown in this case, so the observers count the win without recording a showdown.
void StudShowdown::NoteUncontestedWin(PokerGame& game, int32_t chair)
{
    const ObservationBlock block = F::Block(game);
    for (int32_t j = 0; j < PokerGame::kSeats; ++j)
    {
        PokerPlayer* observer = game.GetSeat(j);
        if (observer && observer->GetKind() != PokerPlayer::kEmpty)
            observer->GetObservations().CountWon(block, chair, S::studPlayersDealt);
    }
}

void StudShowdown::Remark(PokerGame& game, kelScript& flow)
{
    const int32_t s = S::studRemarkSituation;
    PokerPlayer* speaker = S::studRemarkSeat >= 0 ? game.GetSeat(S::studRemarkSeat) : nullptr;
    if (!speaker)
        return flow.SetTicks(kOneTick);
    // Tested before the computer check, so this remark is made from the chosen seat even if a
    // human sits there.
    if (s == kLeads)
        return SayOrGoOn(speaker, &PokerRemarks::SayRemark321, flow);
    if (!F::IsComputer(speaker))
        return HumanWinnerRemark(game, *speaker, flow);
    // The draw is made only for a hand of a full house or better, because the tests stop at the
    // first failure. A draw of 1 falls back to the ordinary remark for the situation.
    if ((s == kWonPot || s == kSmallPot || s == kBigPot) &&
        StrongHand(game, *speaker, HandValue::FullHouse) && StudDraws::Below(2) == 0)
        return SayOrGoOn(speaker, &PokerRemarks::SayRemark211Or315, flow);
    // Stays null for a situation without a case, and SayOrGoOn then sets a tick instead of
    // speaking.
    Say say = nullptr;
    switch (s)
    {
        case kWonPot:
            say = &PokerRemarks::SayRemark209Or315;
            break;
        case kSmallPot:
            say = &PokerRemarks::SayRemark213Or315;
            break;
        case kBigPot:
            say = &PokerRemarks::SayRemark212Or315;
            break;
        case kUncontestedPot:
            say = &PokerRemarks::SayRemark210Or315;
            break;
        case kShared:
            say = &PokerRemarks::SayRemark219;
            break;
        case kBothHalves:
            say = &PokerRemarks::SayRemark228;
            break;
        case kHandAndSplitHalf:
            say = &PokerRemarks::SayRemark55;
            break;
        case kOneHalfEach:
            say = &PokerRemarks::SayRemark226;
            break;
        case kSplitHalfOnly:
            say = &PokerRemarks::SayRemark54;
            break;
        default:
            break;
    }
    SayOrGoOn(speaker, say, flow);
}

// A computer still in the hand answers the human's win, else any computer at the table.
void StudShowdown::HumanWinnerRemark(PokerGame& game, PokerPlayer& human, kelScript& flow)
{
    // The inner call with -1 supplies the limit for the draw and the outer call turns the drawn
    // number into a chair. Seat a comes from the computers still in the hand, seat b from all of
    // them.
    const int32_t a = ComputerSeat(game, StudDraws::Below(ComputerSeat(game, -1, true)), true);
    const int32_t b = ComputerSeat(game, StudDraws::Below(ComputerSeat(game, -1, false)), false);
    PokerPlayer* seatA = game.GetSeat(a);
    PokerPlayer* seatB = game.GetSeat(b);
    const int32_t s = S::studRemarkSituation;
    if (!seatB)
        return flow.SetTicks(kOneTick);
    // Everyone else has folded in this case, so the reply comes from the wider choice of
    // computers.
    if (s == kUncontestedPot)
        return SayOrGoOn(seatB, &PokerRemarks::SayRemark215Or316, flow);
    if (s == kBothHalves)
        return SayOrGoOn(seatA ? seatA : seatB, &PokerRemarks::SayRemark229, flow);
    Say plain = nullptr;
    if (s == kSmallPot)
        plain = &PokerRemarks::SayRemark217Or316;
    else if (s == kWonPot || s == kBigPot)
        plain = StrongHand(game, human, HandValue::Flush) ? &PokerRemarks::SayRemark216Or316
                : s == kWonPot                            ? &PokerRemarks::SayRemark214Or316
                                                          : &PokerRemarks::SayRemark218Or316;
    // With no computer left in the hand, another one gives the plain reply. A situation without a
    // plain reply ends in a tick.
    if (!plain || !seatA)
        return SayOrGoOn(seatB, plain, flow);
    Say reply = plain;
    // The replies are tried in order and a failed draw moves on to the next test. If the draws are
    // even, a computer with a full house gives the first reply half the time, the last special one
    // a sixth of the time and the plain one a third.
    if (StrongHand(game, *seatA, HandValue::FullHouse) && StudDraws::Below(2) == 0)
        reply = &PokerRemarks::SayRemark220Or317;
    else if (game.GetKind() != PokerGame::kPassTheTrash && game.GetWildRule() == 0 &&
             HighValue(game, *seatA).GetCategory() == HandValue::HighCard &&
             StudDraws::Below(2) == 0)
        reply = &PokerRemarks::SayRemark221Or317;
    else if (StudDraws::Below(3) == 0)
        reply = &PokerRemarks::SayRemark317Or340;
    SayOrGoOn(seatA, reply, flow);
}

/*
 * Runs the end of a stud hand, from showing cards to the closing remark. BeginPot, ShowSeat and
 * AwardPot form a loop that is repeated for each pot until BeginShowdown answers 0; a hand with
 * one seat left goes through AwardUncontested instead. Both routes meet in EndRemark, then Pause
 * and EndHand. Awarding leaves a situation and a seat in StudHandState, and EndRemark turns these
 * into speech. The pot names players by seat number and counts in bet units, so numbers pass
 * through FindSeatIndex and shares are multiplied by the bet unit before they reach a player.
 */
#include "engine/platform/Random.h"
#include "games/poker/drawstud/PokerStudPlayScript.h"
#include "games/poker/drawstud/StudFlowSeats.h"
#include "games/poker/drawstud/StudFlowStates.h"
#include "games/poker/drawstud/StudHandState.h"
#include "games/poker/room/PokerRemarks.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

using namespace StudFlowStates;

namespace
{
using S = StudHandState;
using F = StudFlowSeats;

constexpr int32_t kHoleCardMarks = 3;
constexpr int32_t kShowTicks = 30;
// Wait between the last hand shown and the award of the pot.
constexpr int32_t kShownTicks = 10;
constexpr int32_t kPotTicks = 30;
constexpr int32_t kUncontestedTicks = 45;
// Longest speed delay that Pause follows; others get kLongPauseSeconds.
constexpr int32_t kLongestPauseDelay = 2;
constexpr int32_t kLongPauseSeconds = 3;

// End-of-hand remark situations.
enum Situation : int32_t
{
    kNone = 0,
    kWonPot = 7,
    // Not set by an award: MaybeLeaderRemark puts it in place of a computer's winning situation.
    kLeads = 8,
    // MaybeLeaderRemark tests kSmallPot to kSplitHalfOnly as one range of numbers, so a new
    // winning situation must fall inside it to be considered.
    kSmallPot = 9,
    kBigPot = 10,
    kUncontestedPot = 11,
    kShared = 12,
    kBothHalves = 13,
    // Used for a computer seat alone; a human who takes both sides gets kBothHalves, the one
    // HumanWinnerRemark knows.
    kHandAndSplitHalf = 14,
    kOneHalfEach = 15,
    kSplitHalfOnly = 16,
};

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

HandValue SplitRuleValue(const PokerGame& game, const PokerPlayer& seat)
{
    // Rule 4 looks at the hole cards alone, while the other rules search all the seat's cards,
    // those showing included.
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

bool SplitGame(const PokerGame& game)
{
    return game.GetHiLoMode() == 2 || game.GetSplitRule() != 0;
}

int64_t BigPot(const PokerGame& game)
{
    // The threshold is drawn afresh on each call, so the same win may be called big one time and
    // not the next. With 4 players n is 8, each draw gives 0 to 7, and the limit lies between 5
    // and 19 late bets.
    const uint32_t n = static_cast<uint32_t>(2 * S::studPlayersDealt);
    return static_cast<int64_t>(RandomBelow(n) + RandomBelow(n) + 5) * game.GetMaxLateBet();
}

int64_t SmallPot(const PokerGame& game)
{
    // Integer division keeps this range narrow: 4 to 7 players give n = 1 and a fixed limit of 3
    // small bets, 8 players give n = 2 and 3 to 5.
    const uint32_t n = static_cast<uint32_t>(S::studPlayersDealt / 4);
    return static_cast<int64_t>(RandomBelow(n) + RandomBelow(n) + 3) * game.GetSmallBet();
}

int32_t SizeOfWin(const PokerGame& game, int64_t winnings)
{
    // AwardPot clears this flag after its first award, so later pots of the same hand are plain
    // wins whatever their size.
    if (S::studAllStreetsDealt == 0)
        return kWonPot;
    if (winnings > BigPot(game))
        return kBigPot;
    if (winnings < SmallPot(game))
        return kSmallPot;
    return kWonPot;
}

// The winners of one side of a pot, paid in the pot's order.
struct Paid
{
    int32_t count = 0;
    int32_t only = -1;       // the index of a sole winner
    int64_t winnings = 0;    // a sole winner's share
    int32_t speaker = -1;    // among several: the first computer, each later one on a coin
    bool humanFirst = false; // a human winner came before any computer: nobody speaks
};

void NoteWinner(const PokerGame& game, Paid& paid, int32_t index)
{
    ++paid.count;
    // Filled by the first winner and taken back by a second, so an index here means that nobody
    // shared.
    paid.only = paid.count == 1 ? index : -1;
    if (!F::IsComputer(game.GetSeat(index)))
    {
        // A human silences the table just when no computer has been noted yet; one who comes later
        // leaves the chosen speaker in place.
        paid.humanFirst = paid.humanFirst || paid.speaker < 0;
        return;
    }
    if (paid.humanFirst)
        return;
    // Later winners are favoured: of three computers the first two keep the word with a chance of
    // 1/4 each, and the third takes it with 1/2.
    if (paid.speaker < 0 || RandomBelow(2) == 0)
        paid.speaker = index;
}

void Speak(int32_t situation, int32_t seat)
{
    // Without a seat the situation is dropped too, so a stored situation normally comes with
    // someone to say it.
    S::studRemarkSituation = seat >= 0 ? situation : kNone;
    S::studRemarkSeat = seat;
}

void SpeakShared(const Paid& paid)
{
    Speak(kShared, paid.humanFirst ? -1 : paid.speaker);
}

bool StrongHand(const PokerGame& game, const PokerPlayer& seat, uint8_t least)
{
    // Wild-card games and Pass the Trash are left out, so their hands never count as strong here.
    return game.GetKind() != PokerGame::kPassTheTrash && game.GetWildRule() == 0 &&
           HighValue(game, seat).GetCategory() >= least;
}
Paid PayWinners(PokerGame& game, bool split, bool high)
{
    PokerPot& pot = game.GetPot();
    Paid paid;
    // Each request moves the pot on to its next winner, and a negative number ends the list. When
    // split is false, high has no effect.
    for (int32_t guard = 0; guard < PokerGame::kSeats; ++guard)
    {
        const int32_t number = split ? pot.NextHiLoWinner(high) : pot.NextPotWinner();
        const int32_t index = number >= 0 ? game.FindSeatIndex(number) : -1;
        if (index < 0)
            break;
        PokerPlayer* seat = game.GetSeat(index);
        const int64_t share = split ? pot.GetHiLoWinnings(number, high) : pot.GetWinnings(number);
        seat->AddMoney(static_cast<int32_t>(share * game.GetBetUnit()));
        if (!split)
            seat->ShowWinnerMarker();
        else if (high)
            seat->ShowPotWonMarker();
        else
            seat->ShowHiLoWinnerMarker();
        NoteWinner(game, paid, index);
        // Overwritten by each winner, so it can be trusted as the sole share just while only holds
        // an index.
        paid.winnings = share;
    }
    return paid;
}

void AwardWhole(PokerGame& game)
{
    PokerPot& pot = game.GetPot();
    const int32_t answer = pot.AwardPot(true);
    S::studAwardSeat = static_cast<int16_t>(answer);
    // A shared pot pays through the pot's winner list.
    if (answer == PokerPot::SplitAward)
        return SpeakShared(PayWinners(game, false, true));
    // A sole winner is answered, not listed among the pot's winners.
    const int32_t index = answer >= 0 ? game.FindSeatIndex(answer) : -1;
    PokerPlayer* winner = index >= 0 ? game.GetSeat(index) : nullptr;
    // Nothing is said in this case, since AwardPot has already cleared the remark.
    if (!winner)
        return;
    const int64_t won = pot.GetWinnings(answer);
    winner->AddMoney(static_cast<int32_t>(won * game.GetBetUnit()));
    winner->ShowWinnerMarker();
    Speak(SizeOfWin(game, won), index);
}

void AwardHalves(PokerGame& game)
{
    PokerPot& pot = game.GetPot();
    const bool splitRule = game.GetSplitRule() != 0;
    pot.AwardPots(splitRule ? HandValue().Set(HandValue::Pair, 1, 0, 0, 0, 0)
                            : HandValue::WorstLow());
    const int32_t highSide = pot.SoleHiLoWinner(true);
    const int32_t lowSide = pot.SoleHiLoWinner(false);
    // Both sides are paid before a remark is chosen, because the branches below return early and
    // must not skip anyone's money.
    const Paid high = PayWinners(game, true, true);
    const Paid low = PayWinners(game, true, false);
    // A shared high side is remarked on when there is no low winner at all; otherwise two sets of
    // winners exist and the table stays silent.
    if (highSide == PokerPot::SplitAward)
        return lowSide == PokerPot::NoWinner ? SpeakShared(high) : Speak(kNone, -1);
    if (highSide < 0)
    {
        if (lowSide == PokerPot::SplitAward)
            return SpeakShared(low);
        if (low.only >= 0)
            Speak(SizeOfWin(game, low.winnings), low.only);
        return;
    }
    // Nobody took the second side, so the high winner is judged like the winner of a whole pot.
    if (lowSide == PokerPot::NoWinner)
        return Speak(SizeOfWin(game, high.winnings), high.only);
    if (lowSide < 0)
        return Speak(kNone, -1);
    const int32_t h = high.only;
    const int32_t l = low.only;
    // One seat took both sides. A human gets kBothHalves even under a split rule, because
    // HumanWinnerRemark has no line for kHandAndSplitHalf.
    if (h == l)
        return Speak(splitRule && F::IsComputer(game.GetSeat(h)) ? kHandAndSplitHalf : kBothHalves,
                     h);
    const bool hComputer = F::IsComputer(game.GetSeat(h));
    const bool lComputer = F::IsComputer(game.GetSeat(l));
    if (hComputer && lComputer)
    {
        // Under a split rule the winner of the second side speaks two times in three. The
        // remaining third, and hi-lo games, toss a coin between the two computers.
        if (splitRule && RandomBelow(3) != 0)
            return Speak(kSplitHalfOnly, l);
        return Speak(kOneHalfEach, RandomBelow(2) == 0 ? h : l);
    }
    if (hComputer)
        return Speak(kOneHalfEach, h);
    if (lComputer)
        return Speak(splitRule ? kSplitHalfOnly : kOneHalfEach, l);
    Speak(kNone, -1);
}
} // namespace

void PokerStudPlayScript::BeginPot(PokerGame& game)
{
    for (int32_t i = 0; i < PokerGame::kSeats; ++i)
        if (PokerPlayer* seat = game.GetSeat(i))
            seat->HideActionPlaque();
    // A count of 0 means that no pot remains to be shown, which is how the loop from AwardPot
    // ends.
    SetNextState(game.GetPot().BeginShowdown() == 0 ? kEndRemark : kShowSeat);
    SetTicks(0);
}

void PokerStudPlayScript::ShowSeat(PokerGame& game)
{
    // One seat is shown per run, and the state repeats until the pot names no further seat.
    const int32_t number = game.GetPot().NextSeatToShow();
    const int32_t index = number >= 0 ? game.FindSeatIndex(number) : -1;
    PokerPlayer* seat = index >= 0 ? game.GetSeat(index) : nullptr;
    if (!seat)
    {
        SetNextState(kAwardPot);
        SetTicks(kShownTicks);
        return;
    }
    S::studShowSeat = static_cast<int16_t>(number);
    const ObservationBlock block = F::Block(game);
    // Everyone at the table sees the cards, so each occupied seat, the shown one included, records
    // the showdown.
    for (int32_t j = 0; j < PokerGame::kSeats; ++j)
    {
        PokerPlayer* observer = game.GetSeat(j);
        if (observer && observer->GetKind() != PokerPlayer::kEmpty)
            observer->GetObservations().RecordShowdown(block, index, S::studPlayersDealt, 0);
    }
    RegisterHand(game, *seat, number, index);
    SetNextState(kShowSeat);
    SetTicks(kShowTicks);
}

// Tells the pot what a shown hand is worth, and must have run for the seats before AwardPot
// compares them. A game with two sides registers two values, a plain game one.
void PokerStudPlayScript::RegisterHand(PokerGame& game, PokerPlayer& seat, int32_t number,
                                       int32_t index)
{
    PokerPot& pot = game.GetPot();
    if (game.GetKind() == PokerGame::kPassTheTrash)
    {
        // The seat competes just in the direction it declared, so one value is worked out and
        // passed for both sides together with the declaration.
        const bool high = S::studDeclare[index] == PokerPot::DeclareHigh;
        const HandValue value =
            seat.GetCards().Evaluate(high ? HandSwitches::HighHand : HandSwitches::AceToFiveLow);
        if (high)
            seat.ShowHandName(value.GetCategory());
        else
            seat.ShowLowHandName(value);
        pot.ShowHiLoHands(number, value, value,
                          high ? PokerPot::DeclareHigh : PokerPot::DeclareLow);
        return;
    }
    const HandValue high = HighValue(game, seat);
    seat.ShowHandName(high.GetCategory());
    if (game.GetHiLoMode() == 2)
    {
        // The low hand is read from the plain cards, while the high hand above may use wild ones.
        const HandValue low = seat.GetCards().Evaluate(HandSwitches::AceToFiveLow);
        seat.ShowLowHandName(low);
        pot.ShowHiLoHands(number, high, low, PokerPot::DeclareNone);
    }
    else if (game.GetSplitRule() != 0)
        pot.ShowHiLoHands(number, high, SplitRuleValue(game, seat), PokerPot::DeclareNone);
    else
        pot.ShowHand(number, high);
    seat.ArrangeCards();
    seat.MarkWinningCards(seat.GetHoleCards(), kHoleCardMarks);
}

void PokerStudPlayScript::AwardPot(PokerGame& game)
{
    // Cleared first because some award paths return without calling Speak. As this happens for
    // each pot, the remark that survives belongs to the last one awarded.
    S::studRemarkSituation = kNone;
    S::studRemarkSeat = -1;
    if (SplitGame(game))
        AwardHalves(game);
    else
        AwardWhole(game);
    S::studAllStreetsDealt = 0;
    // Back to BeginPot, which finds the next pot or ends the showdown.
    SetNextState(kBeginPot);
    SetTicks(kPotTicks);
}

void PokerStudPlayScript::AwardUncontested(PokerGame& game)
{
    PokerPot& pot = game.GetPot();
    const int32_t number = pot.FirstLiveSeat();
    S::studAwardSeat = static_cast<int16_t>(number);
    const int32_t index = number >= 0 ? game.FindSeatIndex(number) : -1;
    Speak(kNone, -1);
    // The successor and the wait are set ahead of the null check, so the hand moves on even if no
    // live seat is found.
    SetNextState(kEndRemark);
    SetTicks(kUncontestedTicks);
    PokerPlayer* winner = index >= 0 ? game.GetSeat(index) : nullptr;
    if (!winner)
        return;
    winner->ShowWinnerMarker();
    const ObservationBlock block = F::Block(game);
    for (int32_t j = 0; j < PokerGame::kSeats; ++j)
    {
        PokerPlayer* observer = game.GetSeat(j);
        if (observer && observer->GetKind() != PokerPlayer::kEmpty)
            observer->GetObservations().CountWon(block, index, S::studPlayersDealt);
    }
    const int64_t total = pot.GetPotTotal();
    winner->AddMoney(static_cast<int32_t>(total * game.GetBetUnit()));
    // SizeOfWin isn't used, as a middling pot has its own situation here. With 4 players, a small
    // bet of 1 and a late bet of 2, the big limit is at least 10 and the small one is 3, so a
    // total of 8 gives kUncontestedPot.
    const int32_t situation = total > BigPot(game)      ? kBigPot
                              : total >= SmallPot(game) ? kUncontestedPot
                                                        : kSmallPot;
    Speak(situation, index);
}

void PokerStudPlayScript::EndRemark(PokerGame& game)
{
    if (game.InTournament())
    {
        int32_t place = 0;
        int32_t money = 0;
        // Checked before any remark: a decided tournament goes to TournamentOver and drops the
        // remark on the pot.
        S::studTournamentWinner = game.CheckTournamentWinner(place, money);
        if (S::studTournamentWinner >= 0)
        {
            SetNextState(kTournamentOver);
            SetTicks(0);
            return;
        }
        MaybeLeaderRemark(game);
    }
    SetNextState(kPause);
    PokerPlayer* speaker = S::studRemarkSeat >= 0 ? game.GetSeat(S::studRemarkSeat) : nullptr;
    // A silent hand still sets a wait of one tick before the pause.
    if (!speaker || S::studRemarkSituation == kNone)
        return SetTicks(1);
    PokerRemarks say(*speaker);
    // Tested before the seat's kind, since ComputerWinnerRemark has no case for kLeads.
    if (S::studRemarkSituation == kLeads)
        return say.SayRemark321(this);
    if (F::IsComputer(speaker))
        return ComputerWinnerRemark(game, *speaker);
    HumanWinnerRemark(game, *speaker);
}

// In a tournament a computer winner that now leads the table may say so instead.
void PokerStudPlayScript::MaybeLeaderRemark(PokerGame& game)
{
    const int32_t s = S::studRemarkSituation;
    const bool winning = s == kWonPot || (s >= kSmallPot && s <= kSplitHalfOnly);
    if (!winning ||
        !F::IsComputer(S::studRemarkSeat >= 0 ? game.GetSeat(S::studRemarkSeat) : nullptr))
        return;
    int32_t gap = 0;
    // Even a leader says so just half the time; otherwise the original situation stands.
    if (game.GetMoneyRank(S::studRemarkSeat, gap) == 1 && gap < 0 && RandomBelow(2) == 0)
        S::studRemarkSituation = kLeads;
}

void PokerStudPlayScript::ComputerWinnerRemark(PokerGame& game, PokerPlayer& speaker)
{
    PokerRemarks say(speaker);
    const int32_t s = S::studRemarkSituation;
    // A full house or better may be boasted of instead of the pot, on a coin toss. When it fails,
    // the switch picks the ordinary line.
    if ((s == kWonPot || s == kSmallPot || s == kBigPot) &&
        StrongHand(game, speaker, HandValue::FullHouse) && RandomBelow(2) == 0)
        return say.SayRemark211Or315(this);
    switch (s)
    {
        case kWonPot:
            return say.SayRemark209Or315(this);
        case kSmallPot:
            return say.SayRemark213Or315(this);
        case kBigPot:
            return say.SayRemark212Or315(this);
        case kUncontestedPot:
            return say.SayRemark210Or315(this);
        case kShared:
            return say.SayRemark219(this);
        case kBothHalves:
            return say.SayRemark228(this);
        case kHandAndSplitHalf:
            return say.SayRemark55(this);
        case kOneHalfEach:
            return say.SayRemark226(this);
        case kSplitHalfOnly:
            return say.SayRemark54(this);
        default:
            return SetTicks(1);
    }
}

void PokerStudPlayScript::HumanWinnerRemark(PokerGame& game, PokerPlayer& human)
{
    // Two independent draws: a may be missing while b is found, so b is the one required and seatA
    // is checked wherever it is used.
    const int32_t a = F::DrawComputer(game, true);
    const int32_t b = F::DrawComputer(game, false);
    PokerPlayer* seatA = a >= 0 ? game.GetSeat(a) : nullptr;
    const int32_t s = S::studRemarkSituation;
    if (b < 0 || (s != kWonPot && s != kBigPot && s != kSmallPot && s != kUncontestedPot &&
                  s != kBothHalves))
        return SetTicks(1);
    PokerRemarks sayB(*game.GetSeat(b));
    if (s == kUncontestedPot)
        return sayB.SayRemark215Or316(this);
    if (s == kBothHalves)
        return (seatA ? PokerRemarks(*seatA) : sayB).SayRemark229(this);
    using Say = void (PokerRemarks::*)(kelScript*);
    // The line about the human's win: a small pot has its own, then a flush or better counts
    // before the pot's size.
    Say plain = &PokerRemarks::SayRemark217Or316;
    if (s != kSmallPot)
        plain = StrongHand(game, human, HandValue::Flush) ? &PokerRemarks::SayRemark216Or316
                : s == kWonPot                            ? &PokerRemarks::SayRemark214Or316
                                                          : &PokerRemarks::SayRemark218Or316;
    if (!seatA)
        return (sayB.*plain)(this);
    PokerRemarks sayA(*seatA);
    // The speaker may talk about its own hand first. With a full house it does so half the time;
    // the rest splits into 1/6 for the general line and 1/3 for the plain one.
    if (StrongHand(game, *seatA, HandValue::FullHouse) && RandomBelow(2) == 0)
        return sayA.SayRemark220Or317(this);
    if (game.GetKind() != PokerGame::kPassTheTrash && game.GetWildRule() == 0 &&
        HighValue(game, *seatA).GetCategory() == HandValue::HighCard && RandomBelow(2) == 0)
        return sayA.SayRemark221Or317(this);
    if (RandomBelow(3) == 0)
        return sayA.SayRemark317Or340(this);
    (sayA.*plain)(this);
}

void PokerStudPlayScript::TournamentOver(PokerGame& game)
{
    SetNextState(kPause);
    PokerPlayer* winner = game.GetSeat(S::studTournamentWinner);
    // A winner that isn't human speaks for itself.
    if (winner && !F::IsHuman(winner))
        return PokerRemarks(*winner).SayRemark325(this);
    // A table of no computer seats has nobody to congratulate the human.
    const int32_t speaker = F::DrawComputer(game, false);
    if (speaker < 0)
        return SetTicks(0);
    PokerRemarks(*game.GetSeat(speaker)).SayRemark326(this);
}

void PokerStudPlayScript::Pause()
{
    const int32_t d = StudFlowSeats::SpeedDelay();
    SetNextState(kToEnd);
    // Delays of 0, 1 and 2 give 1, 2 and 3 seconds, so there is a pause even at the fastest speed.
    SetSeconds(d >= 0 && d <= kLongestPauseDelay ? d + 1 : kLongPauseSeconds);
}

void PokerStudPlayScript::EndHand(PokerGame& game)
{
    game.AllowDeal();
    HandBack();
}

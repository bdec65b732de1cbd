/*
 * Plays out the end of a poker hand as a chain of timed states on a script the caller supplies.
 * Run matches the state number to a step, and the step names the next state and the wait before
 * it. Pots loop from contest through show to award and back until none is left; an uncontested win
 * skips that loop. Awards leave a seat and a situation in the shared fields, and the remark step
 * reads them later to choose who speaks. Those fields are references to the flow's own figures, so
 * the object itself need not outlive one state.
 */
#include "games/poker/drawstud/HandShowdown.h"

#include "casino/room/Game.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/DebugPrint.h"
#include "games/poker/drawstud/DrawFlowState.h"
#include "games/poker/drawstud/computer/StudDraws.h"
#include "games/poker/room/PokerRemarks.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

namespace
{
constexpr int32_t kOneTick = 1;
constexpr int32_t kTicksPerSecond = 60;
constexpr int32_t kBigPotBase = 5;
constexpr int32_t kSmallPotBase = 3;
constexpr int32_t kSpeedAsked = 3;
constexpr int32_t kRichest = 1;

using Say = void (PokerRemarks::*)(kelScript*);

bool IsLowball(const PokerGame& game)
{
    return game.GetHiLoMode() == 1;
}

bool Occupied(const PokerPlayer* seat)
{
    return seat && seat->GetKind() != PokerPlayer::kEmpty;
}

HandValue HighValue(const PokerPlayer& seat)
{
    return seat.GetCards().Evaluate(HandSwitches::HighHand);
}

// The remarks judge every hand as a high hand, in lowball too.
bool StraightOrBetter(const PokerPlayer& seat)
{
    return HighValue(seat).GetCategory() >= HandValue::Straight;
}

// The caller has already named the next state; this only settles when the flow wakes. With no
// speaker or no line, one tick stands in for the spoken line, so the hand goes on.
void SayOrGoOn(PokerPlayer* seat, Say say, kelScript& flow)
{
    if (!seat || !say)
        return flow.SetTicks(kOneTick);
    (PokerRemarks(*seat).*say)(&flow);
}

// The pot counts in units while a seat holds money: 12 units at a bet unit of 5 pay 60.
int64_t Units(const PokerGame& game, int64_t units)
{
    return units * game.GetBetUnit();
}

void Pay(PokerGame& game, PokerPlayer& seat, int64_t units)
{
    seat.AddMoney(static_cast<int32_t>(Units(game, units)));
    seat.ShowWinnerMarker();
}
} // namespace

HandShowdown::Fields HandShowdown::DrawFlowFields()
{
    return {drawFlow.playersDealt, drawFlow.reachedShowdown, drawFlow.remarkSituation,
            drawFlow.remarkSeat, drawFlow.tournamentWinner};
}

// Two draws make middling thresholds likelier than the extremes. With 4 dealt each draw is 0 to 7,
// so the result runs from 5 to 19 times the largest late bet.
int64_t HandShowdown::BigPot(const PokerGame& game, int32_t playersDealt)
{
    const int32_t first = StudDraws::Below(2 * playersDealt);
    const int32_t second = StudDraws::Below(2 * playersDealt);
    return static_cast<int64_t>(first + second + kBigPotBase) * game.GetMaxLateBet();
}

// The division is an integer one, so the range widens only with every fourth player. With 8 dealt
// each draw is 0 or 1 and the result is 3 to 5 small bets.
int64_t HandShowdown::SmallPot(const PokerGame& game, int32_t playersDealt)
{
    const int32_t first = StudDraws::Below(playersDealt / 4);
    const int32_t second = StudDraws::Below(playersDealt / 4);
    return static_cast<int64_t>(first + second + kSmallPotBase) * game.GetSmallBet();
}

// Without a casino game the delay counts as 0, which gives one second. A delay of 2 gives 3
// seconds, while 3 or a negative value gives `longest`.
int32_t HandShowdown::PauseSeconds(int32_t longest)
{
    const Game* casino = TheCasinoGame();
    const int32_t delay = casino ? casino->GetSpeedDelayFor(kSpeedAsked) : 0;
    return delay >= 0 && delay <= 2 ? delay + 1 : longest;
}

// With computers at chairs 2, 4 and 5 and n = 1, chair 2 is compared as 0 and chair 4 as 1, so 4
// is returned. An n of -1 never equals the running count, so the loop visits every chair and the
// total comes back. An n at or past the total gives -1.
int32_t HandShowdown::ComputerSeat(const PokerGame& game, int32_t n, bool inHandOnly)
{
    int32_t found = 0;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        const PokerPlayer* seat = game.GetSeat(chair);
        // IsComputer comes first because it also rules out a null seat, which the status test then
        // dereferences.
        if (!IsComputer(game, chair) || (inHandOnly && seat->GetStatus() != PokerPlayer::kIn))
            continue;
        if (found++ == n)
            return chair;
    }
    return n < 0 ? found : -1;
}

bool HandShowdown::IsComputer(const PokerGame& game, int32_t chair)
{
    const PokerPlayer* seat = chair >= 0 ? game.GetSeat(chair) : nullptr;
    return seat && seat->GetKind() == PokerPlayer::kComputer;
}

void HandShowdown::HandOver(kelScript& flow)
{
    if (PokerGame* game = ThePokerGame)
        game->AllowDeal();
    // The room's script deletes the flow: nothing of it may run afterwards.
    if (auto* client = static_cast<kelScript*>(flow.GetClient()))
    {
        client->SetTicks(0);
        client->SetScript(nullptr);
    }
}

void HandShowdown::Next(kelScript& flow, int32_t state, int32_t ticks)
{
    flow.SetNextState(state);
    flow.SetTicks(ticks);
}

// Steps a flow leaves out are numbered -1, so negative states are refused first; otherwise -1
// would match one of them. The afterPots and afterUncontested states are not tested here: unless
// they equal a listed step, the caller has to handle them.
bool HandShowdown::Run(kelScript& flow, int32_t state)
{
    PokerGame* game = ThePokerGame;
    const States& at = rules.states;
    if (state < 0 || !game)
        return false;
    if (state == at.contest)
        Contest(*game, flow);
    else if (state == at.show)
        Show(*game, flow);
    else if (state == at.award)
    {
        AwardPot(*game);
        // This has to follow AwardPot, which reads the flag through SizeOfWin; cleared earlier,
        // even the first pot would count as a plain win.
        fields.reachedShowdown = 0;
        Next(flow, at.contest, rules.awardTicks);
    }
    else if (state == at.uncontested)
        Uncontested(*game, flow);
    else if (state == at.remark)
        TournamentAndRemark(*game, flow);
    else if (state == at.tournamentWon)
        TournamentWon(*game, flow);
    else if (state == at.pause)
        Next(flow, at.toEnd, PauseSeconds(kLongestPauseSeconds) * kTicksPerSecond);
    else if (state == at.toEnd)
        Next(flow, at.end, 0);
    else if (state == at.end)
        HandOver(flow);
    else
        return false;
    return true;
}

void HandShowdown::Contest(PokerGame& game, kelScript& flow)
{
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        if (PokerPlayer* seat = game.GetSeat(chair))
            seat->HideActionPlaque();
    if (game.GetPot().BeginShowdown() == 0)
        return Next(flow, rules.states.afterPots, 0);
    Next(flow, rules.states.show, 0);
}

// Shows one seat per visit and names itself again, so the hands turn up one by one. A negative
// seat number means all are shown and leads to the award.
void HandShowdown::Show(PokerGame& game, kelScript& flow)
{
    const int32_t seatNumber = game.GetPot().NextSeatToShow();
    if (seatNumber < 0)
        return Next(flow, rules.states.award, rules.allShownTicks);
    ShowSeat(game, seatNumber);
    Next(flow, rules.states.show, rules.shownTicks);
}

// The pot's seat numbers and the table's chairs are separate numberings: the pot is told
// `seatNumber`, while the seat lookup and the observers' notes use `chair`.
void HandShowdown::ShowSeat(PokerGame& game, int32_t seatNumber)
{
    const int32_t chair = game.FindSeatIndex(seatNumber);
    PokerPlayer* seat = game.GetSeat(chair);
    if (!seat)
        return;
    seat->SortAndArrangeCards();
    PokerPot& pot = game.GetPot();
    // Lowball leaves from this branch, so the observers record nothing for its hands.
    if (IsLowball(game))
    {
        const HandValue low = seat->GetCards().Evaluate(HandSwitches::AceToFiveLow);
        seat->ShowLowHandOnHandPlaque(low);
        return pot.ShowHand(seatNumber, low);
    }
    const HandValue high = HighValue(*seat);
    seat->ShowHandName(high.GetCategory());
    pot.ShowHand(seatNumber, high);
    if (!rules.notesAndRemarks)
        return;
    for (int32_t watcher = 0; watcher < PokerGame::kSeats; ++watcher)
        if (PokerPlayer* observer = game.GetSeat(watcher); Occupied(observer))
            observer->GetObservations().RecordDrawShowdown(chair, fields.playersDealt);
}

// Both thresholds are drawn at random, so the same win can be judged differently. With 8 dealt and
// a small bet of 2 units the small threshold is 6, 8 or 10, and a win of 7 may be small or plain.
int32_t HandShowdown::SizeOfWin(const PokerGame& game, int64_t units) const
{
    const Situations& is = rules.situations;
    if (!fields.reachedShowdown)
        return is.won;
    if (units > BigPot(game, fields.playersDealt))
        return is.bigPot;
    return units < SmallPot(game, fields.playersDealt) ? is.smallPot : is.won;
}

// Winners arrive one at a time, so the speaker is chosen as they pass. With three computers the
// second replaces the first on an even draw and the third replaces whoever stands, which leaves
// chances of 1/4, 1/4 and 1/2. A human ahead of them sets none, and the first computer after that
// sets shared.
void HandShowdown::NoteSharedWinner(const PokerGame& game, int32_t chair, bool& computerMet)
{
    if (!rules.notesAndRemarks)
        return;
    if (!IsComputer(game, chair))
    {
        if (!computerMet)
            fields.remarkSituation = rules.situations.none;
        return;
    }
    if (!computerMet || StudDraws::Below(2) == 0)
        fields.remarkSeat = chair;
    if (!computerMet)
        fields.remarkSituation = rules.situations.shared;
    computerMet = true;
}

void HandShowdown::AwardPot(PokerGame& game)
{
    PokerPot& pot = game.GetPot();
    const int32_t answer = pot.AwardPot(!IsLowball(game));
    if (fields.awardAnswer)
        *fields.awardAnswer = answer;
    if (answer == PokerPot::SplitAward)
    {
        bool computerMet = false;
        int32_t winners = 0;
        // The winners come one by one until a negative number ends the list. Each is paid what the
        // pot holds for that seat, so no share is divided here.
        for (int32_t winner = pot.NextPotWinner(); winner >= 0; winner = pot.NextPotWinner())
        {
            const int32_t chair = game.FindSeatIndex(winner);
            if (PokerPlayer* seat = game.GetSeat(chair))
                Pay(game, *seat, pot.GetWinnings(winner));
            NoteSharedWinner(game, chair, computerMet);
            ++winners;
        }
        DebugPrint("POKER POT: a level shared by %d seats\n", static_cast<int>(winners));
        return;
    }
    DebugPrint("POKER POT: a level won by seat %d\n", static_cast<int>(answer));
    const int32_t chair = game.FindSeatIndex(answer);
    PokerPlayer* seat = game.GetSeat(chair);
    if (!seat)
        return;
    Pay(game, *seat, pot.GetWinnings(answer));
    if (!rules.notesAndRemarks)
        return;
    // Each award to a single winner overwrites both fields, so a pot paid later in the hand
    // decides who is remarked on.
    fields.remarkSituation = SizeOfWin(game, pot.GetWinnings(answer));
    fields.remarkSeat = chair;
}

void HandShowdown::Uncontested(PokerGame& game, kelScript& flow)
{
    PokerPot& pot = game.GetPot();
    const int32_t chair = game.FindSeatIndex(pot.FirstLiveSeat());
    // Worked out before the seat test because both exits use it. By the speed setting a delay of 0
    // waits 60 ticks; with a longest pause of 4 seconds, a delay outside 0 to 2 waits 240.
    const int32_t wait = rules.uncontestedTicks == kByTheSpeed
                             ? PauseSeconds(rules.uncontestedLongestSeconds) * kTicksPerSecond
                             : rules.uncontestedTicks;
    PokerPlayer* seat = game.GetSeat(chair);
    if (!seat)
        return Next(flow, rules.states.afterUncontested, wait);
    // Under the jacks rule the opener proves it held its openers.
    if (rules.notesAndRemarks && game.GetJacksToOpen() && seat->GetOpenedPot())
    {
        seat->SortCards();
        seat->ArrangeCards();
    }
    seat->ShowWinnerMarker();
    if (rules.notesAndRemarks)
        NoteUncontestedWin(game, chair);
    const int64_t total = pot.GetPotTotal();
    seat->AddMoney(static_cast<int32_t>(Units(game, total)));
    // The pot is the winner's now: its books and caption no longer hold what was paid.
    pot.StartHand(0);
    game.UpdatePot(0);
    if (rules.notesAndRemarks)
    {
        const Situations& is = rules.situations;
        // Unlike SizeOfWin, this does not look at reachedShowdown, and a win between the
        // thresholds becomes uncontested rather than won.
        if (total > BigPot(game, fields.playersDealt))
            fields.remarkSituation = is.bigPot;
        else
            fields.remarkSituation =
                total >= SmallPot(game, fields.playersDealt) ? is.uncontested : is.smallPot;
        fields.remarkSeat = chair;
    }
    Next(flow, rules.states.afterUncontested, wait);
}

void HandShowdown::NoteUncontestedWin(PokerGame& game, int32_t chair)
{
    for (int32_t watcher = 0; watcher < PokerGame::kSeats; ++watcher)
        if (PokerPlayer* observer = game.GetSeat(watcher); Occupied(observer))
            observer->GetObservations().CountDrawWon(chair, fields.playersDealt);
}

void HandShowdown::TournamentAndRemark(PokerGame& game, kelScript& flow)
{
    const Situations& is = rules.situations;
    if (game.InTournament())
    {
        int32_t place = 0;
        int32_t money = 0;
        fields.tournamentWinner = game.CheckTournamentWinner(place, money);
        if (fields.tournamentWinner >= 0)
            return Next(flow, rules.states.tournamentWon, 0);
        int32_t gap = 0;
        // The lead line replaces a pending remark only if its computer speaker ranks first in
        // money with a negative gap, and then on an even draw. GetMoneyRank must stay ahead of the
        // `gap` test, which would otherwise see the starting 0.
        if (IsComputer(game, fields.remarkSeat) && fields.remarkSituation != is.none &&
            fields.remarkSituation != is.lead &&
            game.GetMoneyRank(fields.remarkSeat, gap) == kRichest && gap < 0 &&
            StudDraws::Below(2) == 0)
            fields.remarkSituation = is.lead;
    }
    // Set before any line is spoken, because Remark decides only when the flow wakes, not where it
    // goes.
    flow.SetNextState(rules.states.pause);
    if (fields.remarkSituation == is.none)
        return flow.SetTicks(kOneTick);
    Remark(game, flow);
}

void HandShowdown::Remark(PokerGame& game, kelScript& flow)
{
    const Situations& is = rules.situations;
    const int32_t situation = fields.remarkSituation;
    PokerPlayer* speaker = game.GetSeat(fields.remarkSeat);
    if (situation == is.lead)
        return SayOrGoOn(speaker, &PokerRemarks::SayRemark321, flow);
    if (IsComputer(game, fields.remarkSeat))
    {
        // Only the won pots have a line for a strong hand.
        const bool judged =
            situation == is.won || situation == is.bigPot || situation == is.smallPot;
        // IsComputer has already shown that the speaker exists. A straight or better gets the
        // strong line on an even draw; otherwise the line follows the size of the pot.
        const bool strong = judged && StraightOrBetter(*speaker) && StudDraws::Below(2) == 0;
        Say say = nullptr;
        if (strong)
            say = &PokerRemarks::SayRemark211Or315;
        else if (situation == is.won)
            say = &PokerRemarks::SayRemark209Or315;
        else if (situation == is.bigPot)
            say = &PokerRemarks::SayRemark213Or315;
        else if (situation == is.smallPot)
            say = &PokerRemarks::SayRemark212Or315;
        else if (situation == is.uncontested)
            say = &PokerRemarks::SayRemark210Or315;
        else if (situation == is.shared)
            say = &PokerRemarks::SayRemark219;
        return SayOrGoOn(speaker, say, flow);
    }
    // The human won: an opponent still in the hand answers, else any opponent at the table.
    const int32_t live = ComputerSeat(game, StudDraws::Below(ComputerSeat(game, -1, true)), true);
    const int32_t anyone =
        ComputerSeat(game, StudDraws::Below(ComputerSeat(game, -1, false)), false);
    if (anyone < 0 || !speaker)
        return flow.SetTicks(kOneTick);
    const bool humanStrong = StraightOrBetter(*speaker);
    Say own = nullptr;
    if (situation == is.won)
        own = humanStrong ? &PokerRemarks::SayRemark216Or316 : &PokerRemarks::SayRemark214Or316;
    else if (situation == is.bigPot)
        own = humanStrong ? &PokerRemarks::SayRemark216Or316 : &PokerRemarks::SayRemark218Or316;
    else if (situation == is.smallPot)
        own = &PokerRemarks::SayRemark217Or316;
    else if (situation == is.uncontested)
        return SayOrGoOn(game.GetSeat(anyone), &PokerRemarks::SayRemark215Or316, flow);
    // `own` stays null for a situation without an answer, such as shared, and SayOrGoOn then just
    // moves on. With no computer still in the hand, one drawn from the whole table gives the plain
    // answer.
    if (!own || live < 0)
        return SayOrGoOn(game.GetSeat(anyone), own, flow);
    PokerPlayer* commenter = game.GetSeat(live);
    Say reply = own;
    if (StraightOrBetter(*commenter) && StudDraws::Below(2) == 0)
        reply = &PokerRemarks::SayRemark220Or317;
    else if (HighValue(*commenter).GetCategory() == HandValue::HighCard && StudDraws::Below(2) == 0)
        reply = &PokerRemarks::SayRemark221Or317;
    else if (StudDraws::Below(3) == 0)
        reply = &PokerRemarks::SayRemark317Or340;
    SayOrGoOn(commenter, reply, flow);
}

// A winning computer speaks for itself; for any other winner a computer is drawn from the table,
// whether or not it is still in the hand.
void HandShowdown::TournamentWon(PokerGame& game, kelScript& flow)
{
    flow.SetNextState(rules.states.pause);
    const int32_t winner = fields.tournamentWinner;
    if (IsComputer(game, winner))
        return SayOrGoOn(game.GetSeat(winner), &PokerRemarks::SayRemark325, flow);
    // Only the seats that can speak are drawn, so a table without computers goes on quietly.
    const int32_t speaker =
        ComputerSeat(game, StudDraws::Below(ComputerSeat(game, -1, false)), false);
    SayOrGoOn(speaker >= 0 ? game.GetSeat(speaker) : nullptr, &PokerRemarks::SayRemark326, flow);
}

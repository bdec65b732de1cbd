/*
 * Plays the house-rule steps of a stud hand: the hint captions for a street, the remark on a pair,
 * the demand to match the pot or fold, and the redeal after a queen. Apart from ShowCaptions, the
 * methods are script states: one does its work, picks its successor with SetNextState and sets a
 * wait or passes the script to a spoken remark. ThreeShowing leads to MatchPot or DeclineMatch,
 * for a human by way of AwaitMatchDialog. Results travel between states in StudHandState's static
 * fields. The pot counts in bet units, whereas a player's money has to be converted.
 */
#include "engine/kel/kelText.h"
#include "engine/platform/DebugPrint.h"
#include "games/poker/drawstud/PokerStudPlayScript.h"
#include "games/poker/drawstud/StudFlowSeats.h"
#include "games/poker/drawstud/StudFlowStates.h"
#include "games/poker/drawstud/StudHandState.h"
#include "games/poker/drawstud/StudSeatActions.h"
#include "games/poker/drawstud/computer/DecideBaseballPotMatch.h"
#include "games/poker/drawstud/computer/StudSeatTables.h"
#include "games/poker/room/BaseballMatchDialog.h"
#include "games/poker/room/PokerRemarks.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <array>

using namespace StudFlowStates;

namespace
{
using S = StudHandState;
using F = StudFlowSeats;

// Wait after a seat has matched the pot or folded, before the hand goes on.
constexpr int32_t kRuleTicks = 45;
// The two answers AwaitMatchDialog accepts; with another value it keeps polling.
constexpr int32_t kMatch = 1;
constexpr int32_t kDecline = 2;
// Longest speed delay QueenShowing uses as it stands; a longer or negative one becomes
// kQueenPauseSeconds.
constexpr int32_t kQueenPauseMostSeconds = 2;
constexpr int32_t kQueenPauseSeconds = 3;

struct CaptionPair
{
    const char* first;
    const char* second;
};

constexpr std::array<const char*, 3> kBaseballCaptions{
    "3's and 9's Wild", "3 Showing Requires Match of Pot", "4 Showing Receives Another Card"};
constexpr std::array<CaptionPair, 3> kMurderCaptions{{
    {"High Spade Splits Pot", "Q of Spades Showing Forces Redeal"},
    {"High Spade Splits Pot", "Q of Spades \"in the hole\" is Wild"},
    {"Q of Spades Showing Forces Redeal", "Q of Spades \"in the hole\" is Wild"},
}};
constexpr const char* kBlindOpenCaption = "Worst Card Showing Blind Open";
constexpr const char* kHighOpensCaption = "High Hand Showing Opens";
constexpr const char* kBestLowCaption = "5-4-3-2-A Best Low Hand";

// Turns a caption counter on to its next caption, 1 to 3 round.
int32_t Rotate(int16_t& counter)
{
    // The counter stays within 1 to 3 while the answer is an array index: a counter of 3 steps to
    // 4, wraps to 1 and gives index 0.
    if (++counter > 3)
        counter = 1;
    return counter - 1;
}

// The house rules first, then who opens the street; the rows are tried in this order.
CaptionPair ChooseCaptions(const PokerGame& game)
{
    const int32_t cards = S::studCardsDealt;
    const bool casino = !game.IsHomeGame();
    if (game.GetHiLoMode() != 0)
    {
        if (cards == 3)
            return {casino ? kBlindOpenCaption : kHighOpensCaption, kBestLowCaption};
        if (cards == 4 && casino)
            return {kHighOpensCaption, kBestLowCaption};
        return {"", ""};
    }
    // Rotate runs just when three cards are out, so the caption turns once for such a call and not
    // on later streets.
    if (game.GetWildRule() == 1)
        return {cards == 3 ? kBaseballCaptions[Rotate(S::studBaseballCaption)] : "", ""};
    if (game.GetWildRule() == 2)
        return cards == 3 ? kMurderCaptions[Rotate(S::studMurderCaption)] : CaptionPair{"", ""};
    if (game.GetSplitRule() == 4)
        return cards == 3 ? CaptionPair{"High Spade \"in the hole\" Splits Pot", kHighOpensCaption}
                          : CaptionPair{"", ""};
    if (game.GetSplitRule() == 2)
        return cards == 3 ? CaptionPair{"Q of Spades Showing Forces Redeal",
                                        "Q of Spades \"in the hole\" Splits Pot"}
                          : CaptionPair{"", ""};
    if (game.GetKind() == PokerGame::kFiveCardStud)
        return {cards == 2 ? kHighOpensCaption : "", ""};
    if (cards == 3)
        return {casino ? kBlindOpenCaption : kHighOpensCaption, ""};
    if (cards == 4 && casino)
        return {kHighOpensCaption, ""};
    return {"", ""};
}

BaseballMatchDialog* MatchDialog()
{
    return ThePokerRoom ? ThePokerRoom->GetBaseballMatchDialog() : nullptr;
}
} // namespace

void PokerStudPlayScript::ShowCaptions(PokerGame& game)
{
    const CaptionPair captions = ChooseCaptions(game);
    // Both lines are written whatever was chosen, so a caption from an earlier street is replaced.
    if (kelText* line = game.GetHintLine(0))
        line->SetText(captions.first);
    if (kelText* line = game.GetHintLine(1))
        line->SetText(captions.second);
    game.ShowHintTexts();
}

void PokerStudPlayScript::PairRemark(PokerGame& game)
{
    S::studPairRemarkDone = 1;
    // The dealer's seat ends the street; after another seat, dealing goes on with the next card.
    SetNextState(game.GetCurrentSeat() == game.GetDealer() ? kStreetDealt : kOneCard);
    PokerPlayer* seat = F::Current(game);
    if (F::IsComputer(seat))
        return PokerRemarks(*seat).SayRemark230(this);
    const int32_t speaker = F::DrawComputer(game, true);
    if (speaker < 0)
        return SetTicks(0);
    PokerRemarks(*game.GetSeat(speaker)).SayRemark231(this);
}

// A computer decides at once and announces its choice. A human is asked through the dialog, and
// matches the pot by default when there is no dialog to show.
void PokerStudPlayScript::ThreeShowing(PokerGame& game)
{
    PokerPlayer* seat = F::Current(game);
    if (F::IsComputer(seat))
    {
        PokerRemarks say(*seat);
        if (DecideBaseballPotMatch(S::studCardsDealt) == 0)
        {
            SetNextState(kDeclines);
            return say.SayRemark52(this);
        }
        SetNextState(kMatches);
        return say.SayRemark51(this);
    }
    if (BaseballMatchDialog* dialog = MatchDialog())
    {
        dialog->Show();
        SetNextState(kMatchDialog);
    }
    else
        SetNextState(kMatches);
    SetTicks(0);
}

void PokerStudPlayScript::AwaitMatchDialog(PokerGame&)
{
    BaseballMatchDialog* dialog = MatchDialog();
    const int32_t answer = dialog ? dialog->GetResult() : kMatch;
    SetTicks(0);
    // No choice yet, so the state names itself as its successor and looks again on the next run.
    if (answer != kMatch && answer != kDecline)
    {
        SetNextState(kMatchDialog);
        return;
    }
    // Clearing the result keeps this answer from being read as the reply to the next demand.
    if (dialog)
        dialog->SetResult(0);
    DebugPrint("POKER STUD: the human %s\n", answer == kMatch ? "matches the pot" : "folds");
    SetNextState(answer == kMatch ? kMatches : kDeclines);
}

void PokerStudPlayScript::DeclineMatch(PokerGame& game)
{
    PokerPot& pot = game.GetPot();
    // The fold is made as a betting action, so a round is opened at this seat before
    // StudFoldCurrentSeat runs.
    pot.StartBettingRound(F::Number(game, game.GetCurrentSeat()), -1);
    S::studPotResult = StudSeatActions::StudFoldCurrentSeat(game);
    SetNextState(kBackToDeal);
    SetTicks(kRuleTicks);
    if (S::studPotResult == PokerPot::OneSeatLeft)
        SetNextState(kUncontested);
    else if (S::studPotResult == PokerPot::NoMoreBetting)
        GiveBackUncalled(game);
    else
        // The round opened for the fold closes with every other seat checking.
        for (int32_t guard = 0; S::studPotResult >= 0 && guard < 4 * PokerGame::kSeats; ++guard)
            S::studPotResult = pot.Check();
}

void PokerStudPlayScript::MatchPot(PokerGame& game)
{
    PokerPlayer* seat = F::Current(game);
    PokerPot& pot = game.GetPot();
    const int64_t p = pot.GetPotTotal();
    // Whole bet units the seat can pay, with the divisor held at 1 or more. With money 230 and a
    // unit of 10, means is 23: a pot of 15 costs 150, while a pot of 40 takes all 23 units and
    // puts the seat all in. Having exactly the pot's size also counts as all in.
    const int64_t means = seat ? seat->GetMoney() / std::max(game.GetBetUnit(), 1) : 0;
    S::studUnitsOnHand = static_cast<int32_t>(means);
    const int64_t paid = means > p ? p : means;
    if (seat)
        seat->SubtractMoney(static_cast<int32_t>(paid * game.GetBetUnit()));
    pot.AddMatchedPot(paid);
    if (means > p)
    {
        // No null check is needed here: without a seat means is 0, which can't exceed a pot total
        // of 0 or more.
        seat->ShowAction(PokerPlayer::kActionMatchPot,
                         static_cast<int32_t>(paid * game.GetBetUnit()));
        S::studPotResult = PokerPot::RoundComplete;
        S::studRemarkSituation = StudSeatActions::kSituationNone;
    }
    else
    {
        if (seat)
        {
            seat->ShowAction(PokerPlayer::kActionAllIn,
                             static_cast<int32_t>(paid * game.GetBetUnit()));
            seat->SetStatus(PokerPlayer::kAllIn);
        }
        S::studPotResult = pot.MarkAllIn(F::Number(game, game.GetCurrentSeat()));
        S::studRemarkSituation = StudSeatActions::kSituationAllIn;
    }
    game.UpdatePot(paid);
    if (S::studPotResult == PokerPot::NoMoreBetting)
        GiveBackUncalled(game);
    SetNextState(kBackToDeal);
    SetTicks(kRuleTicks);
}

void PokerStudPlayScript::QueenShowing(PokerGame& game)
{
    // Set before the remark because that path returns early; both paths must go on to the pause.
    SetNextState(kQueenPause);
    const int32_t speaker = F::DrawComputer(game, true);
    if (speaker >= 0)
        return PokerRemarks(*game.GetSeat(speaker)).SayRemark56(this);
    const int32_t d = F::SpeedDelay();
    SetSeconds(d >= 0 && d <= kQueenPauseMostSeconds ? d : kQueenPauseSeconds);
}

void PokerStudPlayScript::GatherForRedeal(PokerGame& game)
{
    game.GatherCards(0);
    for (int32_t i = 0; i < PokerGame::kSeats; ++i)
    {
        // Clears what the computer players noted about the gathered cards, so that their tables
        // don't carry over to the new ones.
        StudSeatTables::studAnalysedStreet[i] = StudSeatTables::kNotThisHand;
        StudSeatTables::studPotMatchStreet[i] = StudSeatTables::kNotThisHand;
    }
    // RedealCard counts these up from zero to know when the redeal is complete.
    S::studRedealCards = 0;
    S::studRedealRounds = 0;
    game.GetPot().ClearHandCounters();
    SetNextState(kRedealShuffle);
    SetTicks(0);
}

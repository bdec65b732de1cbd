/*
 * Chooses what a seat says after a betting action, at the end of a hand and at the end of a
 * tournament. A choice is a pointer to a PokerRemarks method, which Speak runs on the speaking
 * seat along with the waiting script. Betting remarks depend on the action and the board cards
 * showing; end-of-hand remarks depend on the kind left in the hand state's lastAction and on who
 * sits in remarkSeat. A computer winner speaks for itself, while a human's win is answered by a
 * computer seat drawn at random. Most choices mix fixed conditions with random draws, so the order
 * of the tests sets how often each remark is heard.
 */
#include "games/poker/board/HoldemRemarks.h"

#include "engine/platform/Random.h"
#include "games/poker/board/HoldemHandState.h"
#include "games/poker/room/PokerRemarks.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

namespace
{
using Say = HoldemRemarks::Say;

// Gives 0 to n - 1. A negative n is passed on as 0, since the conversion to unsigned would
// otherwise make it a huge bound.
int32_t Draw(int32_t n)
{
    return static_cast<int32_t>(RandomBelow(static_cast<uint32_t>(n > 0 ? n : 0)));
}

bool Even()
{
    return RandomBelow(2) == 0;
}

// Rates the cards the seat itself holds as a high hand; no board cards are passed in.
uint8_t OwnCategory(const PokerPlayer& seat)
{
    return seat.GetCards().Evaluate(HandSwitches::HighHand).GetCategory();
}

bool IsTexasOrOmaha(const PokerGame& game)
{
    return game.GetKind() == PokerGame::kTexasHoldem || game.GetKind() == PokerGame::kOmaha;
}

bool IsCincinnati(const PokerGame& game)
{
    return game.GetKind() == PokerGame::kCincinnati;
}

// Cincinnati is in its last round with four board cards up, the other kinds with five.
bool IsLastRound(const PokerGame& game, int32_t boardUp)
{
    return boardUp == (IsCincinnati(game) ? 4 : 5);
}

void Speak(PokerPlayer& seat, Say say, kelScript* script)
{
    PokerRemarks remarks(seat);
    (remarks.*say)(script);
}

Say CallRemark(const PokerGame& game, int32_t boardUp)
{
    if (IsLastRound(game, boardUp))
        return &PokerRemarks::SayRemark235;
    if (IsTexasOrOmaha(game))
    {
        const Say otherwise =
            boardUp >= 3 ? &PokerRemarks::SayRemark234 : &PokerRemarks::SayRemark236;
        // Half the time the board makes no difference to the remark; otherwise three or more cards
        // up select the later one.
        return Even() ? &PokerRemarks::SayRemark208Low : otherwise;
    }
    // Before any board card is up the test stops early, so the last remark is certain; after that
    // it is an even chance.
    if (boardUp > 0 && !Even())
        return &PokerRemarks::SayRemark234;
    return &PokerRemarks::SayRemark208Low;
}

// A human win of these kinds, as the opponent answers it: the remark when no opponent is still
// in (said by any computer seat), and the one it says when nothing else applies. `plus`: the
// opponent's strong hand never counts in Cincinnati.
struct HumanWinRow
{
    int32_t kind;
    int32_t humanStrong; // 1, 0, or -1 for either
    bool plus;
    Say last;
};

// For these three kinds exactly one row fits, whether the human is strong or not. A kind without a
// row gives null, which means no remark.
constexpr HumanWinRow kHumanWins[] = {
    {HoldemRemarks::kWon, 1, false, &PokerRemarks::SayRemark216Or316},
    {HoldemRemarks::kWon, 0, true, &PokerRemarks::SayRemark214Or316},
    {HoldemRemarks::kWonBig, 1, false, &PokerRemarks::SayRemark216Or316},
    {HoldemRemarks::kWonBig, 0, true, &PokerRemarks::SayRemark218Or316},
    {HoldemRemarks::kWonSmall, -1, true, &PokerRemarks::SayRemark217Or316},
};

const HumanWinRow* FindHumanWin(int32_t kind, bool humanStrong)
{
    for (const HumanWinRow& row : kHumanWins)
        if (row.kind == kind && (row.humanStrong < 0 || (row.humanStrong == 1) == humanStrong))
            return &row;
    return nullptr;
}
} // namespace

// The threshold is drawn afresh at each call. With four seats dealt in, each draw is 0 to 7, so
// the pot must beat between 5 and 19 of the largest late bets, and the sum of two draws favours
// the middle of that range.
int64_t HoldemRemarks::BigPot(const PokerGame& game, int32_t dealtCount)
{
    const int64_t first = Draw(2 * dealtCount);
    const int64_t second = Draw(2 * dealtCount);
    return (first + second + 5) * game.GetMaxLateBet();
}

// The division drops the remainder: with four to seven seats both draws are 0 and the result is
// three small bets, while with eight each draw is 0 or 1 and the result is three to five.
int64_t HoldemRemarks::SmallPot(const PokerGame& game, int32_t dealtCount)
{
    const int64_t first = Draw(dealtCount / 4);
    const int64_t second = Draw(dealtCount / 4);
    return (first + second + 3) * game.GetSmallBet();
}

HoldemRemarks::Say HoldemRemarks::ActionRemarkFor(PokerGame& game, int32_t action)
{
    const HoldemHandState& hand = HoldemHandState::Get();
    switch (action)
    {
        case kFolded:
            // The pot size is tested first, so a fold from a big pot gets its own remark even with
            // the full board showing.
            if (game.GetPot().GetPotTotal() > BigPot(game, hand.dealtCount))
                return &PokerRemarks::SayRemark201;
            if (hand.boardUp == 5 && IsTexasOrOmaha(game))
                return &PokerRemarks::SayRemark200;
            return &PokerRemarks::SayRemark200Low;
        case kChecked:
            return &PokerRemarks::SayRemark202;
        case kCalled:
            return CallRemark(game, hand.boardUp);
        case kOpened:
            return &PokerRemarks::SayRemark338;
        case kRaised:
            return IsLastRound(game, hand.boardUp) ? &PokerRemarks::SayRemark204
                                                   : &PokerRemarks::SayRemark203;
        case kAllIn:
            return &PokerRemarks::SayRemark206;
        // Null tells ActionRemark that nothing is said, and it then answers false.
        default:
            return nullptr;
    }
}

bool HoldemRemarks::ActionRemark(PokerGame& game, PokerPlayer& seat, int32_t action,
                                 kelScript* script)
{
    const Say say = ActionRemarkFor(game, action);
    if (!say)
        return false;
    Speak(seat, say, script);
    return true;
}

// Picks evenly among the computer seats that fit by counting them and then walking to the k-th. If
// chairs 1, 4 and 6 fit and the draw gives 1, k is 2 and chair 4 is chosen. With none fitting the
// result is null.
PokerPlayer* HoldemRemarks::DrawOpponent(const PokerGame& game, bool liveOnly)
{
    auto fits = [&](const PokerPlayer* seat)
    {
        return seat && seat->GetKind() == PokerPlayer::kComputer &&
               (!liveOnly || seat->GetStatus() == PokerPlayer::kIn);
    };
    int32_t count = 0;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        count += fits(game.GetSeat(chair)) ? 1 : 0;
    int32_t k = Draw(count) + 1;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        if (fits(game.GetSeat(chair)) && --k == 0)
            return game.GetSeat(chair);
    return nullptr;
}

void HoldemRemarks::HumanWonRemark(const PokerGame& game, int32_t kind, kelScript* script,
                                   bool& spoke)
{
    PokerPlayer* live = DrawOpponent(game, true);
    PokerPlayer* other = DrawOpponent(game, false);
    // With no computer seat at the table nobody can answer, and spoke stays as the caller set it.
    if (!other)
        return;
    // Set early to cover every return that speaks; only the case with no matching row takes it
    // back.
    spoke = true;
    if (kind == kWonUncontested)
        return Speak(*other, &PokerRemarks::SayRemark215Or316, script);
    if (kind == kWonBothHalves)
        return Speak(live ? *live : *other, &PokerRemarks::SayRemark229, script);
    const PokerPlayer* human = game.GetSeat(HoldemHandState::Get().remarkSeat);
    // A flush or better counts as strong, but never in Cincinnati.
    const bool humanStrong =
        human && OwnCategory(*human) >= HandValue::Flush && !IsCincinnati(game);
    const HumanWinRow* row = FindHumanWin(kind, humanStrong);
    if (!row)
    {
        spoke = false;
        return;
    }
    // The checks below look at the speaker's own hand, so they apply only to an opponent still in.
    if (!live)
        return Speak(*other, row->last, script);
    const uint8_t category = OwnCategory(*live);
    // The tests run in turn and each may pass on to the next. An opponent with only a high card
    // says the 221 remark half the time, the 317 or 340 one a sixth of the time, and the row's own
    // remark the remaining third.
    if (category >= HandValue::FullHouse && Even() && !(row->plus && IsCincinnati(game)))
        return Speak(*live, &PokerRemarks::SayRemark220Or317, script);
    if (category == HandValue::HighCard && Even())
        return Speak(*live, &PokerRemarks::SayRemark221Or317, script);
    if (RandomBelow(3) == 0)
        return Speak(*live, &PokerRemarks::SayRemark317Or340, script);
    Speak(*live, row->last, script);
}

bool HoldemRemarks::ComputerWonRemark(const PokerGame& game, PokerPlayer& seat, int32_t kind,
                                      kelScript* script)
{
    // Even a full house or better counts as strong only half the time, so the ordinary remarks are
    // heard with big hands too. The flag matters only for the three plain win kinds.
    const bool strong = OwnCategory(seat) >= HandValue::FullHouse && Even() && !IsCincinnati(game);
    Say say = nullptr;
    switch (kind)
    {
        case kWon:
            say = strong ? &PokerRemarks::SayRemark211Or315 : &PokerRemarks::SayRemark209Or315;
            break;
        case kWonBig:
            say = strong ? &PokerRemarks::SayRemark211Or315 : &PokerRemarks::SayRemark213Or315;
            break;
        case kWonSmall:
            say = strong ? &PokerRemarks::SayRemark211Or315 : &PokerRemarks::SayRemark212Or315;
            break;
        case kWonUncontested:
            say = &PokerRemarks::SayRemark210Or315;
            break;
        case kSplitPot:
            say = &PokerRemarks::SayRemark219;
            break;
        case kWonBothHalves:
            say = &PokerRemarks::SayRemark228;
            break;
        case kWonBothCincinnati:
            say = &PokerRemarks::SayRemark55;
            break;
        case kHalvesApart:
            say = &PokerRemarks::SayRemark226;
            break;
        case kLowHalfCincinnati:
            say = &PokerRemarks::SayRemark54;
            break;
        default:
            return false;
    }
    Speak(seat, say, script);
    return true;
}

bool HoldemRemarks::EndOfHandRemark(const PokerGame& game, kelScript* script)
{
    HoldemHandState& hand = HoldemHandState::Get();
    PokerPlayer* seat = game.GetSeat(hand.remarkSeat);
    // The same field holds the betting action during play, so it must have been given an
    // end-of-hand kind before this is called.
    const int32_t kind = hand.lastAction;
    if (kind == kNone || !seat)
        return false;
    if (seat->GetKind() == PokerPlayer::kComputer)
    {
        // The range test relies on the numeric order of the kinds: a kind added between kWonSmall
        // and kLowHalfCincinnati would count as a win here.
        const bool winKind = kind == kWon || (kind >= kWonSmall && kind <= kLowHalfCincinnati);
        int32_t gap = 0;
        // GetMoneyRank fills gap, so it has to stand before the test of gap; the conditions are
        // evaluated from left to right.
        if (game.InTournament() && winKind && game.GetMoneyRank(hand.remarkSeat, gap) == 1 &&
            gap < 0 && Even())
        {
            // Overwrites the win kind, so later readers of lastAction see that the chip leader's
            // remark was made. The local copy in kind is unaffected.
            hand.lastAction = kChipLeader;
            Speak(*seat, &PokerRemarks::SayRemark321, script);
            return true;
        }
        return ComputerWonRemark(game, *seat, kind, script);
    }
    // A seat that is neither a computer nor the human gets no remark.
    if (seat->GetKind() != PokerPlayer::kHumanSeat)
        return false;
    bool spoke = false;
    HumanWonRemark(game, kind, script, spoke);
    return spoke;
}

void HoldemRemarks::TournamentRemark(const PokerGame& game, int32_t winner, kelScript* script)
{
    PokerPlayer* seat = game.GetSeat(winner);
    // Any winner who is not the human speaks for itself; a human winner or an empty chair leaves
    // the word to a computer seat.
    if (seat && seat->GetKind() != PokerPlayer::kHumanSeat)
        return Speak(*seat, &PokerRemarks::SayRemark325, script);
    bool anyComputer = false;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        anyComputer = anyComputer || (game.GetSeat(chair) &&
                                      game.GetSeat(chair)->GetKind() == PokerPlayer::kComputer);
    // A hand with no computer seat left would draw for ever.
    while (anyComputer)
    {
        // Draws chairs 0 to 7 until one holds a computer. The scan above runs to
        // PokerGame::kSeats, so a computer seat it finds must lie within this range or the loop
        // would not end.
        PokerPlayer* drawn = game.GetSeat(static_cast<int32_t>(RandomBelow(8)));
        if (drawn && drawn->GetKind() == PokerPlayer::kComputer)
            return Speak(*drawn, &PokerRemarks::SayRemark326, script);
    }
    // With no computer seat no remark is started with the script, so the script is called
    // directly.
    PokerRemarks::CallSlot2Safely(script);
}

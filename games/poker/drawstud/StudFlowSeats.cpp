/*
 * Answers questions about who sits at the table and who is still in the hand, and moves the turn
 * along. The predicates accept a null seat and answer false, so loops can pass chairs straight
 * from GetSeat. Counting and drawing computers share one filter, which keeps the random draw in
 * step with the count it is based on.
 */
#include "games/poker/drawstud/StudFlowSeats.h"

#include "casino/room/Game.h"
#include "games/poker/drawstud/computer/StudDraws.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

PokerPlayer* StudFlowSeats::Current(const PokerGame& game)
{
    return game.GetSeat(game.GetCurrentSeat());
}

bool StudFlowSeats::InHand(const PokerPlayer* seat)
{
    return seat &&
           (seat->GetStatus() == PokerPlayer::kIn || seat->GetStatus() == PokerPlayer::kAllIn);
}

bool StudFlowSeats::IsComputer(const PokerPlayer* seat)
{
    return seat && seat->GetKind() == PokerPlayer::kComputer;
}

bool StudFlowSeats::IsHuman(const PokerPlayer* seat)
{
    return seat && seat->GetKind() == PokerPlayer::kHumanSeat;
}

namespace
{
bool Counts(const PokerPlayer* seat, bool liveOnly)
{
    return StudFlowSeats::IsComputer(seat) && (!liveOnly || seat->GetStatus() == PokerPlayer::kIn);
}
} // namespace

int32_t StudFlowSeats::CountComputers(const PokerGame& game, bool liveOnly)
{
    int32_t n = 0;
    for (int32_t i = 0; i < PokerGame::kSeats; ++i)
        n += Counts(game.GetSeat(i), liveOnly) ? 1 : 0;
    return n;
}

int32_t StudFlowSeats::DrawComputer(const PokerGame& game, bool liveOnly)
{
    const int32_t n = CountComputers(game, liveOnly);
    if (n == 0)
        return -1;
    // The draw is lowered at counted chairs only. With computers in chairs 1, 4 and 6 and a draw
    // of 1, chair 1 brings it to 0 and chair 4 is returned.
    int32_t r = StudDraws::Below(n);
    for (int32_t i = 0; i < PokerGame::kSeats; ++i)
        if (Counts(game.GetSeat(i), liveOnly) && r-- == 0)
            return i;
    return -1;
}

void StudFlowSeats::MoveToNextInHand(PokerGame& game, bool liveOnly)
{
    // The limit of kSeats steps keeps the search from running forever when no seat qualifies; the
    // current seat has then still been moved.
    for (int32_t step = 0; step < PokerGame::kSeats; ++step)
    {
        game.SetCurrentSeat(game.NextSeat());
        const PokerPlayer* seat = Current(game);
        if (liveOnly ? seat && seat->GetStatus() == PokerPlayer::kIn : InHand(seat))
            return;
    }
}

ObservationBlock StudFlowSeats::Block(const PokerGame& game)
{
    switch (game.GetKind())
    {
        case PokerGame::kFiveCardStud:
            return ObservationBlock::FiveCardStud;
        case PokerGame::kPassTheTrash:
            return ObservationBlock::PassTrash;
        default:
            // Either kind of divided pot, by hi-lo mode or by split rule, shares one record.
            return game.GetHiLoMode() == 0 && game.GetSplitRule() == 0 ? ObservationBlock::Stud
                                                                       : ObservationBlock::StudHiLo;
    }
}

int32_t StudFlowSeats::SpeedDelay()
{
    const Game* casino = TheCasinoGame();
    return casino ? casino->GetSpeedDelayFor(0) : 0;
}

int32_t StudFlowSeats::Number(const PokerGame& game, int32_t index)
{
    const PokerPlayer* seat = game.GetSeat(index);
    return seat ? seat->GetHandIndex() : -1;
}

/*
 * Makes a computer seat's four kinds of choice in Pass the Trash: betting, passing, discarding and
 * declaring. Each entry point first goes through Seat, which also makes the player the one the
 * shared stud code reads. Passing relies on the card analysis, while the others draw from
 * StudDraws, so a scripted draw source makes them repeatable.
 */
#include "games/poker/drawstud/computer/PassTheTrashDecisions.h"

#include "games/poker/drawstud/computer/StudDraws.h"
#include "games/poker/drawstud/computer/StudSeatTables.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

namespace
{
constexpr int32_t kCards = 7;
constexpr int16_t kDiscarded = -1;
constexpr int16_t kFree = -2;

// Looking a seat up also changes shared state: studAiPlayer follows the last seat found and stays
// as it was when there is none.
PokerPlayer* Seat(int32_t seat)
{
    PokerPlayer* player = ThePokerGame ? ThePokerGame->GetSeat(seat) : nullptr;
    if (player)
        StudSeatTables::studAiPlayer = player;
    return player;
}

void ChooseLevel(PokerPlayer& player)
{
    player.SetRaiseLevel(StudDraws::Below(3) + 1);
}
} // namespace

int32_t DecideTrashBet()
{
    PokerPlayer* player = ThePokerGame ? Seat(ThePokerGame->GetCurrentSeat()) : nullptr;
    if (!player)
        return 0;
    const PokerPot& pot = ThePokerGame->GetPot();
    if (pot.MayCheck())
    {
        if (StudDraws::Below(7) != 0)
            return 1;
        ChooseLevel(*player);
        return 2;
    }
    // The draw comes before the MayRaise test, so it is used up even when raising is barred. With
    // raising allowed the odds are 2 in 14 to raise, 3 in 14 to fold and 9 in 14 to call; without
    // it, 1 in 4 to fold.
    if (StudDraws::Below(7) == 0 && pot.MayRaise())
    {
        ChooseLevel(*player);
        return 4;
    }
    if (StudDraws::Below(4) == 0)
        return 0;
    ChooseLevel(*player);
    return 3;
}

void DecideTrashPass(int32_t seat, std::array<int32_t, 3>& positions)
{
    // Set before any early return, so the caller gets three valid positions even without a player.
    positions = {2, 1, 0};
    const PokerPlayer* player = Seat(seat);
    if (!player)
        return;
    const CardSet cards = player->GetCards();
    // Short of seven cards there is no pass to analyse: the first three go.
    if (cards.Count() < kCards)
        return;
    std::array<int, 3> found{};
    CardSet passed;
    CardSet kept;
    cards.AnalyzeTrashHand(found, passed, kept);
    for (size_t i = 0; i < positions.size(); ++i)
        positions[i] = found[i];
}

void DecideTrashDiscards(int32_t seat, std::array<int32_t, 7>& discards,
                         std::array<int16_t, 7>& order)
{
    // Called for its effect on studAiPlayer; the result is not needed.
    Seat(seat);
    discards.fill(0);
    discards[StudDraws::Below(kCards)] = 1;
    int32_t second;
    // Redraws until the second card differs from the first, so exactly two are flagged. The draw
    // source has to vary for this loop to end.
    do
        second = StudDraws::Below(kCards);
    while (discards[second] != 0);
    discards[second] = 1;
    for (int32_t i = 0; i < kCards; ++i)
        order[i] = discards[i] ? kDiscarded : kFree;
    // Five cards are still kFree here, one for each number, so every pass finds a place. kFree
    // differs from kDiscarded to keep discards out of the numbering.
    for (int16_t n = 0; n < 5; ++n)
    {
        int32_t card;
        do
            card = StudDraws::Below(kCards);
        while (order[card] != kFree);
        order[card] = n;
    }
}

int32_t DecideTrashDeclare(int32_t seat)
{
    Seat(seat);
    return StudDraws::Below(2) == 0 ? 1 : 0;
}

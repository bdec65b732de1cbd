// A craps tournament: a round is one shooter's turn, ended by a seven-out.
#include "casino/bank/GamblersBank.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/platform/SystemMessageBox.h"
#include "games/craps/Craps.h"
#include "games/craps/CrapsPlayer.h"

#include <algorithm>
#include <array>
#include <functional>

using CrapsRules::kSeatCount;

namespace
{
// A missing player or a player without a bank counts as 0 dollars, so empty seats can be ranked
// beside the others.
int32_t Dollars(const CrapsPlayer* player)
{
    return player && player->GetBank() ? player->GetBank()->GetAmount().dollars : 0;
}
} // namespace

void Craps::StartTournament()
{
    // A count above zero means a tournament is already under way, so a second call leaves it
    // untouched.
    if (tournamentRounds > 0)
        return;
    options.oddsMultiple = kTournamentOddsMultiple;
    for (CrapsPlayer* player : seats)
        if (player)
            player->offeredDice = player->IsSeated() ? 0 : 1;
    tournamentRounds = 1;
    if (CasinoRoom* room = CasinoRoom::Current())
        room->ShowTournamentStatus(tournamentRounds);
    Next(kChooseRoller, 0);
}

// A seven-out ends a round. Past the last one the tournament ends as soon as one bank is
// strictly ahead (or nobody has money left); a tie plays another shooter's turn.
bool Craps::CountTournamentRound()
{
    CasinoRoom* room = CasinoRoom::Current();
    ++tournamentRounds;
    // The count starts at 1, so with a limit of 5 the fifth seven-out makes it 6 and fails this
    // test. Without a room there is no limit to compare with, and play goes on.
    if (!room || tournamentRounds <= room->GetTournamentRounds())
    {
        if (room)
            room->ShowTournamentStatus(tournamentRounds);
        return false;
    }
    std::array<int32_t, kSeatCount> banks{};
    for (int32_t seat = 0; seat < kSeatCount; ++seat)
        banks[seat] = Dollars(seats[seat]);
    // Highest first, the top two entries decide: 500, 500, 200 plays on, while 500, 300, 200 ends.
    // All zeros also ends, since the test for a tie wants a bank that is not 0.
    std::sort(banks.begin(), banks.end(), std::greater<>());
    if (banks[0] != 0 && banks[0] == banks[1])
    {
        room->ShowTournamentStatus(tournamentRounds);
        return false;
    }
    EndTournament();
    return true;
}

void Craps::EndTournament()
{
    CasinoRoom* room = CasinoRoom::Current();
    // Stays -1 when nobody has money. The strict comparison below keeps the lowest seat if two
    // banks are equal.
    int32_t leader = -1;
    if (CountActivePlayers() == 0)
        ShowMessageBox(nullptr, "No winner.", "Tournament Over", MB_OK | MB_TASKMODAL);
    else
        for (int32_t seat = 0; seat < kSeatCount; ++seat)
            if (Dollars(seats[seat]) > 0 &&
                (leader < 0 || Dollars(seats[seat]) > Dollars(seats[leader])))
                leader = seat;
    // The leader has to be in the room before the closing talk, because AfterTournament reads it
    // back from there.
    if (room)
        room->SetTournamentLeader(leader);
    if (Game* game = TheCasinoGame())
        game->SetTournamentPlay(0);
    TableTalk(kTalkTournamentOver, kAfterTournament, 0);
}

void Craps::AfterTournament()
{
    CasinoRoom* room = CasinoRoom::Current();
    if (room)
        room->CloseTournament(GetSeat(room->GetTournamentLeader()));
    else if (Game* game = TheCasinoGame())
        game->RequestRoom(Game::kLobby);
}

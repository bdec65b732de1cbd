// The table talk of the craps table's computer characters.
#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/Random.h"
#include "games/craps/Craps.h"
#include "games/craps/CrapsPlayer.h"

#include <vector>

using CrapsRules::kSeatCount;

namespace
{
constexpr double kQuietImportance = 0.5;
constexpr double kPayoutImportance = 0.75;
constexpr double kHotShooterChance = 0.25;
// Streak limits are inclusive: 3 counts as hot and -3 as cold.
constexpr int32_t kHotStreak = 3;
constexpr int32_t kColdStreak = -3;

bool InTournament()
{
    const Game* game = TheCasinoGame();
    return game && game->IsTournamentPlay();
}

// Widens to 64 bits before multiplying, so large dollar amounts do not overflow.
int64_t NetCents(const CrapsPlayer& player)
{
    const Money& net = player.GetSessionNet();
    return int64_t{net.dollars} * 100 + net.cents;
}

// Cents are dropped, and a player without a bank counts as having nothing.
int32_t Dollars(const CrapsPlayer& player)
{
    return player.GetBank() ? player.GetBank()->GetAmount().dollars : 0;
}

// Fills both choices with the same situation, so either one leads to the same remark.
void Say(CrapsRemark& remark, int32_t situation)
{
    remark.a = remark.b = situation;
}
} // namespace

// The human's seat, looked for from a random seat on; -1 when no seat holds the human, so that
// every rule about the human is simply false then.
int32_t Craps::FindHumanFromRandomSeat() const
{
    const int32_t from = static_cast<int32_t>(RandomBelow(kSeatCount));
    // Steps run from 1 to 4, so the search ends on the starting seat: from 2 it visits 3, 0, 1 and
    // 2.
    for (int32_t step = 1; step <= kSeatCount; ++step)
        if (const CrapsPlayer* player = seats[(from + step) % kSeatCount];
            player && player->IsSeated() && player->IsHuman())
            return player->GetSeat();
    return -1;
}

void Craps::BettingDoneRemark(CrapsRemark& remark) const
{
    remark.importance = kQuietImportance;
    const CrapsPlayer* shooter = GetSeat(roller);
    if (!shooter)
        return;
    // A computer shooter speaks for itself, replacing the speaker drawn in ChooseRemark.
    if (!shooter->IsHuman())
    {
        remark.speaker = roller;
        return Say(remark, 306);
    }
    // The human is shooting here. The drawn speaker is a seated computer player, so the seat can
    // be used without a test.
    if (GetSeat(remark.speaker)->IsRightBettor())
        Say(remark, 307);
}

// The player whose turn it is speaks. The rules run in order and the first match ends the search,
// so their order is their priority.
void Craps::ComputerBetRemark(CrapsRemark& remark, const CrapsPlayer& current) const
{
    remark.importance = kQuietImportance;
    remark.speaker = current.GetSeat();
    CrapsPlayer* speaker = GetSeat(remark.speaker);
    CrapsPlayer* human = GetSeat(FindHumanFromRandomSeat());
    const auto winning = [](const CrapsPlayer& player) { return NetCents(player) > 0; };
    const auto losing = [](const CrapsPlayer& player) { return NetCents(player) < 0; };
    // Tournament standing comes up in about half the calls, on draws of 5 to 9. Being far ahead
    // counts only with a positive net, and far behind only with a negative one.
    if (InTournament() && RandomBelow(10) >= 5)
    {
        remark.importance = 1.0;
        if (human && human->IsFarAhead() && winning(*human))
            return Say(remark, 322);
        if (human && human->IsFarBehind() && losing(*human))
            return Say(remark, 324);
        if (speaker->IsFarAhead() && winning(*speaker))
            return Say(remark, 321);
        if (speaker->IsFarBehind() && losing(*speaker))
            return Say(remark, 323);
        // No standing rule matched, so the full importance set above must not carry over to the
        // ordinary remarks below.
        remark.importance = kQuietImportance;
    }
    if (human && human->IsShortOfMoney())
        return Say(remark, 336);
    if (speaker->IsShortOfMoney())
        return Say(remark, 335);
    // Both must bet the right way, so that they gain from the human's streak together.
    if (human && human->GetSeat() == roller && streak >= kHotStreak && speaker->IsRightBettor() &&
        human->IsRightBettor())
        return Say(remark, RandomBelow(2) == 1 ? 309 : 320);
    // Only this rule gives two different situations and sets its own chance.
    if (remark.speaker == roller && speaker->IsRightBettor() && streak >= kHotStreak)
    {
        remark.a = 308;
        remark.b = 338;
        remark.chance = kHotShooterChance;
    }
}

// The seated player with the highest (or lowest) net of the roll, the first on a tie; seat 3
// when nobody is seated.
const CrapsPlayer* Craps::ExtremeNet(bool highest) const
{
    const CrapsPlayer* found = nullptr;
    for (const CrapsPlayer* player : seats)
        if (player && player->IsSeated() &&
            (!found || (highest ? NetCents(*player) > NetCents(*found)
                                : NetCents(*player) < NetCents(*found))))
            found = player;
    // This seat may be empty, so callers still test the pointer.
    return found ? found : seats[kSeatCount - 1];
}

// Goes from the strongest occasion to the weakest: a cold human shooter, a big winner, a big
// loser, then a human low on money.
void Craps::PayoutRemark(CrapsRemark& remark) const
{
    remark.importance = kPayoutImportance;
    const CrapsPlayer* shooter = GetSeat(roller);
    if (streak <= kColdStreak && shooter && shooter->IsHuman())
    {
        remark.a = 337;
        remark.b = 340;
        return;
    }
    int32_t minimum = 0;
    int32_t maximum = 0;
    if (const Game* game = TheCasinoGame())
        game->GetTableLimits(minimum, maximum);
    const int64_t minimumCents = int64_t{minimum} * 100;
    // A big winner or loser speaks for itself; the human's big results get a neighbour's word.
    const auto bigResult = [&](const CrapsPlayer* player, int64_t net, int32_t humanA,
                               int32_t humanB, int32_t computerA, int32_t computerB)
    {
        // At a minimum of 5 dollars, a result above 25 gets a remark and one above 50 gets full
        // importance.
        if (net > 10 * minimumCents)
            remark.importance = 1.0;
        const bool human = player->IsHuman() != 0;
        remark.a = human ? humanA : computerA;
        remark.b = human ? humanB : computerB;
        // For a human's result the speaker drawn earlier stays.
        if (!human)
            remark.speaker = player->GetSeat();
    };
    if (const CrapsPlayer* top = ExtremeNet(true); top && NetCents(*top) > 5 * minimumCents)
        return bigResult(top, NetCents(*top), 316, 339, 315, 338);
    // The net is negated so that bigResult can compare the size of the loss with the same limit as
    // a win.
    if (const CrapsPlayer* bottom = ExtremeNet(false);
        bottom && NetCents(*bottom) < -5 * minimumCents)
        return bigResult(bottom, -NetCents(*bottom), 318, 341, 317, 340);
    const CrapsPlayer* human = GetSeat(FindHumanFromRandomSeat());
    // At a table maximum of 100 this means less than 25 dollars in the bank.
    if (human && Dollars(*human) < int64_t{maximum} * 25 / 100)
        remark.a = 319;
}

void Craps::TournamentOverRemark(CrapsRemark& remark) const
{
    const CasinoRoom* room = CasinoRoom::Current();
    const CrapsPlayer* leader = room ? GetSeat(room->GetTournamentLeader()) : nullptr;
    if (!leader)
        return;
    // A leading computer player speaks for itself; a leading human is spoken of by the drawn
    // computer player.
    Say(remark, leader->IsHuman() ? 326 : 325);
    if (!leader->IsHuman())
        remark.speaker = leader->GetSeat();
}

// Draws a computer player as speaker, then lets the occasion's rule fill in the remark and perhaps
// change the speaker.
CrapsRemark Craps::ChooseRemark(int32_t occasion) const
{
    CrapsRemark remark;
    std::vector<int32_t> candidates;
    for (const CrapsPlayer* player : seats)
        if (player && player->IsSeated() && !player->IsHuman())
            candidates.push_back(player->GetSeat());
    // Without a computer player nobody can talk, and the draw below needs at least one candidate.
    if (candidates.empty())
        return remark;
    remark.speaker = candidates[RandomBelow(static_cast<uint32_t>(candidates.size()))];
    // When no seat has the turn, the shooter stands in.
    const CrapsPlayer* current = GetSeat(currentSeat >= 0 ? currentSeat : roller);
    switch (occasion)
    {
        case kTalkBettingDone:
            BettingDoneRemark(remark);
            break;
        case kTalkComputerBet:
            if (current)
                ComputerBetRemark(remark, *current);
            break;
        case kTalkAfterPayout:
            PayoutRemark(remark);
            break;
        case kTalkTournamentOver:
            TournamentOverRemark(remark);
            break;
        default:
            break;
    }
    return remark;
}

// Sets the round script's next state whether or not anyone speaks, so the round goes on either
// way.
void Craps::TableTalk(int32_t occasion, int32_t nextState, int32_t ticks)
{
    const CrapsRemark remark = ChooseRemark(occasion);
    if (!roundScript)
        return;
    roundScript->SetNextState(nextState);
    const CrapsPlayer* speaker = GetSeat(remark.speaker);
    BoardCharacter* character = speaker ? speaker->GetCharacter() : nullptr;
    // With nothing to say or no character to say it, the script just waits out its ticks. One
    // valid situation is enough to go on.
    if ((remark.a < 0 && remark.b < 0) || !character)
        return roundScript->SetTicks(ticks);
    character->DoLipSyncComplete(remark.a, remark.b, remark.chance, remark.importance, roundScript,
                                 ticks);
}

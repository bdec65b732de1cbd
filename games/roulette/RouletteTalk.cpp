// The table talk of the roulette table's computer characters.
#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RoulettePlayer.h"

#include <vector>

namespace
{
// The order must match the slot numbers that IsSlotUsed and kSlotSituations take; the names serve
// the debug print alone.
constexpr const char* kSlotNames[RoulettePlayer::kSpeechSlots] = {
    "RSL_RED", "RSL_BLACK", "RSL_EVEN", "RSL_ODD", "RSL_NUMBER"};
// What TableTalk hands to DoLipSyncComplete. With both a and b at -1 there is nothing to say.
struct Remark
{
    int32_t a = -1;
    int32_t b = -1;
    double chance = 1.0;
    RoulettePlayer* speaker = nullptr;
};

bool InTournament()
{
    const Game* game = TheCasinoGame();
    return game && game->IsTournamentPlay();
}

int32_t Dollars(const RoulettePlayer* player)
{
    return player && player->GetBank() ? player->GetBank()->GetAmount().dollars : 0;
}

// Cents decide only when the dollars are 0: a net of 0 dollars 50 cents is positive, one of
// exactly zero is not.
bool NetPositive(const RoulettePlayer* p)
{
    const Money& net = p->GetSessionNet();
    return net.dollars > 0 || (net.dollars == 0 && net.cents > 0);
}

// The first seated human from a random seat on; null when none sits here.
RoulettePlayer* FindHuman(const Roulette& table)
{
    // The scan starts one past r and wraps: with r = 3 and four seats it looks at 0, 1, 2 and then
    // 3.
    const int32_t r = static_cast<int32_t>(RandomBelow(4));
    for (int32_t i = 1; i <= Roulette::kSeats; ++i)
        if (RoulettePlayer* p = table.GetSeat((r + i) % Roulette::kSeats);
            p && p->IsSeated() && p->IsHuman())
            return p;
    return nullptr;
}

// Picks one of the slots p has bet on, from a random start. The speaker is set before the early
// return, so a null p silences TableTalk, and in a tournament the situations stay at -1.
void SlotRemark(Remark& remark, RoulettePlayer* p)
{
    remark.speaker = p;
    if (InTournament() || !p)
        return;
    for (int32_t slot = 0; slot < RoulettePlayer::kSpeechSlots; ++slot)
        DebugPrint("%s %sbet on %s\n", p->GetName(), p->IsSlotUsed(slot) ? "" : "didn't ",
                   kSlotNames[slot]);
    const int32_t r = static_cast<int32_t>(RandomBelow(RoulettePlayer::kSpeechSlots));
    // With five slots and r = 3 the order is 4, 0, 1, 2, 3, so a single used slot is found from
    // any start.
    for (int32_t i = 1; i <= RoulettePlayer::kSpeechSlots; ++i)
        if (const int32_t slot = (r + i) % RoulettePlayer::kSpeechSlots; p->IsSlotUsed(slot))
        {
            remark.a = RoulettePlayer::kSlotSituations[slot];
            return;
        }
}

// Takes the first case that fits: tournament standing, the human's lack of money, the speaker's
// own, then a slot bet. h may be null, which skips the human's cases.
void BetRemark(Remark& remark, RoulettePlayer* p, RoulettePlayer* h)
{
    remark.chance = 0.5;
    remark.speaker = p;
    if (!p)
        return;
    // Draws 5 to 9 open the standing remarks, about half the time; the other draws go straight to
    // the money checks.
    if (InTournament() && RandomBelow(10) > 4)
    {
        // A standing remark raises the chance from 0.5 to 1.0, and each `return pick(...)` also
        // leaves BetRemark.
        const auto pick = [&](int32_t situation)
        {
            remark.a = remark.b = situation;
            remark.chance = 1.0;
        };
        if (h && h->IsFarAhead() && NetPositive(h))
            return pick(322);
        if (h && h->IsFarBehind() && h->IsSessionNetLoss())
            return pick(324);
        if (p->IsFarAhead() && NetPositive(p))
            return pick(321);
        if (p->IsFarBehind() && p->IsSessionNetLoss())
            return pick(323);
    }
    if (h && h->IsShortOfMoney())
    {
        remark.a = remark.b = 336;
        return;
    }
    if (p->IsShortOfMoney())
    {
        remark.a = 335;
        remark.b = 340;
        return;
    }
    // In a tournament this adds no situation, so a turn that matched nothing above stays silent.
    SlotRemark(remark, p);
}

// Widened before multiplying, since a 32-bit product would overflow above 21,474,836 dollars.
int64_t NetCents(const RoulettePlayer* p)
{
    const Money& net = p->GetSessionNet();
    return int64_t{net.dollars} * 100 + net.cents;
}

// Looks first for a big winner, then for a big loser, and last at the human's streak or low bank.
// The speaker TableTalk drew stays unless the winner or loser is a computer character, who then
// speaks for itself.
void SpinDoneRemark(Remark& remark, const Roulette& table, RoulettePlayer* h)
{
    remark.chance = 0.75;
    RoulettePlayer* best = nullptr;
    RoulettePlayer* worst = nullptr;
    for (int32_t seat = 0; seat < Roulette::kSeats; ++seat)
        if (RoulettePlayer* p = table.GetSeat(seat); p && p->IsSeated())
        {
            // The strict comparison leaves a tie with the lower seat.
            if (!best || NetCents(p) > NetCents(best))
                best = p;
            if (!worst || NetCents(p) < NetCents(worst))
                worst = p;
        }
    CasinoRoom* room = CasinoRoom::Current();
    // In cents, like the nets. A minimum of 5 dollars gives 500: a win above 2500 cents earns a
    // remark, and one above 5000 raises its chance from 0.75 to 1.0. Without a room it is 0, so
    // any gain counts.
    const int64_t min = int64_t{room ? room->GetMinimumBet() : 0} * 100;
    if (best && NetCents(best) > 5 * min)
    {
        remark.chance = NetCents(best) > 10 * min ? 1.0 : remark.chance;
        remark.a = best->IsHuman() ? 316 : 315;
        remark.b = best->IsHuman() ? 339 : 338;
        if (!best->IsHuman())
            remark.speaker = best;
        return;
    }
    // The same limits mirrored: with min at 500, a net below -2500 cents. It is passed over when
    // the drawn speaker holds a winning chip.
    if (worst && NetCents(worst) < -5 * min &&
        !(remark.speaker && table.HasWinningChip(remark.speaker->GetSeat())))
    {
        remark.chance = NetCents(worst) < -10 * min ? 1.0 : remark.chance;
        remark.a = worst->IsHuman() ? 318 : 317;
        remark.b = worst->IsHuman() ? 341 : 340;
        if (!worst->IsHuman())
            remark.speaker = worst;
        return;
    }
    if (!h)
        return;
    // With a maximum of 1000, a bank of 1 to 249 dollars counts as low. Without a room the maximum
    // is 0 and that case can't hold.
    const int32_t maximum = room ? room->GetTableMaximum() : 0;
    if (h->GetWinStreak() > 3)
        remark.a = remark.b = 320;
    else if (Dollars(h) > 0 && Dollars(h) < maximum / 4)
        remark.a = remark.b = 319;
}
} // namespace

// Chooses a remark for the situation and lets its speaker say it, then moves the caller on to
// nextState. Once the next state is set, each way out either sets the ticks here or passes caller
// and ticks to DoLipSyncComplete, so the round doesn't depend on anyone speaking.
void Roulette::TableTalk(int32_t situation, kelScript* caller, int32_t nextState, int32_t ticks)
{
    std::vector<RoulettePlayer*> candidates;
    for (RoulettePlayer* p : seats)
        if (p && p->IsSeated() && !p->IsHuman() && Dollars(p) != 0)
            candidates.push_back(p);
    if (!caller)
        return;
    caller->SetNextState(nextState);
    if (candidates.empty())
        return caller->SetTicks(ticks);
    Remark remark;
    // A default speaker. The bet situations replace it with the current player; the others may
    // keep it, for instance to comment on a human.
    remark.speaker = candidates[RandomBelow(static_cast<uint32_t>(candidates.size()))];
    RoulettePlayer* current = GetCurrentPlayer();
    switch (situation)
    {
        case kTalkBet:
            BetRemark(remark, current, FindHuman(*this));
            break;
        case kTalkSpecialBet:
            SlotRemark(remark, current);
            break;
        case kTalkSpinDone:
            SpinDoneRemark(remark, *this, FindHuman(*this));
            break;
        case kTalkTournamentOver:
            tournamentWinner = tournamentLeader;
            if (RoulettePlayer* leader = GetSeat(tournamentLeader))
            {
                remark.a = remark.b = leader->IsHuman() ? 326 : 325;
                if (!leader->IsHuman())
                    remark.speaker = leader;
            }
            break;
        default:
            break;
    }
    // A human or empty speaker has nothing to say: the talk only moves the round on.
    BoardCharacter* character =
        remark.speaker && !remark.speaker->IsHuman() ? remark.speaker->GetCharacter() : nullptr;
    if ((remark.a == -1 && remark.b == -1) || !character)
        return caller->SetTicks(ticks);
    character->DoLipSyncComplete(remark.a, remark.b, remark.chance, 0.5, caller, ticks);
}

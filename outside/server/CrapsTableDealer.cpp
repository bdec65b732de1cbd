/*
 * Supplies the craps rules to the general slot table: which bets may change, what they cost, the
 * roll and what each bet brings. Decide rolls the dice and keeps the next point in pointAfter,
 * Settle judges bets against the old point, and AfterDecision then makes the new one current. That
 * order matters, because settling after the switch would judge the roll by the wrong point.
 */
#include "outside/server/CrapsTableDealer.h"

#include "games/craps/CrapsRules.h"

using namespace CrapsRules;

namespace
{
constexpr SlotTableDealer::Game kCraps = {
    CrapsTableDealer::kGameNumber,
    12,
    {184, 156, 181, kAreaCount - 1, CrapsTableDealer::kReturned},
};
} // namespace

CrapsTableDealer::CrapsTableDealer(const std::string& tableName, TableDesk& desk,
                                   const Settings& settings)
    : SlotTableDealer(tableName, desk, settings, kCraps)
{
}

// Fixes the next roll only. Decide uses the pair if both are 1 to 6, rolls at random otherwise,
// and clears it either way.
void CrapsTableDealer::LoadDice(int32_t first, int32_t second)
{
    loaded1 = first;
    loaded2 = second;
}

// Bytes 6 to 8: the dice and the point after the roll.
void CrapsTableDealer::WriteHeader(std::span<uint8_t> header) const
{
    header[0] = static_cast<uint8_t>(die1);
    header[1] = static_cast<uint8_t>(die2);
    header[2] = pointAfter == 0 ? kNoPoint : static_cast<uint8_t>(pointAfter);
}

std::pair<int32_t, int32_t> CrapsTableDealer::NewRoundWords() const
{
    return {point, point};
}

int32_t CrapsTableDealer::SeatArea(int32_t area, int32_t seat) const
{
    return CrapsRules::SeatArea(area, seat);
}

// Adds up the seat's slots on areas of one kind, so 5 and 10 dollars on two such areas give 15.
int32_t CrapsTableDealer::AmountOnKind(int32_t seat, int32_t kind) const
{
    const SlotSeatRecord& record = Seat(seat);
    int32_t dollars = 0;
    for (int32_t slot = 0; slot < SlotSeatRecord::kSlots; ++slot)
        if (record.areas[slot] != SlotSeatRecord::kFree &&
            GetAreaLayout(record.areas[slot]).kind == kind)
            dollars += record.amounts[slot];
    return dollars;
}

bool CrapsTableDealer::IsHeldByAnother(int32_t seat, int32_t area) const
{
    // Only areas with a single row belong to one player at a time; the rest can be shared.
    if (GetAreaLayout(area).rows != 1)
        return false;
    for (int32_t other = 0; other < kSeats; ++other)
        if (other != seat && AmountOn(other, area) > 0)
            return true;
    return false;
}

bool CrapsTableDealer::IsChangeAllowed(int32_t seat, int32_t area, int32_t from, int32_t to) const
{
    const int32_t kind = GetAreaLayout(area).kind;
    // Negative for a kind that has no flat bet under it, hence the test before it is used.
    const int32_t base = OddsBaseKind(kind);
    Opening opening;
    opening.pointOn = point != 0;
    opening.holds = from != 0;
    opening.holdsBase = base >= 0 && AmountOnKind(seat, base) > 0;
    if (!IsOpen(kind, opening) || IsHeldByAnother(seat, area))
        return false;
    // Odds skip the table's limits but not the free-odds limit over their flat bet.
    if (IsOddsKind(kind))
        return to <= GetMaxOdds(AmountOnKind(seat, base), point, kind, kOddsMultiple);
    // Here to is the whole bet after the change, not the part added, and 0 takes it down whatever
    // the minimum.
    return to == 0 || (to >= Minimum() && to <= Maximum());
}

int64_t CrapsTableDealer::Charge(int32_t area, int32_t added) const
{
    // Commission falls on the added money alone, so raising a bet does not charge the old part
    // again.
    return IsBuyOrLay(GetAreaLayout(area).kind) ? Commission(added) : 0;
}

void CrapsTableDealer::Decide()
{
    const bool loaded = loaded1 >= 1 && loaded1 <= 6 && loaded2 >= 1 && loaded2 <= 6;
    die1 = loaded ? loaded1 : static_cast<int32_t>(RandomBelow(6)) + 1;
    die2 = loaded ? loaded2 : static_cast<int32_t>(RandomBelow(6)) + 1;
    loaded1 = loaded2 = 0;
    Roll roll;
    roll.die1 = die1;
    roll.die2 = die2;
    roll.point = point;
    pointAfter = PointAfterRoll(roll);
}

// A won slot shows its winnings; a horn pays on the quarter of its stake that was on the number
// rolled.
SlotTableDealer::Outcome CrapsTableDealer::Settle(int32_t area, int32_t amount) const
{
    Roll roll;
    roll.die1 = die1;
    roll.die2 = die2;
    roll.point = point;
    const int32_t kind = GetAreaLayout(area).kind;
    Outcome outcome;
    outcome.shown = amount;
    switch (CrapsRules::Decide(kind, roll))
    {
        case Win:
        {
            const int64_t stake = kind == Horn ? HornStake(amount) : amount;
            const Odds odds = PayoutOdds(kind, roll);
            // Whole dollars, rounded down: 5 at 7 to 6 wins 35 / 6 = 5. The stake is added back
            // below, so 10 is returned and 5 shown.
            const int64_t winnings = std::min(stake * odds.numerator / odds.denominator, kMoneyCap);
            outcome.result = kWon;
            outcome.returned = stake + winnings;
            outcome.shown = static_cast<int32_t>(winnings);
            return outcome;
        }
        case Lose:
            outcome.result = kLost;
            return outcome;
        case Returned:
            outcome.result = kReturned;
            outcome.returned = amount;
            return outcome;
        default:
            break;
    }
    outcome.returned = amount;
    outcome.stays = true;
    // An undecided come or don't come bet travels to the number rolled; a negative area means
    // there is none, and it stays put.
    if (kind == Come || kind == DontCome)
    {
        const int32_t total = roll.Total();
        outcome.movedTo = kind == Come ? ComePointArea(total) : DontComePointArea(total);
        outcome.result = outcome.movedTo >= 0 ? kMoved : kNone;
    }
    return outcome;
}

void CrapsTableDealer::AfterDecision()
{
    point = pointAfter;
}

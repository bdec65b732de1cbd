/*
 * Plays the server's craps rounds on the local table, as the craps side of the shared table
 * templates instantiated at the end. ReadHeader stores the dice and the point, and the later steps
 * read them to show the roll, set the puck and find where chips go, so it has to run before those.
 * What becomes of a bet is taken from the result in its seat's record and is not worked out from
 * the dice. The felt itself is reached through TheCraps.
 */
#include "games/craps/CrapsORVO.h"

#include "casino/bank/CasinoBet.h"
#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelView.h"
#include "engine/platform/DebugPrint.h"
#include "games/craps/Craps.h"
#include "games/craps/CrapsBet.h"
#include "games/craps/CrapsBetArea.h"
#include "games/craps/CrapsDoneDialog.h"
#include "games/craps/CrapsPlayer.h"
#include "games/craps/CrapsRoomScript.h"
#include "games/craps/RollingDiceScript.h"

#include <algorithm>

namespace
{
// The house's rack, where lost chips go.
constexpr int32_t kHouseX = 85;
constexpr int32_t kHouseY = 35;
constexpr SlotTableORVO::Table kTable = {
    CrapsORVO::kBaseCode,
    CrapsORVO::kHeaderSize,
    {CrapsORVO::kSeatSize, 156, 181, CrapsRules::kAreaCount - 1, CrapsORVO::kReturned},
    "Your copy of Dravo Internet Craps has an out-of-date version number.  Please update or "
    "reinstall.",
    {Craps::kOrvoRollDone, Craps::kOrvoPlaqueFlipsDone, Craps::kOrvoChipsDone},
    Craps::kDiceSound,
};

bool IsPointNumber(int32_t number)
{
    // Accepts 4, 5, 6, 8, 9 and 10.
    return number >= 4 && number <= 10 && number != 7;
}

CrapsPlayer* SeatPlayer(int32_t seat)
{
    return TheCraps ? TheCraps->GetSeat(seat) : nullptr;
}
} // namespace

CrapsORVO::CrapsORVO(ORVO* connection) : DealerTableORVO(connection, kTable, TheCraps) {}

// Won and returned money goes to the player, lost money to the house's rack, and a come bet
// to the seat's place on the point just rolled.
bool CrapsORVO::ChipTarget(const SlotSeatRecord& seat, int32_t slot, int32_t& x, int32_t& y) const
{
    const CrapsBetArea* area = TheCraps ? TheCraps->GetArea(seat.areas[slot]) : nullptr;
    switch (seat.results[slot])
    {
        case kWon:
        case kReturned:
            return PlaqueOf(seat.seat, x, y);
        case kLost:
            x = kHouseX;
            y = kHouseY;
            return true;
        case kMoved:
            // A null area also covers the case of no game, so TheCraps can be used without a test
            // below.
            if (!area)
                return false;
            // The place follows the total just rolled: dice of 4 and 2 send a come bet to the
            // seat's place on 6.
            return area->GetAreaKind() == CrapsRules::Come
                       ? TheCraps->GetComePointPosition(die1 + die2, seat.seat, x, y)
                       : TheCraps->GetDontComePointPosition(die1 + die2, seat.seat, x, y);
        default:
            return false;
    }
}

void CrapsORVO::UpdateDoneBadges()
{
    for (const SlotSeatRecord& seat : seats)
    {
        CrapsPlayer* player = SeatPlayer(seat.seat);
        kelView* badge = player ? player->GetBadge() : nullptr;
        if (!badge)
            continue;
        // Badges go away for all seats once betting closes, even where a seat's done flag is still
        // set.
        if (seat.IsOccupied() && bettingOpen && seat.done)
            badge->Show();
        else
            badge->Hide();
    }
}

bool CrapsORVO::IsWinningSlot(const SlotSeatRecord& seat, int32_t slot) const
{
    return seat.results[slot] == kWon;
}

bool CrapsORVO::IsLosingSlot(const SlotSeatRecord& seat, int32_t slot) const
{
    return seat.results[slot] == kLost;
}

void CrapsORVO::ShowBet(int32_t seat, int32_t area, int32_t dollars)
{
    CasinoBet* bet = SeatBet(seat, area);
    if (!bet)
        return;
    // Zero or a negative amount clears the bet, so callers need no separate way to remove one.
    if (dollars <= 0)
        return bet->Reset();
    // The cast is unchecked and relies on the bets of these areas being CrapsBet objects. The
    // amount is set before the chip stack is built from it.
    static_cast<CrapsBet*>(bet)->SetSeatAmount(seat, MakeMoney(dollars, 0));
    bet->BuildChipStack();
}

// Bytes 6 to 8 are read without a length test, so the header must hold at least nine bytes. A die
// of 0 or 7 becomes 1, and a point of 7 or 12 becomes kNoPoint.
void CrapsORVO::ReadHeader(std::span<const uint8_t> header)
{
    // Dice and point index pictures and areas: anything else the server sent shows as nothing.
    die1 = header[6] >= 1 && header[6] <= 6 ? header[6] : 1;
    die2 = header[7] >= 1 && header[7] <= 6 ? header[7] : 1;
    point = IsPointNumber(header[8]) ? header[8] : kNoPoint;
}

int32_t CrapsORVO::Commission(int32_t area, int32_t change) const
{
    const auto& layout = CrapsRules::GetAreaLayout(area);
    // Reckoned on the change handed in, without looking up what already stands on the area; kinds
    // other than buy and lay cost 0.
    return CrapsRules::IsBuyOrLay(layout.kind)
               ? static_cast<int32_t>(CrapsRules::Commission(change))
               : 0;
}

void CrapsORVO::NewRound(const TablePlay& play)
{
    if (!TheCraps)
        return;
    for (int32_t index = 0; index < CrapsRules::kAreaCount; ++index)
    {
        CrapsBetArea* area = TheCraps->GetArea(index);
        if (!area)
            continue;
        const int32_t kind = area->GetAreaKind();
        // The pass side follows play.value and the don't side play.second, and on each side either
        // the line or its odds is shown. With a value of 6 and a second of 0, pass odds and don't
        // pass are shown while pass line and don't pass odds are hidden. Areas of other kinds are
        // shown in every case.
        const bool hidden = (kind == CrapsRules::PassLine && play.value != 0) ||
                            (kind == CrapsRules::PassOdds && play.value == 0) ||
                            (kind == CrapsRules::DontPass && play.second != 0) ||
                            (kind == CrapsRules::DontPassOdds && play.second == 0);
        hidden ? area->Hide() : area->Show();
    }
}

void CrapsORVO::LetHumanBet()
{
    // This and the outcome steps below use TheCraps without a test, so they may be called only
    // while the game exists.
    TheCraps->SetBettingOpen(1);
}

void CrapsORVO::StartBetTimer(int32_t seconds)
{
    if (CrapsDoneDialog* dialog = TheCraps->GetDoneDialog())
    {
        // The new count is set before the dialog is shown, because Update steps the timer as soon
        // as it is.
        dialog->StartRollTimer(seconds);
        dialog->ShowForRollTimer();
    }
}

// The line on the come-out, a come bet while a point is on, as the computers without a style
// of their own bet, each of the table minimum so that the bank lasts a long unattended run.
bool CrapsORVO::PlaceBotBet(int32_t index)
{
    // Only index 0 places a bet, so a caller counting upward gets at most one for the round of
    // calls.
    if (index != 0 || !TheCraps)
        return false;
    // The seat has to be made current first: the player is fetched through it on the next lines.
    TheCraps->SetCurrentPlayer(OwnSeat());
    const int32_t kind = GetPoint() == 0 ? CrapsRules::PassLine : CrapsRules::Come;
    const CrapsPlayer* player = TheCraps->GetCurrentPlayer();
    // A bet of this kind already standing is not raised; false tells the caller that nothing was
    // placed.
    if (!player || player->HasBetOfKind(kind))
        return false;
    for (int32_t area = 0; area < CrapsRules::kAreaCount; ++area)
        if (CrapsBetArea* at = TheCraps->GetArea(area); at && at->GetAreaKind() == kind)
        {
            // Only the first area of the wanted kind is used, and the search ends there.
            at->PlaceBet(1, MakeMoney(CasinoRoom::CurrentMinimumBet(), 0), 0, 1);
            return true;
        }
    return false;
}

void CrapsORVO::PressDone()
{
    if (TheCraps)
        TheCraps->FinishBetting();
}

void CrapsORVO::TraceOutcome() const
{
    DebugPrint("CRAPS: the server rolled %d and %d, point %d\n", die1, die2, GetPoint());
}

void CrapsORVO::ShowOutcome()
{
    TheCraps->SetDice(die1, die2);
}

bool CrapsORVO::AnimateOutcome(kelScript& round)
{
    // With either die missing no script is started, and false lets the caller know there is no
    // animation to wait for.
    if (!TheCraps->GetDie(0) || !TheCraps->GetDie(1))
        return false;
    round.SetScript(new RollingDiceScript);
    return true;
}

void CrapsORVO::MarkOutcome()
{
    // The game's point and the puck are set from the same value so that the two agree.
    TheCraps->SetPoint(GetPoint());
    TheCraps->UpdatePuck(GetPoint());
}

// The server's results reset the settled bets; a come bet it moved goes to its point area.
void CrapsORVO::TakeSettledChips()
{
    const int32_t total = die1 + die2;
    for (int32_t index = 0; index < CrapsRules::kAreaCount; ++index)
    {
        CrapsBetArea* area = TheCraps->GetArea(index);
        if (!area)
            continue;
        for (const SlotSeatRecord& seat : seats)
        {
            CasinoBet* bet = area->GetBet(seat.seat, 0);
            // Only a bet that stands on the felt and has a slot in the seat's record is touched;
            // the rest stay as they are.
            if (!bet || bet->GetAmount().dollars <= 0)
                continue;
            const int32_t slot = seat.FindSlot(index);
            if (slot < 0)
                continue;
            const uint8_t result = seat.results[slot];
            const int32_t kind = area->GetAreaKind();
            // The target is worked out from the total for come and don't come only, and stays -1
            // for other kinds, so a move result on those leaves the bet in place.
            const int32_t moved = kind == CrapsRules::Come ? Craps::ComePointAreaFor(total)
                                  : kind == CrapsRules::DontCome
                                      ? Craps::DontComePointAreaFor(total)
                                      : -1;
            if (result == kWon || result == kLost || result == kReturned)
                bet->Reset();
            // A move to a total that has no point area is no move.
            else if (result == kMoved && moved >= 0)
            {
                bet->Reset();
                // The amount comes from the server's record and not from the bet just cleared. A
                // come bet recorded at 10 with dice of 4 and 2 leaves its area and appears as 10
                // on the come point area for 6; a negative amount becomes 0, which ShowBet treats
                // as a clear.
                ShowBet(seat.seat, moved, std::max(seat.amounts[slot], 0));
            }
        }
    }
}

// Explicit instantiation compiles the shared members for craps in this unit, where the classes
// they use are fully defined.
template class GameTableORVO<CrapsORVO, Craps, SlotTableORVO>;
template class DealerTableORVO<CrapsORVO, Craps>;

/*
 * Turns clicks on a betting spot into changes of a gambler's stake, with the dollars moving
 * between the bet and that gambler's bank. HandleEvent pairs a press with its release and calls
 * PlaceBet, which settles the chip, applies the table limits and leaves the transfer to MoveStake.
 * The bets sit in a grid of four by four slots that may be empty: CreateBets fills it, ForEachBet
 * skips the gaps, and GetPlayerBet maps a seat to its slot.
 */
#include "casino/bank/BetArea.h"

#include "casino/bank/CasinoBet.h"
#include "casino/bank/Gambler.h"
#include "casino/bank/GamblersBank.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelEvent.h"
#include "engine/platform/SystemMessageBox.h"

#include <algorithm>
#include <limits>
#include <string>

namespace
{
bool IsInside(int32_t index, int32_t count)
{
    return index >= 0 && index < count;
}
} // namespace

BetArea::BetArea()
{
    SetPixelHit(true);
}

BetArea::~BetArea()
{
    for (auto& row : bets)
        for (CasinoBet*& bet : row)
        {
            // Bets that the plane deleted earlier are already null here through ForgetPart, so
            // none is deleted twice.
            delete bet;
            bet = nullptr;
        }
}

// The plane may delete the bets first, when the room goes.
void BetArea::ForgetPart(kelFeature* part)
{
    for (auto& row : bets)
        for (CasinoBet*& bet : row)
            if (bet == part)
                bet = nullptr;
}

CasinoBet* BetArea::CreateBet()
{
    return new CasinoBet(this);
}

int32_t BetArea::IsOpen(int32_t)
{
    // Gives the same answer for adding and taking back; without a current room the spot is closed.
    CasinoRoom* room = CasinoRoom::Current();
    return room && room->IsBetKindOpen(areaKind);
}

void BetArea::CreateBets(int32_t rows, int32_t betsPerRow, int32_t chipPicture,
                         int32_t oddsNumerator, int32_t oddsDenominator)
{
    playerRows = rows;
    betsPerPlayer = betsPerRow;
    for (int32_t row = 0; row < kRows && row < rows; ++row)
        for (int32_t index = 0; index < kBetsPerRow && index < betsPerRow; ++index)
        {
            CasinoBet*& bet = bets[row][index];
            // Bets from an earlier call are kept and set up anew. Their stake is zeroed below
            // without going back to any bank.
            if (!bet)
            {
                bet = CreateBet();
                bet->Init();
            }
            bet->SetChipPicture(chipPicture);
            bet->SetOdds(oddsNumerator, oddsDenominator);
            bet->SetAmount({});
        }
}

CasinoBet* BetArea::GetBet(int32_t row, int32_t betIndex) const
{
    return IsInside(row, kRows) && IsInside(betIndex, kBetsPerRow) ? bets[row][betIndex] : nullptr;
}

CasinoBet* BetArea::GetPlayerBet(int32_t row, int32_t betIndex) const
{
    // With one shared row, seat 2 gets row 0; with one bet per player, bet index 3 becomes 0.
    // Otherwise the numbers are used as they are, and GetBet answers null when they are out of
    // range.
    return GetBet(playerRows == 1 ? 0 : row, betsPerPlayer == 1 ? 0 : betIndex);
}

void BetArea::HideOtherTags(CasinoBet* keep)
{
    ForEachBet(
        [keep](CasinoBet& bet)
        {
            if (&bet != keep)
                bet.DeleteTag();
        });
}

void BetArea::ResetBets()
{
    ForEachBet([](CasinoBet& bet) { bet.Reset(); });
}

Money BetArea::GetSeatAmount(int32_t seat) const
{
    Money total;
    ForEachBet(
        [&](CasinoBet& bet)
        {
            // A settled bet can still hold an amount, so those lost or won are left out by their
            // last result.
            if (bet.GetSeat() == seat && bet.GetLastResult() != CasinoBet::kLost &&
                bet.GetLastResult() != CasinoBet::kWon)
                AddMoney(total, bet.GetAmount(), total);
        });
    return total;
}

int32_t BetArea::HasBet(int32_t seat) const
{
    const Money amount = GetSeatAmount(seat);
    // Cents alone count as a bet: a stake of 0 dollars and 50 cents gives 1.
    return amount.dollars > 0 || (amount.dollars == 0 && amount.cents > 0);
}

Money BetArea::GetBetAmount(int32_t row, int32_t betIndex) const
{
    const CasinoBet* bet = GetPlayerBet(row, betIndex);
    return bet ? bet->GetAmount() : Money{};
}

void BetArea::ClearSeatBets(int32_t seat)
{
    ForEachBet(
        [seat](CasinoBet& bet)
        {
            if (bet.GetSeat() == seat)
                bet.Reset();
        });
}

void BetArea::SetBetStackPosition(int32_t x, int32_t y, int32_t row, int32_t betIndex)
{
    if (CasinoBet* bet = GetBet(row, betIndex))
        bet->SetStackPosition(x, y);
}

void BetArea::SetBetStackStep(int32_t x, int32_t y, int32_t row, int32_t betIndex)
{
    if (CasinoBet* bet = GetBet(row, betIndex))
        bet->SetStackStep(x, y);
}

void BetArea::SetBetTagPosition(int32_t x, int32_t y, int32_t row, int32_t betIndex)
{
    if (CasinoBet* bet = GetBet(row, betIndex))
        bet->SetTagPosition(x, y);
}

void BetArea::RedrawBets()
{
    ForEachBet([](CasinoBet& bet) { bet.BuildChipStack(); });
}

int32_t BetArea::HandleEvent(kelEvent& event)
{
    // Once pressed, the spot also takes events from outside its shape, so that a release elsewhere
    // still ends the press.
    if (event.claimed || (!pressed && !ContainsEvent(event)))
        return 0;
    const bool left = event.modifiers & kelEvent::kLeftButton;
    const bool right = event.modifiers & kelEvent::kRightButton;
    if (event.type == kelEvent::kButtonDown)
    {
        if (left || right)
            pressed = 1;
    }
    else if (event.type == kelEvent::kButtonUp)
    {
        // The right button is tested first and wins if both are set. The empty amount makes
        // PlaceBet use the gambler's selected bet.
        if (right && pressed && IsOpen(0))
            PlaceBet(0, {}, 0, 1);
        else if (left && pressed && IsOpen(1))
            PlaceBet(1, {}, 0, 1);
        pressed = 0;
    }
    else
        return 0;
    event.claimed = 1;
    return 1;
}

void BetArea::RefuseBet(const Gambler& gambler, const char* text, const char* caption) const
{
    // Computer players are refused without a message. Either way the stake and the bank stay as
    // they were.
    if (gambler.IsHuman())
        ShowMessageBox(nullptr, text, caption, MB_OK | MB_TASKMODAL);
}

// Only whole dollars move: the cents of the chip and of the stake stay where they are.
void BetArea::PlaceBet(int32_t adding, const Money& chipAmount, int32_t betIndex, int32_t checks)
{
    CasinoRoom* room = CasinoRoom::Current();
    Gambler* gambler = room ? room->GetCurrentGambler() : nullptr;
    CasinoBet* bet = gambler ? GetPlayerBet(gambler->GetSeat(), betIndex) : nullptr;
    if (!bet)
        return;
    GamblersBank& bank = *gambler->GetBank();
    const Money banked = bank.GetAmount();
    const int32_t minimum = room->GetMinimumBet();
    const int32_t maximum = room->GetTableMaximum();
    const int32_t stake = bet->GetDollars();
    const bool chipGiven = chipAmount.dollars != 0 || chipAmount.cents != 0;
    Money chip = chipGiven ? chipAmount : gambler->GetBet();
    // With nothing selected, the table minimum becomes the selected bet. Taking back uses it at
    // once; adding leaves the chip at zero for the next step, which first looks at the bank.
    if (chip.dollars == 0 && chip.cents == 0)
    {
        gambler->SetBetAmount(minimum, 0);
        if (!adding)
            chip = MakeMoney(minimum, 0);
    }
    // Raises a chip that is zero, or too small to open a stake, if the bank can pay the minimum.
    // With a minimum of 10 and a chip of 5, an empty bet gets 10, while a stake of 10 takes the 5
    // and becomes 15.
    if (adding && chip.dollars < minimum && chip.cents == 0 && banked.dollars >= minimum &&
        (chip.dollars == 0 || stake == 0))
    {
        chip = MakeMoney(minimum, 0);
        gambler->SetBetAmount(minimum, 0);
    }
    // On-line, a player who can't cover the minimum bets every dollar left: with 7 banked and a
    // minimum of 10 the chip is 7. The minimum check further down is skipped on-line to let this
    // through.
    if (TheORVOCore && adding && banked.dollars < minimum)
    {
        chip = MakeMoney(banked.dollars, 0);
        gambler->SetBetAmount(banked.dollars, 0);
    }
    int64_t newStake = 0;
    if (!adding)
    {
        if (stake == 0)
            return;
        const int64_t rest = int64_t{stake} - chip.dollars;
        // A rest below the minimum may not stay on the table. With a stake of 15, a chip of 10 and
        // a minimum of 10, the rest would be 5, so the whole 15 goes back.
        newStake = rest < minimum ? 0 : rest;
    }
    else if (checks)
    {
        if (stake == maximum)
            return RefuseBet(*gambler, "You've bet the maximum amount!", "Max Bet");
        // On equal dollars the cents decide, so the bank must cover the full chip even though only
        // its dollars will move.
        if (chip.dollars > banked.dollars ||
            (chip.dollars == banked.dollars && chip.cents > banked.cents))
            return RefuseBet(*gambler, "You don't have enough money to place this bet.",
                             "Bank Exceeded");
        if (!TheORVOCore && chip.dollars < minimum && stake == 0)
        {
            const std::string text = "The minimum bet is $" + std::to_string(minimum) + ".";
            return RefuseBet(*gambler, text.c_str(), "Min Bet");
        }
        // The maximum cuts the chip short: a stake of 95, a chip of 10 and a maximum of 100 give
        // 100, and the bank pays only 5. The sum is taken in 64 bits so that it can't overflow.
        newStake = std::min<int64_t>(int64_t{chip.dollars} + stake, maximum);
    }
    else
        newStake = int64_t{chip.dollars} + stake;
    MoveStake(*bet, bank, newStake);
    // The room is told of a human's chips both placed and taken back, but not of a refused bet,
    // which has returned before this.
    if (gambler->IsHuman())
        room->OnBetPlaced();
}

// The stake keeps its cents while dollars remain on it, and hands them back with the last
// dollar, so that no cent is lost between the table and the bank.
void BetArea::MoveStake(CasinoBet& bet, GamblersBank& bank, int64_t newDollars)
{
    const Money stake = bet.GetAmount();
    // A negative target counts as 0, and one too large for 32 bits as the largest value that fits.
    const int32_t dollars = static_cast<int32_t>(
        std::clamp<int64_t>(newDollars, 0, std::numeric_limits<int32_t>::max()));
    const int8_t cents = dollars > 0 ? stake.cents : 0;
    // Negative when the stake grows: from 20.50 to 30 dollars the cents stay and -10.00 is
    // returned, which the bank loses. From 20.50 to 0 the full 20.50 comes back.
    const Money returned =
        MakeMoney(stake.dollars - dollars, static_cast<int8_t>(stake.cents - cents));
    bank.SetAmount(GamblersBank::CappedSum(bank.GetAmount(), returned));
    bet.SetAmount(MakeMoney(dollars, cents));
}

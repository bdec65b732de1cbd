#include "games/craps/Craps.h"

#include "casino/CasinoBet.h"
#include "casino/CasinoRoom.h"
#include "casino/GameBlock.h"
#include "engine/platform/DebugPrint.h"
#include "games/craps/CrapsBetArea.h"
#include "games/craps/CrapsPlayer.h"

Craps* TheCraps = nullptr;

namespace
{
using namespace CrapsRules;

// The option bytes of the craps block.
enum OptionByte : std::size_t
{
    kOddsMultipleByte,
    kTakeMaxOddsByte,
    kShowBigDiceByte,
    kStickmanVoiceByte,
    kShowBetAmountsByte,
    kAutoRollByte,
    kDiceSelectionByte,
    kContinuePauseByte,
    kAllBetsWorkingByte,
};

constexpr int32_t kBoxNumbers[] = {4, 5, 6, 8, 9, 10};
constexpr int32_t kFirstComePointArea = 35;
constexpr int32_t kFirstDontComePointArea = 47;

int32_t FlagByte(const GameBlock& block, std::size_t offset)
{
    return block.GetByte(offset) != 0;
}

int32_t BoxPosition(int32_t number)
{
    for (int32_t position = 0; position < 6; ++position)
        if (kBoxNumbers[position] == number)
            return position;
    return -1;
}
} // namespace

Craps::Craps()
{
    TheCraps = this;
}

Craps::~Craps()
{
    for (CrapsPlayer*& seat : seats)
    {
        delete seat;
        seat = nullptr;
    }
    if (TheCraps == this)
        TheCraps = nullptr;
}

Craps::Options Craps::ReadOptions(const GameBlock& block)
{
    Options read;
    read.oddsMultiple = ValidOddsMultiple(static_cast<int8_t>(block.GetByte(kOddsMultipleByte)));
    read.takeMaxOdds = FlagByte(block, kTakeMaxOddsByte);
    read.showBigDice = FlagByte(block, kShowBigDiceByte);
    read.stickmanVoice = FlagByte(block, kStickmanVoiceByte);
    read.showBetAmounts = FlagByte(block, kShowBetAmountsByte);
    read.autoRoll = FlagByte(block, kAutoRollByte);
    read.diceSelection = FlagByte(block, kDiceSelectionByte);
    read.continuePause = FlagByte(block, kContinuePauseByte);
    read.allBetsWorking = FlagByte(block, kAllBetsWorkingByte);
    return read;
}

void Craps::SetOptions(const Options& newOptions)
{
    const bool workingChanged = newOptions.allBetsWorking != options.allBetsWorking;
    options = newOptions;
    if (workingChanged)
        UpdateAvailability();
}

void Craps::MakeAreas()
{
    for (int32_t area = 0; area < kAreaCount; ++area)
    {
        if (!areas[area])
            areas[area] = new CrapsBetArea;
        areas[area]->SetUp(area);
    }
}

void Craps::SetSeat(int32_t seat, CrapsPlayer* player)
{
    if (seat < 0 || seat >= kSeatCount)
        return;
    delete seats[seat];
    seats[seat] = player;
}

CrapsPlayer* Craps::GetSeat(int32_t seat) const
{
    return seat >= 0 && seat < kSeatCount ? seats[seat] : nullptr;
}

CrapsBetArea* Craps::GetArea(int32_t area) const
{
    return area >= 0 && area < kAreaCount ? areas[area] : nullptr;
}

CrapsPlayer* Craps::GetCurrentPlayer() const
{
    return GetSeat(currentSeat);
}

// Names reach the trace only as arguments.
void Craps::SetCurrentPlayer(int32_t seat)
{
    CrapsPlayer* player = GetSeat(seat);
    DebugPrint("Setting current player to %s [%d]\n", player ? player->GetName() : "Dealer",
               player ? seat : -1);
    currentSeat = player ? seat : -1;
    if (CasinoRoom* room = CasinoRoom::Current())
        room->SetCurrentGambler(player, player != nullptr);
}

void Craps::SetDice(int32_t first, int32_t second)
{
    die1 = first;
    die2 = second;
}

Roll Craps::GetRoll() const
{
    return {die1, die2, point, options.allBetsWorking != 0};
}

void Craps::SettleSeat(int32_t seat)
{
    CrapsPlayer* player = GetSeat(seat);
    if (!player)
        return;
    SetCurrentPlayer(seat);
    player->ClearSessionNet();
    player->settledThisRoll = 1;
    const Roll roll = GetRoll();
    for (int32_t area = kAreaCount - 1; area >= 0; --area)
        if (areas[area])
            areas[area]->ResolveRoll(roll, seat);
}

void Craps::FinishRoll()
{
    for (CrapsBetArea* area : areas)
        if (area && area->GetResult() != NoDecision)
            area->ResetBets();
    MoveComeBets();
    point = PointAfterRoll(GetRoll());
}

// A come or don't-come bet that stood on a box number moves to that number's point, keeping its
// row; a don't-come bet stays barred on 12.
void Craps::MoveComeBets()
{
    const int32_t total = GetRollTotal();
    if (BoxPosition(total) < 0)
        return;
    for (CrapsBetArea* area : areas)
    {
        if (!area || area->GetResult() != NoDecision)
            continue;
        if (area->GetAreaKind() == Come)
            MoveComeBet(*area, *areas[ComePointAreaFor(total)]);
        else if (area->GetAreaKind() == DontCome)
            MoveComeBet(*area, *areas[DontComePointAreaFor(total)]);
    }
}

void Craps::MoveComeBet(CrapsBetArea& from, CrapsBetArea& to)
{
    for (int32_t row = 0; row < BetArea::kRows; ++row)
    {
        CasinoBet* source = from.GetBet(row, 0);
        CasinoBet* target = to.GetBet(row, 0);
        if (!source || !target || source->GetSeat() < 0 || source->GetDollars() <= 0)
            continue;
        Money sum;
        AddMoney(target->GetAmount(), source->GetAmount(), sum);
        to.SetSeatBet(row, sum);
        source->Reset();
    }
}

bool Craps::SeatHasBetOfKind(int32_t seat, int32_t kind) const
{
    for (const CrapsBetArea* area : areas)
        if (area && area->GetAreaKind() == kind && area->HasBet(seat))
            return true;
    return false;
}

bool Craps::AnyBetOfKind(int32_t kind) const
{
    return CountBettorsOfKind(kind) > 0;
}

int32_t Craps::CountBettorsOfKind(int32_t kind) const
{
    int32_t count = 0;
    for (int32_t seat = 0; seat < kSeatCount; ++seat)
        count += SeatHasBetOfKind(seat, kind);
    return count;
}

bool Craps::SeatHasAnyBet(int32_t seat) const
{
    for (const CrapsBetArea* area : areas)
        if (area && area->HasBet(seat))
            return true;
    return false;
}

bool Craps::SeatHoldsKind(int32_t seat, int32_t kind) const
{
    for (const CrapsBetArea* area : areas)
        if (area && area->GetAreaKind() == kind && area->GetBetAmount(seat, 0).dollars != 0)
            return true;
    return false;
}

// Through the money carry, so quarter chips never overflow the cents.
void Craps::GetSeatBetTotal(int32_t seat, Money& total) const
{
    for (const CrapsBetArea* area : areas)
        if (area)
            AddMoney(total, area->GetSeatAmount(seat), total);
}

void Craps::ClearSeatBets(int32_t seat)
{
    for (CrapsBetArea* area : areas)
        if (area && area->HasBet(seat))
            area->ClearSeatBets(seat);
}

bool Craps::HasLosingBets() const
{
    for (const CrapsBetArea* area : areas)
    {
        if (!area || area->GetResult() != Lose)
            continue;
        for (int32_t row = 0; row < BetArea::kRows; ++row)
            if (const CasinoBet* bet = area->GetBet(row, 0); bet && bet->GetSeat() >= 0)
                return true;
    }
    return false;
}

// The first number holding come odds (else don't-come odds) that the roll touches decides.
bool Craps::AreOddsReturned() const
{
    if (point != 0 || options.allBetsWorking)
        return false;
    const int32_t total = GetRollTotal();
    for (int32_t number : kBoxNumbers)
    {
        const bool held = AnyBetOfKind(FamilyMember(kComeOdds, number)) ||
                          AnyBetOfKind(FamilyMember(kDontComeOdds, number));
        if (held && (total == number || total == 7))
            return true;
    }
    return false;
}

CrapsTableBets Craps::GatherTableBets() const
{
    CrapsTableBets bets;
    for (const CrapsBetArea* area : areas)
        for (int32_t seat = 0; area && seat < kSeatCount; ++seat)
            if (area->HasBet(seat))
                bets.Add(area->GetAreaKind(), seat);
    return bets;
}

void Craps::UpdateAvailability()
{
    for (CrapsBetArea* area : areas)
        if (area)
            area->UpdateAvailability();
}

int32_t Craps::ComePointAreaFor(int32_t number)
{
    const int32_t position = BoxPosition(number);
    return position < 0 ? -1 : kFirstComePointArea + 2 * position;
}

int32_t Craps::DontComePointAreaFor(int32_t number)
{
    const int32_t position = BoxPosition(number);
    return position < 0 ? -1 : kFirstDontComePointArea + 2 * position;
}

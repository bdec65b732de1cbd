/*
 * Mirrors the four seats of an online table from the server's messages and walks each round's
 * result across the table. Local bets go out through SendPlay and change a seat's slots and bank
 * only when the server's confirmation comes back through ApplyBet. A result runs ShowResult,
 * ShowWinnings, MoveChips and FinishChips in that order, the round script waking the later steps,
 * and the table is marked not ready from the first until the last. The bot's bets take the same
 * path, one confirmation at a time.
 */
#include "casino/online/SlotTableORVO.h"

#include "casino/bank/CasinoBet.h"
#include "casino/bank/Gambler.h"
#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/online/ORVO.h"
#include "casino/room/BetAmountControls.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelActor.h"
#include "engine/kel/kelGame.h"
#include "engine/kel/kelMoveTo.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelSound.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/FormatMoney.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <cstring>

namespace
{
// Indexed by StakesIndex: an option holding "$500" gives index 2, table code baseCode + 2 and
// stakes of 500.
constexpr int32_t kStakes[] = {25, 100, 500, 2500};
constexpr int32_t kChipSound = 100001;
constexpr int32_t kWinSound = 6004;
constexpr int32_t kLoseSound = 6007;
// Slower than the table's own sweeps: every chip on the felt moves at once.
constexpr int32_t kSlidePeriod = 5;
} // namespace

// Keeps a reference to the table description, not a copy, so the description must outlive the
// adapter. Each seat is numbered here because later code indexes by the record's own seat field.
SlotTableORVO::SlotTableORVO(ORVO* connection, const Table& table)
    : TableORVO(connection), table(table)
{
    for (int32_t seat = 0; seat < kSeats; ++seat)
        seats[seat].Clear(seat);
}

int32_t SlotTableORVO::StakesIndex(const std::string& option)
{
    // Later tests win: "$2500" also holds "$25".
    int32_t index = 0;
    if (option.find("$100") != std::string::npos)
        index = 1;
    if (option.find("$500") != std::string::npos)
        index = 2;
    if (option.find("$2,500") != std::string::npos || option.find("$2500") != std::string::npos)
        index = 3;
    return index;
}

int16_t SlotTableORVO::GetTableCode()
{
    // 255 stands for a code not yet worked out; once read from the option, the code is reused
    // until InitSeatRecords runs.
    if (tableCode == 255 && connection)
        tableCode = table.baseCode + StakesIndex(connection->GetGameOption("game"));
    return static_cast<int16_t>(tableCode);
}

void SlotTableORVO::InitSeatRecords()
{
    tableCode = 255;
    const std::string option = connection ? connection->GetGameOption("game") : std::string();
    tableCode = table.baseCode + StakesIndex(option);
    if (Game* game = TheCasinoGame())
    {
        game->SetWindowTitle(option.c_str());
        game->SetTableStakes(kStakes[tableCode - table.baseCode]);
    }
    bettingOpen = 0;
    for (int32_t seat = 0; seat < kSeats; ++seat)
        seats[seat].Clear(seat);
}

// A record of an empty seat may still carry a bank and bets, so these are wiped before the seat is
// shown open. An out-of-date record is stored and shown before the table closes.
bool SlotTableORVO::ApplySeat(const SlotSeatRecord& record)
{
    SlotSeatRecord& stored = seats[record.seat];
    if (!record.IsOccupied())
    {
        stored = record;
        stored.occupied = 0;
        stored.present = 0;
        stored.bank = -1;
        stored.partialBank = 0;
        stored.FreeSlots();
        ShowSeatCleared(record.seat);
        return true;
    }
    stored = record;
    ShowSeatJoined(stored);
    if (!record.IsOutOfDate())
        return true;
    CloseOutOfDate(table.outOfDateText);
    return false;
}

// Every seat is parsed into a local array and must carry the number of its position, so a
// malformed state changes nothing. With whole false, the header, betting flag and seats are taken
// but no seat or bet is redrawn: a result needs the old chips and banks on the table until the
// later steps move them.
bool SlotTableORVO::ReadTableState(std::span<const uint8_t> data, bool whole)
{
    const std::size_t size = table.headerSize + kSeats * table.seat.size;
    if (data.size() != size)
        return false;
    std::array<SlotSeatRecord, kSeats> read{};
    for (int32_t seat = 0; seat < kSeats; ++seat)
        if (!read[seat].Read(data.subspan(table.headerSize + seat * table.seat.size), table.seat) ||
            read[seat].seat != seat)
            return false;
    ReadHeader(data.first(table.headerSize));
    bettingOpen = data[5] == 1;
    seats = read;
    if (!whole)
        return true;
    ShowHeader();
    for (int32_t seat = 0; seat < kSeats; ++seat)
    {
        // Stops at the first out-of-date record; the seats after it are stored but not shown.
        if (!ApplySeat(read[seat]))
            return false;
        for (int32_t slot = 0; slot < SlotSeatRecord::kSlots; ++slot)
            if (read[seat].areas[slot] != SlotSeatRecord::kFree)
                ShowBet(seat, read[seat].areas[slot], std::max(read[seat].amounts[slot], 0));
    }
    return true;
}

// The first readable record with its changed byte set decides. If seat 2 changed and the local
// player sits at 0, only seat 2 is applied; a change of the own seat, or no change at all, takes
// the whole state.
void SlotTableORVO::HandleState(std::span<const uint8_t> data)
{
    const std::size_t size = table.headerSize + kSeats * table.seat.size;
    if (data.size() != size)
        return;
    for (int32_t seat = 0; seat < kSeats; ++seat)
    {
        SlotSeatRecord record;
        const auto bytes = data.subspan(table.headerSize + seat * table.seat.size);
        if (!record.Read(bytes, table.seat) || !record.changed)
            continue;
        // Another player's arrival or departure changes that seat alone.
        if (record.seat != OwnSeat())
        {
            ApplySeat(record);
            return;
        }
        break;
    }
    ReadTableState(data, true);
}

void SlotTableORVO::HandlePlayer(std::span<const uint8_t> data)
{
    SlotSeatRecord record;
    if (data.size() == table.seat.size && record.Read(data, table.seat))
        ApplySeat(record);
}

void SlotTableORVO::HandlePlay(std::span<const uint8_t> data)
{
    TablePlay play;
    if (!play.Read(data))
        return;
    switch (play.kind)
    {
        case kNewRound:
            for (SlotSeatRecord& seat : seats)
                seat.inRound = seat.done = 0;
            // Clearing botPlayed lets the bot play again, and a leftover unconfirmed count would
            // keep it from placing its first bet.
            botPlayed = botPlaying = false;
            botBetsUnconfirmed = 0;
            return NewRound(play);
        case kOpenBetting:
            bettingOpen = 1;
            for (SlotSeatRecord& seat : seats)
            {
                // Any nonzero flag means an occupied seat, but only a 1 puts it in the round.
                seat.occupied = play.flags[seat.seat] != 0;
                if (play.flags[seat.seat] == 1)
                    seat.inRound = 1;
            }
            return OpenBetting(play.value);
        case kBet:
            return ApplyBet(play);
        case kResult:
            // The result message is itself a whole table state; passing false keeps its settled
            // banks and bets off the table until the chips have moved.
            if (ReadTableState(data, false))
                ShowResult();
            return;
        case kPicture:
            for (SlotSeatRecord& seat : seats)
                if (play.flags[seat.seat] == 1)
                {
                    // A picture of 50 lies outside the 46 known ones and becomes 32.
                    seat.picture = static_cast<uint8_t>(play.value) < SlotSeatRecord::kPictures
                                       ? static_cast<uint8_t>(play.value)
                                       : SlotSeatRecord::kDefaultPicture;
                    ShowPicture(seat.seat, seat.picture);
                }
            return;
        case kPartialBank:
            for (SlotSeatRecord& seat : seats)
                if (play.flags[seat.seat] == 1)
                {
                    seat.partialBank = 1;
                    seat.bank = play.value;
                    ShowBank(seat.seat, play.value);
                }
            return;
        default:
            return;
    }
}

void SlotTableORVO::OpenBetting(int32_t seconds)
{
    if (!HasGame())
        return;
    LetHumanBet();
    if (CasinoRoom* room = CasinoRoom::Current(); room && room->GetChipControls())
        room->GetChipControls()->Enable();
    StartBetTimer(std::max(seconds, 0));
    if (IsBotPlaying())
        PlayBot();
}

void SlotTableORVO::ShowResult()
{
    TraceOutcome();
    const int32_t own = OwnSeat();
    // Comes before the HasGame test, so the settled bank is saved even with no table to show it. A
    // negative bank is no settled amount and is skipped.
    if (own >= 0 && seats[own].IsOccupied() && seats[own].bank >= 0 && connection)
        connection->SaveBank(seats[own].bank, -1);
    if (!HasGame())
        return;
    SetTableReady(0);
    ShowOutcome();
    if (TheGame)
        TheGame->GetEffectsSound()->Play(table.outcomeSound);
    kelScript* round = RoundScript();
    if (!round)
        return ShowWinnings();
    // Set before the animation starts, because the animation wakes the script into this state;
    // without an animation, zero ticks take its place.
    round->SetNextState(table.states.outcomeShown);
    if (!AnimateOutcome(*round))
        round->SetTicks(0);
}

void SlotTableORVO::ShowWinnings()
{
    if (!HasGame())
        return;
    MarkOutcome();
    FlipWinningPlaques();
    if (kelScript* round = RoundScript())
    {
        round->SetNextState(table.states.plaquesFlipped);
        round->SetTicks(kPlaqueTicks);
    }
}

// The chips go where the server's results send them; the table takes them at the end.
void SlotTableORVO::MoveChips()
{
    SlideChips();
    PlayLossSound();
    if (kelScript* round = RoundScript())
    {
        // With no chip in motion, no arrival would wake the script, so zero ticks do it.
        round->SetNextState(table.states.chipsMoved);
        round->SetTicks(0);
    }
    else
        FinishChips();
}

void SlotTableORVO::FinishChips()
{
    if (!HasGame())
        return;
    // Chips can arrive at different times and wake the script early, so the same state is set
    // again until none is moving. Settling sooner would take bets whose chips are still on their
    // way.
    if (AnyChipSliding())
        return RoundScript()->SetNextState(table.states.chipsMoved);
    TakeSettledChips();
    ShowSettledBanks();
    ClearOutcome();
    // Comes last, because a new message could change the seats that the steps above still read.
    SetTableReady(1);
}

void SlotTableORVO::ApplyBet(const TablePlay& play)
{
    if (play.second == 0)
        return;
    const int32_t bettor = play.FirstFlagged();
    // With no seat flagged there is no bet to change; an empty kNoSeatKind message goes back
    // instead.
    if (bettor < 0)
    {
        if (connection)
            connection->SendToServer(kNoSeatKind, {});
        return;
    }
    SlotSeatRecord& seat = seats[bettor];
    if (play.value == kDone)
    {
        seat.done = 1;
        return;
    }
    // The bot's next bet, or its done, only once the bank this confirmation brings is saved.
    const bool botConfirmed = bettor == OwnSeat() && botBetsUnconfirmed > 0;
    if (botConfirmed)
        --botBetsUnconfirmed;
    ApplyChange(seat, play);
    if (botConfirmed)
        PlaceNextBotBet();
}

// The bank moves by what the slot really took, plus commission. A confirmed 100 with a commission
// of 5 lowers a bank of 1000 to 895; a take-back of 250 from a slot of 100, with no commission,
// returns only 100.
void SlotTableORVO::ApplyChange(SlotSeatRecord& seat, const TablePlay& play)
{
    const int32_t bettor = seat.seat;
    if (play.value < 0 || play.value > table.seat.lastArea)
        return;
    const int32_t made = seat.ApplyChange(play.value, play.second);
    if (made == 0)
        return;
    // A slot's whole 32 bits with its commission on top pass 32 bits.
    const int64_t cost = int64_t{made} + Commission(play.value, made);
    const int32_t old = seat.bank;
    seat.bank = static_cast<int32_t>(std::clamp<int64_t>(old - cost, INT32_MIN, INT32_MAX));
    // Only the local player's bank is saved, together with the value it replaces.
    if (bettor == OwnSeat() && connection)
        connection->SaveBank(seat.bank, old);
    ShowBet(bettor, play.value, seat.AmountOn(play.value));
    ShowBankChange(bettor, static_cast<int32_t>(std::clamp<int64_t>(-cost, INT32_MIN, INT32_MAX)));
}

void SlotTableORVO::SendPlay(uint32_t kind, int32_t value, int32_t second)
{
    if (!connection)
        return;
    TablePlay play;
    play.kind = kind;
    play.value = value;
    play.second = second;
    connection->SendToServer(kPlayKind, play.Write());
}

// Fills in a copy, so the mirrored seat stays as it was. The bank comes from the connection, not
// from the seat.
void SlotTableORVO::SendSeatRecord()
{
    const int32_t own = OwnSeat();
    if (own < 0 || !connection)
        return;
    SlotSeatRecord record = seats[own];
    record.version = SlotSeatRecord::kOwnVersion;
    record.picture = TheCasinoGame() ? static_cast<uint8_t>(TheCasinoGame()->GetLocalPicture()) : 0;
    record.seat = static_cast<uint8_t>(own);
    record.bank = connection->GetBank();
    record.partialBank = 0;
    connection->SendToServer(kSeatRecordKind, record.Write(table.seat));
}

// With limits of 25 and 500 and a bank of 300, adding 10 sends 25 and adding 1000 sends 300. A
// negative amount is a take-back and skips the limits; ApplyChange holds it to what the slot has
// once it is confirmed.
void SlotTableORVO::SendBet(int32_t area, int32_t amount)
{
    const int32_t own = OwnSeat();
    if (own < 0 || !CanSendBet())
        return;
    if (amount >= 0)
    {
        int32_t minimum = 0;
        int32_t maximum = INT32_MAX;
        if (Game* game = TheCasinoGame())
            game->GetTableLimits(minimum, maximum);
        amount = std::min({std::max(amount, minimum), maximum, seats[own].bank});
        // A bank below the bet leaves nothing to add; it must not go out as a take-back.
        if (amount <= 0)
            return;
        // The player's bet shows its chips at once, while the seat's slots and bank wait for the
        // confirmation.
        if (Gambler* player = SeatGambler(own))
        {
            player->SetBet(MakeMoney(amount, 0));
            player->ShowChips(player->GetBet(), 0);
        }
    }
    // This count stops the loop in PlaceNextBotBet until ApplyBet lowers it again.
    if (IsBotPlaying())
        ++botBetsUnconfirmed;
    SendPlay(kBet, area, amount);
}

void SlotTableORVO::PlayBot()
{
    const int32_t own = OwnSeat();
    // Betting opened again in the same round (a newcomer's arrival) is played once.
    if (own < 0 || !seats[own].IsOccupied() || botPlayed)
        return;
    // botPlaying falls when the bot runs out of bets, but botPlayed stays set until the next new
    // round.
    botPlayed = botPlaying = true;
    botNext = 0;
    PlaceNextBotBet();
}

// A bet that was sent raises the unconfirmed count and ends the loop, and ApplyBet calls in again
// on its confirmation. A bet that sent nothing leaves the count at 0, so the loop goes on to the
// next number. With two bets, index 2 returns false and done is pressed.
void SlotTableORVO::PlaceNextBotBet()
{
    while (botPlaying && botBetsUnconfirmed == 0)
        if (!PlaceBotBet(botNext++))
        {
            botPlaying = false;
            PressDone();
        }
}

void SlotTableORVO::SendDone()
{
    if (const int32_t own = OwnSeat(); own >= 0)
        seats[own].done = 1;
    SendPlay(kBet, kDone, static_cast<int32_t>(RandomBelow(38)));
}

void SlotTableORVO::SendChangeGender()
{
    SendPlay(kPicture, TheCasinoGame() ? TheCasinoGame()->GetLocalPicture() : 0, 0);
}

void SlotTableORVO::SendPartialBank()
{
    SendPlay(kPartialBank, connection ? connection->GetBank() : 0, 0);
}

// Finds the seat by comparing character pointers; a null character, or one at no occupied seat,
// gives 0.
int32_t SlotTableORVO::GetSeatPlaqueFlag(const BoardCharacter* character) const
{
    for (const SlotSeatRecord& seat : seats)
        if (seat.IsOccupied() && character && SeatGambler(seat.seat) &&
            SeatGambler(seat.seat)->GetCharacter() == character)
            return seat.partialBank;
    return 0;
}

void SlotTableORVO::ShowSeatJoined(const SlotSeatRecord& record)
{
    ShowHumanAt(SeatGambler(record.seat), record.name.data(), record.picture);
    ShowBank(record.seat, record.bank);
}

void SlotTableORVO::ShowSeatCleared(int32_t seat)
{
    ShowOpenSeatAt(SeatGambler(seat));
}

// Adds a signed change to the shown bank, where ShowBank sets it outright; the stored seat is not
// touched.
void SlotTableORVO::ShowBankChange(int32_t seat, int32_t change)
{
    if (TheGame)
        TheGame->GetEffectsSound()->Play(kChipSound);
    if (Gambler* player = SeatGambler(seat))
        player->GetBank()->AddAmount(MakeMoney(change, 0));
}

void SlotTableORVO::ShowBank(int32_t seat, int32_t dollars)
{
    // A bank of -1, as an empty seat has, shows as 0.
    if (Gambler* player = SeatGambler(seat))
        player->GetBank()->SetAmount(MakeMoney(std::max(dollars, 0), 0));
}

void SlotTableORVO::ShowPicture(int32_t seat, int32_t picture)
{
    if (Gambler* player = SeatGambler(seat); player && player->GetCharacter())
        player->GetCharacter()->SetPicture(picture);
}

void SlotTableORVO::FlipWinningPlaques()
{
    for (const SlotSeatRecord& seat : seats)
    {
        // Needs 64 bits, since 25 slots of up to 2147483647 each overflow 32; the sum is cut to
        // that limit only for display.
        int64_t won = 0;
        for (int32_t slot = 0; slot < SlotSeatRecord::kSlots; ++slot)
            if (seat.areas[slot] != SlotSeatRecord::kFree && IsWinningSlot(seat, slot))
                won += std::max(seat.amounts[slot], 0);
        Gambler* player = SeatGambler(seat.seat);
        if (won <= 0 || !player)
            continue;
        if (TheGame)
            TheGame->GetEffectsSound()->Play(kWinSound);
        char amount[32];
        FormatMoney(static_cast<int32_t>(std::min<int64_t>(won, INT32_MAX)), amount);
        DebugPrint("TABLE: seat %d's plaque shows its winnings\n", static_cast<int>(seat.seat));
        player->FlipNetPlaque(nullptr, "Winnings", amount);
    }
}

void SlotTableORVO::PlayLossSound()
{
    bool anyWon = false;
    bool anyLost = false;
    // All seats count together: one winning slot anywhere silences the loss sound.
    for (const SlotSeatRecord& seat : seats)
        for (int32_t slot = 0; slot < SlotSeatRecord::kSlots; ++slot)
            if (seat.areas[slot] != SlotSeatRecord::kFree)
            {
                anyWon |= IsWinningSlot(seat, slot);
                anyLost |= IsLosingSlot(seat, slot);
            }
    if (anyLost && !anyWon && TheGame)
        TheGame->GetEffectsSound()->Play(kLoseSound);
}

void SlotTableORVO::ShowSettledBanks()
{
    for (const SlotSeatRecord& seat : seats)
        if (Gambler* player = SeatGambler(seat.seat))
        {
            // An empty seat's bank is left alone, but its plaque is still hidden.
            if (seat.IsOccupied())
                ShowBank(seat.seat, seat.bank);
            player->HideNetPlaque(nullptr);
        }
}

void SlotTableORVO::SlideChips()
{
    kelScript* round = RoundScript();
    const Game* game = TheCasinoGame();
    const bool animate = round && game && game->AnimationsOn();
    int32_t sliding = 0;
    for (int32_t area = 0; area <= table.seat.lastArea; ++area)
        for (const SlotSeatRecord& seat : seats)
        {
            CasinoBet* bet = SeatBet(seat.seat, area);
            const int32_t slot = seat.FindSlot(area);
            int32_t x = 0;
            int32_t y = 0;
            // The loop below runs up to and including CountChipViews, so 0 means one view and a
            // negative value means none.
            if (!bet || bet->CountChipViews() < 0 || slot < 0 || !ChipTarget(seat, slot, x, y))
                continue;
            bet->DeleteTag();
            ++sliding;
            for (int32_t chip = 0; chip <= bet->CountChipViews(); ++chip)
            {
                kelActor* view = bet->GetChipView(chip);
                view->SetStepPeriod(kSlidePeriod);
                // An animated chip gets a motion tied to the round script. Otherwise it jumps to
                // its target, and AnyChipSliding finds no motion to wait for.
                if (animate)
                    view->SetMotion(new kelMoveTo(round, x, y));
                else
                    view->MoveTo(x, y);
            }
        }
    DebugPrint("TABLE: the chips of %d bets slide\n", static_cast<int>(sliding));
}

bool SlotTableORVO::AnyChipSliding() const
{
    for (int32_t area = 0; area <= table.seat.lastArea; ++area)
        for (const SlotSeatRecord& seat : seats)
            if (const CasinoBet* bet = SeatBet(seat.seat, area))
                for (int32_t chip = 0; chip <= bet->CountChipViews(); ++chip)
                    if (bet->GetChipView(chip)->GetMotion())
                        return true;
    return false;
}

// On false, x and y are left as the caller set them.
bool SlotTableORVO::PlaqueOf(int32_t seat, int32_t& x, int32_t& y) const
{
    const Gambler* player = SeatGambler(seat);
    const BoardCharacter* character = player ? player->GetCharacter() : nullptr;
    if (!character)
        return false;
    x = character->GetPlaqueX();
    y = character->GetPlaqueY();
    return true;
}

/*
 * Builds the bet chips, the two arrows and the erase button, and keeps their values and enabled
 * state in step with the room, the human's bank and the machine's coin. Build leaves the chips
 * disabled; Enable turns them on and calls FitChipsToBank, which sets largestChip, the ceiling
 * that RefreshCycleButtons and StartAtMachineCoin compare the fourth chip with. Shifts go through
 * ShiftChips, so the four chips stay neighbours in the denomination table.
 */
#include "casino/room/BetAmountControls.h"

#include "casino/bank/Gambler.h"
#include "casino/bank/GamblersBank.h"
#include "casino/room/CasinoChipButton.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/ChipButtonCycleButton.h"
#include "casino/room/ClearCurrentBetButton.h"
#include "casino/room/Game.h"

namespace
{
constexpr int32_t kSlotsRoom = 6;
constexpr int32_t kVideoPokerRoom = 7;

struct Place
{
    int32_t x;
    int32_t y;
};
constexpr Place kChipPlaces[BetAmountControls::kChips] = {
    {439, 436}, {482, 432}, {523, 424}, {558, 408}};
constexpr double kTableChips[BetAmountControls::kChips] = {1, 5, 10, 25};
// The quarter machine starts one place lower in the denomination table than the other rooms.
constexpr double kQuarterMachineChips[BetAmountControls::kChips] = {0.25, 1, 5, 10};
constexpr int32_t kChipPriority = 100;
constexpr int32_t kRepeatDelay = 60;
constexpr int32_t kRepeatInterval = 6;
constexpr int32_t kCycleViews[2] = {1032, 1033};
constexpr int32_t kCyclePriority = 50;
constexpr int32_t kEraseView = 1070;
constexpr Place kErasePlace = {409, 454};
constexpr int32_t kErasePriority = 100;
constexpr double kTopChip = 100'000'000;

// The largest chip is the first of these the bank covers.
constexpr int32_t kLargestChips[] = {100'000'000, 10'000'000, 1'000'000, 500'000, 100'000, 50'000,
                                     25'000,      10'000,     5'000,     1'000,   500,     100};
// With less than 100 in the bank the largest chip is 50, or 25 in the slots room.
constexpr int32_t kSmallestLargestChip = 50;
constexpr int32_t kSmallestLargestSlotChip = 25;

// A machine's coin of 5, 25 or 100 shifts the chips up this many times at most.
struct CoinStart
{
    int32_t coin;
    int32_t shifts;
};
constexpr CoinStart kCoinStarts[] = {{5, 1}, {25, 3}, {100, 5}};

int32_t RoomNumber()
{
    return TheGame ? TheGame->GetCurrentRoomNumber() : -1;
}

// Gives -1 outside the two machine rooms or without a game, which matches no entry of kCoinStarts.
// In the slots room 0 means the quarter machine, as BuildChips reads it.
int32_t MachineCoin()
{
    const Game* game = TheCasinoGame();
    if (!game)
        return -1;
    if (RoomNumber() == kSlotsRoom)
        return game->GetSlotDenomination();
    if (RoomNumber() == kVideoPokerRoom)
        return game->GetVideoPokerDenomination();
    return -1;
}

void SetEnabled(kelButton* button, bool on)
{
    if (!button)
        return;
    if (on)
        button->Enable();
    else
        button->Disable();
}
} // namespace

// The controls own their buttons. Those that Build has not made are null, which delete accepts.
BetAmountControls::~BetAmountControls()
{
    for (CasinoChipButton* chip : chips)
        delete chip;
    for (ChipButtonCycleButton* button : cycleButtons)
        delete button;
    delete eraseButton;
}

// The order matters: RefreshCycleButtons returns at once until chips and arrows both exist, and
// StartAtMachineCoin reads the fourth chip without a null check.
void BetAmountControls::Build()
{
    BuildChips();
    BuildCycleButtons();
    BuildEraseButton();
    RefreshCycleButtons();
    StartAtMachineCoin();
}

void BetAmountControls::BuildChips()
{
    const bool quarters = RoomNumber() == kSlotsRoom && MachineCoin() == 0;
    for (int32_t i = 0; i < kChips; ++i)
    {
        if (chips[i])
            continue;
        auto* chip = new CasinoChipButton(quarters ? kQuarterMachineChips[i] : kTableChips[i]);
        // The constructor only stores the number; passing it through SetValue also picks the
        // picture.
        chip->SetValue(chip->GetValue());
        chip->SetPixelHit(true);
        chip->SetRepeat(kRepeatDelay, kRepeatInterval);
        chip->InitButton(0, 0);
        chip->MoveTo(kChipPlaces[i].x, kChipPlaces[i].y);
        chip->SetPriority(kChipPriority);
        chip->Disable();
        chips[i] = chip;
    }
    for (CasinoChipButton* chip : chips)
        chip->Show();
}

// The arrows stand where their pictures place them.
void BetAmountControls::BuildCycleButtons()
{
    for (int32_t direction = 0; direction < 2; ++direction)
    {
        if (cycleButtons[direction])
            continue;
        auto* button = new ChipButtonCycleButton(this, direction);
        button->SetView(kCycleViews[direction]);
        button->SetRepeat(kRepeatDelay, kRepeatInterval);
        button->SetPriority(kCyclePriority);
        button->InitButton(0, 0);
        button->Show();
        button->Disable();
        cycleButtons[direction] = button;
    }
}

void BetAmountControls::BuildEraseButton()
{
    if (eraseButton)
        return;
    eraseButton = new ClearCurrentBetButton;
    eraseButton->SetView(kEraseView);
    eraseButton->SetPixelHit(true);
    eraseButton->MoveTo(kErasePlace.x, kErasePlace.y);
    eraseButton->SetPriority(kErasePriority);
    eraseButton->InitButton(0, 0);
    eraseButton->Show();
}

void BetAmountControls::StartAtMachineCoin()
{
    const int32_t coin = MachineCoin();
    for (const CoinStart& start : kCoinStarts)
    {
        if (start.coin != coin)
            continue;
        // For a coin of 25, three shifts take 1, 5, 10, 25 to 25, 50, 100, 500, so the first chip
        // is worth one coin. Until FitChipsToBank has run, largestChip is 0, which no chip equals,
        // and the shifts are not cut short.
        for (int32_t shift = 0; shift < start.shifts; ++shift)
        {
            if (chips[kChips - 1]->GetValue() == largestChip)
                break;
            ShiftChips(1);
        }
    }
}

// The four chips keep four different values: at either end of the table they stay.
void BetAmountControls::ShiftChips(int32_t up)
{
    // Only the chip nearest the end needs testing. CycleValue leaves a chip at the end of the
    // table where it is, so without this return 0.25, 1, 5, 10 shifted down would become 0.25,
    // 0.25, 1, 5.
    const CasinoChipButton* end = up ? chips[kChips - 1] : chips[0];
    const int32_t place = end ? CasinoChipButton::PlaceOf(end->GetValue()) : -1;
    if (place == (up ? CasinoChipButton::kDenominations - 1 : 0))
        return;
    for (CasinoChipButton* chip : chips)
        if (chip)
            chip->CycleValue(up);
    // The values have changed, so both the arrows' limits and the coin multiples must be worked
    // out again.
    RefreshCycleButtons();
    if (coinMode)
        ApplyCoinFilter();
}

void BetAmountControls::DisableAll()
{
    for (CasinoChipButton* chip : chips)
        SetEnabled(chip, false);
    for (ChipButtonCycleButton* button : cycleButtons)
        SetEnabled(button, false);
    SetEnabled(eraseButton, false);
}

void BetAmountControls::Enable()
{
    for (CasinoChipButton* chip : chips)
        SetEnabled(chip, true);
    SetEnabled(eraseButton, true);
    // Only a human's bank sets the ceiling; on a computer gambler's turn the chips keep their
    // values and largestChip its last setting.
    CasinoRoom* room = CasinoRoom::Current();
    Gambler* gambler = room ? room->GetCurrentGambler() : nullptr;
    if (gambler && gambler->IsHuman())
        FitChipsToBank(gambler);
}

void BetAmountControls::FitChipsToBank(Gambler* gambler)
{
    if (!gambler || !chips[0])
        return;
    // Only whole dollars count here. A bet above them is cleared rather than cut down to the bank.
    const int32_t bank = gambler->GetBank()->GetAmount().dollars;
    if (gambler->GetBetDollars() > bank)
        gambler->SetBetAmount(0, 0);
    largestChip = RoomNumber() == kSlotsRoom ? kSmallestLargestSlotChip : kSmallestLargestChip;
    for (int32_t chip : kLargestChips)
        if (chip <= bank)
        {
            largestChip = chip;
            break;
        }
    // The arrows are refreshed here because the loop below may have nothing to shift, and
    // largestChip may have changed all the same.
    RefreshCycleButtons();
    // With a bank of 30 at a table largestChip is 50, so 25, 50, 100, 500 goes down twice to 5,
    // 10, 25, 50. The second condition ends the loop at the bottom of the table, where ShiftChips
    // would change nothing more.
    while (largestChip < chips[kChips - 1]->GetValue() &&
           CasinoChipButton::PlaceOf(chips[0]->GetValue()) > 0)
        ShiftChips(0);
}

void BetAmountControls::RefreshCycleButtons()
{
    if (!chips[0] || !cycleButtons[0])
        return;
    const int32_t room = RoomNumber();
    const bool machine = room == kSlotsRoom || room == kVideoPokerRoom;
    CasinoRoom* casinoRoom = CasinoRoom::Current();
    // At a table without a current gambler there is no bank to shift up against, so the up arrow
    // goes off and the down arrow stays as it was.
    if (!machine && !(casinoRoom && casinoRoom->GetCurrentGambler()))
    {
        SetEnabled(cycleButtons[ChipButtonCycleButton::kUp], false);
        return;
    }
    const double lowest = room == kSlotsRoom ? 0.25 : 1;
    SetEnabled(cycleButtons[ChipButtonCycleButton::kDown], chips[0]->GetValue() != lowest);
    const double fourth = chips[kChips - 1]->GetValue();
    // Testing for equality is enough because each value largestChip takes from the bank is itself
    // a denomination, and the chips move one place at a time.
    SetEnabled(cycleButtons[ChipButtonCycleButton::kUp],
               fourth != kTopChip && fourth != largestChip);
}

void BetAmountControls::SetCoinSize(int32_t dollars)
{
    coinMode = 1;
    coinSize = dollars;
    ApplyCoinFilter();
}

void BetAmountControls::ApplyCoinFilter()
{
    for (CasinoChipButton* chip : chips)
    {
        if (!chip)
            continue;
        const double value = chip->GetValue();
        // A coin size of 0 lets every chip through. With a coin of 25 the chip of 10 is disabled
        // and the chip of 50 stays enabled; the quarter fails first, before the cast would turn it
        // into 0.
        const bool unusable =
            coinSize != 0 && (value < 1 || static_cast<int64_t>(value) % coinSize != 0);
        SetEnabled(chip, !unusable);
    }
}

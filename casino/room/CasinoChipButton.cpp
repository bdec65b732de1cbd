/*
 * Turns clicks on a chip into changes of the current gambler's bet. DoAction and DoAltAction pass
 * the chip's value, positive or negated, to AddToBet, which holds the result within the table
 * limit and the bank. The chip's value and picture both come from kTable, through which CycleValue
 * steps.
 */
#include "casino/room/CasinoChipButton.h"

#include "casino/bank/Gambler.h"
#include "casino/bank/GamblersBank.h"
#include "casino/room/BetAmountControls.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"

namespace
{
constexpr int32_t kCrapsRoom = 1;
constexpr int32_t kKenoRoom = 2;
constexpr int32_t kSlotsRoom = 6;
constexpr int32_t kVideoPokerRoom = 7;

// Dollars decide, and cents count only when the dollars are equal: 5.25 is above 5.00 but not
// above 6.00.
bool IsAbove(const Money& a, const Money& b)
{
    return a.dollars > b.dollars || (a.dollars == b.dollars && a.cents > b.cents);
}

bool IsSame(const Money& a, const Money& b)
{
    return a.dollars == b.dollars && a.cents == b.cents;
}
} // namespace

// The order must stay ascending, since CycleValue takes the neighbouring entry as the next
// denomination.
const CasinoChipButton::Denomination CasinoChipButton::kTable[kDenominations] = {
    {0.25, 1069},      {1, 1016},          {5, 1017},           {10, 1018},      {25, 1019},
    {50, 1020},        {100, 1021},        {500, 1022},         {1'000, 1023},   {5'000, 1024},
    {10'000, 1025},    {25'000, 1026},     {50'000, 1027},      {100'000, 1028}, {500'000, 1029},
    {1'000'000, 1030}, {10'000'000, 1088}, {100'000'000, 1087},
};

CasinoChipButton::CasinoChipButton(double value) : value(value) {}

// Exact comparison of doubles works here because 0.25 and the whole numbers in the table have
// exact binary forms.
int32_t CasinoChipButton::PlaceOf(double chipValue)
{
    for (int32_t place = 0; place < kDenominations; ++place)
        if (kTable[place].value == chipValue)
            return place;
    return -1;
}

void CasinoChipButton::SetValue(double newValue)
{
    value = newValue;
    const int32_t place = PlaceOf(value);
    // A value that is not in the table is stored all the same, but the picture stays as it was.
    if (place >= 0)
        SetView(kTable[place].view);
}

void CasinoChipButton::CycleValue(int32_t up)
{
    const int32_t place = PlaceOf(value);
    const int32_t next = place + (up ? 1 : -1);
    // An unknown value has place -1, and one step up from there is 0; without the first test it
    // would turn into a quarter.
    if (place >= 0 && next >= 0 && next < kDenominations)
        SetValue(kTable[next].value);
}

// The quarter is the only chip with cents.
Money CasinoChipButton::AsMoney() const
{
    return value < 1 ? MakeMoney(0, 25) : MakeMoney(static_cast<int32_t>(value), 0);
}

void CasinoChipButton::DoAction(int32_t)
{
    AddToBet(AsMoney());
}

void CasinoChipButton::DoAltAction()
{
    AddToBet(Negated(AsMoney()));
}

void CasinoChipButton::AddToBet(const Money& money)
{
    CasinoRoom* room = CasinoRoom::Current();
    Game* game = TheCasinoGame();
    Gambler* gambler = room ? room->GetCurrentGambler() : nullptr;
    if (!gambler || !game)
        return;
    const Money bet = gambler->GetBet();
    const Money bank = gambler->GetBank()->GetAmount();
    const int32_t roomNumber = game->GetCurrentRoomNumber();
    int32_t limit = 0;
    if (roomNumber == kCrapsRoom)
        limit = room->GetChipBetLimit();
    else
    {
        int32_t minimum = 0;
        game->GetTableLimits(minimum, limit);
    }
    // Only adding is refused at the limit or with the whole bank bet; chips can still be taken
    // off.
    if (!IsNegative(money) && (bet.dollars == limit || IsSame(bet, bank)))
        return;
    Money sum;
    AddMoney(bet, money, sum);
    // The limit comes first and the bank after it. A bet of 40 plus a chip of 25 makes 65; a limit
    // of 50 cuts it to 50, and at a table a bank of 45 then cuts it to 45.
    if (sum.dollars >= limit)
        sum = MakeMoney(limit, 0);
    const bool machine = roomNumber == kSlotsRoom || roomNumber == kVideoPokerRoom;
    if (machine && sum.dollars >= bank.dollars)
        sum = WholeCoinsOf(bank, *game, roomNumber, *room);
    // Taking off more than was bet gives a negative sum, such as 5 less 10, and clears the bet.
    if (IsAbove(sum, bank))
        gambler->SetBet(bank);
    else if (sum.dollars < 0 || sum.cents < 0)
        gambler->ClearBet();
    else
        gambler->SetBet(sum);
    // The bet is read back from the gambler, so the chips shown match what was stored and not the
    // sum worked out above.
    if (!machine && roomNumber != kKenoRoom)
        gambler->ShowChips(gambler->GetBet(), 0);
}

// A machine bets the whole bank, in the coins it takes.
Money CasinoChipButton::WholeCoinsOf(const Money& bank, const Game& game, int32_t roomNumber,
                                     CasinoRoom& room)
{
    // A slot denomination of 0 is the quarter machine, which may bet the bank with its cents.
    // Otherwise the cents are dropped and the division rounds down: with coin and denomination
    // both 5, a bank of 23 gives 23 / 5 = 4 coins, or 20. A coin size of 0 skips the division and
    // leaves the whole dollars.
    const int32_t denomination =
        roomNumber == kSlotsRoom ? game.GetSlotDenomination() : game.GetVideoPokerDenomination();
    if (roomNumber == kSlotsRoom && denomination == 0)
        return bank;
    Money whole = MakeMoney(bank.dollars, 0);
    const BetAmountControls* controls = room.GetChipControls();
    const int32_t coin = controls ? controls->GetCoinSize() : 0;
    if (coin != 0)
        whole.dollars = whole.dollars / coin * denomination;
    return whole;
}

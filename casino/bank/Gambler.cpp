/*
 * Keeps what belongs to one seat: its character, its hold on a bank, its selected bet, its running
 * results and the pictures drawn for it. The character drives much of the rest, giving the name,
 * the kind that picks a row of betting habits, and the position of the chip pile and net plaque;
 * without one, those pictures are not made. Banks are shared by counting holders, so a seat joins
 * or leaves one through Hold and Release and never deletes it directly. Scripts that wait on the
 * net plaque are handed to its cycles or woken at once.
 */
#include "casino/bank/Gambler.h"

#include "casino/bank/ChipStack.h"
#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/CasinoHideNetPlaqueCycle.h"
#include "casino/characters/CasinoNetPlaque.h"
#include "casino/characters/CasinoShowNetPlaqueCycle.h"
#include "casino/characters/CharacterTables.h"
#include "casino/characters/Plaque.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelView.h"
#include "engine/platform/DebugPrint.h"

namespace
{
// How the computer characters bet: the levels of normal play and of a tournament when the race
// is close, when far ahead and when far behind, and the multiplier of their stakes.
struct BettingRow
{
    int16_t normal;
    int16_t close;
    int16_t farAhead;
    int16_t farBehind;
    float multiplier;
};
constexpr BettingRow kBetting[] = {
    {8, 8, 4, 8, 1.5f},  {10, 10, 10, 10, 4.0f}, {2, 2, 8, 5, 1.0f},  {1, 1, 1, 5, 1.0f},
    {5, 5, 5, 5, 1.5f},  {5, 5, 10, 2, 1.0f},    {8, 8, 10, 8, 3.0f}, {4, 4, 6, 4, 2.0f},
    {6, 6, 10, 4, 1.0f}, {10, 10, 10, 10, 4.0f},
};
constexpr int32_t kComputerCharacters = sizeof kBetting / sizeof kBetting[0];
// A seat that is not a computer character bets like the first of them.
const BettingRow& BettingOf(int32_t kind)
{
    // A seat without a character has kind -1 and so lands on row 0 too.
    return kBetting[kind >= 0 && kind < kComputerCharacters ? kind : 0];
}

constexpr int32_t kPileView = 4010;
constexpr int32_t kPileOffsetX = 75;
constexpr int32_t kPileOffsetY = 80;
constexpr int32_t kPileStep = 2;
constexpr int32_t kPilePriority = 201;
constexpr int32_t kNetPlaqueView = 1250;
constexpr int32_t kNetPlaqueAbovePlaque = 12;

// The cel of a pile chip by the place of its denomination: the three largest share one picture,
// the next three another, then three shades of each down to 5, and the dollar its own.
int32_t PileCel(int32_t place)
{
    if (place <= 2)
        return 32;
    if (place <= 5)
        return 31;
    // Places 6 to 15 take three cels each, counting down: 28 to 30 for the $25,000 chip at place
    // 6, 1 to 3 for the $5 chip at place 15. That leaves 0 for the dollar.
    if (place <= 15)
        return 46 - 3 * place + static_cast<int32_t>(RandomBelow(3));
    return 0;
}

void WakeNow(kelScript* caller)
{
    // Zero ticks end the script's wait; a null caller means nobody is waiting.
    if (caller)
        caller->SetTicks(0);
}
} // namespace

Gambler::Gambler(int32_t seat) : seat(seat)
{
    bank = new GamblersBank(this);
    // There is no character yet, so this shows an empty bank without storing a zero in any
    // player's record.
    bank->SetAmount({});
    // Adding 1 keeps the seed above zero.
    random.Seed(RandomBelow(0x7fffffff) + 1);
    if (CasinoRoom* room = CasinoRoom::Current())
        room->UpdateBetDisplay(this);
}

Gambler::~Gambler()
{
    delete character;
    // The bank is deleted only if this seat was its last holder; otherwise the other seats keep
    // it, and ownership moves on if this seat had it.
    GamblersBank::Release(bank, this);
    DeleteViews(chipViews);
    DeleteViews(chipViews2);
    delete netPlaque;
}

void Gambler::DeleteViews(std::array<kelView*, kChipViews>& views)
{
    for (kelView*& view : views)
    {
        if (view)
            view->Hide();
        delete view;
        // The slots are reused by the next pile, so they must not keep deleted views.
        view = nullptr;
    }
}

void Gambler::DeleteChipViews()
{
    DeleteViews(chipViews);
}

void Gambler::DeleteChipViews2()
{
    DeleteViews(chipViews2);
}

void Gambler::ShowChips(const Money& amount, int32_t suppress)
{
    // Suppressing leaves the pile already on the table, whereas an amount of zero, checked after
    // the old pile is deleted, clears it.
    if (suppress)
        return;
    DeleteChipViews2();
    if (amount.dollars <= 0 || !character)
        return;
    const int32_t x = character->GetSeatX() + kPileOffsetX;
    const int32_t y = character->GetSeatY() + kPileOffsetY;
    ChipStack::ForEachChip(amount.dollars,
                           [&](int32_t chip, int32_t place)
                           {
                               kelView* view = new kelView;
                               // Each chip lies two pixels higher and one priority further forward
                               // than the one before. ForEachChip stops at 30, which is also the
                               // size of chipViews2.
                               view->InitAt(kPileView, x, y - kPileStep * chip,
                                            kPilePriority + chip);
                               view->SetCel(PileCel(place));
                               view->Show();
                               chipViews2[chip] = view;
                           });
}

int32_t Gambler::GetBettingLevel()
{
    const BettingRow& row = BettingOf(GetKind());
    if (!TheCasinoGame() || !TheCasinoGame()->IsTournamentPlay())
        return row.normal;
    // IsFarAhead and IsFarBehind return 0 in this class, so a tournament uses the close level
    // unless a derived player overrides them. With an override, the character in row 0 drops from
    // level 8 to 4 when far ahead.
    if (IsCloseInTournament())
        return row.close;
    return IsFarAhead() ? row.farAhead : row.farBehind;
}

int32_t Gambler::IsCloseInTournament()
{
    return !IsFarAhead() && !IsFarBehind();
}

double Gambler::GetBetMultiplier()
{
    return BettingOf(GetKind()).multiplier;
}

void Gambler::SetCharacter(BoardCharacter* newCharacter)
{
    // Setting the same character again must do nothing, or the delete below would destroy the one
    // being kept.
    if (newCharacter == character)
        return;
    delete character;
    character = newCharacter;
}

int32_t Gambler::GetKind() const
{
    return character ? character->GetKind() : -1;
}

int32_t Gambler::IsSeated() const
{
    // An open seat can have a character object of its own, so having one is not enough.
    return character && GetKind() != kOpenSeat;
}

int32_t Gambler::IsHuman() const
{
    return GetKind() == kHuman;
}

const char* Gambler::GetName() const
{
    const char* name = character ? character->GetName() : nullptr;
    // Callers build strings straight from the result, so it is never null.
    return name ? name : "";
}

int32_t Gambler::HasGenderZeroPicture() const
{
    return character && IsPictureGenderZero(character->GetPicture());
}

int32_t Gambler::CanCoverMinimumBet() const
{
    int32_t minimum = 0;
    int32_t maximum = 0;
    if (Game* game = TheCasinoGame())
        game->GetTableLimits(minimum, maximum);
    // Without a game the minimum stays 0. Cents are not counted towards it.
    return bank->GetAmount().dollars >= minimum;
}

void Gambler::ShareBank(GamblersBank* shared)
{
    // Sharing the bank already held must stop here: releasing the last hold would delete it before
    // Hold could take it again.
    if (!shared || shared == bank)
        return;
    GamblersBank::Release(bank, this);
    bank = shared;
    bank->Hold(this);
}

// The new bank takes the money as it stands and is shown and stored once: passing through an
// empty bank would write a bank of 0 to the player's file and book the whole bank as lost and
// won again.
void Gambler::UsePrivateBank()
{
    // Copied first, because Release deletes the bank when no other seat holds it.
    const Money amount = bank->GetAmount();
    const Money reserve = bank->GetReserve();
    GamblersBank::Release(bank, this);
    bank = new GamblersBank(this);
    // The reserve has to be in place before SetAmount, which works out a human player's stored
    // bank from it during a tournament.
    bank->Assign(amount, reserve);
    bank->SetAmount(amount);
}

void Gambler::RefreshBetDisplay()
{
    if (CasinoRoom* room = CasinoRoom::Current())
        room->UpdateBetDisplay(this);
}

void Gambler::ClearBet()
{
    SetBet({});
}

void Gambler::SetBet(const Money& money)
{
    selectedBet = money;
    RefreshBetDisplay();
}

void Gambler::SetBetAmount(int32_t dollars, int8_t cents)
{
    SetBet(MakeMoney(dollars, cents));
}

void Gambler::AddResult(const Money& money)
{
    // Losses arrive negated, and both nets keep adding until they are cleared: a $20 win and a $5
    // loss in one round leave 15.
    AddMoney(lastResult, money, lastResult);
    AddMoney(sessionNet, money, sessionNet);
}

void Gambler::CreateNetPlaque()
{
    if (!character)
        return;
    // A second call reuses the plaque and sets it up again, hidden, at the name plaque's present
    // place.
    if (!netPlaque)
        netPlaque = new CasinoNetPlaque;
    Plaque* plaque = character->GetPlaque();
    netPlaque->SetView(kNetPlaqueView);
    netPlaque->SetPriority((plaque ? plaque->GetPriority() : 0) + kNetPlaqueAbovePlaque);
    netPlaque->Init();
    if (plaque)
        netPlaque->MoveTo(plaque->GetX(), plaque->GetY());
    netPlaque->SetCel(0);
    netPlaque->Hide();
}

void Gambler::FlipNetPlaque(kelScript* caller, const char* line1, const char* line2)
{
    // With no plaque, or one already showing, no cycle will run to wake the caller, so it is woken
    // here.
    if (!netPlaque || netPlaque->IsVisible())
    {
        DebugPrint("Not flipping plaque for player: %s [%d]\n", GetName(), seat);
        WakeNow(caller);
        return;
    }
    DebugPrint("Flipping plaque for player: %s [%d]\n", GetName(), seat);
    netPlaque->SetLines(line1, line2);
    netPlaque->SetCycle(new CasinoShowNetPlaqueCycle(caller));
    netPlaque->Show();
}

void Gambler::HideNetPlaque(kelScript* caller)
{
    if (!netPlaque || !netPlaque->IsVisible())
    {
        WakeNow(caller);
        return;
    }
    // The plaque stays visible at this point; the cycle receives both the hiding and the waiting
    // caller.
    netPlaque->SetCycle(new CasinoHideNetPlaqueCycle(caller));
}

#include "casino/bank/GamblersBank.h"

#include "casino/bank/Gambler.h"
#include "casino/files/PlayerRecord.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"

#include <algorithm>

namespace
{
Money CappedAt(const Money& money, int32_t most)
{
    return money.dollars >= most ? MakeMoney(most, 0) : money;
}
} // namespace

GamblersBank::GamblersBank(Gambler* owner) : owner(owner)
{
    holders.push_back(owner);
}

GamblersBank::~GamblersBank() = default;

Money GamblersBank::CappedSum(const Money& a, const Money& b)
{
    Money sum;
    AddMoney(a, b, sum);
    return CappedAt(sum, kMostDollars);
}

void GamblersBank::Hold(Gambler* gambler)
{
    holders.push_back(gambler);
}

// The owner is the seat whose character decides what is stored; when it lets go of a bank that
// others still hold, the next holder takes its place, so the bank never speaks for a seat that
// has gone.
void GamblersBank::Release(GamblersBank* bank, Gambler* gambler)
{
    if (!bank)
        return;
    std::erase(bank->holders, gambler);
    if (bank->holders.empty())
    {
        delete bank;
        return;
    }
    if (bank->owner == gambler)
        bank->owner = bank->holders.front();
}

void GamblersBank::Assign(const Money& money, const Money& newReserve)
{
    amount = money;
    reserve = newReserve;
}

void GamblersBank::SetAmount(const Money& money, int32_t suppressOffers, int32_t loan)
{
    amount = CappedAt(money, TheORVOCore ? kMostOnlineDollars : kMostDollars);
    if (CasinoRoom* room = CasinoRoom::Current())
        room->ShowBank(owner, suppressOffers);
    Game* game = TheCasinoGame();
    BoardCharacter* character = owner ? owner->GetCharacter() : nullptr;
    if (!game || !character)
        return;
    if (!owner->IsHuman())
    {
        if (!TheORVOCore)
            if (PlayerRecord* record = game->FindRecordOfCharacter(character))
                record->bank = amount;
        return;
    }
    if (TheORVOCore)
        return;
    StoreForHuman(loan);
    if (!suppressOffers && !game->IsTournamentPlay())
        OfferLoanAndCredit();
}

// In a tournament the table plays with the buy-in; the player's own bank is the reserve moved
// by what the tournament has won or lost so far.
void GamblersBank::StoreForHuman(int32_t loan)
{
    Game* game = TheCasinoGame();
    const int32_t tournament = game->IsTournamentPlay();
    Money bank = amount;
    if (tournament)
    {
        Money gain;
        const CasinoRoom* room = CasinoRoom::Current();
        AddMoney(amount, Negated(room ? room->GetTournamentBuyIn() : Money{}), gain);
        AddMoney(reserve, gain, bank);
    }
    game->StorePlayerBank(owner->GetName(), 1, bank, 0, tournament, loan);
}

void GamblersBank::OfferLoanAndCredit()
{
    Game* game = TheCasinoGame();
    CasinoRoom* room = CasinoRoom::Current();
    const int32_t seat = game->FindSeatOfCharacter(owner->GetCharacter());
    if (game->RepayLoanIfAble(seat, 0))
    {
        // The game object took the loan back from the player's record; the table plays on
        // with what is left, or the next change would store the loan back.
        if (const PlayerRecord* record = game->GetPlayerRecord(seat))
            amount = record->bank;
        if (room)
        {
            room->ShowBank(owner, 0);
            room->ShowRepayLoanDialog(owner->GetName());
        }
    }
    if (game->ExtendCreditIfEarned(seat) && room)
        room->ShowCreditCardDialog(owner->GetName());
}

void GamblersBank::AddAmount(const Money& money)
{
    SetAmount(CappedSum(amount, money));
}

void GamblersBank::LoadStartingAmount()
{
    Game* game = TheCasinoGame();
    if (!game || !owner)
        return;
    Money start;
    if (game->IsTournamentPlay())
    {
        if (owner->IsHuman())
            game->LookUpPlayerBank(owner->GetName(), 1, reserve);
        if (CasinoRoom* room = CasinoRoom::Current())
            start = room->GetTournamentBuyIn();
    }
    else if (owner->IsHuman())
        game->LookUpPlayerBank(owner->GetName(), 1, start);
    else
        game->GetDefaultComputerBank(start);
    SetAmount(start, 1);
}

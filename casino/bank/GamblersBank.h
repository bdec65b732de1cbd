#pragma once

#include "casino/bank/Money.h"
#include "engine/kel/kelObject.h"

#include <cstdint>
#include <vector>

class Gambler;

// A player's money at a table. Seats signed in under one player share one bank, so every change
// goes through SetAmount, which caps it, shows it, stores the human's bank in the player file
// off-line and offers loan repayment or a larger credit line.
class GamblersBank : public kelObject
{
public:
    static constexpr int32_t kMostDollars = 1'000'000'000;
    // The service keeps larger banks.
    static constexpr int32_t kMostOnlineDollars = 2'000'000'000;

    explicit GamblersBank(Gambler* owner);
    ~GamblersBank() override;

    // `loan`: the change is the game object's own loan, not a win or a loss.
    void SetAmount(const Money& money, int32_t suppressOffers = 0, int32_t loan = 0);
    // Capped at kMostDollars, on-line too.
    void AddAmount(const Money& money);
    void LoadStartingAmount();

    const Money& GetAmount() const { return amount; }
    int8_t GetCents() const { return amount.cents; }
    const Money& GetReserve() const { return reserve; }
    void SetReserve(const Money& money) { reserve = money; }
    Gambler* GetOwner() const { return owner; }
    int32_t GetReferenceCount() const { return static_cast<int32_t>(holders.size()); }

    // Exact sum of two amounts, at most kMostDollars.
    static Money CappedSum(const Money& a, const Money& b);

private:
    friend class Gambler;

    // Gambler's side of the sharing: the last holder to let go deletes the bank.
    void Hold(Gambler* gambler);
    static void Release(GamblersBank* bank, Gambler* gambler);
    // Sets the fields alone, without showing or storing anything.
    void Assign(const Money& money, const Money& newReserve);
    void StoreForHuman(int32_t loan);
    void OfferLoanAndCredit();

    Gambler* owner;
    Money amount;
    Money reserve;
    std::vector<Gambler*> holders;
};

#pragma once

#include "casino/bank/Money.h"
#include "engine/kel/kelFeature.h"

#include <array>
#include <cstdint>

class BetArea;
class BetTag;
class kelActor;

// One player's chips on one betting spot: a stake drawn as a stack of chip pictures, with an
// amount label while the mouse is over it. Settling moves the money through the bettor's bank.
class CasinoBet : public kelFeature
{
public:
    static constexpr int32_t kChipViews = 30;
    // Results of a settlement.
    static constexpr int32_t kNone = -1;
    static constexpr int32_t kLost = 0;
    static constexpr int32_t kPush = 1;
    static constexpr int32_t kWon = 2;
    static constexpr int32_t kReturned = 3;
    static constexpr int32_t kChipSound = 100001;

    explicit CasinoBet(BetArea* area);
    ~CasinoBet() override;

    int32_t HandleEvent(kelEvent& event) override;
    // On any chip of the stack.
    int32_t ContainsPoint(int32_t x, int32_t y) override;
    // The chips are actors of their own.
    void Draw(const Rect&) override {}

    virtual void Reset();
    virtual void SetAmount(const Money& money);
    virtual void AddAmount(const Money& money);
    virtual void BuildChipStack();
    virtual void RemoveChips();
    virtual void UpdateTag(const Money& money);
    virtual void Settle(int32_t result, int32_t removeChips);

    // What a won stake earns at numerator:denominator: the stake's dollars times the numerator,
    // then divided, truncated and capped at a billion, with the stake's cents as its cents.
    static Money Winnings(const Money& stake, int32_t numerator, int32_t denominator);

    void RememberAmount() { previousAmount = amount; }
    const Money& GetAmount() const { return amount; }
    int32_t GetDollars() const { return amount.dollars; }
    int32_t GetSeat() const { return bettorSeat; }
    const Money& GetPreviousAmount() const { return previousAmount; }
    int32_t GetLastResult() const { return lastResult; }
    int32_t CountChipViews() const;
    kelActor* GetChipView(int32_t index) const;
    void DeleteTag();
    BetTag* GetTag() const { return tag; }
    double GetOdds() const;
    void SetOdds(int32_t numerator, int32_t denominator);
    void SetChipPicture(int32_t view) { chipPicture = view; }
    void SetStackPosition(int32_t x, int32_t y);
    void SetStackStep(int32_t x, int32_t y);
    void SetTagPosition(int32_t x, int32_t y);
    BetArea* GetArea() const { return area; }

protected:
    void ForgetPart(kelFeature* part) override;

    BetArea* area;
    std::array<kelActor*, kChipViews> chips{};
    BetTag* tag = nullptr;
    int32_t stackX = 0;
    int32_t stackY = 0;
    int32_t stepX = 0;
    int32_t stepY = -4;
    int32_t tagX = 0;
    int32_t tagY = 0;
    Money amount;
    Money previousAmount;
    int32_t lastResult = kPush;
    int32_t bettorSeat = -1;
    int32_t chipPicture = 0;
    int32_t oddsNumerator = 1;
    int32_t oddsDenominator = 1;

private:
    void MakeTag();
    void FillTag(const Money& money);
};

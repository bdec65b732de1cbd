#pragma once

#include "casino/bank/BetArea.h"
#include "games/craps/CrapsRules.h"

#include <cstdint>

class BetTag;
class CrapsPlayer;
class kelProp;

// One of the 84 spots of the craps layout: the kit's bet area with the craps placing rules
// (the seat's don't-pass strip, free odds up to their limit, the horn in fours, the buy and lay
// commission), its highlight and odds hint, and the resolution of a roll for the seat being
// settled.
class CrapsBetArea : public BetArea
{
public:
    static constexpr int32_t kShapeView = 4011;
    static constexpr int32_t kHighlightView = 4026;
    static constexpr int32_t kOddsHintView = 4045;
    static constexpr int32_t kChipView = 4006;
    // Chip stacks stand this far above their rows' base points.
    static constexpr int32_t kStackAbove = 45;

    ~CrapsBetArea() override;

    CasinoBet* CreateBet() override;
    int32_t IsOpen(int32_t adding) override;
    void HideOtherTags(CasinoBet* bet) override;
    void PlaceBet(int32_t adding, const Money& chip, int32_t betIndex, int32_t checks) override;

    void SetUp(int32_t index);
    void ApplyPayoutOdds(const CrapsRules::Roll& roll);
    // Decides the roll for the area, lights it on a win and settles the current seat's bet.
    CrapsRules::Result ResolveRoll(const CrapsRules::Roll& roll, int32_t seat);
    // The largest odds bet over a flat bet of `base` dollars at the game's free-odds multiple.
    int64_t GetMaxOdds(int64_t base, int32_t point, int32_t kind) const;
    // The whole dollars of the current seat's flat bet that this odds area belongs to.
    int32_t GetOddsBaseBet() const;
    void FlashHighlight();
    // The odds hint flashes centred on the seat's chips in this area.
    void FlashOddsHint(int32_t seat);
    void HideMarkers();
    // Shown only where the human whose turn it is may bet now.
    void UpdateAvailability();
    void ShowBuyLayLabel();
    void DeleteLabel();
    // Sets a row's bet directly, without touching a bank.
    void SetSeatBet(int32_t row, const Money& amount);

    int32_t GetIndex() const { return index; }
    CrapsRules::Result GetResult() const { return result; }
    void SetResult(CrapsRules::Result value) { result = value; }
    kelProp* GetHighlight() const { return highlight; }
    kelProp* GetOddsHint() const { return oddsHint; }
    BetTag* GetLabel() const { return label; }

protected:
    void ForgetPart(kelFeature* part) override;

private:
    void PlaceOnline(int32_t adding, const Money& chip);
    void MakeHighlight();
    void MakeOddsHint();
    // The area a seat's click on a don't-pass strip means; this one for every other area.
    CrapsBetArea* StripFor(int32_t seat);
    // False when the click does nothing; otherwise the odds to stake, checked against the bank.
    bool ChooseOddsAmount(CrapsPlayer& player, int32_t seat, Money& chip);
    Money HornChip(const CrapsPlayer& player) const;
    // The buy or lay: refused unless the bank covers the bet and its commission, which is
    // charged once on what was placed.
    void PlaceWithCommission(CrapsPlayer& player, int32_t seat, Money chip, int32_t betIndex,
                             int32_t checks);
    bool IsShownFor(int32_t seat) const;
    bool IsHeldByAnother(int32_t seat) const;

    kelProp* highlight = nullptr;
    kelProp* oddsHint = nullptr;
    BetTag* label = nullptr;
    CrapsRules::Result result = CrapsRules::NoDecision;
    int32_t index = 0;
};

#pragma once

#include "casino/bank/Money.h"
#include "engine/kel/kelView.h"

#include <array>
#include <cstdint>

class CasinoBet;
class Gambler;
class GamblersBank;

// A betting spot on the felt: a picture that answers clicks by its shape, holding up to four
// players' rows of up to four bets, which turns left clicks into chips placed within the table's
// limits and right clicks into chips taken back.
class BetArea : public kelView
{
public:
    static constexpr int32_t kRows = 4;
    static constexpr int32_t kBetsPerRow = 4;

    BetArea();
    ~BetArea() override;

    int32_t HandleEvent(kelEvent& event) override;

    virtual CasinoBet* CreateBet();
    virtual int32_t IsOpen(int32_t adding);
    virtual void HideOtherTags(CasinoBet* bet);
    // `chip` zero means the current gambler's selected bet; without checks the games stake
    // what they like.
    virtual void PlaceBet(int32_t adding, const Money& chip, int32_t betIndex, int32_t checks);
    virtual void ResetBets();

    void CreateBets(int32_t rows, int32_t betsPerRow, int32_t chipPicture, int32_t oddsNumerator,
                    int32_t oddsDenominator);
    int32_t HasBet(int32_t seat) const;
    // Stakes not yet lost or won.
    Money GetSeatAmount(int32_t seat) const;
    Money GetBetAmount(int32_t row, int32_t betIndex) const;
    // Null for an empty slot or one outside the four rows of four.
    CasinoBet* GetBet(int32_t row, int32_t betIndex) const;
    // The bet a player of `row` means: one row or one bet per player folds to it.
    CasinoBet* GetPlayerBet(int32_t row, int32_t betIndex) const;
    void ClearSeatBets(int32_t seat);
    void SetBetStackPosition(int32_t x, int32_t y, int32_t row, int32_t betIndex);
    void SetBetStackStep(int32_t x, int32_t y, int32_t row, int32_t betIndex);
    void SetBetTagPosition(int32_t x, int32_t y, int32_t row, int32_t betIndex);
    void RedrawBets();

    void SetAreaKind(int32_t kind) { areaKind = kind; }
    int32_t GetAreaKind() const { return areaKind; }
    int32_t GetPlayerRows() const { return playerRows; }
    int32_t GetBetsPerPlayer() const { return betsPerPlayer; }
    int32_t IsPressed() const { return pressed; }
    int32_t GetSpare() const { return spare; }
    void SetSpare(int32_t value) { spare = value; }

protected:
    void ForgetPart(kelFeature* part) override;
    void RefuseBet(const Gambler& gambler, const char* text, const char* caption) const;
    // The bank gives or takes back the dollars between the stake and `newDollars`.
    static void MoveStake(CasinoBet& bet, GamblersBank& bank, int64_t newDollars);

    template <class Visit> void ForEachBet(Visit visit) const
    {
        for (const auto& row : bets)
            for (CasinoBet* bet : row)
                if (bet)
                    visit(*bet);
    }

    std::array<std::array<CasinoBet*, kBetsPerRow>, kRows> bets{};
    int32_t pressed = 0;
    int32_t areaKind = 0;
    int32_t playerRows = 1;
    int32_t betsPerPlayer = 1;
    int32_t spare = 0;
};

#pragma once

#include "casino/bank/CasinoBet.h"

#include <cstdint>

class BetTag;
class CrapsBetArea;
class kelView;

// One seat's chips on a craps bet: the kit's bet with a marker on buy and lay stacks, a marker
// of the last decision, the win tag and the horn's quarter pay.
class CrapsBet : public CasinoBet
{
public:
    static constexpr int32_t kBuyMarkerView = 4015;
    static constexpr int32_t kLayMarkerView = 4016;
    static constexpr int32_t kWinMarkerView = 4040;
    static constexpr int32_t kReturnedMarkerView = 4041;
    static constexpr int32_t kLoseMarkerView = 4042;

    explicit CrapsBet(CrapsBetArea* area);
    ~CrapsBet() override;

    void BuildChipStack() override;
    void RemoveChips() override;
    void UpdateTag(const Money& money) override;
    // A winning horn is paid on a quarter of the stake; the other three quarters are booked as
    // lost, so the nets match what the bank gained.
    void Settle(int32_t result, int32_t removeChips) override;

    // The pale amount label of the craps bets and the buy and lay spots, not yet shown.
    static BetTag* MakeLabel(kelFeature* owner);
    // The amount of a row's bet whoever is current: the bettor is the row's seat.
    void SetSeatAmount(int32_t seat, const Money& money);

    kelView* GetBuyLayMarker() const { return buyLayMarker; }
    kelView* GetResultMarker() const { return resultMarker; }

protected:
    void ForgetPart(kelFeature* part) override;

private:
    int32_t AreaKind() const;
    kelView* MakeMarker(int32_t view, int32_t x, int32_t y, int32_t priority);
    void ShowResultMarker(int32_t result);
    void FillWinTag(const char* name);
    void FillPlainTag(const char* name, const Money& money);
    void DeleteMarkers();

    kelView* buyLayMarker = nullptr;
    kelView* resultMarker = nullptr;
};

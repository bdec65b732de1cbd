#pragma once

#include "engine/kel/kelObject.h"

#include <array>
#include <cstdint>

class SlotMachineModel;
class kelProp;
class kelView;

// The machine's lights: the pay glass's coin row, the win lights of each line, the jackpot
// light, the three-line machines' line indicators, and the attract cycle of an idle machine.
class SlotsLights : public kelObject
{
public:
    static constexpr int32_t kLinePeriod = 8;
    static constexpr int32_t kJackpotPeriod = 6;
    static constexpr int32_t kBrokenAttractPeriod = 4;

    explicit SlotsLights(const SlotMachineModel& model);
    ~SlotsLights() override;

    // Line indicators lit up to the coins bet; the attract cycle when nothing is on the machine.
    void FollowMeters();
    // After Bet One or Bet Max; `before` is the coins bet before the bet.
    void ShowCoinRow(int32_t before, bool cycle);
    void ShowWinLights();
    void StartAttract();
    void StopAttract();
    // Everything that lights a result goes out.
    void PutOut();
    void CloseForMaintenance();

    bool IsAttracting() const { return attract; }
    kelProp* GetPayGlassRow() const { return payGlassRow; }
    kelProp* GetJackpotLight() const { return jackpotLight; }
    kelProp* GetRowLight(int32_t line) const { return rowLights[line]; }
    kelProp* GetSecondLight(int32_t line) const { return secondLights[line]; }
    kelProp* GetLineProp(int32_t line) const { return lineProps[line]; }
    kelView* GetLineIndicator(int32_t line) const { return lineIndicators[line]; }

private:
    bool ThreeLines() const;
    int32_t BaseCel() const;
    static void Light(kelProp* light, int32_t cel);
    static void PutOut(kelProp* light);

    const SlotMachineModel& model;
    bool attract = false;
    kelProp* payGlassRow = nullptr;
    kelProp* jackpotLight = nullptr;
    kelView* lineFrame = nullptr;
    std::array<kelView*, 3> lineIndicators{};
    std::array<kelProp*, 3> lineProps{};
    std::array<kelProp*, 3> rowLights{};
    std::array<kelProp*, 3> secondLights{};
};

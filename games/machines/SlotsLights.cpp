/*
 * Shows the state of a SlotMachineModel as lights, reading the model and never changing it. The
 * constructor picks the views by kind, so the model must be set up beforehand and must outlive
 * this object. FollowMeters reacts to credits and bets, ShowCoinRow to a bet, and ShowWinLights to
 * the result of EvaluateLines. The pay glass row serves both the coin row and the attract cycle,
 * and the attract flag tells which of them may be hidden.
 */
#include "games/machines/SlotsLights.h"

#include "engine/kel/kelCycleForwardTo.h"
#include "engine/kel/kelFlash.h"
#include "engine/kel/kelForward.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelRandomCycle.h"
#include "games/machines/SlotMachineModel.h"

#include <algorithm>
#include <utility>

namespace
{
struct LightsOfKind
{
    int32_t row;
    int32_t second;
    int32_t jackpot;
    // The row light's cel for combination 0, one entry a coin count.
    std::array<int32_t, 5> base;
};

// Indexed by kind. On one-line machines the first cels are the coin rows, followed by a block of
// combinations for each coin count, counted backwards. Kind 0 has 3 coin rows and 7 combinations,
// so one coin uses cels 9 down to 3 and two coins 16 down to 10.
constexpr std::array<LightsOfKind, SlotMachineModel::kKinds> kLights{{
    {90061, 90096, 90118, {9, 16, 23}},
    {90061, 90096, 90118, {9, 16, 23}},
    {90064, 90100, 90117, {8, 15}},
    {90061, 90096, 90118, {9, 16, 23}},
    {90061, 90096, 90118, {9, 16, 23}},
    {90061, 90096, 90118, {9, 16, 23}},
    {90063, 90098, 90123, {10, 18, 26}},
    {90065, 90099, 90116, {13, 22, 31, 40, 49}},
    {90061, 90096, 90118, {9, 16, 23}},
    {90062, 90097, 90118, {10, 18, 26}},
    {90065, 90099, 90116, {13, 22, 31, 40, 49}},
    {90103, 90102, 90119, {}},
    {90103, 90102, 90119, {}},
}};

constexpr std::array<int32_t, 3> kLineViews{90058, 90059, 90060};
constexpr int32_t kLineFrameView = 90068;
// The three-line machines' combination 2, 5, 2 lights its row at cel 0 alone.
constexpr int32_t kSplitCombination = 7;

kelProp* MakeLight(int32_t view, int32_t priority, int32_t period)
{
    auto* light = new kelProp;
    light->InitAt(view, 0, 0, priority);
    light->SetCyclePeriod(period);
    light->SetCel(0);
    light->Hide();
    return light;
}
} // namespace

// Lights for three lines are made on every kind, so the other methods need no null tests; one-line
// machines simply leave the rest hidden.
SlotsLights::SlotsLights(const SlotMachineModel& model) : model(model)
{
    const LightsOfKind& lights = kLights[model.GetKind()];
    for (int32_t line = 0; line < 3; ++line)
    {
        lineIndicators[line] = new kelView;
        lineIndicators[line]->InitAt(kLineViews[line], 0, 0, 50);
        lineIndicators[line]->SetCel(0);
        lineProps[line] = MakeLight(kLineViews[line], 50, kLinePeriod);
        rowLights[line] = MakeLight(lights.row, 100, kLinePeriod);
        secondLights[line] = MakeLight(lights.second, 100, kLinePeriod);
    }
    lineFrame = new kelView;
    lineFrame->InitAt(kLineFrameView, 0, 0, 10);
    if (ThreeLines())
    {
        for (kelView* indicator : lineIndicators)
            indicator->Show();
        lineFrame->Show();
    }
    payGlassRow = MakeLight(lights.row, 100, kLinePeriod);
    jackpotLight = MakeLight(lights.jackpot, 100, kJackpotPeriod);
}

SlotsLights::~SlotsLights()
{
    for (int32_t line = 0; line < 3; ++line)
    {
        delete std::exchange(lineIndicators[line], nullptr);
        delete std::exchange(lineProps[line], nullptr);
        delete std::exchange(rowLights[line], nullptr);
        delete std::exchange(secondLights[line], nullptr);
    }
    delete std::exchange(lineFrame, nullptr);
    delete std::exchange(payGlassRow, nullptr);
    delete std::exchange(jackpotLight, nullptr);
}

bool SlotsLights::ThreeLines() const
{
    return model.GetKind() >= SlotMachineModel::kProgressiveKind;
}

// Without coins it takes the one-coin entry. The three-line kinds have no base cels and do not
// come here.
int32_t SlotsLights::BaseCel() const
{
    const int32_t coins = std::clamp(model.GetCoinsBet(), 1, 5);
    return kLights[model.GetKind()].base[coins - 1];
}

void SlotsLights::Light(kelProp* light, int32_t cel)
{
    light->SetCel(cel);
    light->SetCycle(new kelFlash(0, true, true));
    light->Show();
}

void SlotsLights::PutOut(kelProp* light)
{
    light->SetCycle(nullptr);
    light->Hide();
}

void SlotsLights::FollowMeters()
{
    // Lights as many lines as there are coins bet, which are the lines the model will value.
    if (ThreeLines())
        for (int32_t line = 0; line < 3; ++line)
            lineIndicators[line]->SetCel(line + 1 <= model.GetCoinsBet() ? 1 : 0);
    if (model.GetCredits() == 0 && model.GetCoinsBet() == 0)
        StartAttract();
    else if (attract)
        StopAttract();
}

void SlotsLights::StopAttract()
{
    attract = false;
    PutOut(payGlassRow);
}

// Leaves the pay glass row and the attract flag alone; callers deal with those themselves.
void SlotsLights::PutOut()
{
    for (int32_t line = 0; line < 3; ++line)
    {
        PutOut(rowLights[line]);
        PutOut(secondLights[line]);
        PutOut(lineProps[line]);
    }
    PutOut(jackpotLight);
}

// Going from 1 coin to 3 with cycle set starts at cel 0 and runs to cel 2. The attract flag is not
// cleared here, so while it is set, a later FollowMeters with coins on the machine hides the row
// again.
void SlotsLights::ShowCoinRow(int32_t before, bool cycle)
{
    PutOut();
    payGlassRow->SetCycle(nullptr);
    if (ThreeLines() || model.GetCoinsBet() == 0)
        return payGlassRow->Hide();
    const int32_t target = model.GetCoinsBet() - 1;
    if (!cycle)
    {
        payGlassRow->SetCel(target);
        return payGlassRow->Show();
    }
    payGlassRow->SetCel(std::max(before - 1, 0));
    payGlassRow->Show();
    // A first coin already stands on its target cel 0, so no cycle is started.
    if (payGlassRow->GetCel() < target)
        payGlassRow->SetCycle(new kelCycleForwardTo(target, nullptr));
}

void SlotsLights::ShowWinLights()
{
    payGlassRow->SetCycle(nullptr);
    payGlassRow->Hide();
    if (!ThreeLines())
    {
        const int32_t combination = model.GetLineCombination(0);
        if (combination >= 0)
        {
            // On kind 0 with 2 coins, combination 1 lights row cel 16 - 1 = 15 and second cel 7 -
            // 1 - 1 = 5.
            Light(rowLights[0], BaseCel() - combination);
            Light(secondLights[0], model.GetCombinationCount() - combination - 1);
        }
    }
    else
        for (int32_t line = 0; line < 3; ++line)
        {
            const int32_t combination = model.GetLineCombination(line);
            if (combination == kSplitCombination)
                Light(rowLights[line], 0);
            else if (combination >= 0)
            {
                // Combinations 0 to 6 use row cels 7 down to 1, which leaves cel 0 for the split
                // combination, and second cels 6 down to 0.
                Light(rowLights[line], 7 - combination);
                Light(secondLights[line], 6 - combination);
                Light(lineProps[line], 0);
            }
        }
    if (!model.IsTopCombinationHit())
        return;
    // The jackpot light takes the place of the second lights on all lines, even those that won
    // something else. It follows the top combination, whether or not the jackpot itself was won.
    for (kelProp* light : secondLights)
        PutOut(light);
    jackpotLight->SetCycle(new kelForward);
    jackpotLight->Show();
}

// Results go out first, then the pay glass row runs through its cels, in random order on the
// broken machine.
void SlotsLights::StartAttract()
{
    PutOut();
    payGlassRow->SetCel(0);
    if (model.GetKind() == SlotMachineModel::kBrokenKind)
    {
        payGlassRow->SetCyclePeriod(kBrokenAttractPeriod);
        payGlassRow->SetCycle(new kelRandomCycle);
    }
    else
        payGlassRow->SetCycle(new kelForward);
    payGlassRow->Show();
    attract = true;
}

// The pay glass row is not covered by PutOut and is stopped separately. Clearing the flag keeps
// FollowMeters from stopping an attract cycle that no longer runs.
void SlotsLights::CloseForMaintenance()
{
    PutOut();
    for (kelView* indicator : lineIndicators)
        indicator->Hide();
    payGlassRow->SetCycle(nullptr);
    payGlassRow->Hide();
    jackpotLight->Hide();
    attract = false;
}

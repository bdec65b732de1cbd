#pragma once

#include "engine/kel/kelObject.h"

#include <array>
#include <cstdint>

class SlotMachineModel;
class kelView;

// One reel on the machine's face: three symbol views in a ring that move down while the reel
// turns and snap to rest on the target stop.
class SlotsReel : public kelObject
{
public:
    static constexpr int32_t kWrapY = 300;
    static constexpr int32_t kStopBelowY = 227;

    SlotsReel(int32_t number, const SlotMachineModel& model, int32_t symbolView, int32_t x,
              int32_t y, int32_t spacing);
    ~SlotsReel() override;

    // The three views show the strip from `index` downwards, in rising order.
    void SetTop(int32_t index);
    void Step();
    // Stops on `target` when the top index has just passed it; true when the reel came to rest.
    bool TryStop(int32_t target);

    void SetSpeed(int32_t pixels) { speed = pixels; }
    int32_t GetSpeed() const { return speed; }
    bool IsTurning() const { return speed != 0; }
    int32_t GetTop() const { return top; }
    // The symbol shown by the view in row 0 (top) to 2 (bottom), by position on the screen.
    int32_t SymbolInRow(int32_t row) const;

private:
    static int32_t Wrap(int32_t stop);
    kelView* Next(int32_t view) const { return views[(view + 1) % 3]; }
    void ShowStop(int32_t view, int32_t stop);
    void Place(int32_t view, int32_t row, int32_t stop);

    int32_t number;
    const SlotMachineModel& model;
    int32_t top = 0;
    int32_t spacing;
    int32_t x;
    int32_t y;
    int32_t speed = 0;
    std::array<kelView*, 3> views{};
    // The symbol each view shows, whether or not its picture has that cel.
    std::array<int32_t, 3> symbols{};
};

/*
 * Turns a reel by moving three views down together and bringing each one back above the others
 * with the next stop. Step does the moving, and TryStop ends it by placing the views on exact rows
 * and clearing the speed. Both work from `top`, the stop last brought in above, and SymbolInRow
 * relies on the exact rows that a resting reel has.
 */
#include "games/machines/SlotsReel.h"

#include "engine/kel/kelView.h"
#include "engine/platform/DebugPrint.h"
#include "games/machines/SlotMachineModel.h"

namespace
{
constexpr int32_t kSymbolPriority = 1;
} // namespace

SlotsReel::SlotsReel(int32_t number, const SlotMachineModel& model, int32_t symbolView, int32_t x,
                     int32_t y, int32_t spacing)
    : number(number), model(model), spacing(spacing), x(x), y(y)
{
    for (int32_t row = 0; row < 3; ++row)
    {
        views[row] = new kelView;
        views[row]->InitAt(symbolView, x, y + row * spacing, kSymbolPriority);
        views[row]->Show();
    }
}

SlotsReel::~SlotsReel()
{
    for (kelView*& view : views)
    {
        delete view;
        view = nullptr;
    }
}

int32_t SlotsReel::Wrap(int32_t stop)
{
    // The second modulo brings negative stops into range: -1 becomes kStops - 1, where % alone
    // would leave it at -1.
    return (stop % SlotMachineModel::kStops + SlotMachineModel::kStops) % SlotMachineModel::kStops;
}

void SlotsReel::SetTop(int32_t index)
{
    DebugPrint("Reel: %d  topIndex: %d\n", static_cast<int>(number), static_cast<int>(index));
    if (index > SlotMachineModel::kStops - 1)
        index = 0;
    if (index < 0)
        index = SlotMachineModel::kStops - 1;
    for (int32_t row = 0; row < 3; ++row)
        ShowStop(row, index + row);
    top = index;
}

void SlotsReel::Step()
{
    if (speed == 0)
        return;
    for (kelView* view : views)
        view->MoveTo(view->GetX(), view->GetY() + speed);
    // A view that has left the window comes back above the topmost one with the next stop.
    for (int32_t index = 0; index < 3; ++index)
    {
        kelView* view = views[index];
        if (view->GetY() < kWrapY)
            continue;
        // The next view in the ring is the topmost one: when view 2 leaves the window, view 0 is
        // highest, so view 2 goes one spacing above it.
        view->MoveTo(x, Next(index)->GetY() - spacing);
        top = Wrap(top + 1);
        ShowStop(index, top);
    }
}

void SlotsReel::ShowStop(int32_t view, int32_t stop)
{
    symbols[view] = model.SymbolAt(number, Wrap(stop));
    views[view]->SetCel(symbols[view]);
}

void SlotsReel::Place(int32_t view, int32_t row, int32_t stop)
{
    views[view]->MoveTo(x, y + row * spacing);
    ShowStop(view, stop);
}

bool SlotsReel::TryStop(int32_t target)
{
    if (Wrap(top - 1) != target)
        return false;
    for (int32_t index = 0; index < 3; ++index)
    {
        if (views[index]->GetY() >= kStopBelowY)
            continue;
        // The target rests in the middle row, between target + 1 above and target - 1 below.
        Place(index, 0, target + 1);
        Place((index + 1) % 3, 1, target);
        Place((index + 2) % 3, 2, target - 1);
        speed = 0;
        return true;
    }
    return false;
}

int32_t SlotsReel::SymbolInRow(int32_t row) const
{
    for (int32_t view = 0; view < 3; ++view)
        if (views[view]->GetY() == y + row * spacing)
            return symbols[view];
    return -1;
}

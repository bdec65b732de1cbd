/*
 * Keeps a dragged thumb within its limits and lets the box turn its place into a position.
 */
#include "engine/kel/kelScroller.h"

#include "engine/kel/kelScrollBox.h"

#include <algorithm>

void kelScroller::SetLimits(int32_t low, int32_t high)
{
    minimum = low;
    maximum = high;
}

bool kelScroller::IsHorizontalThumb() const
{
    return box->IsHorizontal();
}

void kelScroller::DragTo(int32_t coordinate)
{
    // The inner max keeps the range valid for clamp when the box is too short for any travel.
    MoveAlong(std::clamp(coordinate, minimum, std::max(minimum, maximum)));
    SettleDrag();
}

void kelScroller::SettleDrag()
{
    box->SetPosition(box->PositionOfThumb());
}

#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class kelScrollBox;

// An arrow of a scroll box: one step per click, on the release, with no repeat.
class kelScrollButton : public kelButton
{
public:
    kelScrollButton(kelScrollBox* box, int32_t direction) : box(box), direction(direction) {}

    void DoAction(int32_t value) override;

    int32_t GetDirection() const { return direction; }

private:
    kelScrollBox* box;
    int32_t direction;
};

#pragma once

#include "engine/kel/kelActor.h"

#include <cstdint>

// A card's sprite; it flies to the seats under a CardMotion.
class CardView : public kelActor
{
public:
    CardView() = default;

private:
    int32_t word = 0;
};

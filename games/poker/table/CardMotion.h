#pragma once

#include "engine/kel/kelMotion.h"

#include <cstdint>

// A card's flight from the dealer to a seat: the card passes over everything on the way and lies
// at its own priority again on arrival, when the dealing script is woken.
class CardMotion : public kelMotion
{
public:
    static constexpr int32_t kFlightPriority = 1005;

    explicit CardMotion(kelScript* caller) : kelMotion(caller) {}

    void Init(kelActor* actor) override;
    void EndMotion() override;

private:
    int32_t savedPriority = 0;
};

#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

class Navigator;

// Keeps the lobby's ambient props alive for as long as the lobby exists.
class Room0Script : public kelScript
{
public:
    static constexpr int32_t kAmbientTicks = 70;

    explicit Room0Script(Navigator* navigator) : navigator(navigator) {}

    void ChangeState(int32_t newState) override;

private:
    Navigator* navigator;
};

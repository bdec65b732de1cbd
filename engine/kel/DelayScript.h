#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

class kelPopUpMenuItem;

// Opens an item's sub-menu once the pointer has rested on the item for half a second.
class DelayScript : public kelScript
{
public:
    static constexpr int32_t kDelayTicks = 30;

    explicit DelayScript(kelPopUpMenuItem* item) : item(item) {}

    void ChangeState(int32_t newState) override;

private:
    kelPopUpMenuItem* item;
};

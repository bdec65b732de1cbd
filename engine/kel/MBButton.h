#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

// A button of the game's message box: pressing it answers the box with its result.
class MBButton : public kelButton
{
public:
    // Hides the dialog, which hands the modal role back, and ends its loop with the result.
    void DoAction(int32_t value) override;

    void SetResult(int32_t newResult) { result = newResult; }
    int32_t GetResult() const { return result; }

private:
    int32_t result = 0;
};

#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// Makes a human's face blink now and then from the entries of one SYNC resource, whenever the
// face is not animated otherwise.
class ShadowBlinkScript : public kelScript
{
public:
    static constexpr int32_t kBlinkSync = 1118;

    explicit ShadowBlinkScript(int32_t syncNumber = kBlinkSync) : syncNumber(syncNumber) {}

    void ChangeState(int32_t newState) override;

private:
    int32_t syncNumber;
};

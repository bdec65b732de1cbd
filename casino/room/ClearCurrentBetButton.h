#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class BetTag;

// The chip selector's erase button, which clears the human's selected bet; a hover label says
// what it does.
class ClearCurrentBetButton : public kelButton
{
public:
    ~ClearCurrentBetButton() override;

    int32_t HandleEvent(kelEvent& event) override;
    void DoAction(int32_t) override;
    BetTag* GetHoverLabel() const { return hoverLabel; }

protected:
    void ForgetPart(kelFeature* part) override;

private:
    void ShowHoverLabel();
    void DeleteHoverLabel();

    BetTag* hoverLabel = nullptr;
};

/*
 * Makes a scroll box step through pictures by reporting 46 items with one visible at a time;
 * moving the position swaps the portrait.
 */
#pragma once

#include "engine/kel/kelScrollBox.h"

#include <cstdint>

class kelView;

// The preferences' chooser of the player's on-line picture, one of 46, shown framed.
class ShadowScroll : public kelScrollBox
{
public:
    static constexpr int32_t kPictures = 46;

    ShadowScroll() : kelScrollBox(true) {}
    ~ShadowScroll() override;

    void Init() override;
    void Show() override;
    void Hide() override;
    int32_t GetItemCount() override { return kPictures; }
    int32_t GetVisibleCount() override { return 1; }
    void SetPosition(int32_t picture) override;

    kelView* GetPortrait() const { return portrait; }

private:
    // Owned here; null until Init(), so GetPortrait() can return null before then.
    kelView* portrait = nullptr;
    kelView* frame = nullptr;
};

#pragma once

#include "engine/kel/kelScrollBox.h"

#include <cstdint>

class kelView;

// The sign-in dialog's portrait chooser: one of seventeen pictures at a time.
class LoginPictureScroll : public kelScrollBox
{
public:
    static constexpr int32_t kPictures = 17;
    static constexpr int32_t kPortraitView = 70279;
    static constexpr int32_t kFirstPortraitCel = 10;

    LoginPictureScroll() : kelScrollBox(true) {}
    ~LoginPictureScroll() override;

    void Init() override;
    void Hide() override;
    void Show() override;
    int32_t GetItemCount() override { return kPictures; }
    int32_t GetVisibleCount() override { return 1; }
    void SetPosition(int32_t newPosition) override;

    // The chooser owns the portrait it shows.
    void SetPortrait(kelView* view) { portrait = view; }
    kelView* GetPortrait() const { return portrait; }

private:
    kelView* portrait = nullptr;
};

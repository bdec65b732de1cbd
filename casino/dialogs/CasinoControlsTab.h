#pragma once

#include "casino/dialogs/CasinoDialogTab.h"

#include <array>
#include <cstdint>

class CasinoGameDialog;
class GammaSlider;
class kelCheckBox;
class kelSlider;
class kelText;
class kelView;

// The player's own options: animations, sound, speech, background audio and playing alone, and
// the speed, attitude and brightness sliders.
class CasinoControlsTab : public CasinoDialogTab
{
public:
    static constexpr int32_t kAnimations = 0;
    static constexpr int32_t kSoundEffects = 1;
    static constexpr int32_t kSpeech = 2;
    static constexpr int32_t kBackgroundAudio = 3;
    static constexpr int32_t kPlayAlone = 4;
    static constexpr int32_t kBoxes = 5;

    explicit CasinoControlsTab(CasinoGameDialog* dialog);
    ~CasinoControlsTab() override;

    void InitPage() override;
    void LoadControls();
    // Into working record 0; the brightness and, in the lobby and at keno, the background
    // music take effect at once.
    void StoreControls();

    kelCheckBox* GetBox(int32_t index) const { return boxes[index]; }
    GammaSlider* GetBrightness() const { return brightness; }
    kelSlider* GetAttitude() const { return attitude; }
    kelSlider* GetSpeed() const { return speed; }

private:
    void MakeTexts();
    void MakeBoxes();
    void MakeSliders();
    void StoreBackgroundAudio(bool on);

    CasinoGameDialog* dialog;
    GammaSlider* brightness = nullptr;
    kelSlider* attitude = nullptr;
    kelSlider* speed = nullptr;
    std::array<kelCheckBox*, kBoxes> boxes{};
    std::array<kelText*, 13> texts{};
};

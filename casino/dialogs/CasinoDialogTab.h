#pragma once

#include "engine/kel/kelTab.h"

#include <cstdint>

class kelSlider;
class kelView;

// A page tab of the settings dialog: the selected one stands raised, a little taller and to the
// left of its place, above the others, its label lifted with it.
class CasinoDialogTab : public kelTab
{
public:
    static constexpr int32_t kView = 1004;
    static constexpr int32_t kRaisedView = 1060;

    explicit CasinoDialogTab(int32_t page) : kelTab(page, 0, 0, 0) {}
    ~CasinoDialogTab() override;

    // The button, then the page's members the first time; a change of look initialises the
    // button alone, so that it never reloads the page over what the player changed.
    void Init() override;
    // Where the tab rests while another is selected.
    void SetPlace(int32_t x, int32_t y);
    void Check() override;
    void Uncheck() override;

protected:
    virtual void InitPage() = 0;
    // Every page stands on a picture of its own at the same place.
    void MakeBackground(int32_t view);
    bool HasBackground() const { return background != nullptr; }
    // A horizontal slider of the page, its thumb running `range` pixels from the gauge's left;
    // the gauge stands one below it.
    kelSlider* PlaceSlider(kelSlider* slider, int32_t x, int32_t gaugeX, int32_t y, int32_t range,
                           int32_t priority = 4);

private:
    void Look(bool raised);

    bool restyling = false;
    kelView* background = nullptr;
    int32_t placeX = 0;
    int32_t placeY = 0;
};

/*
 * Keeps a tab's look in step with its selection and gives the derived pages helpers for their
 * background and sliders. Check, Uncheck and SetPlace all end in Look, which sets view, position,
 * label offset and priority together from the stored place.
 */
#include "casino/dialogs/CasinoDialogTab.h"

#include "engine/kel/kelRadioButton.h"
#include "engine/kel/kelSlider.h"
#include "engine/kel/kelTabGroup.h"
#include "engine/kel/kelView.h"

#include <utility>

namespace
{
constexpr int32_t kRaisedPriority = 3;
constexpr int32_t kRestingPriority = 1;
constexpr int32_t kBackgroundX = 11;
constexpr int32_t kBackgroundY = 54;
constexpr int32_t kBackgroundPriority = 2;
constexpr int32_t kSliderView = 1009;
constexpr int32_t kGaugeView = 1059;
} // namespace

CasinoDialogTab::~CasinoDialogTab()
{
    delete std::exchange(background, nullptr);
}

void CasinoDialogTab::MakeBackground(int32_t view)
{
    background = new kelView;
    background->SetPlane(GetPlane());
    background->InitAt(view, kBackgroundX, kBackgroundY, kBackgroundPriority);
    AddToPage(background);
}

void CasinoDialogTab::Init()
{
    kelTab::Init();
    if (!restyling)
        InitPage();
}

void CasinoDialogTab::SetPlace(int32_t x, int32_t y)
{
    placeX = x;
    placeY = y;
    // A selected tab takes its new place at once, one pixel to the left: a place of 80 puts it at
    // 79.
    Look(IsChecked());
}

// Bringing the row to the front puts every tab at the row's priority: the others rest below.
void CasinoDialogTab::Check()
{
    kelTab::Check();
    if (kelTabGroup* group = GetTabGroup())
        for (int32_t i = 0; i < group->ButtonCount(); ++i)
            group->ButtonAt(i)->SetPriority(kRestingPriority);
    // Look must follow the loop, which lowers this tab along with the others; the other way round
    // the selected tab would end at priority 1 instead of 3.
    Look(true);
}

void CasinoDialogTab::Uncheck()
{
    kelTab::Uncheck();
    Look(false);
}

void CasinoDialogTab::Look(bool raised)
{
    // SetView can come back into Init, and the flag keeps that call from running InitPage again.
    restyling = true;
    SetView(raised ? kRaisedView : kView);
    restyling = false;
    MoveTo(raised ? placeX - 1 : placeX, placeY);
    SetLabelTextOffset(0, raised ? -1 : 0);
    SetPriority(raised ? kRaisedPriority : kRestingPriority);
}

kelSlider* CasinoDialogTab::PlaceSlider(kelSlider* slider, int32_t x, int32_t gaugeX, int32_t y,
                                        int32_t range, int32_t priority)
{
    slider->SetPlane(GetPlane());
    slider->Init();
    slider->SetView(kSliderView);
    slider->SetPriority(priority);
    slider->MoveTo(x, y);
    slider->SetTrack(gaugeX, gaugeX + range);
    slider->SetGauge(kGaugeView, gaugeX, y, priority - 1);
    slider->Hide();
    AddToPage(slider);
    return slider;
}

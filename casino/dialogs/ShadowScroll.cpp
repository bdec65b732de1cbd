/*
 * Draws the chosen picture and its frame as two views beside the scroll box, which keeps the
 * position. Init() creates the views, so it must run before Show(), Hide() or SetPosition(), which
 * use them unchecked.
 */
#include "casino/dialogs/ShadowScroll.h"

#include "casino/characters/CharacterTables.h"
#include "engine/kel/kelView.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int32_t kPortraitView = 28000;
constexpr int32_t kFrameView = 25256;
// The people's pictures follow the ten computer characters'.
constexpr int32_t kFirstPersonCode = 10;
} // namespace

// Both pointers are null if Init() never ran, and deleting null does nothing.
ShadowScroll::~ShadowScroll()
{
    delete std::exchange(portrait, nullptr);
    delete std::exchange(frame, nullptr);
}

void ShadowScroll::Init()
{
    kelScrollBox::Init();
    Enable();
    portrait = new kelView;
    portrait->SetPlane(GetPlane());
    portrait->InitAt(kPortraitView, 55, 176, 5);
    frame = new kelView;
    frame->SetPlane(GetPlane());
    frame->InitAt(kFrameView, 50, 168, 3);
}

void ShadowScroll::Show()
{
    kelScrollBox::Show();
    portrait->Show();
    frame->Show();
}

void ShadowScroll::Hide()
{
    kelScrollBox::Hide();
    portrait->Hide();
    frame->Hide();
}

// Positions run from 0 to 45 and become picture codes 10 to 55; a request for 60 is clamped to 45
// and shows code 55. The base receives the clamped position, so the bar and the picture agree.
void ShadowScroll::SetPosition(int32_t newPicture)
{
    const int32_t picture = std::clamp(newPicture, 0, kPictures - 1);
    const int32_t code = picture + kFirstPersonCode;
    portrait->SetView(GetPortraitView(code, 0, 0));
    portrait->SetCel(GetPortraitCel(code, 0, 0));
    portrait->Show();
    frame->Show();
    kelScrollBox::SetPosition(picture);
}

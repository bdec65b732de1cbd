/*
 * Keeps the portrait in step with the scroll box: it is shown, hidden and deleted with it, and
 * each new position changes the picture and is reported to the sign-in dialog.
 */
#include "casino/signin/LoginPictureScroll.h"

#include "casino/signin/LoginDialog.h"
#include "engine/kel/kelView.h"

#include <algorithm>
#include <utility>

LoginPictureScroll::~LoginPictureScroll()
{
    delete std::exchange(portrait, nullptr);
}

void LoginPictureScroll::Init()
{
    kelScrollBox::Init();
    Enable();
}

void LoginPictureScroll::Hide()
{
    kelScrollBox::Hide();
    if (portrait)
        portrait->Hide();
}

void LoginPictureScroll::Show()
{
    kelScrollBox::Show();
    if (portrait)
        portrait->Show();
}

void LoginPictureScroll::SetPosition(int32_t newPosition)
{
    // Clamped first so that the base class, the portrait and the dialog all get the same valid
    // picture, 0 to 16; position 3 shows cel 13.
    newPosition = std::clamp(newPosition, 0, kPictures - 1);
    kelScrollBox::SetPosition(newPosition);
    if (portrait)
    {
        portrait->SetView(kPortraitView);
        portrait->SetCel(newPosition + kFirstPortraitCel);
    }
    if (LoginDialog::Current)
        LoginDialog::Current->PictureChosen(newPosition);
}

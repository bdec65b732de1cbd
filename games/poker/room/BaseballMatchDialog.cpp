/*
 * Puts the match-or-fold question with two buttons of one class that differ only in the value they
 * carry. Show clears the old result, and a click hides the dialog and leaves kMatch or kFold for
 * whoever reads the result.
 */
#include "games/poker/room/BaseballMatchDialog.h"

#include "games/poker/room/BaseballMatchButton.h"

#include <utility>

namespace
{
constexpr int32_t kMatchView = 3331;
constexpr int32_t kFoldView = 3305;
constexpr int32_t kButtonX = 6;
constexpr int32_t kMatchY = 29;
constexpr int32_t kFoldY = 53;

BaseballMatchButton* Place(ViewGroup& dialog, BaseballMatchButton* button, int32_t view, int32_t y,
                           uint8_t key)
{
    button->SetHotKey(key);
    dialog.AddPictureButton(button, view, kButtonX, y);
    return button;
}
} // namespace

BaseballMatchDialog::~BaseballMatchDialog()
{
    delete std::exchange(matchButton, nullptr);
    delete std::exchange(foldButton, nullptr);
}

void BaseballMatchDialog::Build()
{
    SetPic(kPicture, 0);
    AddButtons(kNoButtons);
    matchButton = Place(*this, new BaseballMatchButton(this, kMatch), kMatchView, kMatchY, 'M');
    foldButton = Place(*this, new BaseballMatchButton(this, kFold), kFoldView, kFoldY, 'F');
}

void BaseballMatchDialog::Show()
{
    // Cleared before the dialog appears, so the answer to an earlier question can't be taken for
    // this one.
    SetResult(kNoResult);
    ViewGroup::Show();
}

void BaseballMatchDialog::Answer(int32_t value)
{
    Hide();
    SetResult(value);
}

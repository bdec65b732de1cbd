/*
 * Builds a two-line announcement with its OK button. Build creates the button and both texts,
 * which the destructor deletes.
 */
#include "games/poker/room/EndOfGameDialog.h"

#include "engine/kel/kelText.h"
#include "games/poker/room/EndOfGameOKButton.h"

#include <utility>

namespace
{
constexpr int32_t kFont = 11;
constexpr int32_t kWidth = 275;
constexpr int32_t kCentred = kelText::kAlignCentre | kelText::kAlignMiddle;
constexpr int32_t kButtonX = 197;
constexpr int32_t kButtonY = 288;
} // namespace

EndOfGameDialog::~EndOfGameDialog()
{
    delete std::exchange(okButton, nullptr);
    delete std::exchange(first, nullptr);
    delete std::exchange(second, nullptr);
}

void EndOfGameDialog::Build()
{
    SetPic(kPicture, 0);
    okButton = new EndOfGameOKButton(this);
    AddAnswerButton(okButton, kButtonView, kButtonX, kButtonY);
    // Both lines are centred across a width of 275; the first covers y 100 to 130, the second 178
    // to 198.
    first = AddText(kFont, 0, 100, kWidth, 30, kCentred);
    second = AddText(kFont, 0, 178, kWidth, 20, kCentred);
    AddButtons(kNoButtons);
}

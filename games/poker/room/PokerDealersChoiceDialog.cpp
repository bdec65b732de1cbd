/*
 * Lets the human dealer pick a game and starts the deal with it. Build makes one button for each
 * entry of kVariants, clicks arrive in Select, and OnOK translates the selected index into a
 * variant for the table. The last confirmed pick is static, so a new dialog object opens on it
 * too.
 */
#include "games/poker/room/PokerDealersChoiceDialog.h"

#include "engine/platform/DebugPrint.h"
#include "games/poker/room/PokerDealersChoiceButton.h"
#include "games/poker/table/PokerGame.h"

#include <utility>

namespace
{
constexpr int32_t kChoiceView = 25004;
} // namespace

PokerDealersChoiceDialog::~PokerDealersChoiceDialog()
{
    for (PokerDealersChoiceButton*& choice : choices)
        delete std::exchange(choice, nullptr);
}

void PokerDealersChoiceDialog::Build()
{
    SetPic(kPicture, 0);
    AddButtons(kOK);
    for (int16_t i = 0; i < kChoices; ++i)
    {
        auto* choice = new PokerDealersChoiceButton(this, i);
        choice->SetPlane(this);
        choice->SetView(kChoiceView);
        choice->SetLookCels(0, 1, 1, 0);
        AddButton(choice, true);
        // The third choice, index 2, lands at y 34 + 16 * 2 = 66.
        choice->MoveTo(kChoiceX, kFirstChoiceY + kChoiceStep * i);
        choice->SetHitWidth(kHitWidth);
        choices[i] = choice;
    }
}

void PokerDealersChoiceDialog::Show()
{
    // Also drops a pick that was clicked earlier but not confirmed with OK.
    Select(lastChoice);
    ViewGroup::Show();
}

void PokerDealersChoiceDialog::Select(int32_t index)
{
    // An index outside the list leaves the selection as it was, so kVariants can be indexed with
    // it.
    if (index < 0 || index >= kChoices)
        return;
    selection = static_cast<int16_t>(index);
    // All marks go back to the unselected cels first, so just one shows as picked.
    for (PokerDealersChoiceButton* choice : choices)
        if (choice)
            choice->SetLookCels(0, 1, 1, 0);
    if (choices[index])
        choices[index]->SetLookCels(2, 3, 2, 2);
}

void PokerDealersChoiceDialog::OnOK()
{
    DebugPrint("POKER TABLE: the human chooses variant %d\n",
               static_cast<int>(kVariants[selection]));
    // The variant must be in place before StartDeal below. Index 3, for example, sets variant 20.
    if (ThePokerGame)
        ThePokerGame->SetVariant(kVariants[selection]);
    lastChoice = selection;
    ViewGroup::OnOK();
    if (ThePokerGame)
        ThePokerGame->StartDeal();
}

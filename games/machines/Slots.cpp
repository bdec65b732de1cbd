/*
 * Owns the player, the machine and the overlay of a slots visit and makes the instance reachable
 * through TheSlots. SetUp creates whichever of them is still absent, and CheckIdle then looks at
 * bank and credits between spins. The room is reached through TheSlotsRoom, which is tested before
 * use because it may be null.
 */
#include "games/machines/Slots.h"

#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/room/BetAmountControls.h"
#include "casino/tutorial/TutorialDialog.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelView.h"
#include "games/machines/SlotMachine.h"
#include "games/machines/SlotsPlayer.h"
#include "games/machines/SlotsRoom.h"
#include "games/machines/SlotsRoomScript.h"

#include <utility>

Slots* TheSlots = nullptr;

namespace
{
constexpr int32_t kOverlayAlpha = 210;
} // namespace

Slots::Slots()
{
    TheSlots = this;
    if (TutorialDialog* tutorial = TutorialDialog::Current())
        tutorial->LoadLesson(kLesson);
}

Slots::~Slots()
{
    delete std::exchange(player, nullptr);
    delete std::exchange(machine, nullptr);
    delete std::exchange(overlay, nullptr);
    // Cleared only if it still points here, so that a newer instance is not lost.
    if (TheSlots == this)
        TheSlots = nullptr;
}

// Can be called again, since existing objects are kept. The bank is loaded before the bet display
// reads the player.
void Slots::SetUp()
{
    if (TheSlotsRoom && TheSlotsRoom->GetChipControls())
        TheSlotsRoom->GetChipControls()->Enable();
    if (!player)
    {
        player = new SlotsPlayer(0);
        // The player stands in front of the machine, out of the picture.
        player->SetCharacter(new BoardCharacter(-100, 100));
        player->GetBank()->LoadStartingAmount();
        if (TheSlotsRoom)
            TheSlotsRoom->UpdateBetDisplay(player);
    }
    if (!machine)
    {
        machine = new SlotMachine;
        machine->SetUp();
    }
    if (!overlay)
    {
        overlay = new kelView;
        // The overlay takes its priority from the machine, so the machine has to be set up first.
        overlay->InitAt(kOverlayView, 0, 0, machine->GetFrontPriority() + 1);
        overlay->SetAlpha(kOverlayAlpha);
        overlay->Show();
    }
}

void Slots::CheckIdle()
{
    // IsBroke uses both pointers without testing them and relies on this check.
    if (!machine || !player)
        return;
    machine->GetPayoutTray()->Hide();
    SlotMachineModel& model = machine->Model();
    if (TheSlotsRoom && IsBroke())
        TheSlotsRoom->ShowOutOfMoneyDialog(player);
    // Credits worth the limit or more are paid out at once. The script is given its next state
    // before CashOut starts.
    if (model.DollarValue(model.GetCredits()) >= SlotMachine::kCreditLimitDollars)
    {
        if (kelScript* script = TheSlotsRoom ? TheSlotsRoom->GetScript() : nullptr)
            script->SetNextState(SlotsRoomScript::kIdle);
        machine->CashOut();
    }
}

// Broke: the bank cannot buy one coin (a quarter machine's bank is empty), nothing is on the
// machine and the player has not asked to be skipped.
bool Slots::IsBroke() const
{
    const SlotMachineModel& model = machine->Model();
    if (model.GetCredits() > 0 || model.GetCoinsBet() > 0 || player->IsSkipped())
        return false;
    const Money& bank = player->GetBank()->GetAmount();
    if (model.GetDenomination() == 0)
        return bank.dollars <= 0 && bank.cents <= 0;
    // Cents cannot make up a coin here: with 4 dollars 75 at a 5 dollar machine the player is
    // broke.
    return bank.dollars < model.GetDenomination();
}

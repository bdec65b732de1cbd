/*
 * Owns one visit's player, machine and glass, and keeps the tutorial and the broke check in step
 * with the game. Setup builds the parts that do not exist yet, so it can be called again.
 * BecomeIdle, called when the room script comes to rest, picks the lesson for the machine's state
 * and then looks for an empty bank.
 */
#include "games/machines/VideoPoker.h"

#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/room/BetAmountControls.h"
#include "casino/tutorial/TutorialDialog.h"
#include "engine/kel/kelView.h"
#include "games/machines/VPMachine.h"
#include "games/machines/VPPlayer.h"
#include "games/machines/VPStrategyText.h"
#include "games/machines/VPokerRoom.h"

#include <cstring>
#include <utility>

VideoPoker* TheVideoPoker = nullptr;

namespace
{
constexpr int32_t kBackdropAlpha = 210;

void LoadLesson(int32_t lesson)
{
    if (TutorialDialog* tutorial = TutorialDialog::Current())
        tutorial->LoadLesson(lesson);
}
} // namespace

VideoPoker::VideoPoker()
{
    TheVideoPoker = this;
    LoadLesson(kLesson);
}

VideoPoker::~VideoPoker()
{
    // exchange clears the member before the object is deleted, so a getter called during the
    // deletion gives null and not a dying object.
    delete std::exchange(player, nullptr);
    delete std::exchange(machine, nullptr);
    delete std::exchange(backdrop, nullptr);
    if (TheVideoPoker == this)
        TheVideoPoker = nullptr;
}

void VideoPoker::Setup()
{
    if (TheVPokerRoom && TheVPokerRoom->GetChipControls())
        TheVPokerRoom->GetChipControls()->Enable();
    if (!player)
    {
        player = new VPPlayer(0);
        // The player stands in front of the machine, out of the picture.
        player->SetCharacter(new BoardCharacter(-100, 100));
        player->GetBank()->LoadStartingAmount();
        if (TheVPokerRoom)
            TheVPokerRoom->UpdateBetDisplay(player);
    }
    if (!machine)
        machine = new VPMachine;
    machine->Setup();
    if (!backdrop)
    {
        backdrop = new kelView;
        backdrop->InitAt(kBackdropView, 0, 0, 1);
        backdrop->SetAlpha(kBackdropAlpha);
        backdrop->Show();
    }
}

void VideoPoker::BecomeIdle()
{
    if (machine && machine->GetState() == VPPlay::kDealt)
    {
        LoadLesson(kStrategyLesson);
        ShowStrategy();
    }
    else
        LoadLesson(kLesson);
    CheckBroke();
}

void VideoPoker::CheckBroke()
{
    if (!player || !machine || !TheVPokerRoom)
        return;
    // Credits or coins in the machine still give the player something to play with, and a skipped
    // player is not asked again.
    if (player->GetBank()->GetAmount().dollars >= machine->GetCoinValue() ||
        machine->GetCredits() > 0 || machine->GetCoins() > 0 || player->IsSkipped())
        return;
    TheVPokerRoom->ShowOutOfMoneyDialog(player);
}

void VideoPoker::ShowStrategy()
{
    TutorialDialog* tutorial = TutorialDialog::Current();
    if (!tutorial || !machine)
        return;
    const char* text =
        VPStrategyText::For(machine->Play().GetAdvisor().GetAdvice(), machine->GetKind());
    if (!text)
        return;
    char buffer[VPStrategyText::kBufferSize];
    // strncpy adds no terminator when the text fills the space, so at most 1023 characters are
    // copied and the last byte is set by hand.
    std::strncpy(buffer, text, sizeof buffer - 1);
    buffer[sizeof buffer - 1] = '\0';
    tutorial->SetTopicText(1, "Strategy", buffer);
}

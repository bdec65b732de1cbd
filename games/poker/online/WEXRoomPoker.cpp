/*
 * Holds the poker room together: it owns the table and the ante, bet, play and discard dialogs,
 * and keeps the player's answers. PrepareDialog clears an answer slot and readies the dialog for
 * it, and Answer later fills the slot. Off line, Answer also moves the game on, by starting the
 * deal or waking the waiting script; at a server's table it just stores the value. Answers and
 * discard flags are read back by number, and numbers out of range are ignored.
 */
#include "games/poker/online/WEXRoomPoker.h"

#include "engine/kel/kelGame.h"
#include "engine/kel/kelText.h"
#include "games/poker/online/PokerORVO.h"
#include "games/poker/online/WEXAnteDialog.h"
#include "games/poker/online/WEXBetDialog.h"
#include "games/poker/online/WEXDealDrawScript.h"
#include "games/poker/online/WEXDiscardDialog.h"
#include "games/poker/online/WEXMakePlayButton.h"
#include "games/poker/online/WEXMakePlayDialog.h"
#include "games/poker/online/WEXPokerBot.h"
#include "games/poker/online/WEXPokerGame.h"
#include "games/poker/online/WEXPokerPlayer.h"
#include "games/poker/online/WEXPokerStandingsDialog.h"
#include "games/poker/online/WEXRoomPokerScript.h"

#include <cstdio>
#include <utility>

namespace
{
constexpr int32_t kMessageFont = 32;

// Made hidden and centred, with its controls.
template <class Dialog> Dialog* MakeDialog()
{
    auto* dialog = new Dialog;
    dialog->Hide();
    dialog->CreateControls();
    dialog->Center(0, 0);
    return dialog;
}

} // namespace

WEXRoomPoker* WEXRoomPoker::current = nullptr;

// Falls back to "$0" when there is no table, no pot text or no string in it. A pot text of "$45"
// ends the message with "Pot: $45".
std::string WEXRoomPoker::BettingMessage(const WEXPokerGame* table)
{
    kelText* pot = table ? table->GetPotText() : nullptr;
    const char* amount = pot ? pot->GetText() : nullptr;
    char message[256];
    std::snprintf(message, sizeof message, "Betting         Pot: %s", amount ? amount : "$0");
    return message;
}

WEXRoomPoker::WEXRoomPoker()
{
    if (TheGame)
        TheGame->SetWindowTitle("Poker");
    SetPic(kPicture);
    current = this;
    answers.fill(kNoAnswer);
}

WEXRoomPoker::~WEXRoomPoker()
{
    if (TheGame)
        TheGame->SetWindowTitle(nullptr);
    // The table's scripts and the seats' cards live on the room's planes: they go first.
    SetScript(nullptr);
    delete std::exchange(table, nullptr);
    // A newer room may have put itself in current already; then it must stay there.
    if (current == this)
        current = nullptr;
    delete std::exchange(anteDialog, nullptr);
    delete std::exchange(betDialog, nullptr);
    delete std::exchange(makePlayDialog, nullptr);
    delete std::exchange(discardDialog, nullptr);
}

void WEXRoomPoker::Init()
{
    CasinoRoom::Init();
    answers.fill(kNoAnswer);
    table = nullptr;
    if (WEXPokerBot::Wanted())
        UseBot();
    SetScript(new WEXRoomPokerScript);
}

void WEXRoomPoker::UseBot()
{
    if (!bot)
        bot = std::make_unique<WEXPokerBot>();
}

// The bot acts after the room's own update, so it sees the state the room has just reached.
void WEXRoomPoker::Update()
{
    CasinoRoom::Update();
    if (bot)
        bot->Update(*this);
    // The OK button only hides the standings, so the table is made to let go of them here and not
    // in the middle of the button's own action.
    if (WEXPokerStandingsDialog* standings = table ? table->GetStandingsDialog() : nullptr)
        if (standings->IsHidden())
            table->SetStandingsDialog(nullptr);
}

// Players can be changed only off line, and only until the first ante of the game has been
// answered.
int32_t WEXRoomPoker::CanChangePlayers()
{
    if (PokerORVO::Current() || !table)
        return 0;
    return table->GetHandsAnswered() == 0 ? 1 : 0;
}

void WEXRoomPoker::NewGame()
{
    if (table)
        table->NewGame();
}

// Menu items 501, 502 and 503 stand for call, raise and fold, and work only while the play dialog
// is up. The range is checked first because the item less 501 is the index into the buttons: 503
// gives 2, fold.
void WEXRoomPoker::DoTableAction(int32_t item)
{
    constexpr int32_t kCheckCall = 501;
    constexpr int32_t kFold = 503;
    if (item < kCheckCall || item > kFold || !makePlayDialog || makePlayDialog->IsHidden())
        return;
    WEXMakePlayButton* const buttons[] = {makePlayDialog->GetCallButton(),
                                          makePlayDialog->GetRaiseButton(),
                                          makePlayDialog->GetFoldButton()};
    // A raise the turn does not allow is no more made from the menu than by the button.
    if (WEXMakePlayButton* button = buttons[item - kCheckCall]; button->IsEnabled())
        button->Act(false);
}

void WEXRoomPoker::CreateTable()
{
    if (table)
        return;
    // The member is set before the table starts, so room methods reached during the start already
    // find it.
    table = new WEXPokerGame;
    table->Init();
    table->StartTable();
}

void WEXRoomPoker::PrepareDialog(int32_t id)
{
    // The old answer is wiped first, so that it cannot be taken for the answer to the new
    // question.
    if (id >= 0 && id < kAnswerSlots)
        answers[static_cast<size_t>(id)] = kNoAnswer;
    switch (id)
    {
        // Playing and betting share a case because the two dialogs point at each other: both must
        // exist before they can be linked, whichever was asked for.
        case kMakePlay:
        case kBet:
            if (!makePlayDialog)
                makePlayDialog = MakeDialog<WEXMakePlayDialog>();
            if (!betDialog)
                betDialog = MakeDialog<WEXBetDialog>();
            makePlayDialog->SetBetDialog(betDialog);
            betDialog->SetMakePlayDialog(makePlayDialog);
            // Both messages are written anew each time, since the pot changes between turns; the
            // discard and ante messages are fixed and set once.
            for (kelDialogBox* dialog : {static_cast<kelDialogBox*>(makePlayDialog),
                                         static_cast<kelDialogBox*>(betDialog)})
                dialog->SetMessage(BettingMessage(table).c_str(), kMessageFont);
            (id == kMakePlay ? static_cast<kelDialogBox*>(makePlayDialog)
                             : static_cast<kelDialogBox*>(betDialog))
                ->Hide();
            break;
        case kDiscard:
            if (!discardDialog)
            {
                discardDialog = MakeDialog<WEXDiscardDialog>();
                discardDialog->SetMessage("Select Discards", kMessageFont);
            }
            discardDialog->Hide();
            break;
        case kAnte:
            if (!anteDialog)
            {
                anteDialog = MakeDialog<WEXAnteDialog>();
                anteDialog->SetMessage("Ante", kMessageFont);
            }
            // The ante dialog is the only one told to show its prompt here; the others are left
            // hidden.
            anteDialog->ShowPrompt();
            break;
        default:
            break;
    }
}

void WEXRoomPoker::HideDialogs()
{
    if (anteDialog)
        anteDialog->Hide();
    if (makePlayDialog)
        makePlayDialog->Hide();
    if (betDialog)
        betDialog->Hide();
    if (discardDialog)
        discardDialog->Hide();
}

// Stores the answer without moving the game on, which is the part Answer adds. The value must fit
// in 16 bits.
void WEXRoomPoker::SetAnswer(int32_t id, int32_t answer)
{
    if (id >= 0 && id < kAnswerSlots)
        answers[static_cast<size_t>(id)] = static_cast<int16_t>(answer);
}

void WEXRoomPoker::Answer(int32_t id, int32_t answer)
{
    if (id < 0 || id >= kAnswerSlots)
        return;
    // Stored before any script is woken, because the script may read it as soon as it runs.
    SetAnswer(id, answer);
    // At a server's table the dialog has sent the answer; the server's next record goes on.
    if (PokerORVO::Current() || !table)
        return;
    if (id == kAnte)
        AnswerAnte(answer);
    else
        WakeHand();
}

// The ante counts toward the hand limit, puts the player in or out of the hand and starts the
// deal, which wakes the room script once the cards are out.
void WEXRoomPoker::AnswerAnte(int32_t answer)
{
    table->CountAnteAnswer();
    // The local seat's status must be settled before the limits are adjusted to the seats.
    if (WEXPokerPlayer* own = table->GetLocalSeat())
        own->SetStatus(answer == WEXAnteDialog::kAnswerAnte ? 1 : 0);
    table->AdjustLimitsToSeats();
    kelScript* script = GetScript();
    if (!script)
        return;
    // Family 0 runs its deal as a script under the room's script; for the others the room's script
    // itself is set to go on at once.
    if (table->GetFamily() == 0)
        script->SetScript(new WEXDealDrawScript);
    else
        script->SetTicks(0);
}

// Wakes the script running under the room's script, not the room's own. If either is missing,
// nothing happens.
void WEXRoomPoker::WakeHand()
{
    kelScript* script = GetScript();
    if (kelScript* hand = script ? script->GetScript() : nullptr)
        hand->SetTicks(0);
}

// A number out of range reads as no answer, the same as a slot not yet filled.
int16_t WEXRoomPoker::GetAnswer(int32_t id) const
{
    return id >= 0 && id < kAnswerSlots ? answers[static_cast<size_t>(id)] : kNoAnswer;
}

void WEXRoomPoker::SetDiscardFlag(int32_t card, int32_t flag)
{
    if (card >= 0 && card < static_cast<int32_t>(discardFlags.size()))
        discardFlags[static_cast<size_t>(card)] = flag;
}

// A card number out of range reads as 0, so a caller needs no check of its own.
int32_t WEXRoomPoker::GetDiscardFlag(int32_t card) const
{
    return card >= 0 && card < static_cast<int32_t>(discardFlags.size())
               ? discardFlags[static_cast<size_t>(card)]
               : 0;
}

/*
 * Shows the credit card with the player's number and name, and ends in the hall of fame for the
 * highest earned level off-line. Build makes the parts and must come before Run. In the keno room
 * Run shows the whole name and waits in a loop; elsewhere it starts a script and returns while the
 * name is typed letter by letter. Both ways end in Finish, and the done flag lets its work happen
 * once.
 */
#include "casino/dialogs/CreditCardDialog.h"

#include "casino/bank/CreditLevel.h"
#include "casino/dialogs/CasinoDialogLoop.h"
#include "casino/dialogs/CreditCardButton.h"
#include "casino/dialogs/DialogParts.h"
#include "casino/files/HallOfFame.h"
#include "casino/files/PlayerRecord.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "casino/signin/TypeNameScript.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelSound.h"
#include "engine/kel/kelText.h"
#include "engine/platform/SystemMessageBox.h"

#include <utility>

namespace
{
constexpr int32_t kCaptionFont = 32;
constexpr int32_t kCardFont = 40;
constexpr int32_t kButtonX = 69;
constexpr int32_t kButtonY = 164;
constexpr int32_t kTextX = 29;
constexpr int32_t kNumberY = 97;
constexpr int32_t kNameY = 125;
constexpr int32_t kTextWidth = 200;
constexpr int32_t kTextHeight = 15;
constexpr int32_t kTextPriority = 3;
constexpr int32_t kCardPriority = 1;
constexpr int32_t kNameLength = 19;
constexpr const char* kWinner = "You have won a billion dollars in Dravo Casino. You are now in "
                                "the Hall of Fame. All of your stats will now be cleared.";
} // namespace

CreditCardDialog::CreditCardDialog(CasinoRoom* room, const char* givenName)
    : kelDialogBox(0, true), room(room), name(givenName ? givenName : "")
{
    // The name is cut to 19 characters, and this shortened form is also the one used to look up
    // the player's record.
    name.resize(std::min(name.size(), static_cast<size_t>(kNameLength)));
}

CreditCardDialog::~CreditCardDialog()
{
    delete std::exchange(button, nullptr);
    delete std::exchange(card, nullptr);
    delete std::exchange(numberText, nullptr);
    delete std::exchange(nameText, nullptr);
}

int32_t CreditCardDialog::CreditLevelOfPlayer() const
{
    // Without a game or a record the level is 0.
    Game* game = TheCasinoGame();
    const PlayerRecord* record = game ? game->FindRecordByName(name.c_str(), 1) : nullptr;
    return record ? record->creditLevel : 0;
}

void CreditCardDialog::Build()
{
    SetMessage("Credit Extended!", kCaptionFont);
    constexpr int32_t kLeftMiddle = kelText::kAlignLeft | kelText::kAlignMiddle;
    // Each part is made only if it is missing, so a repeated call does not replace or leak any.
    if (!button)
    {
        button = new CreditCardButton(this);
        DialogParts::PlaceOkButton(button, this, kButtonX, kButtonY);
        // PlaceOkButton leaves the button shown, so it is hidden again until ShowButton is called.
        button->Hide();
    }
    Game* game = TheCasinoGame();
    const PlayerRecord* record = game ? game->FindRecordByName(name.c_str(), 1) : nullptr;
    if (!numberText)
    {
        numberText = DialogParts::MakeText(this, kCardFont, kTextX, kNumberY, kTextWidth,
                                           kTextHeight, kTextPriority, kLeftMiddle);
        numberText->SetTextTruncated(record ? record->cardNumber : "");
    }
    // The text stays empty here, since Run or the typing steps fill it in.
    if (!nameText)
        nameText = DialogParts::MakeText(this, kCardFont, kTextX, kNameY, kTextWidth, kTextHeight,
                                         kTextPriority, kLeftMiddle);
    if (!card)
    {
        card = new kelProp;
        card->SetPlane(this);
        card->SetView(kCardView);
        card->SetPriority(kCardPriority);
        card->Init();
        // The credit level picks the picture of the card. It is clamped to the known levels, so a
        // level of -1 shows cel 0, as does a missing record.
        card->SetCel(record ? std::clamp<int32_t>(record->creditLevel, 0, CreditLevel::kUnlimited)
                            : 0);
    }
}

void CreditCardDialog::Run()
{
    Show();
    card->Show();
    numberText->Show();
    Game* game = TheCasinoGame();
    // With no game the room cannot be keno, so the name is typed by the script.
    if (!game || !game->IsCurrentRoom(kKenoRoom))
    {
        nameText->Show();
        card->SetScript(new TypeNameScript(this));
        return;
    }
    nameText->SetText(name.c_str());
    nameText->Show();
    // The button must be visible before the loop starts, because the loop keeps control until the
    // dialog is done.
    ShowButton();
    CasinoDialogLoop::Run("Credit Extended!", name.c_str(), done, [this] { Finish(); });
}

bool CreditCardDialog::StartTyping()
{
    typed.clear();
    // The letters are counted down from the full length, and false for an empty name tells the
    // script to type nothing.
    lettersLeft = name.size();
    return lettersLeft != 0;
}

bool CreditCardDialog::TypeNextLetter()
{
    if (lettersLeft != 0)
    {
        // The index is the length less the letters left. For "Anna" the first call has 4 left and
        // takes index 0, the next has 3 left and takes index 1; the fourth call returns false.
        typed.push_back(name[name.size() - lettersLeft]);
        --lettersLeft;
        nameText->SetText(typed.c_str());
    }
    return lettersLeft != 0;
}

void CreditCardDialog::PlayTypingClick(kelScript* script)
{
    // The script is handed to the sound when there is one. Otherwise its ticks are set to 0, so
    // that it does not wait for a click that is never played.
    if (kelSound* sound = room ? room->GetRoomSound() : nullptr)
        sound->Play(TypeNameScript::kTypingSound, -1, script);
    else
        script->SetTicks(0);
}

void CreditCardDialog::ShowButton()
{
    button->Show();
}

void CreditCardDialog::EnterHallOfFame()
{
    ShowMessageBox(nullptr, kWinner, "Winner!", MB_OK | MB_TASKMODAL);
    if (!HallOfFame::AddMember(name.c_str()))
        ShowMessageBox(nullptr, "Unable to save new Hall of Fame member.", "File Error", MB_OK);
    if (room)
        room->ShowHallOfFame();
    // The reset comes last, after the message has announced it and the name has gone to the hall
    // of fame.
    if (Game* game = TheCasinoGame())
        game->ResetPlayer(name.c_str(), 1);
}

void CreditCardDialog::Finish()
{
    if (done)
        return;
    // Set before anything else, so a second call made while the message boxes are open returns at
    // once.
    done = 1;
    Hide();
    // The level is read before EnterHallOfFame resets the player. On-line play never leads to the
    // hall of fame here.
    if (!TheORVOCore && CreditLevelOfPlayer() == CreditLevel::kHighestEarned)
        EnterHallOfFame();
    Close();
    // The room is told last, and nothing of the dialog is used after that call.
    if (room)
        room->CreditCardClosed(this);
}

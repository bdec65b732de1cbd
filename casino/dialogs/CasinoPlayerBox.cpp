/*
 * Shows one seat's record and turns the player's choices into changes of that record. The first
 * SetRecord makes the parts; each SetRecord then fills them and applies the limits of the game in
 * progress, while Show decides which of them are visible. A choice from the list arrives in
 * ItemChosen, which either seats a computer character or opens the sign-in dialog on the record.
 * Choosing a character and clearing the seat both end in SetRecord and Show, so that the box
 * follows the record.
 */
#include "casino/dialogs/CasinoPlayerBox.h"

#include "casino/bank/Money.h"
#include "casino/characters/ComputerRoster.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/CasinoPlayersTab.h"
#include "casino/dialogs/ClearPlayerButton.h"
#include "casino/dialogs/DialogParts.h"
#include "casino/dialogs/PlayerDropList.h"
#include "casino/files/PlayerRecord.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "casino/room/TableHooks.h"
#include "casino/signin/LoginDialog.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelPopUpButton.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "engine/platform/SystemMessageBox.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>

namespace
{
// Items 301 to 310 of the list, and the portraits' first ten cels, in this order.
constexpr std::array<int32_t, CasinoPlayerBox::kCharacterItems> kItemCharacters = {7, 0, 9, 1, 2,
                                                                                   4, 8, 3, 5, 6};
// A person's pictures follow the ten characters' cels: picture 2 is cel 12.
constexpr int32_t kPeoplesFirstCel = 10;

constexpr int32_t kDropView = 6003;
constexpr int32_t kCreditView = 1053;
constexpr int32_t kFont = 37;
constexpr int32_t kDisabledFont = 48;
constexpr int32_t kTextFont = 47;
constexpr int32_t kPartPriority = 4;
constexpr int32_t kClearPriority = 5;
constexpr int32_t kNameWidth = 190;
constexpr int32_t kBankWidth = 100;
constexpr int32_t kTextHeight = 14;
constexpr int32_t kPaiGowRoom = 3;
constexpr int32_t kPokerRoom = 4;
// Only the player's own box is shown at these games.
constexpr int32_t kOneSeatRooms[] = {6, 7};

bool IsOneSeatRoom()
{
    const Game* game = TheCasinoGame();
    // Away from a game table this is false, so the boxes of the other seats can be shown there
    // even if the room number is 6 or 7.
    return game && game->IsAtGameTable() &&
           std::find(std::begin(kOneSeatRooms), std::end(kOneSeatRooms),
                     game->GetCurrentRoomNumber()) != std::end(kOneSeatRooms);
}

bool IsTournament()
{
    const Game* game = TheCasinoGame();
    return game && game->IsTournamentPlay();
}

void SetShown(kelFeature* part, bool shown)
{
    shown ? part->Show() : part->Hide();
}
} // namespace

CasinoPlayerBox::CasinoPlayerBox(CasinoPlayersTab* page, int32_t index, int32_t x, int32_t y)
    : page(page), index(index), x(x), y(y)
{
}

// The first settings dialog of a tournament has gone: its line-up stands from now on.
CasinoPlayerBox::~CasinoPlayerBox()
{
    if (CasinoRoom* room = CasinoRoom::Current(); room && IsTournament())
        room->FixLineUp();
    // The list goes before the button it hangs under, and Release clears its callback so that it
    // does not reach back into this box.
    CasinoDropList::Release(dropList);
    delete std::exchange(dropButton, nullptr);
    delete std::exchange(clearButton, nullptr);
    delete std::exchange(portrait, nullptr);
    delete std::exchange(credit, nullptr);
    delete std::exchange(nameText, nullptr);
    delete std::exchange(bankText, nullptr);
}

// Item 303 gives index 2 and so character 9. Item 321, the real person, gives index 20, which lies
// past the table, and returns -1.
int32_t CasinoPlayerBox::CharacterOfItem(int32_t id)
{
    const int32_t item = id - kFirstCharacterItem;
    return item >= 0 && item < kCharacterItems ? kItemCharacters[item] : -1;
}

// The inverse of the item table: character 9 is found at index 2 and gets cel 2. A character not
// in the table falls back to cel 0, the cel of character 7.
int32_t CasinoPlayerBox::PortraitCelOf(int32_t character)
{
    const auto* found = std::find(kItemCharacters.begin(), kItemCharacters.end(), character);
    return found == kItemCharacters.end() ? 0
                                          : static_cast<int32_t>(found - kItemCharacters.begin());
}

// Runs once, from the first SetRecord. The page must have its plane by then and there must be a
// current game, whose room number picks the menu. All parts are placed relative to the box's x and
// y.
void CasinoPlayerBox::MakeParts()
{
    kelPlane* dialog = page->GetPlane();
    dropButton = new kelPopUpButton(index);
    dropButton->SetPlane(dialog);
    dropButton->SetView(kDropView);
    dropButton->SetLabelFonts(kFont, -1, kDisabledFont);
    dropButton->InitButton(0, 0);
    dropButton->SetPriority(kPartPriority);
    dropButton->MoveTo(x + 106, y + 8);
    dropList = new PlayerDropList(this);
    // If the room deletes the list first, the null pointer keeps CloseList and the destructor away
    // from it.
    dropList->SetOnDeleted([this] { dropList = nullptr; });
    const bool poker = TheCasinoGame()->GetCurrentRoomNumber() == kPokerRoom;
    dropList->BuildFor(dropButton, poker ? PlayerDropList::kPokerMenu : PlayerDropList::kMenu);
    clearButton = new ClearPlayerButton(this);
    DialogParts::PlaceButton(clearButton, dialog, "Clear", x + 106, y + 32, kClearPriority, 0);
    portrait = new kelView;
    portrait->SetPlane(dialog);
    portrait->InitAt(kPortraitView, x + 10, y + 11, kPartPriority);
    nameText = DialogParts::MakeText(dialog, kTextFont, x + 12, y + 99, kNameWidth, kTextHeight,
                                     kPartPriority, kelText::kAlignLeft | kelText::kAlignTop);
    bankText = DialogParts::MakeText(dialog, kTextFont, x + 106, y + 85, kBankWidth, kTextHeight,
                                     kPartPriority, kelText::kAlignLeft | kelText::kAlignTop);
    credit = new kelView;
    credit->SetPlane(dialog);
    credit->InitAt(kCreditView, x + 106, y + 66, kPartPriority);
}

// The box keeps the pointer and not a copy, so the record must outlive its use here. Passing the
// same record again is how the box is refreshed after a change; visibility is left to a following
// Show.
void CasinoPlayerBox::SetRecord(PlayerRecord* newRecord)
{
    record = newRecord;
    if (!dropButton)
        MakeParts();
    Fill();
    ApplyAvailability();
}

void CasinoPlayerBox::Fill()
{
    const bool empty = record->seatKind == PlayerRecord::kOpenSeat;
    const bool person = record->IsHuman();
    dropButton->SetLabel(empty ? "Add" : "Replace");
    // An open seat gets some cel here too, but Show keeps its portrait hidden.
    portrait->SetCel(person ? record->picture + kPeoplesFirstCel
                            : PortraitCelOf(record->characterKind));
    nameText->SetText(
        empty ? ""
              : std::string(record->name, strnlen(record->name, PlayerRecord::kNameSize)).c_str());
    // The text stays empty for a computer character, so an amount left from a person who sat here
    // before is wiped.
    std::string bank;
    if (person)
    {
        bank = "$";
        FormatDollarsAndCents(bank, record->bank, true, true);
    }
    bankText->SetText(bank.c_str());
    if (person)
        credit->SetCel(record->creditLevel);
}

// Once disabled a button stays so while the dialog lasts: a round that starts does not end
// before the dialog closes.
void CasinoPlayerBox::ApplyAvailability()
{
    Game* game = TheCasinoGame();
    CasinoRoom* room = CasinoRoom::Current();
    if (!room || !game->IsAtGameTable())
        return;
    const bool tournament = IsTournament();
    // At pai gow the seats may change between hands, but not while the human sets a hand.
    const bool humanSetting = game->GetCurrentRoomNumber() == kPaiGowRoom &&
                              TheTableHooks.paigowHumanSetting &&
                              TheTableHooks.paigowHumanSetting();
    // Three outcomes follow: a table whose players may change restricts nothing, a tournament
    // whose line-up is not yet fixed loses just the Clear button, and the remaining cases lose
    // both buttons. A human setting a hand at pai gow always leads to the last.
    if (room->CanChangePlayers() && !tournament && !humanSetting)
        return;
    if (tournament && !room->IsLineUpFixed() && !humanSetting)
        return clearButton->Disable();
    dropButton->SetLabel("Disabled");
    dropButton->Disable();
    clearButton->Disable();
}

void CasinoPlayerBox::Show()
{
    // Without a record, or for any seat but the first at a one-seat game, a request to show the
    // box hides it instead.
    if (!record || (index != 0 && IsOneSeatRoom()))
        return Hide();
    kelFeature::Show();
    const bool empty = record->seatKind == PlayerRecord::kOpenSeat;
    const bool person = record->IsHuman();
    dropButton->Show();
    SetShown(portrait, !empty);
    SetShown(nameText, !empty);
    // Clear is withheld from an open seat, throughout a tournament, and from a person in the first
    // box, who can be replaced but not removed.
    SetShown(clearButton, !empty && !IsTournament() && !(person && index == 0));
    SetShown(credit, !empty && person);
    SetShown(bankText, !empty && person);
}

void CasinoPlayerBox::Hide()
{
    kelFeature::Hide();
    // Show can call Hide before any record was set, when no parts exist yet.
    if (!dropButton)
        return;
    for (kelFeature* part : std::initializer_list<kelFeature*>{dropButton, clearButton, portrait,
                                                               credit, nameText, bankText})
        part->Hide();
    CloseList();
}

void CasinoPlayerBox::CloseList()
{
    if (dropList && dropList->IsShown())
        dropList->CloseAll();
}

// The list keeps no choice of its own: the seat's record is what the box shows, and a character
// chosen before can be chosen again after the seat was cleared.
void CasinoPlayerBox::ItemChosen(int32_t id)
{
    dropList->SetSelection(0);
    if (const int32_t character = CharacterOfItem(id); character >= 0)
        return ChooseCharacter(character, ComputerRoster::NameOf(character));
    Fill();
    // Only the real-person item goes on from here, and an open sign-in dialog is not joined by a
    // second one.
    if (id != kRealPerson || LoginDialog::Current)
        return;
    auto* signIn = new LoginDialog(0);
    signIn->SetPic(kSignInPicture, 0);
    // The sign-in dialog works on this seat's record, the same one the box shows.
    signIn->Build(record);
    signIn->Center(0, 0);
    signIn->ShowAll();
}

bool CasinoPlayerBox::IsOtherSeatHolding(int32_t character) const
{
    CasinoGameDialog* dialog = page->GetDialog();
    for (int32_t seat = 0; seat < Game::kSeats; ++seat)
    {
        const PlayerRecord& other = dialog->GetRecordCopy(seat);
        // The own seat is told apart by address, which works because `record` points into the
        // dialog's copies. People are ignored: characterKind counts only for a computer seat.
        if (&other != record && other.seatKind == PlayerRecord::kComputer &&
            other.characterKind == character)
            return true;
    }
    return false;
}

void CasinoPlayerBox::ChooseCharacter(int32_t character, const char* name)
{
    // Choosing the character who already sits here neither warns nor seats them again, so the
    // record is left untouched.
    const bool same =
        record->seatKind == PlayerRecord::kComputer && record->characterKind == character;
    if (!same && IsOtherSeatHolding(character))
    {
        const std::string text = std::string(name) + " is already sitting at the table.";
        ShowMessageBox(nullptr, text.c_str(), "Players", MB_OK | MB_TASKMODAL);
    }
    else if (!same)
        ComputerRoster::SeatCharacter(*record, character);
    // A refused choice comes through here as well: the record is unchanged, and the box is simply
    // filled from it again.
    SetRecord(record);
    Show();
}

void CasinoPlayerBox::Clear()
{
    // Only the dialog's copy is emptied; the current room receives it when the dialog is applied.
    ComputerRoster::EmptySeat(*record);
    SetRecord(record);
    Show();
}

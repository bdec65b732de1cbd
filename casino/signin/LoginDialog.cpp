/*
 * Runs the sign-in dialog, which picks, creates, resets or deletes a player and hands the chosen
 * record to the game. Build makes the controls, reads the player files into list rows and settles
 * on a first selection. After that most methods share working, the record being edited:
 * SelectPlayer fills it from a row and its file, and PrepareNewPlayer clears it for a new name.
 * The list's selection tells those two states apart. DoButton carries out the buttons, and closing
 * runs through End and Finish, where working reaches seat 0 or the target record.
 */
#include "casino/signin/LoginDialog.h"

#include "casino/bank/GamblersBank.h"
#include "casino/bank/Money.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/files/PlayerFile.h"
#include "casino/lobby/Room0.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "casino/signin/BankEditBox.h"
#include "casino/signin/BankRadioButton.h"
#include "casino/signin/CreditCard.h"
#include "casino/signin/LoginButton.h"
#include "casino/signin/LoginListBox.h"
#include "casino/signin/LoginListText.h"
#include "casino/signin/LoginNameEditBox.h"
#include "casino/signin/LoginPictureScroll.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelButtonGroup.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelRoom.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/VIniFile.h"
#include "engine/platform/files/WholeFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <strings.h>
#include <utility>

namespace
{
constexpr int32_t kTitleHeight = 25;
constexpr int32_t kTitleFont = 32;

struct ButtonPlace
{
    const char* label;
    int32_t x;
    int32_t y;
};
// Looked up by button index in MakeButtons, so the rows must keep the order of the button
// constants.
constexpr std::array<ButtonPlace, LoginDialog::kButtons> kButtonPlaces = {{
    {"New", 210, 137},
    {"Reset", 278, 137},
    {"Delete", 346, 137},
    {"OK", 279, 309},
    {"Cancel", 347, 309},
}};
constexpr int32_t kButtonView = 1003;
constexpr int32_t kButtonPriority = 3;
constexpr uint8_t kEnter = 13;

constexpr int32_t kChooserBack = 1066;
constexpr int32_t kChooserForward = 1067;
constexpr int32_t kChooserThumb = 1068;
constexpr int32_t kListBack = 1036;
constexpr int32_t kListForward = 1035;
constexpr int32_t kListThumb = 1037;
constexpr int32_t kListView = 1123;
constexpr int32_t kRowNormalFont = 37;
constexpr int32_t kRowSelectedFont = 49;
constexpr int32_t kRowPriority = 4;

constexpr int32_t kCardView = 1089;
constexpr int32_t kBankBackingView = 1064;
constexpr int32_t kRadioView = 1063;
constexpr int32_t kPortraitFrameView = 1249;
constexpr int32_t kCaretView = 6019;

constexpr int32_t kLabelFont = 37;
constexpr int32_t kDisabledLabelFont = 48;
constexpr int32_t kNoFont = -1;
constexpr int32_t kRadioLabelGap = 20;
constexpr int32_t kCardNumberFont = 40;
constexpr int32_t kBankFont = 47;
constexpr int32_t kBankBoxFont = 4;

// The first group is the same in each generated number. The limit keeps the other groups between 0
// and 9999, so that they fit four digits.
constexpr int32_t kCardFirstGroup = 7777;
constexpr uint32_t kCardGroupLimit = 10000;

constexpr Money kDefaultBankroll{5000, 0};

// The tables where one person may take more than one seat.
constexpr int32_t kBlackjackRoom = 0;
constexpr int32_t kPaiGowRoom = 3;

kelText* MakeText(kelPlane* plane, const char* text, int32_t font, int32_t x, int32_t y,
                  int32_t priority)
{
    auto* made = new kelText;
    made->SetPlane(plane);
    made->SetText(text);
    made->SetFont(font);
    made->InitAt(x, y, priority);
    return made;
}

kelView* MakeView(kelPlane* plane, int32_t view, int32_t x, int32_t y, int32_t priority)
{
    auto* made = new kelView;
    made->SetPlane(plane);
    made->InitAt(view, x, y, priority);
    return made;
}

// A bounded, terminated copy into a record's fixed field.
template <size_t N> void CopyField(char (&field)[N], const char* text)
{
    // Stopping at N - 1 leaves room for the terminating zero, and a null text copies as an empty
    // one. Clearing the whole tail keeps bytes of a longer earlier value out of the record.
    const size_t length = strnlen(text ? text : "", N - 1);
    std::memcpy(field, text ? text : "", length);
    std::memset(field + length, 0, N - length);
}

// Reads a fixed field that may fill all its bytes with no terminating zero, so the search for the
// end is bounded by size.
std::string FieldText(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

// Something lies under the name: a player file, whole or not, or anything else a new player's
// file must not be written over. A FIFO of that name is never opened for reading, which would
// wait for a writer for ever.
bool NameIsTaken(const std::string& fileName)
{
    if (std::FILE* file = OpenRegularFile(fileName))
    {
        std::fclose(file);
        return true;
    }
    // Reads errno as the failed open left it, so no other call may come between. Only ENOENT means
    // the name is free; any other error counts as taken.
    return errno != ENOENT;
}

// Orders rows by name without regard to case. The casts hold only while the list contains nothing
// but LoginListText items, as AddRow makes them.
int CompareRows(const kelObject* a, const kelObject* b)
{
    auto* left = const_cast<LoginListText*>(static_cast<const LoginListText*>(a));
    auto* right = const_cast<LoginListText*>(static_cast<const LoginListText*>(b));
    return strcasecmp(left->GetText(), right->GetText());
}

// Null when there is no application or it has no settings, so callers test the result before using
// it.
VIniFile* Settings()
{
    return TheApplication ? TheApplication->GetSettings() : nullptr;
}
} // namespace

LoginDialog* LoginDialog::Current = nullptr;

// Current is how the controls' event handlers find the dialog. The controls themselves do not
// exist until Build has run.
LoginDialog::LoginDialog(int32_t signInMode) : kelDialogBox(0, true), signInMode(signInMode)
{
    Current = this;
}

LoginDialog::~LoginDialog()
{
    // Here and below, exchange sets the member to null before the object is deleted, so the dialog
    // never holds a pointer to a control that is already gone.
    for (LoginButton*& button : buttons)
        delete std::exchange(button, nullptr);
    for (BankRadioButton*& button : bankrollButtons)
        delete std::exchange(button, nullptr);
    delete std::exchange(bankrollChoice, nullptr);
    delete std::exchange(pictureChooser, nullptr);
    delete std::exchange(playerList, nullptr);
    delete std::exchange(card, nullptr);
    delete std::exchange(bankText, nullptr);
    delete std::exchange(bankBacking, nullptr);
    delete std::exchange(bankBox, nullptr);
    delete std::exchange(bankrollLabel, nullptr);
    delete std::exchange(dollarSign, nullptr);
    delete std::exchange(cardNumberText, nullptr);
    delete std::exchange(nameBox, nullptr);
    delete std::exchange(portraitFrame, nullptr);
    // End may have cleared Current already, or a newer dialog may have taken it, so only this
    // dialog's own entry is removed.
    if (Current == this)
        Current = nullptr;
    if (Room0* lobby = Room0::Current())
        lobby->StartLobbyMusic();
}

// Null for an index outside 0 to kButtons - 1.
LoginButton* LoginDialog::GetButton(int32_t index) const
{
    return index >= 0 && index < kButtons ? buttons[index] : nullptr;
}

// All controls are made before the list is filled, because the selection at the end writes to
// controls from each of the Make methods. Those methods skip what already exists, so a second
// Build reuses the controls and only refills the list.
void LoginDialog::Build(PlayerRecord* targetRecord)
{
    SetTitleHeight(kTitleHeight);
    target = targetRecord;
    Game* game = TheCasinoGame();
    // A copy, so edits reach the original record only in Finish. It is taken before
    // FillPlayerList, whose filter compares names with working.
    working = signInMode || !target ? *game->GetPlayerRecord(0) : *target;
    SetMessage(signInMode ? "Sign In" : "Change Player", kTitleFont);
    MakeButtons();
    MakePictureChooser();
    MakeList();
    MakeTexts();
    MakeBankroll();
    NewCardNumber();
    FillPlayerList();
    char lastLogin[PlayerRecord::kNameSize] = {};
    if (VIniFile* settings = Settings())
        settings->GetString(kLastLoginKey, "", lastLogin, sizeof lastLogin);
    pictureChooser->SetPosition(0);
    if (signInMode && playerList->GetCount() == 0)
    {
        PrepareNewPlayer();
        return LockForTournament();
    }
    // Sign-in looks for the last login, a change of player for the person now in working. A name
    // that is not in the list gives a negative index, which max turns into row 0.
    const int32_t row = signInMode ? std::max(0, playerList->IndexOfText(lastLogin, true))
                                   : std::max(0, playerList->IndexOfText(working.name, true));
    if (playerList->GetCount() == 0)
        PrepareNewPlayer();
    else
    {
        // The row is marked first, so that SelectedRow already answers it while SelectPlayer loads
        // it into the controls and working.
        playerList->Select(row);
        SelectPlayer(row);
    }
    // PrepareNewPlayer enables New and the bankroll choice without asking about a tournament, so
    // the lock has to come after it.
    LockForTournament();
}

void LoginDialog::MakeButtons()
{
    for (int32_t index = 0; index < kButtons; ++index)
    {
        if (buttons[index])
            continue;
        auto* button = new LoginButton(index);
        button->SetPlane(this);
        button->SetView(kButtonView);
        // The label follows what DoButton does with this index: at sign-in it asks to quit the
        // casino, otherwise it closes the dialog without accepting.
        button->SetLabel(index == kQuit && signInMode ? "Quit" : kButtonPlaces[index].label);
        button->SetLabelFonts(35, 36, 51);
        button->SetPriority(kButtonPriority);
        button->InitButton(0, 0);
        button->MoveTo(kButtonPlaces[index].x, kButtonPlaces[index].y);
        if (index == kOK)
        {
            button->SetLookCels(4, 5, 6, 7);
            button->SetHotKey(kEnter);
        }
        buttons[index] = button;
    }
}

void LoginDialog::MakePictureChooser()
{
    if (pictureChooser)
        return;
    pictureChooser = new LoginPictureScroll;
    pictureChooser->SetPlane(this);
    pictureChooser->SetPartViews(kChooserBack, kChooserForward, kChooserThumb);
    pictureChooser->SetPriority(kButtonPriority);
    pictureChooser->Init();
    pictureChooser->MoveTo(57, 132);
    pictureChooser->SetSize(85, 15);
    // The dialog keeps no pointer of its own to this view; it is handed to the chooser.
    auto* portrait = new kelView;
    portrait->SetPlane(this);
    portrait->InitAt(LoginPictureScroll::kPortraitView, 58, 48, kButtonPriority + 2);
    pictureChooser->SetPortrait(portrait);
}

// The row is updated along with working because SelectPlayer copies the picture from the row:
// without this, selecting the row again would bring the old picture back. With no row selected
// only working changes, and CreatePlayerFile later reads the chooser's position.
void LoginDialog::PictureChosen(int32_t picture)
{
    working.picture = static_cast<int8_t>(picture);
    if (LoginListText* row = SelectedRow())
        row->picture = static_cast<int8_t>(picture);
}

void LoginDialog::MakeList()
{
    if (playerList)
        return;
    playerList = new LoginListBox;
    playerList->SetPlane(this);
    playerList->Create(kListBack, kListForward, kListThumb);
    playerList->SetPriority(1);
    playerList->SetView(kListView);
    playerList->PlaceAt(209, 44);
    playerList->MoveScrollBar(390, 47);
    playerList->SetScrollBarHeight(76);
    playerList->SetRowWidth(177);
    playerList->SetRowOrigin(213, 48);
    playerList->SetRowIndent(4);
}

void LoginDialog::MakeTexts()
{
    // The card is the first control made here, so its presence stands for all the others.
    if (card)
        return;
    card = new CreditCard;
    card->SetPlane(this);
    card->InitAt(kCardView, 3, 145, 1);
    bankText = MakeText(this, "", kBankFont, 20, 161, 1);
    bankText->SetWidth(160);
    bankText->SetHeight(15);
    bankText->SetAlignment(kelText::kAlignCentre | kelText::kAlignMiddle);
    bankBacking = MakeView(this, kBankBackingView, 237, 262, 2);
    bankBox = new BankEditBox;
    bankBox->SetPlane(this);
    bankBox->SetText("");
    bankBox->SetFont(kBankBoxFont);
    bankBox->SetWidth(200);
    bankBox->SetHeight(15);
    // LargeMode outlasts the dialog, so a new box has to start at the length that goes with the
    // current mode.
    bankBox->SetMaxLength(BankEditBox::LargeMode ? BankEditBox::kLargeLength
                                                 : BankEditBox::kNormalLength);
    bankBox->InitAt(244, 266, 3);
    bankBox->StopEditing();
    bankrollLabel = MakeText(this, "Starting bankroll:", kLabelFont, 212, 190, 1);
    dollarSign = MakeText(this, "$", kLabelFont, 228, 266, 3);
    cardNumberText = MakeText(this, "", kCardNumberFont, 26, 237, 2);
    cardNumberText->SetWidth(200);
    cardNumberText->SetHeight(15);
    nameBox = new LoginNameEditBox;
    nameBox->SetPlane(this);
    nameBox->SetText("");
    nameBox->SetFont(kCardNumberFont);
    nameBox->SetAlignment(kelText::kAlignLeft | kelText::kAlignTop);
    nameBox->SetWidth(110);
    nameBox->SetHeight(15);
    nameBox->SetCaretView(kCaretView);
    nameBox->SetMaxLength(kNameLength);
    nameBox->InitAt(29, 261, 3);
    portraitFrame = MakeView(this, kPortraitFrameView, 54, 44, 1);
}

void LoginDialog::MakeBankroll()
{
    if (bankrollChoice)
        return;
    bankrollChoice = new kelButtonGroup;
    bankrollChoice->SetPlane(this);
    bankrollChoice->SetPriority(1);
    constexpr std::array<const char*, 2> kLabels = {"$5,000 (default)", "Other (under $5,000)"};
    constexpr std::array<int32_t, 2> kY = {207, 232};
    // The value is also the index into the labels, the positions and bankrollButtons, so kDefault
    // and kOther must stay 0 and 1.
    for (int32_t value = 0; value < 2; ++value)
    {
        auto* button = new BankRadioButton(value, value == BankRadioButton::kDefault);
        button->SetPlane(this);
        button->SetView(kRadioView);
        button->SetLabel(kLabels[value]);
        button->SetLabelFonts(kLabelFont, kNoFont, kDisabledLabelFont);
        // The labels stand clear of the round boxes, which would otherwise cover their start.
        button->SetLabelGap(kRadioLabelGap);
        button->SetPriority(1);
        button->InitButton(0, 0);
        button->MoveTo(218, kY[value]);
        // The group is asked which value is chosen, while bankrollButtons keeps the pointers for
        // enabling, showing and deleting.
        bankrollChoice->AddButton(button);
        bankrollButtons[value] = button;
    }
}

// Uses the controls without testing them, so Build must have run. DoButton also calls it to bring
// the dialog back after an OK that could not go through.
void LoginDialog::ShowAll()
{
    Show();
    for (LoginButton* button : buttons)
        button->Show();
    pictureChooser->Show();
    playerList->Show();
    card->Show();
    bankText->Show();
    bankBacking->Show();
    bankBox->Show();
    for (BankRadioButton* button : bankrollButtons)
        button->Show();
    bankrollLabel->Show();
    dollarSign->Show();
    cardNumberText->Show();
    nameBox->Show();
    portraitFrame->Show();
}

// The number is kept in cardNumber as well as shown, because the text changes to a selected
// player's number while CreatePlayerFile needs the generated one. Groups are padded with zeros:
// 42, 9000 and 5 give "7777  0042  9000  0005".
void LoginDialog::NewCardNumber()
{
    char text[LoginListText::kCardNumberSize];
    const auto group = [] { return static_cast<int>(RandomBelow(kCardGroupLimit)); };
    // Drawn in separate statements because C++ does not fix the order in which the arguments of a
    // call are evaluated, so draws made inside the snprintf call could land in different groups.
    const int second = group();
    const int third = group();
    const int fourth = group();
    std::snprintf(text, sizeof text, "%04d  %04d  %04d  %04d", kCardFirstGroup, second, third,
                  fourth);
    cardNumber = text;
    cardNumberText->SetText(text);
}

// The row carries its own copies of the picture, credit level, bank and card number, which
// SelectPlayer prefers to those in the file. The list is not sorted here; callers do that once
// their rows are in.
LoginListText* LoginDialog::AddRow(const PlayerRecord& record)
{
    auto* row = new LoginListText;
    row->SetPlane(this);
    row->SetFonts(kRowNormalFont, kRowSelectedFont);
    row->SetHeight(kelListBox::kRowHeight);
    row->SetPriority(kRowPriority);
    playerList->AddItem(row)->Init();
    row->SetText(FieldText(record.name, sizeof record.name).c_str());
    row->picture = record.picture;
    row->creditLevel = record.creditLevel;
    row->bank = record.bank;
    CopyField(row->cardNumber, FieldText(record.cardNumber, sizeof record.cardNumber).c_str());
    return row;
}

void LoginDialog::FillPlayerList()
{
    // Starting from an empty list keeps a second Build from listing players twice.
    playerList->RemoveAllItems();
    for (int32_t number = 0; number < PlayerFile::kFiles; ++number)
    {
        const std::string fileName = PlayerFile::NameOf(number);
        PlayerRecord record;
        if (!PlayerFile::Read(record, fileName.c_str()))
        {
            // A number with nothing under its name is an ordinary free slot and passes in silence.
            // Only a name that is taken but gives no record is reported.
            if (NameIsTaken(fileName))
                DebugPrint("Player file %s is not a whole record: skipped\n", fileName.c_str());
            continue;
        }
        if (IsPlayerUnavailable(record.name, record.bank.dollars))
            continue;
        AddRow(record);
    }
    playerList->Sort(CompareRows);
}

// Null while a new player is being entered. OnNew, PictureChosen and the OK button use this to
// tell a new player from an existing one.
LoginListText* LoginDialog::SelectedRow() const
{
    const int32_t index = playerList->GetSelectedIndex();
    return index >= 0 ? static_cast<LoginListText*>(playerList->GetItem(index)) : nullptr;
}

// Loads a row into the controls and into working. It does not mark the row in the list, which is
// the caller's part, and an index with no item changes nothing.
void LoginDialog::SelectPlayer(int32_t index)
{
    auto* row = static_cast<LoginListText*>(playerList->GetItem(index));
    if (!row)
        return;
    pictureChooser->SetPosition(row->picture);
    // The loop needs the constants from kNew to kOK to be consecutive. The quit button is left
    // alone.
    for (int32_t button = kNew; button <= kOK; ++button)
        buttons[button]->Enable();
    buttons[kNew]->SetLabel("New");
    std::string bank = "Bank: $";
    FormatDollarsAndCents(bank, row->bank, true, true);
    bankText->SetText(bank.c_str());
    cardNumberText->SetText(row->cardNumber);
    // The starting bankroll can be chosen only for a new player; PrepareNewPlayer enables these
    // again.
    for (BankRadioButton* button : bankrollButtons)
        button->Disable();
    bankBox->SetText("");
    bankBox->StopEditing();
    nameBox->StopEditing();
    nameBox->SetText(row->GetText());
    // The flag left by the hidden click on the card is spent on this one row. This comes before
    // the card and working take their credit level from the row.
    if (specialCard)
    {
        row->creditLevel = CreditCard::kSpecialCel;
        specialCard = false;
    }
    card->SetCel(row->creditLevel);
    CasinoRoom* room = CasinoRoom::Current();
    // Must follow the loop above, which has just enabled Reset: a player whom the room does not
    // let leave cannot be reset either.
    if (room && !room->CanPlayerLeave(row->GetText()))
        buttons[kReset]->Disable();
    PlayerRecord found;
    // The file supplies the fields that a row does not carry. The seat number and character belong
    // to the seat being edited, not to the person, so they are saved from working before it is
    // replaced. If no file is found, working keeps its other fields.
    if (!PlayerFile::Find(row->GetText(), found).empty())
    {
        found.seatNumber = working.seatNumber;
        found.character = working.character;
        working = found;
    }
    // The row's values go on top of the file's, since a picture chosen or a special card given in
    // this dialog is held by the row.
    CopyField(working.name, row->GetText());
    CopyField(working.cardNumber, row->cardNumber);
    working.seatKind = PlayerRecord::kHuman;
    working.characterKind = PlayerRecord::kHumanCharacter;
    working.picture = row->picture;
    working.bank = row->bank;
    working.creditLevel = row->creditLevel;
    // New, Reset, Delete and OK were enabled above, so a tournament has to shut them again.
    LockForTournament();
}

// Clears the selection, which turns the New button into Add. The name box keeps its text, because
// NameTyped calls this while a name is being typed; callers that want a different text set it
// first.
void LoginDialog::PrepareNewPlayer()
{
    playerList->ClearSelection();
    bankText->SetText("");
    card->SetCel(0);
    buttons[kNew]->SetLabel("Add");
    buttons[kNew]->Enable();
    buttons[kReset]->Disable();
    buttons[kDelete]->Disable();
    for (BankRadioButton* button : bankrollButtons)
        button->Enable();
    nameBox->StartEditing();
    bankBox->StopEditing();
    // The seat number and character are left as they are, because CreatePlayerFile takes them from
    // working for the new player.
    CopyField(working.name, "");
    working.characterKind = PlayerRecord::kOpenSeatCharacter;
    working.picture = 0;
    working.bank = Money{0, 0};
    working.seatKind = PlayerRecord::kOpenSeat;
    working.creditLevel = 0;
}

// Counts the seats held by a human of this name. While the settings dialog is open, its record
// copies are counted in place of the game's own records.
int32_t LoginDialog::SeatedHumans(const char* name) const
{
    Game* game = TheCasinoGame();
    int32_t count = 0;
    for (int32_t seat = 0; seat < Game::kSeats; ++seat)
    {
        const PlayerRecord& record =
            TheGameDialog ? TheGameDialog->GetRecordCopy(seat) : *game->GetPlayerRecord(seat);
        count += record.IsHuman() && record.HasName(name) ? 1 : 0;
    }
    return count;
}

bool LoginDialog::IsSeatedHuman(const char* name) const
{
    return SeatedHumans(name) > 0;
}

// Decides which players FillPlayerList leaves out when a seat changes hands; sign-in leaves out
// nobody. A player without a seat is refused only by a tournament whose level is above their
// dollars: at a level of 1000, 999 is refused and 1000 is not. A seated player is always refused
// in a tournament.
bool LoginDialog::IsPlayerUnavailable(const char* name, int32_t bankDollars) const
{
    if (signInMode)
        return false;
    Game* game = TheCasinoGame();
    const bool tournament = game->IsTournamentPlay() != 0;
    const int32_t seated = SeatedHumans(name);
    if (seated == 0)
    {
        const CasinoRoom* room = CasinoRoom::Current();
        return tournament && room && bankDollars < room->GetTournamentLevel();
    }
    if (tournament)
        return true;
    // The person already in the seat being edited stays in the list, so that Build can select them
    // again.
    if (working.seatKind == PlayerRecord::kHuman &&
        strncasecmp(name, working.name, PlayerRecord::kNameSize) == 0)
        return false;
    switch (game->GetCurrentRoomNumber())
    {
        case kBlackjackRoom:
            return false;
        case kPaiGowRoom:
            // A player with one seat here may take another, while one who holds two is left out.
            return seated == 2;
        default:
            return true;
    }
}

void LoginDialog::LockForTournament()
{
    if (!TheCasinoGame()->IsTournamentPlay())
        return;
    for (int32_t button : {kNew, kReset, kDelete})
        buttons[button]->Disable();
    nameBox->StopEditing();
    bankBox->StopEditing();
    for (BankRadioButton* button : bankrollButtons)
        button->Disable();
    // With players to choose from, OK and the portrait chooser stay in use. With an empty list OK
    // would go on to create a player, so it is disabled too.
    if (playerList->GetCount() != 0)
        return;
    buttons[kOK]->Disable();
    pictureChooser->Disable();
}

// Seated humans are asked about as well, because FillPlayerList may have left them out of the
// list.
bool LoginDialog::IsNameKnown(const char* name) const
{
    return playerList->ContainsText(name, true) || IsSeatedHuman(name);
}

void LoginDialog::Tell(const char* text, const char* caption)
{
    ShowMessageBox(nullptr, text, caption, MB_OK | MB_TASKMODAL);
}

void LoginDialog::OnNew()
{
    const char* name = nameBox->GetText();
    // A name that is seated but not listed belongs to someone the filter left out, so there is no
    // row to select and no new player to make.
    if (!playerList->ContainsText(name, true) && IsSeatedHuman(name))
        return Tell("This player already exists.", "Duplicate Player");
    // One button does two jobs: with a row selected it clears the form for a new player, and with
    // none it creates the player whose name has been typed.
    if (SelectedRow())
    {
        nameBox->SetText("");
        NewCardNumber();
        return PrepareNewPlayer();
    }
    if (!CreateNewPlayer())
        return;
    buttons[kNew]->SetLabel("New");
}

// Checks the name and the number of files before writing, and tells the user about each failure.
// On success the new player is listed and selected, and working holds the new record.
bool LoginDialog::CreateNewPlayer()
{
    const std::string name = nameBox->GetText();
    if (playerList->ContainsText(name.c_str(), true) || IsSeatedHuman(name.c_str()))
    {
        Tell("This name is already used. Please choose another.", "Duplicate Name");
        return false;
    }
    // The cast is needed because isalnum is undefined for negative values, which a plain char
    // above 127 can become.
    if (name.empty() || !std::isalnum(static_cast<unsigned char>(name[0])))
    {
        Tell("You must enter a name, or select a name from the list, to create or sign-in a "
             "player.",
             "Invalid Name");
        return false;
    }
    // Counts whole records, not names in use. A damaged file is not counted but still holds its
    // name, so with the other names taken it is CreatePlayerFile that finds no room and refuses.
    int32_t readable = 0;
    for (int32_t number = 0; number < PlayerFile::kFiles; ++number)
    {
        PlayerRecord record;
        readable += PlayerFile::Read(record, PlayerFile::NameOf(number).c_str()) ? 1 : 0;
    }
    if (readable == PlayerFile::kFiles)
    {
        Tell("There are too many players to create another.  Delete an old player in order to "
             "create a new one.",
             "New Player");
        return false;
    }
    if (!CreatePlayerFile())
    {
        Tell("Unable to create the new player.", "Error");
        return false;
    }
    // CreatePlayerFile has just put the new record in working.
    AddRow(working);
    playerList->Sort(CompareRows);
    // Sorting may have moved the new row, so its index is looked up afterwards.
    const int32_t row = playerList->IndexOfText(name.c_str(), true);
    playerList->Select(row);
    SelectPlayer(row);
    return true;
}

// Reads up to the first character that is not a digit, so a text with no leading digit gives 0.
// Holding the value to the int32_t maximum at each step keeps a long text from overflowing the
// 64-bit product. The result is then capped at the bank's limit.
int32_t LoginDialog::ParseBankroll(const char* digits)
{
    int64_t value = 0;
    for (const char* at = digits; *at >= '0' && *at <= '9'; ++at)
        value = std::min<int64_t>(value * 10 + (*at - '0'), std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(std::min<int64_t>(value, GamblersBank::kMostDollars));
}

bool LoginDialog::IsHiddenClick(const kelEvent& event)
{
    // Comparing with the whole mask asks for Shift, Ctrl and Alt together; testing for a nonzero
    // result would accept any one of them.
    constexpr int32_t kHiddenKeys = kelEvent::kShift | kelEvent::kCtrl | kelEvent::kAlt;
    return event.type == kelEvent::kButtonDown && !event.claimed &&
           (event.modifiers & kHiddenKeys) == kHiddenKeys;
}

// Builds the new record from a reset seat, writes it, and puts it in working only once the write
// has succeeded, so a failure leaves working as it was.
bool LoginDialog::CreatePlayerFile()
{
    PlayerRecord record;
    TheCasinoGame()->ResetSeat(0, &record);
    CopyField(record.name, nameBox->GetText());
    CopyField(record.cardNumber, cardNumber.c_str());
    record.picture = static_cast<int8_t>(pictureChooser->GetPosition());
    record.seatKind = PlayerRecord::kHuman;
    record.characterKind = PlayerRecord::kHumanCharacter;
    record.creditLevel = 0;
    const char* typed = bankBox->GetText();
    // Choosing the other amount but typing nothing still gives the default, while 750 gives
    // Money{750, 0}.
    const bool byDefault =
        bankrollChoice->GetSelectedValue() == BankRadioButton::kDefault || !typed || !*typed;
    record.bank = byDefault ? kDefaultBankroll : Money{ParseBankroll(typed), 0};
    std::string fileName;
    // Takes the lowest free number. Asking whether the name is taken, not whether the file can be
    // read, keeps a damaged file from being overwritten.
    for (int32_t number = 0; number < PlayerFile::kFiles && fileName.empty(); ++number)
        if (!NameIsTaken(PlayerFile::NameOf(number)))
            fileName = PlayerFile::NameOf(number);
    if (fileName.empty())
        return false;
    CopyField(record.fileName, fileName.c_str());
    if (!PlayerFile::Write(record, fileName.c_str()))
        return false;
    newFileName = fileName;
    // Set after the write, so these two belong to the seat in working and the file keeps the
    // values from ResetSeat.
    record.character = working.character;
    record.seatNumber = signInMode ? 0 : working.seatNumber;
    working = record;
    return true;
}

void LoginDialog::DeleteSelectedPlayer()
{
    LoginListText* row = SelectedRow();
    if (!row)
        return;
    const std::string name = row->GetText();
    // When a seat is being changed, the person may be playing at the table, so their file has to
    // stay.
    if (!signInMode && IsSeatedHuman(name.c_str()))
        return Tell("This player is signed in and cannot be deleted.", "Cannot Delete");
    if (ShowMessageBox(nullptr,
                       "Are you sure you want to delete this player, including all\nof his/her "
                       "game statistics?",
                       "Delete!", MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return;
    PlayerRecord found;
    const std::string fileName = PlayerFile::Find(name.c_str(), found);
    // A negative number means that the name led to no player file; the row and the settings are
    // then left alone too.
    if (PlayerFile::NumberOf(fileName.c_str()) < 0)
        return;
    char lastLogin[PlayerRecord::kNameSize] = {};
    VIniFile* settings = Settings();
    if (settings)
        settings->GetString(kLastLoginKey, "", lastLogin, sizeof lastLogin);
    // Keeps the next sign-in from looking for a player who is gone.
    if (settings && strcasecmp(lastLogin, name.c_str()) == 0)
        settings->WriteString(kLastLoginKey, "");
    playerList->RemoveItem(playerList->GetSelectedIndex());
    std::error_code ignored;
    // This overload reports through the error code and does not throw, so a failed removal does
    // not interrupt the dialog.
    std::filesystem::remove(fileName, ignored);
    // The removed row was the selected one, so another must take its place; with none left the
    // dialog turns to entering a new player.
    if (playerList->GetCount() > 0)
    {
        playerList->Select(0);
        return SelectPlayer(0);
    }
    nameBox->SetText("");
    NewCardNumber();
    PrepareNewPlayer();
}

void LoginDialog::DoButton(int32_t index)
{
    switch (index)
    {
        case kNew:
            return OnNew();
        case kReset:
            if (LoginListText* row = SelectedRow();
                row && TheCasinoGame()->ResetPlayer(row->GetText(), 0))
            {
                // SelectPlayer lets the row's bank and credit level win over the file's, so
                // without these two lines the old values would come back into working.
                row->bank = kDefaultBankroll;
                row->creditLevel = 0;
                SelectPlayer(playerList->GetSelectedIndex());
            }
            return;
        case kDelete:
            return DeleteSelectedPlayer();
        case kOK:
        {
            // The dialog is hidden before any message appears, so each path that fails must bring
            // it back with ShowAll.
            Hide();
            const char* name = nameBox->GetText();
            if (!playerList->ContainsText(name, true) && IsSeatedHuman(name))
            {
                Tell("This player already exists.", "Duplicate Player");
                return ShowAll();
            }
            // A hidden click on the card after the player was selected changes only the cel and
            // the flag, with no SelectPlayer to follow. The special level is therefore read from
            // the card here.
            if (SelectedRow() && card->GetCel() == CreditCard::kSpecialCel)
                working.creditLevel = CreditCard::kSpecialCel;
            // OK also creates a player whose name was typed without pressing Add. Success leaves
            // working ready for End.
            if (!SelectedRow() && !CreateNewPlayer())
                return ShowAll();
            return End(true);
        }
        case kQuit:
            if (!signInMode)
                return End(false);
            TheCasinoGame()->ConfirmQuit(0);
            return;
        default:
            return;
    }
}

// accepted is set first because Finish branches on it. Once Current is cleared, the controls'
// handlers no longer find this dialog.
void LoginDialog::End(bool accept)
{
    accepted = accept;
    Hide();
    Finish();
    kelPlane::Close();
    if (Current == this)
        Current = nullptr;
}

void LoginDialog::Finish()
{
    // Nothing from working is written on this path, but an open settings dialog still has its
    // matching seats copied and its page refreshed.
    if (!accepted)
    {
        if (TheGameDialog)
            CopySameSeats();
        return;
    }
    // The last login follows seat 0 only. Outside sign-in it is left alone while the settings
    // dialog is open.
    if ((signInMode || !TheGameDialog) && working.seatNumber == 0 && working.name[0])
        if (VIniFile* settings = Settings())
            settings->WriteString(kLastLoginKey,
                                  FieldText(working.name, sizeof working.name).c_str());
    Game* game = TheCasinoGame();
    if (signInMode)
    {
        *game->GetPlayerRecord(0) = working;
        // Saves what seat 0 holds, so the assignment above has to come first.
        game->SavePlayerRecord(0);
        if (kelRoom* room = game->GetRoom())
            room->SetGamma(working.gamma);
        return;
    }
    // Neither CopySameSeats nor ApplyEditedRecord is passed the new record, so it must already be
    // in place through target.
    if (target)
        *target = working;
    if (TheGameDialog)
        CopySameSeats();
    else if (CasinoRoom* room = CasinoRoom::Current())
        room->ApplyEditedRecord();
}

// The person just chosen may sit at other seats too: they all carry the same record, and the
// settings dialog's pages show it.
void LoginDialog::CopySameSeats()
{
    Game* game = TheCasinoGame();
    PlayerRecord* records = TheGameDialog->GetRecordCopies();
    const int32_t seat = working.seatNumber;
    // The edited seat is the source for the others and is skipped.
    for (int32_t other = 0; other < Game::kSeats; ++other)
        if (other != seat)
            game->CopySeatIfSame(other, seat, records);
    TheGameDialog->Refresh();
}

// Brings the dialog into line with the name box: a listed name selects its row, and an unknown one
// starts a new player.
void LoginDialog::NameTyped(bool wasKnown)
{
    const char* name = nameBox->GetText();
    if (IsNameKnown(name))
    {
        const int32_t row = playerList->IndexOfText(name, true);
        // A seated human left out of the list is known but has no row, so there may be nothing to
        // select.
        if (row >= 0)
        {
            playerList->Select(row);
            SelectPlayer(row);
        }
        // SelectPlayer stops the name box, so editing is started again to let the user go on
        // typing.
        nameBox->StartEditing();
        return;
    }
    // The card was showing the known player's number, so a new one is drawn. Going from one
    // unknown name to another keeps the number already drawn.
    if (wasKnown)
        NewCardNumber();
    PrepareNewPlayer();
}

void LoginDialog::EditBank()
{
    // The choice has to move off the default, because CreatePlayerFile ignores the typed amount
    // while the default is selected.
    bankrollChoice->SelectValue(BankRadioButton::kOther);
    bankBox->StartEditing();
    nameBox->StopEditing();
}

// Starts one box and stops the other, as EditBank does the other way round. The bankroll choice
// stays as it was.
void LoginDialog::EditName()
{
    nameBox->StartEditing();
    bankBox->StopEditing();
}

/*
 * Offers five buy-ins, hands the chosen one to the room and starts its tournament. Build() must
 * come before ShowAll(), which enables the stakes seat 0 can pay and makes the first selection.
 * From then on the selection in the stake group decides whether OK is enabled, and Confirm() reads
 * it again before acting. Confirming and cancelling both go through Finish(), which tells the room
 * that the dialog has closed; cancelling also asks for the lobby.
 */
#include "casino/dialogs/TournDialog.h"

#include "casino/characters/BoardCharacter.h"
#include "casino/dialogs/DialogParts.h"
#include "casino/dialogs/TournButton.h"
#include "casino/files/PlayerRecord.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelButtonGroup.h"
#include "engine/kel/kelRadioButton.h"
#include "engine/platform/SystemMessageBox.h"

#include <string>
#include <utility>

namespace
{
constexpr int32_t kCaptionFont = 32;
constexpr int32_t kChoiceX = 28;
constexpr int32_t kStakeY = 56;
constexpr int32_t kStakeStep = 25;
constexpr int32_t kDeckY[2] = {190, 215};
constexpr const char* kDeckLabels[2] = {"1 deck", "2 decks"};
constexpr int32_t kOkX = 121;
constexpr int32_t kCancelX = 189;
constexpr int32_t kButtonY = 287;
constexpr int32_t kPoker = 4;
constexpr int32_t kDrawFamily = 0;

constexpr const char* kTableLabels[TournDialog::kStakes] = {
    "$1,000 ($10 min)", "$5,000 ($25 min)", "$25,000 ($250 min)", "$100,000 ($1,000 min)",
    "$500,000 ($5,000 min)"};
constexpr const char* kDrawLabels[TournDialog::kStakes] = {
    "$1,000 ($50 - $100 bets)", "$5,000 ($250 - $500 bets)", "$25,000 ($1,000 - $2,000 bets)",
    "$100,000 ($5,000 - $10,000 bets)", "$500,000 ($20,000 - $40,000 bets)"};
constexpr const char* kPokerLabels[TournDialog::kStakes] = {
    "$1,000 ($25 - $50 bets)", "$5,000 ($100 - $200 bets)", "$25,000 ($500 - $1,000 bets)",
    "$100,000 ($2,500 - $5,000 bets)", "$500,000 ($10,000 - $20,000 bets)"};

struct GameRounds
{
    int32_t room;
    int32_t rounds;
    const char* suffix;
};
// Searched by the room field, not by position: room 2 has no entry, so room 3 sits at index 2. A
// room without an entry gets 0 rounds and a title without a suffix.
constexpr GameRounds kRounds[] = {{0, 25, " -- 25 Hands"},
                                  {1, 4, " -- 4 Turns"},
                                  {3, 25, " -- 25 Hands"},
                                  {4, 16, " -- 16 Hands"},
                                  {5, 10, " -- 10 Spins"}};

const GameRounds* RoundsEntry(int32_t roomNumber)
{
    for (const GameRounds& entry : kRounds)
        if (entry.room == roomNumber)
            return &entry;
    return nullptr;
}

// A missing game or record counts as an empty bank, which leaves every stake disabled. Cents are
// ignored.
int32_t SeatZeroDollars()
{
    Game* game = TheCasinoGame();
    const PlayerRecord* record = game ? game->GetPlayerRecord(0) : nullptr;
    return record ? record->bank.dollars : 0;
}
} // namespace

TournDialog::TournDialog(CasinoRoom* room)
    : kelDialogBox(0, true), room(room),
      roomNumber(TheCasinoGame() ? TheCasinoGame()->GetCurrentRoomNumber() : -1)
{
}

// Each member is set to null before its object is deleted, and the radio buttons go before the
// groups they were added to. The deck pointers are null except at blackjack, which delete accepts.
TournDialog::~TournDialog()
{
    for (kelRadioButton*& stake : stakes)
        delete std::exchange(stake, nullptr);
    for (kelRadioButton*& deck : decks)
        delete std::exchange(deck, nullptr);
    delete std::exchange(stakeGroup, nullptr);
    delete std::exchange(deckGroup, nullptr);
    delete std::exchange(ok, nullptr);
    delete std::exchange(cancel, nullptr);
}

int32_t TournDialog::RoundsOf(int32_t roomNumber)
{
    const GameRounds* entry = RoundsEntry(roomNumber);
    return entry ? entry->rounds : 0;
}

const char* const* TournDialog::StakeLabels(int32_t family)
{
    return family == kDrawFamily ? kDrawLabels : kPokerLabels;
}

void TournDialog::MakeTitle()
{
    // Zero-filled, so that without a game the name is an empty string.
    char name[Game::kGameNameSize] = {};
    if (Game* game = TheCasinoGame())
        game->GetGameName(roomNumber, name);
    const GameRounds* entry = RoundsEntry(roomNumber);
    const std::string title = std::string(name) + " Tournament" + (entry ? entry->suffix : "");
    SetMessage(title.c_str(), kCaptionFont);
}

void TournDialog::MakeStakes()
{
    stakeGroup = new kelButtonGroup;
    stakeGroup->SetPlane(this);
    stakeGroup->SetPriority(1);
    stakeGroup->Init();
    // Poker's labels depend on the room's family, 0 being draw; without a room even poker falls
    // back to the table labels.
    const char* const* labels =
        roomNumber == kPoker && room ? StakeLabels(room->GetPokerFamily()) : kTableLabels;
    // A button's value is also the index of its label and of its buy-in, so the label tables and
    // kBuyIns must keep the same order. Value 2 is placed at y = 56 + 25 * 2 = 106.
    for (int32_t value = 0; value < kStakes; ++value)
    {
        stakes[value] = new kelRadioButton(value, 0);
        stakeGroup->AddButton(stakes[value]);
        DialogParts::PlaceChoice(stakes[value], DialogParts::kRadioView, this, labels[value],
                                 kChoiceX, kStakeY + kStakeStep * value);
        // Stays disabled until ShowAll() has compared the buy-in with the bank.
        stakes[value]->Disable();
    }
}

void TournDialog::MakeDecks()
{
    deckGroup = new kelButtonGroup;
    deckGroup->SetPlane(this);
    deckGroup->SetPriority(1);
    deckGroup->Init();
    for (int32_t value = 0; value < 2; ++value)
    {
        decks[value] = new kelRadioButton(value, 0);
        deckGroup->AddButton(decks[value]);
        DialogParts::PlaceChoice(decks[value], DialogParts::kRadioView, this, kDeckLabels[value],
                                 kChoiceX, kDeckY[value]);
    }
}

void TournDialog::Build()
{
    MakeTitle();
    MakeStakes();
    ok = new TournButton(this, TournButton::kOk);
    DialogParts::PlaceButton(ok, this, "OK", kOkX, kButtonY, 1, DialogParts::kEnter);
    cancel = new TournButton(this, TournButton::kCancel);
    DialogParts::PlaceButton(cancel, this, "Cancel", kCancelX, kButtonY, 1, 0);
    if (roomNumber == kBlackjack)
        MakeDecks();
}

// With $6,000 in the bank, stakes 0 and 1 are enabled, 2 to 4 are disabled and stake 0 is
// selected. The buy-ins rise, so if stake 0 is out of reach all the others are too; nothing is
// then selected here.
void TournDialog::ShowAll()
{
    Show();
    stakeGroup->Show();
    const int32_t dollars = SeatZeroDollars();
    for (int32_t value = 0; value < kStakes; ++value)
        dollars >= kBuyIns[value] ? stakes[value]->Enable() : stakes[value]->Disable();
    if (stakes[0]->IsEnabled())
        stakeGroup->SelectValue(0);
    ok->Show();
    cancel->Show();
    if (deckGroup)
    {
        // The deck group exists at blackjack alone; value 1 makes two decks the default.
        deckGroup->Show();
        deckGroup->SelectValue(1);
    }
    UpdateOk();
}

void TournDialog::UpdateOk()
{
    stakeGroup->GetSelectedValue() == kelButtonGroup::kNoValue ? ok->Disable() : ok->Enable();
}

// With no stake to choose, the player cannot enter: told why, the entry is cancelled.
void TournDialog::Confirm()
{
    if (stakeGroup->GetSelectedValue() == kelButtonGroup::kNoValue)
    {
        ShowMessageBox(nullptr, "You need at least $1,000 to play in a tournament.",
                       "Tournament Play", MB_OK);
        return Cancel();
    }
    // Apply() comes before BeginTournament(), which takes no arguments, so that the room already
    // holds the settings when it starts. Finish() comes last because it reports this dialog as
    // closed.
    Hide();
    Apply();
    if (room)
        room->BeginTournament();
    Finish();
}

// Once Finish() has reported the dialog to the room, no member is used: the game is fetched from
// its global accessor.
void TournDialog::Cancel()
{
    Finish();
    if (Game* game = TheCasinoGame())
        game->RequestRoom(Game::kLobby);
}

void TournDialog::Finish()
{
    Hide();
    Close();
    if (room)
        room->TournamentDialogClosed(this);
}

// Stake 1 at blackjack with one deck gives the room 25 rounds, a $5,000 buy-in, level 5000 and 1
// deck. The range check keeps a missing selection from indexing kBuyIns.
void TournDialog::Apply()
{
    const int32_t stake = stakeGroup->GetSelectedValue();
    if (stake < 0 || stake >= kStakes || !room)
        return;
    const int32_t level = kBuyIns[stake];
    // Deck value 0 means one deck, anything else two. Without a deck group this result is not
    // used: the room gets its own current count back.
    const int32_t deckCount = deckGroup && deckGroup->GetSelectedValue() == 0 ? 1 : 2;
    room->SetTournament(RoundsOf(roomNumber), MakeMoney(level, 0), level,
                        deckGroup ? deckCount : room->GetTournamentDecks());
    EmptyPoorSeats(level);
}

// Seat 0 is skipped because its bank already limited the stakes on offer. At level 5000 a human
// with $5,000 stays and one with $4,999 loses the seat; seats that are not human are passed over.
void TournDialog::EmptyPoorSeats(int32_t level)
{
    Game* game = TheCasinoGame();
    if (!game)
        return;
    for (int32_t seat = 1; seat < Game::kSeats; ++seat)
    {
        PlayerRecord* record = game->GetPlayerRecord(seat);
        if (!record || !record->IsHuman() || record->bank.dollars >= level)
            continue;
        // Fetched before MakeOpenSeat(), so the figure can still be updated whatever that call
        // does to the record.
        BoardCharacter* character = record->character;
        record->MakeOpenSeat();
        game->SavePlayerRecord(seat);
        if (character)
            character->SetCharacter(PlayerRecord::kOpenSeatCharacter, 0);
    }
}

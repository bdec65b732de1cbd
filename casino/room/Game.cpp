/*
 * Keeps the casino's shared state, above all the seats' player records, and builds the room for
 * each room number. A change to a bank, loan, keno ticket or statistic is made in the seat's
 * record, copied to the same player's other seats and then written to the player's file. A player
 * without a seat is read from the file, changed and written back. On-line play skips the writing
 * of player files. The tables are reached through makers they register and through hooks, which
 * are tested before each call.
 */
#include "casino/room/Game.h"

#include "casino/bank/CreditLevel.h"
#include "casino/bank/Gambler.h"
#include "casino/bank/GamblersBank.h"
#include "casino/bank/TableLimits.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/files/GameBlock.h"
#include "casino/files/KenoPayout.h"
#include "casino/files/PlayerFile.h"
#include "casino/files/PlayerFilePass.h"
#include "casino/lobby/Room0.h"
#include "casino/lobby/RoomChar.h"
#include "casino/lobby/RoomCredits.h"
#include "casino/lobby/RoomEnd.h"
#include "casino/lobby/RoomIntro.h"
#include "casino/online/ORVO.h"
#include "casino/online/RoomORVO.h"
#include "casino/room/CasinoMenu.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/TableHooks.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelRoom.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/VIniFile.h"
#include "engine/platform/VPalette.h"
#include "engine/platform/Window.h"
#include "engine/platform/files/WholeFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

namespace
{
// The blackjack block's nets by the true count at the time of the change.
constexpr std::size_t kNegativeCountNet = 32;
constexpr std::size_t kZeroCountNet = 40;
constexpr std::size_t kPositiveCountNet = 48;
constexpr int32_t kFirstTable = 0;
constexpr int32_t kLastTable = 7;
constexpr int32_t kPokerRoom = TableLimits::kPokerRoom;
constexpr int32_t kSlotsRoom = TableLimits::kSlotsRoom;
constexpr int32_t kVideoPokerRoom = TableLimits::kVideoPokerRoom;
constexpr int32_t kDefaultNetCharacter = 32;
constexpr int32_t kHighestNetCharacter = 45;
constexpr Money kResetBank{5000, 0};

// The coin value is the key callers pass; the reset value is in whole dollars.
struct Jackpot
{
    int32_t coin;
    int32_t resetValue;
};

// JackpotIndex's answer is used both here and in progressiveJackpots, so the two share one order:
// coin 25 is index 3 and resets to $5,000,000.
constexpr std::array<Jackpot, Game::kProgressiveJackpots> kJackpots{
    {{0, 25'000}, {1, 500'000}, {5, 1'000'000}, {25, 5'000'000}, {100, 10'000'000}}};

// -1 for a coin value without a jackpot.
int32_t JackpotIndex(int32_t coin)
{
    for (std::size_t i = 0; i < kJackpots.size(); ++i)
        if (kJackpots[i].coin == coin)
            return static_cast<int32_t>(i);
    return -1;
}
// The counts GetSeatLayout hands out. Poker, for instance, has eight seats but takes one human.
struct SeatLayout
{
    int32_t seats;
    int32_t secondCount;
    int32_t humanSeats;
};

// By room number, blackjack 0 to video poker 7; any other game has the first layout.
constexpr std::array<SeatLayout, 8> kSeatLayouts{{
    {4, 1, 4}, // blackjack
    {4, 1, 4}, // craps
    {4, 1, 4}, // keno
    {4, 1, 4}, // pai gow poker
    {8, 1, 1}, // poker
    {4, 1, 4}, // roulette
    {1, 1, 1}, // slot machines
    {1, 1, 1}, // video poker
}};

// A table's room number is also its index into the room makers, the seat layouts and a record's
// game blocks, so this test guards those accesses.
bool IsTable(int32_t room)
{
    return room >= kFirstTable && room <= kLastTable;
}

// The tables' rooms, by room number, as their games registered them.
std::array<Game::RoomMaker, kLastTable - kFirstTable + 1> RoomMakers{};

// By room number.
constexpr std::array<const char*, 9> kGameNames{"Blackjack",     "Craps",       "Keno",
                                                "Pai Gow Poker", "Poker",       "Roulette",
                                                "Slots",         "Video Poker", "Sync Viewer"};

// What a new record's brightness is: the screen's, so the picture does not change at the next
// room change.
double GammaInForce()
{
    const VPalette* palette = VPalette::GetScreen();
    return palette ? palette->GetGamma() : PlayerRecord{}.gamma;
}

bool IsSeat(int32_t seat)
{
    return seat >= 0 && seat < Game::kSeats;
}

// Without an application or a settings file the default answers.
int32_t Setting(const char* key, int32_t defaultValue)
{
    VIniFile* settings = TheApplication ? TheApplication->GetSettings() : nullptr;
    return settings ? settings->GetInt(key, defaultValue) : defaultValue;
}

// The player the sign-in last accepted, by the file that holds them; false when there is none.
bool FindLastPlayer(PlayerRecord& record)
{
    VIniFile* settings = TheApplication ? TheApplication->GetSettings() : nullptr;
    char name[PlayerRecord::kNameSize] = {};
    if (settings)
        settings->GetString("LastLogin", "", name, sizeof name);
    // The name is tested first, so no file is searched for when nobody has signed in.
    return name[0] && !PlayerFile::Find(name, record).empty();
}

// The change is `to` minus `from`: a bank going from $100 to $70 gives minus $30, so losses are
// negative.
Money Difference(const Money& from, const Money& to)
{
    Money difference;
    AddMoney(to, Negated(from), difference);
    return difference;
}

bool IsZero(const Money& amount)
{
    return amount.dollars == 0 && amount.cents == 0;
}

// Unpaid keno winnings stop at their cap.
void AddKenoWinnings(PlayerRecord& record, int32_t winnings)
{
    // Added in 64 bits so that the sum cannot overflow before it is clamped; a negative sum
    // becomes 0.
    const int64_t sum = int64_t{record.unpaidKenoWinnings} + winnings;
    record.unpaidKenoWinnings =
        static_cast<int32_t>(std::clamp<int64_t>(sum, 0, Game::kMostKenoWinnings));
}

void StoreTicketIn(PlayerRecord& record, const KenoTicket& ticket, int32_t slot, int32_t winnings)
{
    record.tickets[slot] = ticket;
    AddKenoWinnings(record, winnings);
}

// Within a pass over the player files, through the pass, which keeps what it wrote.
bool SaveOrTrace(const PlayerRecord& record, const char* fileName, PlayerFilePass* pass = nullptr)
{
    if (pass ? pass->Write(record, fileName) : PlayerFile::Write(record, fileName))
        return true;
    DebugPrint("The player file \"%s\" of %s could not be written\n", fileName, record.name);
    return false;
}
} // namespace

// These three stay 0 until the game's constructor reads them from the settings.
int32_t MegaHabits = 0;
int32_t MegaBlinks = 0;
int32_t NoHabits = 0;

Game::Game()
{
    // A return room chosen before the game is made wins over the setting.
    if (AutoReturnRoom == 0)
        AutoReturnRoom = Setting("ORVOAutoReturnRoom", 0);
    const int32_t firstRoom = Setting("Room", kLobby);
    RequestRoom(firstRoom);
    MegaHabits = Setting("MegaHabits", 0);
    MegaBlinks = Setting("MegaBlinks", 0);
    NoHabits = Setting("NoHabits", 0);
    for (const Jackpot& jackpot : kJackpots)
        ResetProgressiveJackpot(jackpot.coin);
    PickGrandPrize();
    for (int32_t seat = 0; seat < kSeats; ++seat)
        ResetSeat(seat);
    // Started at a table, the last player signed in sits down there, as the lobby would have
    // signed them in on opening; the table then plays the game their file last chose.
    if (IsTable(firstRoom))
        SignInLastPlayer();
    // A history that cannot be loaded is reset first, so the missing games are drawn onto either a
    // loaded or a fresh one.
    if (!kenoHistory.Load())
        kenoHistory.Reset();
    kenoHistory.DrawMissingGames();
}

// Puts the last player's record in seat 0. The character the seat already has is kept, and the
// seat number and kinds are set again because the record may have been saved from another seat.
// Without such a player the seat stays as it was reset.
void Game::SignInLastPlayer()
{
    PlayerRecord found;
    if (!FindLastPlayer(found))
        return;
    found.seatNumber = 0;
    found.character = seats[0].character;
    found.seatKind = PlayerRecord::kHuman;
    found.characterKind = PlayerRecord::kHumanCharacter;
    seats[0] = found;
}

void Game::RequestRoom(int32_t roomNumber)
{
    // During on-line play a request for the lobby leads to the waiting room; other numbers pass
    // unchanged.
    kelGame::RequestRoom(TheORVOCore && roomNumber == kLobby ? kOnlineWaitingRoom : roomNumber);
}

void Game::ChangeRoom(int32_t roomNumber)
{
    // The next room's palette starts at the player's brightness.
    if (room)
        room->SetGamma(seats[0].gamma);
    if (Window* window = TheApplication->GetWindow())
        window->ClearDirty();
    // The busy cursor stays up until the new room's first screen update.
    RoomJustChanged = 1;
    BeginBusy();
    // The base call comes before `room` is overwritten, so it still finds the room being left
    // there.
    kelGame::ChangeRoom(roomNumber);
    room = BuildRoom(roomNumber);
    // Init runs only once `room` names the new room, so that code asking for the current room
    // meanwhile gets this one.
    if (room)
        room->Init();
}

void Game::RegisterRoom(int32_t roomNumber, RoomMaker maker)
{
    // Numbers that are not a table's are ignored, and a second registration replaces the first.
    if (IsTable(roomNumber))
        RoomMakers[roomNumber] = maker;
}

// Each room number builds its screen; a number no room answers to is the lobby. The closing
// room's own form ends the program.
kelRoom* Game::BuildRoom(int32_t roomNumber)
{
    switch (roomNumber)
    {
        case kClosingRoom:
            return new RoomEnd;
        case kLobby:
            return new Room0;
        case kOpeningRoom:
            return new RoomIntro;
        case kCreditsRoom:
            return new RoomCredits;
        case kCharacterRoom:
            // The character room plays every line itself; the lobby's music would drown them.
            seats[0].backgroundAudio = 0;
            return new RoomChar;
        case kOnlineWaitingRoom:
            // The waiting room is handed the room to go back to after on-line play; it is used up.
            return new RoomORVO(std::exchange(AutoReturnRoom, 0));
        default:
            // A table whose game has registered no maker also ends in the lobby.
            if (IsTable(roomNumber) && RoomMakers[roomNumber])
                return RoomMakers[roomNumber]();
            return new Room0;
    }
}

int32_t Game::ConfirmQuit(int32_t force)
{
    const int32_t quitting = Quit(force);
    // The table is left only after Quit has agreed, so a cancelled quit keeps the bets where they
    // are.
    if (quitting && IsAtGameTable())
        if (CasinoRoom* table = CasinoRoom::Current())
            table->LeaveTable();
    return quitting;
}

void Game::CheckFullScreenMenuItem(int32_t on)
{
    CasinoRoom* casinoRoom = CasinoRoom::Current();
    if (CasinoMenu* bar = casinoRoom ? casinoRoom->GetMenuBar() : nullptr)
        bar->CheckItem(CasinoMenu::kFullScreenItem, on);
}

const char* Game::GameNameOf(int32_t roomNumber)
{
    // The table names rooms 0 to 8; any other number, a negative one included, gets the question
    // marks.
    return roomNumber >= 0 && roomNumber < static_cast<int32_t>(kGameNames.size())
               ? kGameNames[roomNumber]
               : "???";
}

// A room number of -1 asks for the current room. The buffer must hold kGameNameSize bytes; a
// longer name is cut and still ends in a zero.
void Game::GetGameName(int32_t roomNumber, char* buffer) const
{
    const char* name = GameNameOf(roomNumber == -1 ? GetCurrentRoomNumber() : roomNumber);
    std::snprintf(buffer, kGameNameSize, "%s", name);
}

int32_t Game::WasAtGameTable() const
{
    return IsTable(GetPreviousRoom());
}

// Human seats are passed over even when their character is of this kind; the first computer seat
// that matches answers.
BoardCharacter* Game::FindComputerCharacter(int32_t kind) const
{
    for (const PlayerRecord& seat : seats)
        if (seat.seatKind == PlayerRecord::kComputer && seat.character &&
            seat.character->GetKind() == kind)
            return seat.character;
    return nullptr;
}

Game* TheCasinoGame()
{
    // Null both when no game exists and when the running game is of another class.
    return dynamic_cast<Game*>(TheGame);
}

bool Game::IsOnline()
{
    // On-line play is in force for as long as this object exists; nothing else is consulted.
    return TheORVOCore != nullptr;
}

int32_t Game::IsAtGameTable() const
{
    return IsTable(GetCurrentRoomNumber());
}

// Null for a seat out of range. The record lookups below depend on this to turn a failed search's
// -1 into null.
PlayerRecord* Game::GetPlayerRecord(int32_t seat)
{
    return IsSeat(seat) ? &seats[seat] : nullptr;
}

GameBlock* Game::GetGameBlock(int32_t game, int32_t seat)
{
    return IsSeat(seat) && IsTable(game) ? &seats[seat].games[game] : nullptr;
}

// The lowest matching seat answers, so a player in several seats is spoken for by the first of
// them; -1 means none.
int32_t Game::FindSeatByName(const char* name, int32_t humansOnly) const
{
    for (int32_t seat = 0; seat < kSeats; ++seat)
        if ((!humansOnly || seats[seat].IsHuman()) && seats[seat].HasName(name))
            return seat;
    return -1;
}

PlayerRecord* Game::FindRecordByName(const char* name, int32_t humansOnly)
{
    return GetPlayerRecord(FindSeatByName(name, humansOnly));
}

int32_t Game::IsNameSeated(const char* name, int32_t humansOnly) const
{
    return FindSeatByName(name, humansOnly) >= 0;
}

// A null character finds the first seat that has none.
int32_t Game::FindSeatOfCharacter(const BoardCharacter* character) const
{
    for (int32_t seat = 0; seat < kSeats; ++seat)
        if (seats[seat].character == character)
            return seat;
    return -1;
}

PlayerRecord* Game::FindRecordOfCharacter(const BoardCharacter* character)
{
    return GetPlayerRecord(FindSeatOfCharacter(character));
}

// A record passed in wins over the seat's own, so the reset operations also work on a scratch
// record, with the seat then serving only as its number.
PlayerRecord* Game::RecordOrSeat(int32_t seat, PlayerRecord* record)
{
    return record ? record : GetPlayerRecord(seat);
}

void Game::InitPlayerRecord(int32_t seat, PlayerRecord* record)
{
    if (PlayerRecord* target = RecordOrSeat(seat, record))
    {
        target->Init(seat);
        // Set after Init so that the screen's brightness has the last word.
        target->gamma = GammaInForce();
    }
}

void Game::InitGameBlocks(int32_t seat, PlayerRecord* record)
{
    if (PlayerRecord* target = RecordOrSeat(seat, record))
        target->InitGameBlocks();
}

void Game::ResetSeat(int32_t seat, PlayerRecord* record)
{
    InitPlayerRecord(seat, record);
    InitGameBlocks(seat, record);
}

void Game::ClearGameStatistics(int32_t game, GameBlock& block)
{
    block.ClearStatistics(game);
}

// Copies one seat's record over another's when both hold the same player. The destination keeps
// its own character and seat number, since those belong to the place at the table and not to the
// player. A caller's array can stand in for the live seats.
void Game::CopySeatIfSame(int32_t destination, int32_t source, PlayerRecord* records)
{
    if (!IsSeat(destination) || !IsSeat(source) || destination == source)
        return;
    PlayerRecord* all = records ? records : seats.data();
    PlayerRecord& target = all[destination];
    if (!target.IsSamePlayer(all[source]))
        return;
    // Taken before the whole record is overwritten on the next line.
    BoardCharacter* const character = target.character;
    target = all[source];
    target.character = character;
    target.seatNumber = static_cast<int8_t>(destination);
}

// One player may sit in several seats, each with a full record. Calling this after changing one of
// them keeps bank, tickets and settings alike; the seat itself is skipped by CopySeatIfSame.
void Game::CopyToSameSeats(int32_t seat)
{
    for (int32_t other = 0; other < kSeats; ++other)
        CopySeatIfSame(other, seat);
}

// Readies the seats for leaving a table: all characters are dropped, the seats without a human are
// opened, and each human keeps one seat.
void Game::ReleaseTableSeats()
{
    for (int32_t seat = 0; seat < kSeats; ++seat)
    {
        seats[seat].character = nullptr;
        if (seats[seat].IsHuman())
            continue;
        seats[seat].MakeOpenSeat();
        CopyToSameSeats(seat);
    }
    // The lowest seat of a player stays: someone in seats 0, 2 and 3 keeps 0, while 2 and 3 are
    // opened.
    for (int32_t first = 0; first < kSeats; ++first)
        for (int32_t later = first + 1; later < kSeats; ++later)
            if (seats[first].IsHuman() && seats[later].IsSamePlayer(seats[first]))
                seats[later].MakeOpenSeat();
}

int32_t Game::SavePlayerRecord(int32_t seat)
{
    return SavePlayerRecord(seat, nullptr);
}

// Gives 1 when the record is written or on-line play needs no file, and 0 for a bad seat, a seat
// without a human, an unknown file or a failed write. The player's other seats are brought up to
// date even when the file is not.
int32_t Game::SavePlayerRecord(int32_t seat, PlayerFilePass* pass)
{
    if (!IsSeat(seat))
        return 0;
    CopyToSameSeats(seat);
    // A reference, not a copy, so the file name set below is part of what gets written.
    const PlayerRecord& record = seats[seat];
    if (!record.IsHuman())
        return 0;
    if (IsOnline())
        return 1;
    const std::string fileName = PlayerFileOf(record, pass);
    if (fileName.empty())
    {
        DebugPrint("No player file of its own is known for %s\n", record.name);
        return 0;
    }
    // The field follows the file, so that a damaged field never sends a save elsewhere.
    std::snprintf(seats[seat].fileName, sizeof seats[seat].fileName, "%s", fileName.c_str());
    // Repeated because the file name has changed since the first copy.
    CopyToSameSeats(seat);
    return SaveOrTrace(record, fileName.c_str(), pass);
}

// The player's name decides first, and the record's own file field is tried only when no file
// holds that name. Empty means that no file may be written.
std::string Game::PlayerFileOf(const PlayerRecord& record, const PlayerFilePass* pass)
{
    PlayerRecord stored;
    std::string fileName =
        pass ? pass->Find(record.name, stored) : PlayerFile::Find(record.name, stored);
    if (!fileName.empty())
        return fileName;
    // A new player's file: the one the record was created as, unless another player has it.
    char field[PlayerRecord::kFileNameSize + 1] = {};
    // The field may be filled to its last byte without an ending zero; the extra byte supplies
    // one.
    std::memcpy(field, record.fileName, PlayerRecord::kFileNameSize);
    fileName = PlayerFile::NameOf(PlayerFile::NumberOf(field));
    // The search by name did not find this player, so a file that can be read here is another
    // player's and must not be overwritten.
    if (fileName.empty() || PlayerFile::Read(stored, fileName.c_str()))
        return {};
    return fileName;
}

// Files a bank change in one game's statistics: a fall from $5,000 to $4,900 adds minus $100. The
// code is a table's room number or kTournamentPrize, which goes to the tournament figure of the
// room in play. A code that names no table, or a change of zero, files nothing. The bank itself is
// not touched here.
void Game::RecordBankChange(int32_t seat, const Money& oldBank, const Money& newBank, int32_t code)
{
    const Money difference = Difference(oldBank, newBank);
    if (!IsSeat(seat) || IsZero(difference))
        return;
    const bool prize = code == kTournamentPrize;
    const int32_t game = prize ? GetCurrentRoomNumber() : code;
    if (!IsTable(game))
        return;
    GameBlock& block = seats[seat].games[game];
    block.AddMoney(prize ? GameBlock::TournamentOffset(game) : GameBlock::PlayNetOffset(game),
                   difference);
    // Blackjack also files the play under the table's true count: below, at or above zero.
    int32_t count = 0;
    // The count is used only when the hook is set and answers true; otherwise the play net above
    // is all that moves.
    if (!prize && game == GameBlock::kBlackjack && TheTableHooks.blackjackTrueCount &&
        TheTableHooks.blackjackTrueCount(count))
    {
        block.AddMoney(count < 0    ? kNegativeCountNet
                       : count == 0 ? kZeroCountNet
                                    : kPositiveCountNet,
                       difference);
    }
}

int32_t Game::StorePlayerBank(const char* name, int32_t humansOnly, const Money& bank, int32_t keno,
                              int32_t tournament, int32_t noStatistics)
{
    if (IsNameSeated(name, 1))
    {
        const int32_t seat = FindSeatByName(name, humansOnly);
        // The later test wins: keno goes before a tournament prize, and that before the room in
        // play.
        int32_t code = IsAtGameTable() ? GetCurrentRoomNumber() : kAwayFromTable;
        if (tournament)
            code = kTournamentPrize;
        if (keno)
            code = kKenoRoom;
        // The change is measured against the seat's old bank, so it has to be filed before the
        // bank is replaced.
        if (!noStatistics)
            RecordBankChange(seat, seats[seat].bank, bank, code);
        seats[seat].bank = bank;
        return SavePlayerRecord(FindSeatByName(name, 1));
    }
    // A player who is not seated wins only at keno.
    PlayerRecord record;
    const std::string fileName = PlayerFile::Find(name, record);
    if (fileName.empty())
        return 0;
    const Money difference = Difference(record.bank, bank);
    // An unchanged bank counts as stored, without a write.
    if (IsZero(difference))
        return 1;
    record.games[kKenoRoom].AddMoney(GameBlock::PlayNetOffset(kKenoRoom), difference);
    record.bank = bank;
    return IsOnline() || SaveOrTrace(record, fileName.c_str());
}

// A seated player's bank is taken from the seat, because the file can lag behind it. When the name
// is neither seated nor on file the answer is false and `bank` is left alone.
bool Game::LookUpPlayerBank(const char* name, int32_t humansOnly, Money& bank)
{
    if (IsNameSeated(name, 1))
    {
        bank = seats[FindSeatByName(name, humansOnly)].bank;
        return true;
    }
    PlayerRecord record;
    if (PlayerFile::Find(name, record).empty())
        return false;
    bank = record.bank;
    return true;
}

// Gives 1 once the player is reset, and 0 when the question is not answered with yes or the name
// is neither seated nor on file.
int32_t Game::ResetPlayer(const char* name, int32_t noConfirmation)
{
    if (!noConfirmation &&
        ShowMessageBox(nullptr,
                       "Are you sure you want to reset all of your statistics and set your "
                       "bank to $5,000?",
                       "Reset Player", MB_YESNO | MB_TASKMODAL) != IDYES)
        return 0;
    // A seat goes before the file, which is searched only without one; from here on `record`
    // stands for whichever of the two was found.
    const int32_t seat = FindSeatByName(name, 1);
    PlayerRecord fileRecord;
    const std::string fileName = seat < 0 ? PlayerFile::Find(name, fileRecord) : std::string();
    if (seat < 0 && fileName.empty())
        return 0;
    PlayerRecord& record = seat < 0 ? fileRecord : seats[seat];
    for (int32_t game = 0; game < GameBlock::kGames; ++game)
        record.games[game].ClearStatistics(game);
    if (seat >= 0)
        ClearResetGamblersNets(name);
    // The loan and the credit level go together with the bank, or an old loan would later be
    // collected out of the fresh $5,000.
    record.loanOutstanding = 0;
    record.creditLevel = 0;
    record.bank = kResetBank;
    if (seat >= 0)
        SavePlayerRecord(seat);
    else if (!IsOnline())
        SaveOrTrace(record, fileName.c_str());
    // The gambler at the table is refilled from the seat's record, so this has to follow the
    // change of bank.
    if (seat >= 0)
        RefillResetGambler(name, seat);
    return 1;
}

// The player's seats at this table start their nets afresh with the statistics.
void Game::ClearResetGamblersNets(const char* name)
{
    CasinoRoom* room = IsAtGameTable() ? CasinoRoom::Current() : nullptr;
    if (!room)
        return;
    // The same player may have several seats with a gambler at each, so the walk does not stop at
    // the first.
    for (const PlayerRecord& record : seats)
        if (record.IsHuman() && record.HasName(name) && record.character)
            if (Gambler* gambler = room->GetGamblerOfCharacter(record.character))
            {
                gambler->ClearSessionNet();
                gambler->ResetLastResult();
            }
}

// The table plays on with the new bank; the reset is not a win or a loss of the game.
void Game::RefillResetGambler(const char* name, int32_t seat)
{
    CasinoRoom* room = IsAtGameTable() ? CasinoRoom::Current() : nullptr;
    Gambler* gambler = room ? room->FindHumanGambler(name) : nullptr;
    if (!gambler)
        return;
    gambler->GetBank()->SetAmount(seats[seat].bank, 0, 1);
    gambler->SetBroke(0);
    // The room is told last, when the gambler already has the new bank and is no longer marked
    // broke.
    room->OnPlayerReset(gambler);
}

// Seat 0 holds the local player's settings. Low memory or on-line play turns animations off
// whatever that record says.
int32_t Game::AnimationsOn() const
{
    return !LowMemory && !IsOnline() && seats[0].animations != 0;
}

// Any value but 0 or 1 is off.
int32_t Game::SoundEffectsOn() const
{
    if (!IsOnline())
        return seats[0].soundEffects;
    return Setting("NetSounds", 1) == 1;
}

int32_t Game::GetSpeedDelay() const
{
    return IsOnline() ? 0 : seats[0].speedDelay;
}

// Each table has a switch of its own, indexed by room number, so the test for being at a table
// must come before the lookup.
int32_t Game::IsTutorialOn() const
{
    if (IsOnline() || !IsAtGameTable() || tournamentPlay)
        return 0;
    return seats[0].tutorial[GetCurrentRoomNumber()];
}

// Practice counts only with the tutorial on; that same test ensures the room number is a valid
// index here.
int32_t Game::IsPracticeMode() const
{
    return IsTutorialOn() ? seats[0].practice[GetCurrentRoomNumber()] : 0;
}

int32_t Game::GetLocalPicture() const
{
    if (!IsOnline())
        return seats[0].picture;
    const int32_t picture = Setting("NetCharacter", kDefaultNetCharacter);
    // A setting outside 0 to 45 gives picture 0, not the default of 32, which serves only when the
    // setting is absent.
    return picture >= 0 && picture <= kHighestNetCharacter ? picture : 0;
}

// Three games have no computer players at all and poker always has them; the others follow the
// choice in seat 0's record.
int32_t Game::PlaysAlone(int32_t game) const
{
    switch (game)
    {
        case kKenoRoom:
        case kSlotsRoom:
        case kVideoPokerRoom:
            return 1;
        case kPokerRoom:
            return 0;
        default:
            return seats[0].computersJoin == 0;
    }
}

// Moves keno on by one game and settles the tickets in every player file that can be read. The
// advance comes first because settling looks at the game just passed. A failed write does not stop
// the others, but it makes the answer false.
bool Game::AdvanceKenoGame()
{
    kenoHistory.Advance();
    bool saved = kenoHistory.Save();
    if (!saved)
        DebugPrint("The keno history could not be written\n");
    PlayerFilePass pass;
    for (int32_t number = 0; number < PlayerFile::kFiles; ++number)
    {
        PlayerRecord record;
        if (!pass.Read(number, record))
            continue;
        // A seated player's tickets are the seat's: the file may lag behind it when a write
        // failed, and settling its older tickets would overwrite newer ones.
        const PlayerRecord* seated = FindRecordByName(record.name, 1);
        // Settling stands on the left of the operator, so an earlier failure does not skip this
        // player's tickets.
        saved = SettleKenoTickets(record.name, seated ? seated->tickets : record.tickets, &pass) &&
                saved;
    }
    // Told after the loop, so that what is shown again is already settled.
    if (TheTableHooks.refreshKenoTickets)
        TheTableHooks.refreshKenoTickets();
    return saved;
}

// A player's file is read and written once for all of its tickets, not once for each.
bool Game::SettleKenoTickets(const char* name,
                             const std::array<KenoTicket, PlayerRecord::kTicketSlots>& tickets)
{
    return SettleKenoTickets(name, tickets, nullptr);
}

// True also when there was nothing to do: an unknown name or no ticket in play is not a failure,
// and nothing is then written. Only a save that fails gives false.
bool Game::SettleKenoTickets(const char* name,
                             const std::array<KenoTicket, PlayerRecord::kTicketSlots>& tickets,
                             PlayerFilePass* pass)
{
    const int32_t seat = FindSeatByName(name, 1);
    if (seat >= 0)
        return !SettleTicketsInto(seats[seat], tickets) || SavePlayerRecord(seat, pass);
    PlayerRecord record;
    const std::string fileName = pass ? pass->Find(name, record) : PlayerFile::Find(name, record);
    if (fileName.empty() || !SettleTicketsInto(record, tickets))
        return true;
    return IsOnline() || SaveOrTrace(record, fileName.c_str(), pass);
}

// Pays each open ticket for the latest finished game into the record. The answer tells whether any
// ticket changed, and with that whether the record needs saving.
bool Game::SettleTicketsInto(
    PlayerRecord& record, const std::array<KenoTicket, PlayerRecord::kTicketSlots>& tickets) const
{
    const int32_t game = kenoHistory.GetPreviousGame();
    bool settled = false;
    for (int32_t slot = 0; slot < PlayerRecord::kTicketSlots; ++slot)
    {
        // A copy to work on: `tickets` is read-only here, yet it may be the very array that
        // StoreTicketIn writes below.
        KenoTicket ticket = tickets[slot];
        // The first unused ticket ends the walk, so tickets have to fill the slots from the front.
        if (ticket.firstGame == 0)
            break;
        if (ticket.done || !ticket.Covers(game))
            continue;
        const int32_t payout = CountKenoCatches(ticket);
        // A net of -5 with a payout of 20 becomes 15. The sum is made in 64 bits and clamped, so a
        // large payout cannot wrap around.
        ticket.net = static_cast<int32_t>(std::clamp<int64_t>(int64_t{ticket.net} + payout,
                                                              std::numeric_limits<int32_t>::min(),
                                                              std::numeric_limits<int32_t>::max()));
        // A ticket for several games is settled one game at a time and closes only with its last.
        if (ticket.EndsWith(game))
            ticket.done = 1;
        StoreTicketIn(record, ticket, slot, payout);
        settled = true;
    }
    return settled;
}

// Despite the name, the result is the payout for the catches and not their number. The numbers
// drawn are compared either with the ticket's picks or, for the kinds that bet on a region, with
// that region.
int32_t Game::CountKenoCatches(const KenoTicket& ticket) const
{
    const KenoHistory::Draw& draw = kenoHistory.GetDraw(kenoHistory.GetPreviousGame());
    int32_t picks = ticket.CountPicks();
    int32_t catches = 0;
    for (const uint8_t drawn : draw)
    {
        switch (ticket.kind)
        {
            case KenoTicket::kBorder:
                catches += KenoTicket::IsEdgeNumber(drawn);
                break;
            case KenoTicket::kTopOrBottom:
                // The first forty numbers count, so 40 is a catch and 41 is not.
                catches += drawn >= 1 && drawn <= 40;
                break;
            case KenoTicket::kLeftOrRight:
                // The last digit decides, giving the first five numbers of each ten: 21 and 25
                // count, 26 and 30 do not.
                catches += drawn % 10 >= 1 && drawn % 10 <= 5;
                break;
            default:
                // Only the first `picks` entries are compared, so the unused places behind them
                // can never match a number.
                if (ticket.kind < KenoTicket::kBorder)
                    catches += static_cast<int32_t>(
                        std::count(ticket.picks.begin(), ticket.picks.begin() + picks, drawn));
        }
    }
    // A region ticket has no numbers of its own, so its payout is looked up with zero picks.
    if (ticket.kind >= KenoTicket::kBorder)
        picks = 0;
    return KenoPayout(ticket.kind, picks, catches, ticket.sevenDollarTable, ticket.bet);
}

// The winnings join the player's unpaid keno winnings and not the bank; CreditKenoWinnings moves
// them there later. A bad slot or an unknown name gives 0.
int32_t Game::StoreKenoTicket(const char* name, const KenoTicket& ticket, int32_t slot,
                              int32_t winnings)
{
    if (slot < 0 || slot >= PlayerRecord::kTicketSlots)
        return 0;
    const int32_t seat = FindSeatByName(name, 1);
    if (seat >= 0)
    {
        StoreTicketIn(seats[seat], ticket, slot, winnings);
        return SavePlayerRecord(seat);
    }
    PlayerRecord record;
    const std::string fileName = PlayerFile::Find(name, record);
    if (fileName.empty())
        return 0;
    StoreTicketIn(record, ticket, slot, winnings);
    return IsOnline() || SaveOrTrace(record, fileName.c_str());
}

// Moves a human seat's unpaid keno winnings into the bank, then lets the larger bank repay a loan
// and earn a higher credit level. With nothing unpaid none of this happens, so a repeated call
// pays nothing twice.
void Game::CreditKenoWinnings(int32_t seat)
{
    if (!IsSeat(seat) || !seats[seat].IsHuman() || seats[seat].unpaidKenoWinnings <= 0)
        return;
    PlayerRecord& record = seats[seat];
    // Kept for the statistics, which need the bank from before the payment.
    const Money oldBank = record.bank;
    AddMoney(oldBank, MakeMoney(record.unpaidKenoWinnings, 0), record.bank);
    record.unpaidKenoWinnings = 0;
    RecordBankChange(seat, oldBank, record.bank, kKenoRoom);
    SavePlayerRecord(seat);
    CasinoRoom* lounge = CasinoRoom::Current();
    // The record's name may fill its field without an ending zero, so the copy has one byte more
    // for it.
    char name[PlayerRecord::kNameSize + 1] = {};
    std::memcpy(name, record.name, PlayerRecord::kNameSize);
    // Repayment goes before credit, because credit is refused while a loan is outstanding. Both
    // take effect without a casino room; only their notices need one.
    if (RepayLoanIfAble(seat, 0) && lounge)
        lounge->ShowRepayLoanDialog(name);
    if (ExtendCreditIfEarned(seat) && lounge)
        lounge->ShowCreditCardDialog(name);
    if (TheTableHooks.showKenoTicket)
        TheTableHooks.showKenoTicket();
}

// Slot -1 asks for all tickets, and `tickets` must then have room for kTicketSlots of them; any
// other slot fills just one. An unseated name gets blank tickets and false, while a bad slot
// leaves the array untouched.
bool Game::GetKenoTicketsOf(const char* name, KenoTicket* tickets, int32_t slot) const
{
    const int32_t seat = FindSeatByName(name, 1);
    const bool all = slot == -1;
    if (!all && (slot < 0 || slot >= PlayerRecord::kTicketSlots))
        return false;
    // Asking for slot 2 gives first 2 and count 1, so that ticket lands in tickets[0].
    const int32_t first = all ? 0 : slot;
    const int32_t count = all ? PlayerRecord::kTicketSlots : 1;
    for (int32_t i = 0; i < count; ++i)
        tickets[i] = seat >= 0 ? seats[seat].tickets[first + i] : KenoTicket{};
    return seat >= 0;
}

int32_t Game::LoanAmountOf(int32_t seat) const
{
    const int32_t person = FindSeatByName(seats[seat].name, 1);
    // The level comes from the first human seat with this name, or from the seat itself when no
    // human bears it.
    return CreditLevel::LoanAmount(seats[person >= 0 ? person : seat].creditLevel);
}

// A negative amount takes money out. The save also carries the new bank to the player's other
// seats.
void Game::ChangeBankBy(int32_t seat, int32_t dollars)
{
    AddMoney(seats[seat].bank, MakeMoney(dollars, 0), seats[seat].bank);
    SavePlayerRecord(seat);
}

void Game::TakeLoan(int32_t seat)
{
    if (!IsSeat(seat))
        return;
    // Set before the bank changes, so the save inside ChangeBankBy stores the debt and the money
    // together. At the unlimited level the money is paid without noting a debt.
    if (seats[seat].creditLevel != CreditLevel::kUnlimited)
        seats[seat].loanOutstanding = 1;
    ChangeBankBy(seat, LoanAmountOf(seat));
}

// Gives 1 when the loan is taken back out of the bank. Unless forced, that needs a loan
// outstanding, a level that has a repayment threshold, and a bank of at least that threshold.
int32_t Game::RepayLoanIfAble(int32_t seat, int32_t force)
{
    if (!IsSeat(seat))
        return 0;
    PlayerRecord& record = seats[seat];
    int32_t threshold = 0;
    if (!force && (!record.loanOutstanding ||
                   !CreditLevel::RepaymentThreshold(record.creditLevel, threshold) ||
                   record.bank.dollars < threshold))
        return 0;
    // Cleared first, so that the save in the next call already shows the loan as settled.
    record.loanOutstanding = 0;
    ChangeBankBy(seat, -LoanAmountOf(seat));
    return 1;
}

int32_t Game::ExtendCreditIfEarned(int32_t seat)
{
    if (!IsSeat(seat) || seats[seat].loanOutstanding)
        return 0;
    PlayerRecord& record = seats[seat];
    const int32_t earned = CreditLevel::EarnedLevel(record.creditLevel, record.bank.dollars);
    // Levels only rise here: a bank that has shrunk does not cost the player a level already
    // earned.
    if (earned <= record.creditLevel)
        return 0;
    record.creditLevel = static_cast<int8_t>(earned);
    SavePlayerRecord(seat);
    return 1;
}

int32_t Game::SetTableStakes(int32_t stakes)
{
    tableStakes = stakes;
    return stakes;
}

int32_t Game::GetTableStakes() const
{
    // Only the number shown differs for high stakes; the limits are worked out from the stored
    // value.
    return tableStakes == TableLimits::kHighStakes ? kHighStakesShown : tableStakes;
}

// A tournament's limits follow the starting bank the casino room holds and, at poker, the
// family of the game the table deals.
void Game::GetTableLimits(int32_t& minimumOut, int32_t& maximumOut) const
{
    TableLimits::Table table;
    table.room = GetCurrentRoomNumber();
    table.online = IsOnline();
    table.stakes = tableStakes;
    table.tournament = tournamentPlay != 0;
    if (table.tournament)
    {
        // Without a casino room the buy-in keeps its default.
        if (const CasinoRoom* room = CasinoRoom::Current())
            table.buyIn = room->GetTournamentBuyIn().dollars;
        table.drawFamily = TheTableHooks.pokerDrawFamily && TheTableHooks.pokerDrawFamily();
    }
    TableLimits::Get(table, minimumOut, maximumOut);
}

// Only the minimum matters here; the maximum is fetched because GetTableLimits fills both.
void Game::GetDefaultComputerBank(Money& bankOut) const
{
    int32_t minimum = 0;
    int32_t maximum = 0;
    GetTableLimits(minimum, maximum);
    bankOut = MakeMoney(TableLimits::DefaultComputerBank(GetCurrentRoomNumber(), minimum), 0);
}

void Game::ResetProgressiveJackpot(int32_t coin)
{
    const int32_t index = JackpotIndex(coin);
    if (index >= 0)
        progressiveJackpots[index] = kJackpots[index].resetValue;
}

// A coin value without a jackpot reads as 0, and setting or resetting one changes nothing.
int32_t Game::GetProgressiveJackpot(int32_t coin) const
{
    const int32_t index = JackpotIndex(coin);
    return index >= 0 ? progressiveJackpots[index] : 0;
}

void Game::SetProgressiveJackpot(int32_t coin, int32_t dollars)
{
    const int32_t index = JackpotIndex(coin);
    if (index >= 0)
        progressiveJackpots[index] = dollars;
}

// Seats of any kind count, so a computer with the same name adds to the number.
int32_t Game::CountSeatsNamed(const char* name) const
{
    return static_cast<int32_t>(std::count_if(
        seats.begin(), seats.end(), [name](const auto& seat) { return seat.HasName(name); }));
}

int32_t Game::CountPlayers(int32_t humansOnly) const
{
    return static_cast<int32_t>(std::count_if(
        seats.begin(), seats.end(),
        [humansOnly](const auto& seat)
        { return humansOnly ? seat.IsHuman() : seat.seatKind != PlayerRecord::kOpenSeat; }));
}

// Neighbouring human seats with one name count as one player, and seats without a human are passed
// over in between: A, open, A, B gives 2.
int32_t Game::CountHumanPlayers() const
{
    if (CountPlayers(1) == 1)
        return 1;
    int32_t count = 0;
    const PlayerRecord* previous = nullptr;
    for (const PlayerRecord& seat : seats)
    {
        if (!seat.IsHuman())
            continue;
        if (!previous || !seat.HasName(previous->name))
            ++count;
        previous = &seat;
    }
    return count;
}

void Game::GetSeatLayout(int32_t game, int32_t& seatCount, int32_t& secondCount,
                         int32_t& humanSeats)
{
    const SeatLayout& layout =
        IsTable(game) ? kSeatLayouts[static_cast<std::size_t>(game)] : kSeatLayouts[0];
    seatCount = layout.seats;
    secondCount = layout.secondCount;
    humanSeats = layout.humanSeats;
}

void Game::LoadChatSettings(ChatSettings& settings)
{
    std::array<uint8_t, ChatSettings::kSize> bytes;
    // The defaults go in first, so a file that cannot be read leaves them and not the caller's
    // earlier values.
    settings = ChatSettings{};
    if (ReadWholeFile(std::string(ChatSettings::kFileName), bytes.data(), bytes.size()))
        settings.Read(bytes.data(), bytes.size());
}

bool Game::SaveChatSettings(const ChatSettings& settings)
{
    std::array<uint8_t, ChatSettings::kSize> bytes;
    // The layout is the same fixed block of kSize bytes that LoadChatSettings reads back.
    settings.Write(bytes.data());
    return ReplaceWholeFile(std::string(ChatSettings::kFileName), bytes.data(), bytes.size());
}

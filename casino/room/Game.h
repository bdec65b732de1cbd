#pragma once

#include "casino/bank/GrandPrize.h"
#include "casino/bank/Money.h"
#include "casino/files/ChatSettings.h"
#include "casino/files/KenoHistory.h"
#include "casino/files/KenoTicket.h"
#include "casino/files/PlayerRecord.h"
#include "engine/kel/kelGame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class BoardCharacter;
class kelRoom;
class PlayerFilePass;

// The casino's game object: the room factory that turns a room number into a room, the eight
// seats' player records with their player files, loans and credit, the keno history that settles
// every player's tickets, and the money settings of the tables and machines.
class Game : public kelGame
{
public:
    static constexpr int32_t kLobby = 9000;
    static constexpr int32_t kOnlineWaitingRoom = 9008;
    static constexpr int32_t kSeats = 8;
    static constexpr int32_t kCrapsRoom = 1;
    static constexpr int32_t kKenoRoom = 2;
    // Bank-change codes besides a game's number.
    static constexpr int32_t kAwayFromTable = -1;
    static constexpr int32_t kTournamentPrize = -2;
    static constexpr int32_t kMostKenoWinnings = 1'000'000'000;

    static constexpr int32_t kDefaultStakes = 5;
    static constexpr int32_t kHighStakesShown = 100;
    static constexpr int32_t kProgressiveJackpots = 5;

    // Requests the first room, the "Room" setting (the lobby when absent); every seat open; the
    // keno history from its file; stakes 5, every jackpot at its reset value, a grand prize.
    Game();

    static constexpr int32_t kCharacterRoom = 8;
    static constexpr int32_t kCreditsRoom = 9006;
    static constexpr int32_t kOpeningRoom = 9002;
    static constexpr std::size_t kGameNameSize = 14;

    // On-line, the lobby's place is taken by the on-line waiting room.
    void RequestRoom(int32_t roomNumber) override;
    // Tears the old room down and builds the new one.
    void ChangeRoom(int32_t roomNumber) override;
    // A table is left before the program quits, so that its seats are settled and saved.
    int32_t ConfirmQuit(int32_t force) override;
    void CheckFullScreenMenuItem(int32_t on) override;

    // The display name of a room number into a buffer of kGameNameSize bytes; -1 is the current
    // room. "???" for a room that is not a game.
    void GetGameName(int32_t roomNumber, char* buffer) const;
    static const char* GameNameOf(int32_t roomNumber);

    // Rooms 0 to 7.
    int32_t IsAtGameTable() const;
    int32_t IsCurrentRoom(int32_t roomNumber) const { return GetCurrentRoomNumber() == roomNumber; }
    // During a room change, the room being left.
    int32_t WasAtGameTable() const;
    int32_t IsTournamentPlay() const { return tournamentPlay; }
    void SetTournamentPlay(int32_t on) { tournamentPlay = on ? 1 : 0; }
    // The board character of the first computer seat that plays `kind`; null when none.
    BoardCharacter* FindComputerCharacter(int32_t kind) const;

    // Seats. A seat outside 0 to 7 has no record; a game outside 0 to 7 no block.
    PlayerRecord* GetPlayerRecord(int32_t seat);
    GameBlock* GetGameBlock(int32_t game, int32_t seat);
    // Exact, case-sensitive names; -1 or null when no seat carries it.
    int32_t FindSeatByName(const char* name, int32_t humansOnly) const;
    PlayerRecord* FindRecordByName(const char* name, int32_t humansOnly);
    int32_t IsNameSeated(const char* name, int32_t humansOnly) const;
    int32_t FindSeatOfCharacter(const BoardCharacter* character) const;
    PlayerRecord* FindRecordOfCharacter(const BoardCharacter* character);

    // Counts over the eight seats. A human seat whose name is that of the human seat before it is
    // the same person playing a second hand, and counts once among the human players.
    int32_t CountSeatsNamed(const char* name) const;
    int32_t CountPlayers(int32_t humansOnly) const;
    int32_t CountHumanPlayers() const;
    // A game's seats, its second count and how many of those seats humans may take.
    static void GetSeatLayout(int32_t game, int32_t& seatCount, int32_t& secondCount,
                              int32_t& humanSeats);

    // The on-line chat's settings file. A missing or damaged file loads the defaults; saving is
    // false when the file could not be replaced, the old one then left whole.
    static void LoadChatSettings(ChatSettings& settings);
    static bool SaveChatSettings(const ChatSettings& settings);

    // A null record means the seat's own.
    void InitPlayerRecord(int32_t seat, PlayerRecord* record = nullptr);
    void InitGameBlocks(int32_t seat, PlayerRecord* record = nullptr);
    void ResetSeat(int32_t seat, PlayerRecord* record = nullptr);
    // Seats the player of the "LastLogin" setting at seat 0 from their file, if there is one.
    void SignInLastPlayer();
    static void ClearGameStatistics(int32_t game, GameBlock& block);
    // Within `records` (eight seats, null for the game's own): when the two seats hold the same
    // person in the same kind of seat, the destination becomes a copy of the source but for its
    // character link and its seat number.
    void CopySeatIfSame(int32_t destination, int32_t source, PlayerRecord* records = nullptr);
    // After a game table: computer seats and second seats of one human become open seats.
    void ReleaseTableSeats();

    // 1 when the record is in its file or need not be (on-line); 0 for a seat that is not human
    // or whose file could not be written, the record in memory keeping the change.
    int32_t SavePlayerRecord(int32_t seat);
    // The bank of a seated player, or of the player's file; 1 when it is saved (or need not
    // be), 0 when it could not be.
    int32_t StorePlayerBank(const char* name, int32_t humansOnly, const Money& bank, int32_t keno,
                            int32_t tournament, int32_t noStatistics);
    // False, `bank` untouched, when neither a seat nor a player file carries the name.
    bool LookUpPlayerBank(const char* name, int32_t humansOnly, Money& bank);
    // Asks first unless `noConfirmation`; 1 when reset.
    int32_t ResetPlayer(const char* name, int32_t noConfirmation);
    void RecordBankChange(int32_t seat, const Money& oldBank, const Money& newBank, int32_t code);

    // Seat 0's options.
    int32_t AnimationsOn() const;
    int32_t BackgroundAudioOn() const { return seats[0].backgroundAudio; }
    int32_t SoundEffectsOn() const override;
    int32_t SpeechOn() const override { return seats[0].speech; }
    int32_t GetSpeedDelay() const;
    int32_t GetSpeedDelayFor(int32_t) const { return GetSpeedDelay(); }
    int32_t GetAttitude() const { return seats[0].attitude; }
    int32_t IsTutorialOn() const;
    int32_t IsPracticeMode() const;
    int32_t GetLocalPicture() const;
    int32_t GetKenoInterval() const { return seats[0].kenoMinutes; }
    int32_t PlaysAlone(int32_t game) const;

    // Keno. Advancing settles every player file's tickets against the game just drawn; false
    // when the history file or a player's file could not be written.
    bool AdvanceKenoGame();
    int32_t GetPreviousKenoGame() const { return kenoHistory.GetPreviousGame(); }
    KenoHistory& GetKenoHistory() { return kenoHistory; }
    const KenoHistory& GetKenoHistory() const { return kenoHistory; }
    // Into the seat of that name, or else its file, written once; false when that failed.
    bool SettleKenoTickets(const char* name,
                           const std::array<KenoTicket, PlayerRecord::kTicketSlots>& tickets);
    int32_t CountKenoCatches(const KenoTicket& ticket) const;
    // 1 when the ticket and the winnings are stored and saved, 0 when no record carries the name
    // or its file could not be written.
    int32_t StoreKenoTicket(const char* name, const KenoTicket& ticket, int32_t slot,
                            int32_t winnings);
    void CreditKenoWinnings(int32_t seat);
    // Slot 0 to 99, or all 100 with slot -1, of the first human seat carrying the name; a name
    // no human seat carries gives empty tickets and false.
    bool GetKenoTicketsOf(const char* name, KenoTicket* tickets, int32_t slot) const;

    // Loans and credit, by the credit level of the first human seat of the same person. Each
    // change is copied over that person's other seats and saved.
    void TakeLoan(int32_t seat);
    // 1 when the loan was taken back: `force` takes it whether or not one is recorded or the bank
    // has grown enough.
    int32_t RepayLoanIfAble(int32_t seat, int32_t force);
    // 1 when the credit level rose.
    int32_t ExtendCreditIfEarned(int32_t seat);

    // Stakes: off-line -1 (tournament), 0 (the high-stakes tables), 5, 10 or 25; on-line 25, 100,
    // 500 or 2500.
    int32_t SetTableStakes(int32_t stakes);
    // The high-stakes tables read as 100.
    int32_t GetTableStakes() const;
    // Whole dollars at the current room; an output no rule sets keeps its value.
    void GetTableLimits(int32_t& minimumOut, int32_t& maximumOut) const;
    void GetDefaultComputerBank(Money& bankOut) const;

    // The coin of the machine the player walked up to: the slot machines' 0 is the quarter.
    int32_t GetSlotDenomination() const { return slotDenomination; }
    void SetSlotDenomination(int32_t coin) { slotDenomination = coin; }
    int32_t GetVideoPokerDenomination() const { return videoPokerDenomination; }
    void SetVideoPokerDenomination(int32_t coin) { videoPokerDenomination = coin; }
    int32_t GetSlotMachine() const { return slotMachine; }
    void SetSlotMachine(int32_t kind) { slotMachine = kind; }
    int32_t GetSlotGrandPrize() const { return slotGrandPrize; }
    void SetSlotGrandPrize(int32_t on) { slotGrandPrize = on; }
    int32_t GetVideoPokerMachine() const { return videoPokerMachine; }
    void SetVideoPokerMachine(int32_t kind) { videoPokerMachine = kind; }

    void PickGrandPrize() { grandPrize = GrandPrize::Pick(); }
    const GrandPrize& GetGrandPrize() const { return grandPrize; }
    // Coin values 0 (the quarter machines), 1, 5, 25 and 100; any other has no jackpot: it reads
    // 0 and is never changed.
    void ResetProgressiveJackpot(int32_t coin);
    int32_t GetProgressiveJackpot(int32_t coin) const;
    void SetProgressiveJackpot(int32_t coin, int32_t dollars);

    // Each game registers the maker of its table's room under its room number (0 to 7); a room
    // number no game has registered is the lobby.
    using RoomMaker = kelRoom* (*)();
    static void RegisterRoom(int32_t roomNumber, RoomMaker maker);

private:
    kelRoom* BuildRoom(int32_t roomNumber);
    // The file a seat's record is written to: the file that carries its name, else the player
    // file its field names while no other player's record is in it; empty when neither.
    // Within a pass over the player files, the file is the pass's.
    static std::string PlayerFileOf(const PlayerRecord& record, const PlayerFilePass* pass);
    // SavePlayerRecord and SettleKenoTickets within a pass over the player files, which finds
    // the player's file without reading the files again.
    int32_t SavePlayerRecord(int32_t seat, PlayerFilePass* pass);
    bool SettleKenoTickets(const char* name,
                           const std::array<KenoTicket, PlayerRecord::kTicketSlots>& tickets,
                           PlayerFilePass* pass);
    static bool IsOnline();
    PlayerRecord* RecordOrSeat(int32_t seat, PlayerRecord* record);
    void ClearResetGamblersNets(const char* name);
    void RefillResetGambler(const char* name, int32_t seat);
    // The other seats of the same person become copies of this one.
    void CopyToSameSeats(int32_t seat);
    int32_t LoanAmountOf(int32_t seat) const;
    // The seat's bank moved by `dollars`, copied over and saved.
    void ChangeBankBy(int32_t seat, int32_t dollars);
    // The tickets in play settled into `record`; false when none was.
    bool SettleTicketsInto(PlayerRecord& record,
                           const std::array<KenoTicket, PlayerRecord::kTicketSlots>& tickets) const;

    std::array<PlayerRecord, kSeats> seats;
    KenoHistory kenoHistory;
    int32_t tournamentPlay = 0;
    int32_t tableStakes = kDefaultStakes;
    GrandPrize grandPrize;
    int32_t slotDenomination = 0;
    int32_t videoPokerDenomination = 1;
    int32_t slotMachine = 0;
    int32_t slotGrandPrize = 0;
    int32_t videoPokerMachine = 0;
    std::array<int32_t, kProgressiveJackpots> progressiveJackpots{};
};

// The casino's game object, while one exists.
Game* TheCasinoGame();

// Developer switches of the characters' idle habits and blinks, read when the game is made.
extern int32_t MegaHabits;
extern int32_t MegaBlinks;
extern int32_t NoHabits;

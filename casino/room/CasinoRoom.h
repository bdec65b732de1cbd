#pragma once

#include "casino/bank/Money.h"
#include "casino/files/PlayerRecord.h"
#include "casino/room/BoardRoom.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>

class BetAmountControls;
class BoardCharacter;
class CasinoBet;
class CasinoMenu;
class CasinoMenuBarButton;
class CreditCardDialog;
class Gambler;
class HOFDialog;
class LoansDialog;
class OutOfMoneyDialog;
class TournDialog;
class TournStatusDialog;
class TournWinnerDialog;
class kelEvent;
class kelPlane;
class kelText;

// The room of every screen with the casino's bottom bar: the lobby, the on-line waiting room
// and the game tables. Its virtual operations are what the shell, the table kit and the dialogs
// ask of whichever game is the current room; each game room overrides those of its game.
class CasinoRoom : public BoardRoom
{
public:
    static constexpr int32_t kBarView = 1008;
    static constexpr int32_t kMachineBarView = 1086;
    static constexpr int32_t kToggleView = 1005;
    static constexpr int32_t kBarPriority = 1000;
    static constexpr int32_t kTogglePriority = 1001;
    static constexpr int32_t kBarY = 448;
    static constexpr int32_t kBetTextFont = 32;
    static constexpr int32_t kBetTextPriority = 1001;
    static constexpr int32_t kLoansItem = 423;
    static constexpr int32_t kHintItem = 109;
    static constexpr int32_t kTutorialModeItem = 108;

    CasinoRoom();
    ~CasinoRoom() override;

    // The game object's current room when it is a casino room.
    static CasinoRoom* Current();
    // The table minimum of the room in play; 0 where no casino room is.
    static int32_t CurrentMinimumBet();

    void Init() override;
    int32_t HandleEvent(kelEvent& event) override;
    void ModalPlaneSet() override;
    void ModalPlaneCleared() override;

    // The seats' records after the settings dialog's OK or Apply.
    virtual void ApplyOptions(PlayerRecord* records);
    virtual Gambler* GetCurrentGambler() { return nullptr; }
    Gambler* GetGamblerOfCharacter(BoardCharacter*) override { return nullptr; }
    virtual Gambler* GetGambler(int32_t seat) { return nullptr; }
    virtual Gambler* FindHumanGambler(const char* name) { return nullptr; }
    virtual void ContinueAfterBroke() {}
    virtual void OnPlayerReset(Gambler* gambler) {}
    virtual int32_t CanPlayerLeave(const char* name) { return 1; }
    virtual void ClearAllBets() {}
    virtual int32_t GetMinimumBet();
    // Consulted by the chip buttons only in the craps room; 0 sets no limit.
    virtual int32_t GetChipBetLimit() { return 0; }
    virtual void HideBetTagsExcept(CasinoBet* bet) {}
    virtual int32_t IsBetKindOpen(int32_t kind) { return 0; }
    virtual void OnBetPlaced() {}
    // The caller's zero stays when the room keeps no bets.
    virtual void GetSeatBetTotal(Money& total, int32_t seat) {}
    virtual int32_t ShowBetAmounts() { return 1; }
    virtual int32_t UsePerspectiveCards() { return 1; }
    virtual void OnGamblerLeaving(Gambler* gambler) {}
    virtual void OnPlayersChanged() {}
    // Null asks about the current gambler.
    virtual int32_t IsPlayerBroke(Gambler* gambler) { return 0; }
    virtual void LeaveTable() {}
    void ShowPlayerBets(BoardCharacter*) override {}
    virtual void GetTutorialPosition(int32_t& x, int32_t& y);
    virtual void ShowHint(int32_t flag) {}
    virtual void RefreshTable() {}
    virtual int32_t IsSeatBetHidden(int32_t seat);
    virtual void BeginTournament() {}
    virtual void UpdateTournamentLeader() { tournamentLeader = -1; }
    virtual int32_t GetLeaderBank() { return 0; }
    virtual int32_t GetLeaderMargin() { return 0; }
    virtual int32_t GetRoundsPlayed() { return 0; }
    // An Actions menu item of the table's own, such as roulette's "Place Last Bets".
    virtual void DoTableAction(int32_t item) {}
    // The poker table's family (-1 simple draw, 0 draw, 1 stud, 2 board cards): the tournament
    // stakes of the draw family bet twice as much.
    virtual int32_t GetPokerFamily() { return -1; }

    // The seat whose turn it is, or null for none.
    void SetCurrentGambler(Gambler* gambler, int32_t highlight);
    // Null means the current gambler.
    void UpdateBetDisplay(Gambler* gambler);
    void ShowBank(Gambler* gambler, int32_t force);
    void CloseMenus();
    void ClosePopUpPlane() override;
    void ShowGamblerStatistics(BoardCharacter* character) override;
    // Page 0 Controls, 1 Setup, 2 Players, 3 Statistics.
    void OpenGameDialog(int32_t page, int32_t tournamentOverride);
    // A seat's name plaque: that seat's player is changed on the Players page, which marks it.
    void OnPlaqueClicked(Gambler* gambler, int32_t x, int32_t y) override;
    Money* GetTableMaximumMoney();
    int32_t GetTableMaximum();
    void LinkSharedBanks();
    int32_t UnseatedCharacter(int32_t preferred, const Gambler* chair);
    int32_t ReplacementCharacter(const Gambler& broke);
    void ApplySeatChanges(PlayerRecord* records);
    // The tutorial window follows the current game's tutorial switch.
    void SyncTutorial();
    // Outside tournament play, the room shows its hint.
    void RequestHint();
    // The loan notices of a player's bank. Credit cards are shown one at a time: a second one
    // waits until the first is closed.
    void ShowRepayLoanDialog(const char* name);
    void ShowCreditCardDialog(const char* name);
    void CreditCardClosed(CreditCardDialog* dialog);
    CreditCardDialog* GetCreditCardDialog() const { return creditCard; }
    // A broke local human: a loan, a reset or sitting out; nothing in tournament play.
    void ShowOutOfMoneyDialog(Gambler* gambler);
    void OutOfMoneyClosed(OutOfMoneyDialog* dialog);
    OutOfMoneyDialog* GetOutOfMoneyDialog() const { return outOfMoney; }
    int32_t CanOfferLoan(const char* name);
    // The loan of the seat, with the gambler at the table paid it at once.
    void GrantLoan(int32_t seat);
    // The loan office of the current human player.
    void OpenLoansWindow();
    void LoansClosed(LoansDialog* dialog);
    LoansDialog* GetLoansWindow() const { return loans; }
    // Returns once the player has closed it.
    void ShowHallOfFame();
    void ForgetHallOfFame(HOFDialog* dialog);
    HOFDialog* GetHallOfFame() const { return hallOfFame; }
    // Tournaments: the entry, the round shown between rounds and the winner.
    void OpenTournamentDialog();
    void TournamentDialogClosed(TournDialog* dialog);
    TournDialog* GetTournamentDialog() const { return tournDialog; }
    void SetTournament(int32_t rounds, const Money& buyIn, int32_t level, int32_t decks);
    void ShowTournamentStatus(int32_t round);
    TournStatusDialog* GetTournamentStatus() const { return tournStatus; }
    // Returns once the player has dismissed it.
    void ShowTournamentWinner(const char* name, int32_t dollars);
    // The seats at the start of a tournament: open seats and repeats of an earlier seat's
    // character take characters by seat position, every bank the buy-in, every bet the minimum.
    void SeatTournamentPlayers(int32_t seats);
    // The winner (null for none) is shown, a human winner's own bank gains the buy-in, and the
    // lobby follows.
    void CloseTournament(Gambler* winner);
    void WinnerDialogClosed(TournWinnerDialog* dialog);
    void SetTournamentLeader(int32_t seat) { tournamentLeader = seat; }
    // The computer roster at the tables, outside tournament play: every empty seat takes its
    // default character, or every computer seat is emptied when the player plays alone; a broke
    // computer character is replaced by its seat's default with a fresh bank.
    void FillComputerSeats();
    void ArrangeComputerSeats();
    void ReplaceBrokeComputer(BoardCharacter* character);
    // A broke seat at its turn: the out-of-money dialog for a human, a fresh character for a
    // computer. The round waits; either way it goes on through ContinueAfterBroke.
    void AttendToBrokePlayer(Gambler& gambler);
    // One seat's change through a scratch copy of its record, handed to ApplyOptions.
    void SetEditedRecord(PlayerRecord* record);
    void ApplyEditedRecord();
    PlayerRecord* GetEditedRecord() const { return editedRecord; }
    PlayerRecord& GetScratchRecord() { return scratchRecord; }
    int32_t IsTournamentPlay() const;
    // The toggle's click: the bar closes to the left or opens again.
    void ToggleBar();

    CasinoMenu* GetMenuBar() const { return menuBar; }
    CasinoMenuBarButton* GetMenuToggle() const { return menuToggle; }
    BetAmountControls* GetChipControls() const { return chipControls; }
    kelText* GetBetAmountText() const { return betAmountText; }
    kelText* GetBetLabel() const { return betLabel; }
    kelPlane* GetPopUpPlane() const { return popUpPlane; }
    void SetPopUpMenu(kelPlane* menu) { popUpMenu = menu; }
    kelPlane* GetPopUpMenu() const { return popUpMenu; }
    const Money& GetTournamentBuyIn() const { return tournamentBuyIn; }
    void SetTournamentBuyIn(const Money& buyIn) { tournamentBuyIn = buyIn; }
    int32_t GetTournamentRounds() const { return tournamentRounds; }
    void SetTournamentRounds(int32_t rounds) { tournamentRounds = rounds; }
    int32_t GetTournamentLevel() const { return tournamentLevel; }
    int32_t GetTournamentDecks() const { return tournamentDecks; }
    int32_t IsLineUpFixed() const { return lineUpFixed; }
    // A tournament's seats stand from the close of its first settings dialog.
    void FixLineUp() { lineUpFixed = 1; }
    int32_t GetTournamentLeader() const { return tournamentLeader; }

protected:
    // The bar's view: the machine rooms have their own.
    static int32_t BarViewOfRoom();
    static int32_t ToggleXOfRoom();
    void MakeBar();
    void MakeBetTexts();
    void OpenBar();

private:
    Gambler* GamblerOfRecord(const PlayerRecord& record);
    void TakeBanks(PlayerRecord* records, const std::array<bool, 8>& changed);
    void CarryNets(PlayerRecord* records, const std::array<bool, 8>& changed);
    void SeatNewOccupant(const PlayerRecord& record, const PlayerRecord& current);

    CasinoMenuBarButton* menuToggle = nullptr;
    CasinoMenu* menuBar = nullptr;
    kelPlane* popUpPlane = nullptr;
    kelPlane* popUpMenu = nullptr;
    BetAmountControls* chipControls = nullptr;
    kelText* betAmountText = nullptr;
    kelText* betLabel = nullptr;
    int32_t tournamentRounds = 0;
    Money tournamentBuyIn;
    int32_t tournamentLevel = 0;
    int32_t tournamentDecks = 1;
    int32_t lineUpFixed = 0;
    Money betCap;
    int32_t tournamentLeader = -1;
    bool CanFillSeats() const;

    PlayerRecord* editedRecord = nullptr;
    PlayerRecord scratchRecord;
    HOFDialog* hallOfFame = nullptr;
    OutOfMoneyDialog* outOfMoney = nullptr;
    CreditCardDialog* creditCard = nullptr;
    std::deque<std::string> pendingCards;
    LoansDialog* loans = nullptr;
    TournDialog* tournDialog = nullptr;
    TournStatusDialog* tournStatus = nullptr;
    TournWinnerDialog* tournWinner = nullptr;
};

#pragma once

#include "casino/room/CasinoRoom.h"

#include <cstdint>

class BaseballMatchDialog;
class BetDialog;
class DealDialog;
class DiscardDialog;
class EndOfGameDialog;
class EndOfTournamentDialog;
class HighScoresDialog;
class MakePlayDialog;
class PokerDealersChoiceDialog;
class PokerDeclareHiLoDialog;
class PokerSimpleDeclareHiLoDialog;
class TrashDiscardDialog;
class TrashPassDialog;
class PokerGame;
class PokerPlayer;

// The poker table, room 4: the casino room with the table model, its dialogs and the room
// script that shows the deal dialog before every hand.
class RoomPoker : public CasinoRoom
{
public:
    static constexpr int32_t kRoomNumber = 4;
    static constexpr int32_t kPicture = 100003;
    static constexpr int32_t kEndOfGameX = 183;
    static constexpr int32_t kEndOfGameY = 90;

    RoomPoker();
    ~RoomPoker() override;

    void Init() override;
    void Update() override;
    int32_t CanChangePlayers() override;
    void NewGame() override {}
    void ApplyGameRules() override {}
    Gambler* GetCurrentGambler() override;
    Gambler* GetGamblerOfCharacter(BoardCharacter* character) override;
    Gambler* GetGambler(int32_t seat) override;
    Gambler* FindHumanGambler(const char* name) override;
    void GetSeatBetTotal(Money& total, int32_t seat) override;
    void OnPlayersChanged() override;
    void BeginTournament() override;
    void UpdateTournamentLeader() override;
    int32_t GetPokerFamily() override;
    // Lesson 4 points at the suggested play, lesson 5 marks the suggested discards.
    void ShowHint(int32_t flag) override;
    // The Play menu's Check/Call, Open/Raise and Fold answer the make-play question.
    void DoTableAction(int32_t item) override;

    // Room script state 1: the table and the dialogs.
    void CreateTable();
    // Room script state 2: 1 when a casino tournament has ended with a winner, who is paid.
    int32_t CheckTournamentEnd();
    // The deal button: the hand is under way, and counted in a casino tournament.
    void CountHandStarted();

    PokerGame* GetTable() const { return table; }
    DealDialog* GetDealDialog() const { return dealDialog; }
    EndOfTournamentDialog* GetEndOfTournamentDialog() const { return endOfTournament; }
    EndOfGameDialog* GetEndOfGameDialog() const { return endOfGame; }
    BetDialog* GetBetDialog() const { return betDialog; }
    HighScoresDialog* GetHighScoresDialog() const { return highScores; }
    PokerDealersChoiceDialog* GetDealersChoiceDialog() const { return dealersChoice; }
    BaseballMatchDialog* GetBaseballMatchDialog() const { return baseballMatch; }
    MakePlayDialog* GetMakePlayDialog() const { return makePlay; }
    DiscardDialog* GetDiscardDialog() const { return discard; }
    PokerDeclareHiLoDialog* GetDeclareDialog() const { return declare; }
    PokerSimpleDeclareHiLoDialog* GetSimpleDeclareDialog() const { return simpleDeclare; }
    TrashPassDialog* GetTrashPassDialog() const { return trashPass; }
    TrashDiscardDialog* GetTrashDiscardDialog() const { return trashDiscard; }
    int32_t IsHandStarted() const { return handStarted; }
    int32_t GetTournamentHandCounter() const { return tournamentHandCounter; }
    int16_t GetTableStyle() const { return tableStyle; }

private:
    PokerPlayer* SeatAt(int32_t seat) const;
    void SetTournamentHandCounter(int32_t count);
    // The first of the richest seats, and how many share its money.
    int32_t FindRichestSeat(int32_t& sharing) const;
    void PayTournamentWinner(const PokerPlayer& winner);

    PokerGame* table = nullptr;
    DealDialog* dealDialog = nullptr;
    EndOfTournamentDialog* endOfTournament = nullptr;
    EndOfGameDialog* endOfGame = nullptr;
    BetDialog* betDialog = nullptr;
    HighScoresDialog* highScores = nullptr;
    PokerDealersChoiceDialog* dealersChoice = nullptr;
    BaseballMatchDialog* baseballMatch = nullptr;
    MakePlayDialog* makePlay = nullptr;
    DiscardDialog* discard = nullptr;
    PokerDeclareHiLoDialog* declare = nullptr;
    PokerSimpleDeclareHiLoDialog* simpleDeclare = nullptr;
    TrashPassDialog* trashPass = nullptr;
    TrashDiscardDialog* trashDiscard = nullptr;
    int32_t handStarted = 0;
    int32_t tournamentHandCounter = -1;
    int16_t tableStyle = 0;
    Gambler* highlighted = nullptr;
};

// The poker room while it is open.
extern RoomPoker* ThePokerRoom;

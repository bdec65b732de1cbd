/*
 * Declares the table object that ties the seats, the spots, the chips and the round script
 * together. The phase, the current seat and the winning number are kept here, so they carry a
 * round's state from one script step to the next. Spots and bets read that state back through
 * TheRoulette: a spot asks whose turn it is and whether the person may bet, and a bet asks for the
 * phase before it lets its chip go. The inline accessors hand out stored pointers and values
 * without checks, so callers test for null and keep indexes in range themselves.
 */
#pragma once

#include "casino/bank/Money.h"
#include "casino/room/DealerTable.h"
#include "engine/kel/kelObject.h"
#include "games/roulette/RouletteRules.h"

#include <array>
#include <cstdint>

class CasinoBet;
class RouletteBetArea;
class RouletteDealer;
class RoulettePlayer;
class RoulDoneDialog;
class RoulContinueDialog;
class RouletteWheelBackground;
class kelActor;
class kelProp;
class kelScript;
class kelView;

// The roulette table: four seats, the 158 spots, the croupier, the wheel and the win marker,
// the history of numbers and the two pacing dialogs. The room script calls one round step per
// state; each step sets the script's next state and its timer.
class Roulette : public kelObject, public DealerTable
{
public:
    // Sizes the seat array, so valid seat numbers run from 0 to 3; -1 stands for no seat.
    static constexpr int32_t kSeats = 4;
    static constexpr int32_t kHistorySize = 26;
    static constexpr int32_t kGame = 5;
    static constexpr int32_t kLesson = 11;
    static constexpr int32_t kBettingPhase = 0;
    static constexpr int32_t kClosedPhase = 1;
    static constexpr int32_t kSpinPhase = 2;
    // RouletteBet::RemoveChips does nothing while this phase is on. That keeps a settled chip on
    // the felt until it is swept, so leaving the phase too early would let the chip vanish without
    // its slide.
    static constexpr int32_t kSettlementPhase = 3;
    static constexpr int32_t kSweepPhase = 4;
    static constexpr int32_t kNewRoundPhase = 5;
    static constexpr int32_t kReviewPhase = 6;
    // Table talk situations.
    static constexpr int32_t kTalkBet = 5;
    static constexpr int32_t kTalkSpecialBet = 6;
    static constexpr int32_t kTalkSpinDone = 7;
    static constexpr int32_t kTalkTournamentOver = 8;

    Roulette();
    ~Roulette() override;

    void SetupTable();
    void ReadOptions();

    // Round steps.
    void BeginBetting();
    void AdvanceTurn();
    void PlaceBets();
    void NoMoreBets();
    void StartSpin();
    void FinishSpin();
    void CheckBets();
    void EndSweepBets();
    // A sweep spans more than one script state. RouletteBetArea::SweepLosingChip handles the
    // current seat's chip on one spot and makes kEndSweepBets the script's next state.
    void SweepBets();
    void SweepWinningBets();
    void EndSweepWinningBets();
    void NewGame();
    void UpdateHistory(bool push);
    // The numbers, newest first (-1 empty), as another table's history gives them.
    void SetHistory(const std::array<int32_t, kHistorySize>& numbers);
    void StartTournament() override;
    void AfterTournament();

    // The spin script's steps.
    void ChooseResult();
    void DrawSpinFrame();
    // False once the last frame is passed.
    bool AdvanceSpinFrame();

    void ComputerBets();
    int32_t ComputerPlaceBet(int32_t spot, int32_t wanted);
    int32_t ComputeBetAmount(int32_t spot);
    void TableTalk(int32_t situation, kelScript* caller, int32_t nextState, int32_t ticks);

    // May give null, and the spots treat that as no one being allowed to bet.
    RoulettePlayer* GetCurrentPlayer() const;
    RoulettePlayer* GetSeat(int32_t seat) const;
    int32_t GetCurrentSeat() const { return currentSeat; }
    // Stores the seat unchecked. Settling and sweeping a spot both act on this seat, so it must be
    // set before either is called.
    void SetCurrentSeat(int32_t seat) { currentSeat = seat; }
    bool IsPhase(int32_t p) const { return phase == p; }
    int32_t GetPhase() const { return phase; }
    bool SeatHasBet(int32_t seat) const override;
    Money GetSeatBetTotal(int32_t seat) const;
    void ClearSeatBets(int32_t seat) override;
    void ShowSeatChips(const RoulettePlayer* player);
    int32_t CountPlayersInRound() const;
    int32_t FindTournamentLeader();
    // The seat's chips on spots that won.
    bool HasWinningChip(int32_t seat) const;
    bool HumanSeated() const;

    // A spot calls this before it passes an off-line bet on, so the marker of the last number goes
    // away once new chips are placed.
    void HideWinMarker();
    void SetWinningNumber(int32_t n) { winningNumber = n; }
    void PlaceWinMarker();
    void SetStartCel(int32_t cel) { startCel = cel; }
    int32_t GetStartCel() const { return startCel; }
    int32_t GetWinningNumber() const { return winningNumber; }
    // No range check: i must lie from 0 to 25, where 0 is the newest number and 25 the oldest.
    int32_t GetHistory(int32_t i) const { return history[i]; }
    // Callers must allow for null: without a script a spot skips its sweep. The same script is
    // handed to the sliding chip's motion.
    kelScript* GetRoundScript() const;
    // No range check: the spot must lie from 0 to 157. The entry stays null until that spot has
    // been created.
    RouletteBetArea* GetSpot(int32_t spot) const { return spots[spot]; }
    // The seat's bet on the spot; null while the spot is not built.
    CasinoBet* GetSeatBet(int32_t seat, int32_t spot) const;
    kelActor* GetWinMarker() const { return winMarker; }
    RoulDoneDialog* GetDoneDialog() const { return doneDialog; }
    RoulContinueDialog* GetContinueDialog() const { return continueDialog; }
    // Drops the pointer without deleting the dialog, so its lifetime has to be dealt with
    // elsewhere.
    void ForgetContinueDialog() { continueDialog = nullptr; }
    RouletteDealer* GetCroupier() const { return croupier; }
    kelProp* GetWheel() const { return wheel; }
    int32_t GetSpinFrame() const { return spinFrame; }

    // Off-line this is one of the conditions for a spot to be open; the current player must also
    // be human. On-line the spots do not consult it.
    bool HumanMayBet() const { return humanMayBet != 0; }
    void SetHumanMayBet(int32_t on) { humanMayBet = on; }
    int32_t GetShowBetAmounts() const { return showBetAmounts; }
    int32_t GetContinueButton() const { return continueButton; }
    void SetContinueButton(int32_t on) { continueButton = on; }
    int32_t GetTournamentRound() const { return tournamentRound; }
    // Clears the round count alone; the leader and the winner keep their values.
    void ResetTournamentRounds() override { tournamentRound = 0; }
    int32_t GetTournamentLeader() const { return tournamentLeader; }
    int32_t GetTournamentWinner() const { return tournamentWinner; }
    int32_t IsReadyForMessages() const { return readyForMessages; }
    void SetReadyForMessages(int32_t flag);

private:
    void CreateViews();
    void SetupSeats();
    void ShowSpinViews(bool spinning);
    // Takes a plain function pointer, so a lambda passed here cannot capture anything.
    void ForEachChip(void (*action)(kelActor&));
    void CallNumber();
    bool NoSeatCanPlay();
    void MovePhaseOn();
    void StartPhase();
    void SitOut(RoulettePlayer& player);
    void EndTournament();
    void ShowContinueDialog();
    bool AnyChipMoving() const;
    void SlideToPlaque(RouletteBetArea& spot);

    RouletteDealer* croupier = nullptr;
    kelActor* winMarker = nullptr;
    std::array<RoulettePlayer*, kSeats> seats{};
    // Indexed by spot number, the same number that selects a spot's picture and its payout.
    std::array<RouletteBetArea*, RouletteRules::kSpotCount> spots{};
    kelProp* historyDisplay = nullptr;
    RoulDoneDialog* doneDialog = nullptr;
    RoulContinueDialog* continueDialog = nullptr;
    kelView* overlay = nullptr;
    RouletteWheelBackground* wheelBackground = nullptr;
    kelProp* wheel = nullptr;
    kelProp* ball = nullptr;
    std::array<kelView*, kHistorySize> historyViews{};
    int32_t tournamentRound = 0;
    int32_t startCel = 0;
    std::array<int32_t, kHistorySize> history{};
    // Starts at -1 because 0 is a real seat.
    int32_t tournamentWinner = -1;
    int32_t tournamentLeader = -1;
    int32_t croupierVoice = 1;
    int32_t showBetAmounts = 1;
    int32_t continueButton = 1;
    int32_t playAlone = 0;
    int32_t readyForMessages = 0;
    int32_t humanMayBet = 0;
    int32_t currentSeat = -1;
    int32_t phase = 0;
    // Starts at -1 because 0 is itself a number that can be bet on.
    int32_t winningNumber = -1;
    int32_t spinFrame = 0;
    int32_t wheelCel = 0;
    // On-line values of the options, which the player file never keeps.
    bool onlineOptions = false;
};

// The roulette table while its room exists.
extern Roulette* TheRoulette;

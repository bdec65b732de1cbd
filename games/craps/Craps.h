#pragma once

#include "casino/bank/Money.h"
#include "casino/room/DealerTable.h"
#include "engine/kel/kelObject.h"
#include "games/craps/CrapsAdvice.h"
#include "games/craps/CrapsRules.h"
#include "games/craps/CrapsTableBets.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

class CasinoBet;
class CasinoRoom;
class CrapsBetArea;
class CrapsContinueDialog;
class CrapsDiceDialog;
class CrapsDoneDialog;
class CrapsHand;
class CrapsPlayer;
class CrapsStickMan;
class CrapsTable;
class GameBlock;
class kelProp;
class kelScript;
class kelView;

namespace CrapsCalls
{
struct BanterSituation;
}

// Who remarks on a moment of the round, on which situations (-1 for none), and how likely.
struct CrapsRemark
{
    int32_t speaker = -1;
    int32_t a = -1;
    int32_t b = -1;
    double chance = 0.5;
    double importance = 1.0;
};

// The craps table: its four seats and 84 areas, the dice and the point, the table's options and
// whose turn it is, and the settlement of a roll seat by seat through the areas.
class Craps : public kelObject, public DealerTable
{
public:
    // The nine option bytes of the craps block, in the block's order.
    struct Options
    {
        int32_t oddsMultiple = 2;
        int32_t takeMaxOdds = 0;
        int32_t showBigDice = 0;
        int32_t stickmanVoice = 0;
        int32_t showBetAmounts = 1;
        int32_t autoRoll = 0;
        int32_t diceSelection = 0;
        int32_t continuePause = 0;
        int32_t allBetsWorking = 0;
    };

    // The states of the round script, one step each.
    enum State : int32_t
    {
        kSetUp,
        kChooseRoller,
        kBanter,
        kPlaceBets,
        kChooseDice,
        kDiceOut,
        kRollDice,
        kCallRoll,
        kOddsReturned,
        kWinners,
        kCheckBets,
        kAfterPayout,
        kSweepLosingBets,
        kEndSweepLosingBets,
        kSweepWinningBets,
        kEndSweepWinningBets,
        kSweepComeBets,
        kEndSweepComeBets,
        kFlipPlaques,
        kBeforeNextRound,
        kAfterTournament,
        // On-line, after the server's roll.
        kOrvoRollDone,
        kOrvoPlaqueFlipsDone,
        kOrvoChipsDone,
    };

    // What the last roll did for the shooter.
    enum Outcome : int32_t
    {
        kNoOutcome,
        kPointMade,
        kSevenOut,
        kComeOutCraps,
        kNatural,
    };

    // The moments of the round the characters may talk about.
    enum TalkOccasion : int32_t
    {
        kTalkBettingDone = 1,
        kTalkComputerBet,
        kTalkAfterPayout,
        kTalkTournamentOver,
    };

    static constexpr int32_t kTournamentOddsMultiple = 2;
    static constexpr int32_t kLesson = 10;
    static constexpr int32_t kNoLesson = 0;
    static constexpr int32_t kTableView = 4025;
    static constexpr int32_t kDieViews[2] = {4037, 4039};
    static constexpr int32_t kDieFaceViews[2] = {4036, 4038};
    static constexpr int32_t kBigDiceBackView = 4012;
    static constexpr int32_t kBigDieViews[2] = {4013, 4014};
    static constexpr int32_t kPuckView = 4018;
    static constexpr int32_t kShooterMarkerView = 4043;
    static constexpr int32_t kHandViews[2] = {4028, 4029};
    static constexpr int32_t kPuckOn = 0;
    static constexpr int32_t kPuckOff = 1;
    static constexpr int32_t kPuckSound = 101018;
    static constexpr int32_t kDiceSound = 101016;

    Craps();
    ~Craps() override;

    // The script whose states run the steps below; every step sets its next state and then a
    // delay or what wakes it.
    void SetRoundScript(kelScript* script) { roundScript = script; }
    kelScript* GetRoundScript() const { return roundScript; }
    // Runs headless and in tests from a seed instead of the calendar; 0 goes back to the clock.
    static void SetFixedSeed(uint32_t seed);

    void SetUpTable();
    void ChooseRoller();
    void Banter();
    void PlaceBets();
    void ChooseDice();
    void DiceOut();
    void RollDice();
    void CallRoll();
    void ReturnOdds();
    void CallWinners();
    void CheckBets();
    void AfterPayout();
    void SweepLosingBets();
    void EndSweepLosingBets();
    void SweepWinningBets();
    void EndSweepWinningBets();
    void SweepComeBets();
    void EndSweepComeBets();
    void FlipPlaques();
    void BeforeNextRound();
    // Seats changed in the settings: the round starts over, keeping a shooter in play.
    void OnPlayersChanged();
    // The rolling dice have come to rest.
    void DiceStopped();
    // A computer's whole betting turn, in its character's style.
    void ComputerBets();
    // One bet on the first area of the kind, unless the seat holds the kind already.
    void PlaceComputerBet(int32_t kind, int32_t takeMaxOdds);
    // Whole dollars within the table limits and the bank; 0 when the bank is below the minimum.
    int32_t ComputerBetAmount() const;
    // Odds on each of the computer's come (don't-come) points that has none yet.
    void TakeComeOdds();
    void LayDontComeOdds();
    // The continue button: the sweeps follow; a checked "Don't ask me again" ends the pauses.
    void EndContinuePause();
    CrapsContinueDialog* GetContinueDialog() const { return continueDialog; }
    // The tutorial's "Betting" (0) and "Strategy" (1) topics for the current player.
    void UpdateHintTexts(int32_t forceOddsAdvice);
    const std::string& GetHintTopic(int32_t topic) const { return hintTopics[topic == 1]; }
    bool IsMissingRecommendedBet() const;
    bool IsAdviceGiven() const { return adviceGiven; }
    // The tutorial's Hint: the recommended areas flash; tailored to the bets already held.
    void ShowHint(int32_t tailored);
    void StopFlashing();
    static void LoadLesson(int32_t lesson);
    // A die of the dice dialog is picked; the second ends the choice.
    void PickDie();
    // The dice dialog closes, after two dice picked or "Ok".
    void EndDiceChoice(bool picked);
    CrapsDiceDialog* GetDiceDialog() const { return diceDialog; }
    // The done button of the human's betting turn.
    void FinishBetting();

    // A character may remark on the moment; the round script moves on to `nextState` when the
    // remark ends, or after `ticks` when nobody speaks.
    void TableTalk(int32_t occasion, int32_t nextState, int32_t ticks);
    CrapsRemark ChooseRemark(int32_t occasion) const;

    // Tournaments: the first round starts once the settings are applied; each seven-out counts
    // a round, and the end names the leader and returns to the lobby.
    void StartTournament() override;
    // True when the round just counted ended the tournament.
    bool CountTournamentRound();
    void EndTournament();
    void AfterTournament();
    int32_t GetTournamentRounds() const { return tournamentRounds; }
    void SetTournamentRounds(int32_t rounds) { tournamentRounds = rounds; }
    void ResetTournamentRounds() override { tournamentRounds = 0; }

    // The net plaque's two lines for a roll's net.
    static std::pair<std::string, std::string> PlaqueLines(const Money& net);

    int32_t FindNextPlayer() const;
    int32_t FindFirstHumanSeat() const;
    void SetRoller(int32_t seat);
    int32_t GetRoller() const { return roller; }
    bool IsShooterInPlay() const { return shooterInPlay; }
    bool IsSameShooter() const { return roller == previousRoller; }
    bool IsRollInProgress() const { return rollInProgress; }
    int32_t GetStreak() const { return streak; }
    void SetStreak(int32_t value) { streak = value; }
    Outcome GetLastOutcome() const { return lastOutcome; }
    void UpdatePuck(int32_t total);
    void ResetRound();
    bool CanChangePlayers() const;
    void OnGamblerLeaving(const CrapsPlayer* player);
    int32_t CountActivePlayers() const;
    bool IsDoneDialogShown() const { return doneDialogShown; }
    CrapsDoneDialog* GetDoneDialog() const { return doneDialog; }
    CrapsCalls::BanterSituation GetBanterSituation() const;
    void ResetLosingAreas();
    void SetReadyForMessages(int32_t ready);
    int32_t IsReadyForMessages() const { return readyForMessages; }
    // Where the seat's chips stand on the come or don't-come point of the number.
    bool GetComePointPosition(int32_t number, int32_t seat, int32_t& x, int32_t& y) const;
    bool GetDontComePointPosition(int32_t number, int32_t seat, int32_t& x, int32_t& y) const;

    CrapsStickMan* GetStickMan() const { return stickMan; }
    CrapsHand* GetHand() const { return hand; }
    kelProp* GetDie(int32_t die) const { return die >= 0 && die < 2 ? dice[die] : nullptr; }
    kelView* GetBigDie(int32_t die) const { return die >= 0 && die < 2 ? bigDice[die] : nullptr; }
    kelView* GetBigDiceBack() const { return bigDiceBack; }
    kelView* GetPuck() const { return puck; }
    kelView* GetShooterMarker() const { return shooterMarker; }
    int32_t GetDie1() const { return die1; }
    int32_t GetDie2() const { return die2; }

    // Reads the option bytes as the rules page offers them: the multiple from its values,
    // every flag as 0 or 1.
    static Options ReadOptions(const GameBlock& block);
    // The options of record 0's craps block, or the fixed on-line ones.
    void LoadOptions();
    bool IsBettingComplete() const;
    void SetOptions(const Options& newOptions);
    const Options& GetOptions() const { return options; }

    // The areas are made where missing; seats come from the room that seats its players.
    void MakeAreas();
    void SetSeat(int32_t seat, CrapsPlayer* player);

    void SetCurrentPlayer(int32_t seat);
    int32_t GetCurrentSeat() const { return currentSeat; }
    CrapsPlayer* GetCurrentPlayer() const;
    CrapsPlayer* GetSeat(int32_t seat) const;
    CrapsBetArea* GetArea(int32_t area) const;
    // The seat's bet on the area; null for an area the table does not have.
    CasinoBet* GetSeatBet(int32_t seat, int32_t area) const;

    // The two dice of the roll just made; the point stays until the roll is settled.
    void SetDice(int32_t die1, int32_t die2);
    int32_t GetRollTotal() const { return die1 + die2; }
    bool IsDoubles() const { return die1 == die2; }
    CrapsRules::Roll GetRoll() const;
    int32_t GetPoint() const { return point; }
    void SetPoint(int32_t value) { point = value; }
    int32_t IsBettingOpen() const { return bettingOpen; }
    void SetBettingOpen(int32_t value) { bettingOpen = value; }

    // Every area resolves the seat's bets from area 83 down; the seat's session net then holds
    // the net of the roll.
    void SettleSeat(int32_t seat);

    bool AnyBetOfKind(int32_t kind) const;
    int32_t CountBettorsOfKind(int32_t kind) const;
    bool SeatHasBetOfKind(int32_t seat, int32_t kind) const;
    bool SeatHasBet(int32_t seat) const override;
    // Some area of the kind holds whole dollars in the seat's row.
    bool SeatHoldsKind(int32_t seat, int32_t kind) const;
    void GetSeatBetTotal(int32_t seat, Money& total) const;
    void ClearSeatBets(int32_t seat) override;
    bool HasLosingBets() const;
    bool AreOddsReturned() const;
    CrapsTableBets GatherTableBets() const;
    void UpdateAvailability();

    static int32_t ComePointAreaFor(int32_t number);
    static int32_t DontComePointAreaFor(int32_t number);

private:
    void Next(int32_t state, int32_t ticks);
    void SetCurrentWithHighlight(int32_t seat, bool highlight);
    void MakeSeats();
    void FollowPlayAlone();
    void MakeViews();
    bool AcceptsDice(CrapsPlayer& candidate);
    void StartHumanTurn(CrapsPlayer& player);
    void MakeDoneDialog();
    void TurnOffOption(std::size_t offset);
    CrapsAdvice::Holdings HeldByCurrentPlayer() const;
    bool PointLacksOdds(int32_t points, int32_t odds, bool flash, bool ignoreOdds) const;
    void FlashAreasOfKind(int32_t kind) const;
    void FlashOddsAreaAtBet(int32_t kind) const;
    void HideDoneDialog();
    void PlaceStyleBet(int32_t kind);
    void TakeOddsOn(int32_t points, int32_t odds);
    void Throw(int32_t first, int32_t second);
    void ShowHand();
    void FlipPlaque(CrapsPlayer& player);
    // The come and don't-come areas whose bets move to the number just rolled.
    bool MovesComeBets(const CrapsBetArea& area) const;
    CrapsBetArea* ComeTarget(const CrapsBetArea& area) const;
    // Chips jump, or move under the script when animations are on; tags go first.
    void MoveChips(CasinoBet& bet, int32_t x, int32_t y);
    bool AnyChipMoving() const;
    void ResetAreasDecided(CrapsRules::Result first, CrapsRules::Result second);
    void EndComeOut(int32_t total);
    // True when the roll ended the tournament.
    bool EndPointRoll(int32_t total);
    bool GetPointPosition(int32_t area, int32_t seat, int32_t& x, int32_t& y) const;
    int32_t FindHumanFromRandomSeat() const;
    const CrapsPlayer* ExtremeNet(bool highest) const;
    void BettingDoneRemark(CrapsRemark& remark) const;
    void ComputerBetRemark(CrapsRemark& remark, const CrapsPlayer& current) const;
    void PayoutRemark(CrapsRemark& remark) const;
    void TournamentOverRemark(CrapsRemark& remark) const;

    kelScript* roundScript = nullptr;
    CrapsStickMan* stickMan = nullptr;
    CrapsTable* table = nullptr;
    CrapsHand* hand = nullptr;
    std::array<kelProp*, 2> dice{};
    std::array<kelView*, 2> bigDice{};
    kelView* bigDiceBack = nullptr;
    kelView* puck = nullptr;
    kelView* shooterMarker = nullptr;
    int32_t roller = -1;
    int32_t previousRoller = -1;
    bool shooterInPlay = false;
    bool rollInProgress = false;
    int32_t shooterRolls = 0;
    int32_t streak = 0;
    Outcome lastOutcome = kNoOutcome;
    bool doneDialogShown = false;
    CrapsDoneDialog* doneDialog = nullptr;
    CrapsContinueDialog* continueDialog = nullptr;
    CrapsDiceDialog* diceDialog = nullptr;
    int32_t dicePicked = 0;
    bool adviceGiven = false;
    std::array<std::string, 2> hintTopics;
    int32_t readyForMessages = 1;
    int32_t tournamentRounds = 0;
    int32_t playAlone = 0;

    std::array<CrapsPlayer*, CrapsRules::kSeatCount> seats{};
    std::array<CrapsBetArea*, CrapsRules::kAreaCount> areas{};
    Options options;
    int32_t currentSeat = -1;
    int32_t die1 = 0;
    int32_t die2 = 0;
    int32_t point = 0;
    int32_t bettingOpen = 0;
};

// The table while the craps room is current.
extern Craps* TheCraps;

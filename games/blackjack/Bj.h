#pragma once

#include "casino/bank/Money.h"
#include "casino/room/DealerTable.h"
#include "engine/kel/kelObject.h"
#include "games/blackjack/BjRules.h"
#include "games/blackjack/BjStandings.h"

#include <array>
#include <cstdint>

class ActionDialog;
struct BjActions;
class BjBetArea;
class BjCardCountDialog;
class BjDoneDialog;
class BjDealer;
class BjDeck;
class BjHand;
class BjInsuranceDialog;
class BjPlayer;
class BjTotal;
class FlickPad;
class Game;
class kelProp;
class kelScript;
class kelView;

// The blackjack table: the shoe, the five seats (four players, the dealer's hand in seat 4), the
// four betting circles, the dealer and his arms, and the round in progress. The room's round
// script calls one of its operations per state.
class Bj : public kelObject, public DealerTable
{
public:
    static constexpr int32_t kSeats = 5;
    static constexpr int32_t kPlayerSeats = 4;
    static constexpr int32_t kDealerSeat = 4;
    static constexpr int32_t kNoTurn = -1;
    // The tutorial's lessons of the table; 0 is the casino's lesson without the game's tips.
    static constexpr int32_t kNoLesson = 0;
    static constexpr int32_t kBettingLesson = 1;
    static constexpr int32_t kInsuranceLesson = 2;
    static constexpr int32_t kPlayLesson = 3;

    enum Phase : int32_t
    {
        kBetting,
        kDealing,
        kUpCardCheck,
        kInsuranceOffers,
        kInsuranceSettlement,
        kDealerBlackjack,
        kDecisions,
        kDealerTurn,
        kSettlement,
        kRoundOver
    };

    // The round script's states.
    enum State : int32_t
    {
        kSetUpState,
        kOpeningCallState,
        kNextTurnState,
        kTakeBetState,
        kDealState,
        kInsuranceCallState,
        kOfferInsuranceState,
        kSettleInsuranceState,
        kStartActionState,
        kActionAnimState,
        kCarryOutState,
        kResponseAnimState,
        kAfterActionState,
        kRevealState,
        kDealerPlaysState,
        kSettleSeatState,
        kAfterSettleState,
        kRoundOverState,
        kNextRoundState
    };

    // A natural is paid 3 to 2.
    static constexpr int32_t kNaturalOddsWon = 3;
    static constexpr int32_t kNaturalOddsStaked = 2;

    // The table's rules of a round on the cards alone, which the house-edge simulator plays by
    // too. The dealer's total still calls for a card: below 17, or a soft 17 when he hits it.
    static bool DealerDrawsTo(const BjTotal& total, bool hitsSoft17);
    // The current split hand takes no decision: split aces that cannot be split again, or a 21
    // when `twentyOneEnds` (a shoe of more than one deck, or a hand just split).
    static bool HandIsOver(const BjHand& hand, const BjRules& rules, bool affordable,
                           bool twentyOneEnds);
    // The chart may name a play the bank or the rules refuse; the seat then draws or stands.
    static int32_t AllowedAdvice(int32_t advised, const BjActions& allowed, const BjHand& hand);

    static constexpr int32_t kShuffleSound = 4019;
    static constexpr int32_t kArmAView = 5027;
    static constexpr int32_t kArmBView = 5026;
    static constexpr int32_t kArmAPriority = 51;
    static constexpr int32_t kArmBPriority = 50;
    static constexpr int32_t kShoeView = 5025;
    static constexpr int32_t kCutCardShoeView = 5041;
    static constexpr int32_t kCircleView = 5006;
    static constexpr int32_t kFirstChipView = 5009;

    Bj();
    ~Bj() override;

    // Round script, state by state.
    void SetUpTable();
    void ReadRules();
    void CreateSeats();
    void BuildTable();
    void StartNextRound();
    void NextTurn();
    void TakeBet();
    void DealerCallsInsurance();
    void OfferInsurance();
    // The human's answer from the insurance dialog.
    void AnswerInsurance(bool take);
    void SettleInsurance();
    void StartAction();
    void ShowActionDialog();
    void ChooseAction(int32_t chosen);
    void UpdateActionMenu(int32_t enable);
    void ComputerAction();
    void DoActionAnim();
    void CarryOutAction();
    void DoActionResponseAnim();
    void AfterAction();
    void RevealDealerHand();
    void DealerPlays();
    int32_t DealerMustDraw() const;
    void SettleSeat();
    void AfterSettlement();
    void EndRound();

    int32_t GetAdvice(BjPlayer& player);
    // The tutorial's topics for the seat in turn: the bet by the true count, the actions it may
    // choose, and its current hand with the recommended action on the chart.
    void ShowBetStrategy(int16_t trueCount);
    void ShowActionHelp();
    void ShowHandReport();
    int32_t GetAllowedAdvice(BjPlayer& player);
    bool IsLocalDecision(const BjPlayer& player) const;
    int32_t CountBasedBet();
    int32_t ChooseComputerBet(int32_t bettingStyle);
    void SayRemark(int32_t kind, kelScript* caller);

    // Tournaments.
    void StartTournament() override;
    void EndTournament();
    BjStandings Standings() const;
    int32_t GetLeaderBank() const;
    int32_t GetLeaderMargin() const;
    int32_t FindRunawayLeader() const;
    // The round-over pause's choice: 0 turns the pause off and saves it.
    void SetContinueButton(int32_t on);

    void DealInitialCard(int32_t seat);
    void DealNextCard(kelScript* caller);

    BjPlayer* GetCurrentGambler() const;
    BjPlayer* GetSeat(int32_t seat) const;
    BjBetArea* GetCircle(int32_t seat) const;
    BjHand& DealerHand() const;
    int32_t GetTurn() const { return turn; }
    void SetTurn(int32_t seat) { turn = seat; }
    int32_t GetPhase() const { return phase; }
    int32_t IsBetweenRounds() const { return phase == kBetting; }
    int32_t IsPhase(int32_t n) const { return phase == kBetting || phase == n; }
    int32_t AnyoneCanPlay();
    bool SeatHasBet(int32_t seat) const override;
    void ClearSeatBets(int32_t seat) override;
    void CollectCards(int32_t keepBets);
    void SetReadyForMessages(int32_t flag);
    int32_t IsReadyForMessages() const { return readyForMessages; }
    void ShowCardCount();
    // The shoe's next card is the one at the cut point.
    bool IsAtCutPoint() const;
    bool DealerHasBlackjack() const;

    BjDeck* GetShoe() const { return shoe; }
    const BjRules& GetRules() const { return rules; }
    BjRules& EditRules() { return rules; }
    BjDealer* GetDealer() const { return dealer; }
    kelProp* GetArmA() const { return armA; }
    kelProp* GetArmB() const { return armB; }
    kelView* GetShoeView() const { return shoeView; }
    BjInsuranceDialog* GetInsuranceDialog() const { return insuranceDialog; }
    ActionDialog* GetActionDialog() const { return actionDialog; }
    FlickPad* GetFlickPad() const { return flickPad; }
    BjDoneDialog* GetDoneDialog() const { return doneDialog; }
    BjCardCountDialog* GetCardCountDialog() const { return cardCountDialog; }
    int32_t GetTrueCount() const;
    int32_t GetRoundStartTrueCount() const { return roundStartTrueCount; }
    int32_t GetRoundsPlayed() const { return roundsPlayed; }
    void ResetTournamentRounds() override { roundsPlayed = 0; }
    int32_t IsHurrying() const { return hurry; }
    void SetHurry(int32_t flag) { hurry = flag; }
    // Deals and hits skip their pictures: the animations are off or the player hurries.
    bool IsAnimating() const;

    // Every wait of the table and its scripts as zero ticks: the simulations and benchmarks run
    // rounds as fast as the frames come.
    static void SetNoWaits(bool on) { noWaits = on; }
    static void Wait(kelScript& script, int32_t ticks);
    // Every new shoe starts from this seed instead of the clock; 0 goes back to the clock.
    static void SetShoeSeed(uint32_t seed) { shoeSeed = seed; }

private:
    static bool TutorialOn();
    static void LoadLesson(int32_t lesson);
    static constexpr int32_t kPlayerRecord = 0;

    kelScript* RoundScript() const;
    void Next(int32_t state, int32_t ticks);
    void NewShoe(int32_t decks);
    void RefreshCardCount();
    void EndPass();
    void ChangePhaseAfterPass();
    void MoveTurnToFirstInRound();
    void StartSeatPhase(BjPlayer& player);
    void ShowDealerBlackjack();
    void SettleBlackjackPaid(BjPlayer& player);
    bool FinishesOnArrival(BjPlayer& player) const;
    void BustHand(BjPlayer& player);
    void FinishCurrentHand(BjPlayer& player);
    void DealWaitingHand(BjPlayer& player);
    void SettleHandBet(BjPlayer& player, int32_t splitHand, int32_t result);
    int32_t InsuranceCharacterTakes(const BjPlayer& player) const;
    void StartTournamentRound();
    void PayTournamentPrize(Game& game, const BjPlayer& winner, const Money& prize);
    bool IsDecisionPoint() const;
    void OpenDoneDialog();
    bool HumanTookPart() const;
    BjPlayer* FindSpeaker() const;
    void SayStandingsRemark(BjPlayer* speaker, kelScript* caller);
    bool PassesDoubleRule(const BjPlayer& player) const;

    static bool noWaits;
    static uint32_t shoeSeed;

    BjDeck* shoe = nullptr;
    std::array<BjPlayer*, kSeats> seats{};
    std::array<BjBetArea*, kPlayerSeats> circles{};
    ActionDialog* actionDialog = nullptr;
    BjInsuranceDialog* insuranceDialog = nullptr;
    FlickPad* flickPad = nullptr;
    BjDoneDialog* doneDialog = nullptr;
    BjCardCountDialog* cardCountDialog = nullptr;
    BjDealer* dealer = nullptr;
    kelProp* armA = nullptr;
    kelProp* armB = nullptr;
    kelView* shoeView = nullptr;
    int32_t hurry = 0;
    int32_t phase = kBetting;
    int32_t roundsPlayed = 0;
    int32_t roundStartTrueCount = 0;
    BjRules rules;
    int32_t hintShown = 0;
    int32_t readyForMessages = 0;
    int32_t turn = kNoTurn;
};

// The table while the blackjack room exists.
extern Bj* TheBj;

#pragma once

#include "casino/bank/Money.h"
#include "casino/room/DealerTable.h"
#include "games/paigow/PaigowHandRank.h"
#include "games/paigow/PaigowHandSetting.h"

#include <array>
#include <cstdint>

class CasinoRoom;
class Gambler;
class kelProp;
class kelScript;
class kelView;
class PaigowAI;
class PaigowBetArea;
class PaigowDeck;
class PaigowDealer;
class PaigowDoneDialog;
class PaigowPlayer;

// The pai gow table: four players' seats and the dealer's seat 4, their bet areas, the deck,
// the banker and the round in progress. The room's round script calls one step per state;
// each step leaves the script's next state and its wait.
class Paigow : public PaigowHandSetting, public DealerTable
{
public:
    static constexpr int32_t kSeats = 5;
    static constexpr int32_t kDealerSeat = 4;
    // The tutorial's lessons: none, betting, setting the hand.
    static constexpr int32_t kNoLesson = 0;
    static constexpr int32_t kBettingLesson = 6;
    static constexpr int32_t kSettingLesson = 7;
    static constexpr int32_t kGame = 3;
    static constexpr int32_t kComputerWait = 50;

    enum Phase : int32_t
    {
        kBetting = 0,
        kBankerOffer = 1,
        kFirstDeal = 2,
        kDealing = 3,
        kHandSetting = 4,
        kSettlement = 5,
        kRoundOver = 6,
    };

    // The room's round script: the state each step asks for next.
    enum RoundState : int32_t
    {
        kStateOpen = 1,
        kStateTurn = 2,
        kStateOffer = 3,
        kStateBet = 4,
        kStateFirstDeal = 5,
        kStateDeal = 6,
        kStateSetHand = 7,
        kStateSettle = 8,
        kStateSettled = 9,
        kStateRoundOver = 10,
        kStateNextRound = 11,
    };

    // The option bytes of the pai gow block.
    enum Option : int32_t
    {
        kAceFive = 0,
        kPerspective = 1,
        kShowBetAmounts = 2,
        kVerifyLowHand = 3,
        kContinueButton = 4,
        kPlayerBankers = 5,
        kDealerVoice = 6,
        kOptions = 7,
    };

    // What a character's remark is about.
    enum RemarkKind : int32_t
    {
        kRemarkHandSet = 0,
        kRemarkSettled = 1,
        kRemarkRoundEnd = 2,
    };

    // A remark's speaker (-1: nobody speaks) and the speech's situations.
    struct RemarkLine
    {
        int32_t speaker = -1;
        int32_t situation = -1;
        int32_t common = -1;
        double chance = 0;
        double importance = 0;
    };

    Paigow();
    ~Paigow() override;

    void SetRoundScript(kelScript* script) { roundScript = script; }
    kelScript* GetRoundScript() const { return roundScript; }
    // What the last step asked of the round script.
    int32_t GetNextState() const { return nextState; }
    int32_t GetNextTicks() const { return nextTicks; }

    // The table's step of a round script state; the deal, the round's end and the next round
    // are the script's own.
    void RunStep(int32_t state);

    // Table steps.
    void SetUpRound();
    void NextRound();
    void NextTurn();
    void TakeBetTurn();
    void OfferBank();
    void ChooseFirstDeal();
    void SetHandTurn();
    // The tutor's advice for the current seat's hand, in the tutorial's Strategy topic.
    void ShowStrategy();
    static void LoadLesson(int32_t lesson);
    static bool TutorialOn();
    void SettleSeat();
    // The round's opening: the banker offer, or else the dealer's opening line.
    void OpenRound();
    // After a settlement, the remark about the seat just settled.
    void RemarkOnSettledSeat();
    // The human's bet is placed: the turn moves on.
    void OnBetPlaced() { Next(kStateTurn, 0); }
    // The turn step runs next from that seat: after a broke seat was dealt with, or a change
    // of players.
    void ResumeTurnsAfter(int32_t seat)
    {
        currentSeat = seat;
        Next(kStateTurn, 0);
    }
    int32_t CanOfferBank();
    void ReadRules();
    // The cards of every seat in one go, for the rounds that run without the deal script.
    void DealCards(int32_t seat, int32_t count);
    // After the deal: seats out of the round (the banker aside) show no cards.
    void HideIdleHands();
    // The dealer's arms at the start and the end of the deal; the script is woken when they
    // are done, or at once without animation.
    void StartDealAnimation(kelScript* script);
    void EndDealAnimation(kelScript* script);
    kelProp* GetDeckView() const { return deckView; }
    kelProp* GetArmA() const { return armA; }
    kelProp* GetArmB() const { return armB; }
    kelView* GetFirstDealIndicator() const { return firstDealView; }
    kelView* GetBankerTurnIndicator() const { return bankerTurnView; }
    int32_t IsDealAnimationOff() const { return noDealAnimation; }
    void SetNoDealAnimation(int32_t flag) { noDealAnimation = flag; }

    // PaigowHandSetting
    int32_t GetCurrentSeat() const override { return currentSeat; }
    int32_t GetBanker() const override { return banker; }
    PaigowHand* GetHand(int32_t seat) override;
    bool AcceptsCardsOf(int32_t seat) const override;
    bool IsSettingHands() const override { return phase == kHandSetting; }
    bool IsVerifyingLowHand() const override { return options[kVerifyLowHand] != 0; }
    void CheckLowHand() override;
    void OpenLowHandDialog() override;
    void HideLowHandDialog() override;
    bool IsLowHandDialogOpen() const override;
    void ContinueLowHandDialog() override;
    // The round-over box, when the "Continue button" option asks for it.
    void ShowRoundOverDialog();
    // The dialog's Continue, with its "Don't ask me again" box.
    void DialogContinued(int32_t kind, int32_t dontAsk);
    PaigowDoneDialog* GetDoneDialog() const { return doneDialog; }
    // The rounds are used up with a single leader, or only one seat still plays.
    int32_t IsTournamentDecided() const;

    void SetCurrentSeat(int32_t seat) { currentSeat = seat; }
    PaigowPlayer* GetCurrentPlayer() const;
    PaigowPlayer* GetPlayer(int32_t seat) const;
    PaigowBetArea* GetArea(int32_t seat) const;
    PaigowDealer* GetDealer() const { return dealer; }
    PaigowDeck* GetDeck() const { return deck; }
    PaigowAI& GetAI() { return *ai; }
    void SetPhase(int32_t value) { phase = value; }
    int32_t GetPhase() const { return phase; }
    int32_t IsPhase(int32_t value) const { return phase == value; }
    int32_t IsBeforeDeal() const { return phase == kBetting || phase == kBankerOffer; }
    int32_t IsHumanBanker() const;
    int32_t IsHumanTurn() const;
    int32_t ArePlayerBankersAllowed() const { return options[kPlayerBankers] != 0; }
    int32_t CountPlayingSeats() const;
    int32_t CanContinue();
    // The room's broke test: in the betting, a seat that cannot cover the minimum, has no
    // namesake's stake on the felt and, for a human, has not chosen to sit out.
    int32_t IsSeatBroke(Gambler* gambler) const;
    bool SeatHasBet(int32_t seat) const override;
    void ClearSeatBets(int32_t seat) override;
    void ClearHands(int32_t flag);
    int32_t GetOption(int32_t option) const { return options[option]; }
    void SetOption(int32_t option, int32_t value) { options[option] = value; }
    // On-line: while a result is being shown the session holds the server's next messages.
    int32_t IsReadyForMessages() const { return readyForMessages; }
    void SetReadyForMessages(int32_t ready);
    int32_t GetRoundCount() const { return roundCount; }
    void SetRoundCount(int32_t count) { roundCount = count; }
    void ResetTournamentRounds() override { roundCount = 0; }
    int32_t GetFirstDealSeat() const { return firstDealSeat; }
    int32_t GetBankerTurnSeat() const { return bankerTurnSeat; }
    void SetBankerTurnSeat(int32_t seat) { bankerTurnSeat = seat; }
    void SetBanker(int32_t seat) { banker = seat; }
    int32_t IsPracticeHintShown() const { return practiceHint; }
    void ApplyDontAskAgain(int32_t kind, int32_t checked);

    // The house way's split of a seat's seven cards.
    void SetComputerHand(int32_t seat);
    int32_t MatchesHouseWay();
    // The seat's two-card and five-card hands as set.
    void RankSetHand(int32_t seat, PaigowHandRank& low, PaigowHandRank& high);
    // Strong: a pair in front and two pair or better behind; weak: no pair up to a queen in
    // front and at most a pair of nines behind.
    int32_t IsStrongHand(int32_t seat);
    int32_t IsWeakHand(int32_t seat);

    // Computer players and the tournament.
    int32_t GetBetMultiplier();
    int32_t ComputeComputerBet();
    int32_t ComputeTournamentBet();
    void Remark(int32_t kind, kelScript* script);
    RemarkLine ChooseRemark(int32_t kind);
    int32_t GetLeaderBank() const;
    int32_t GetLeaderSeat() const;
    int32_t GetRunnerUpBank() const;
    int32_t GetLeaderByMargin() const;
    void CountTournamentRound();
    void EndTournament();

    // Every wait the steps ask for becomes zero ticks: simulations and tests run rounds
    // without frames.
    static void SetInstantWaits(bool on) { instantWaits = on; }

private:
    void Next(int32_t state, int32_t ticks);
    void CreateSeats();
    PaigowDoneDialog& ShowDoneDialog(int32_t kind);
    void CreateTableViews();
    void ShowBankerTurn();
    void AnimateArms(int32_t viewA, int32_t viewB, kelScript* script);
    void SetUpTable();
    void AdvancePhaseAtDealer(int32_t m);
    void EndBetting(int32_t m);
    // From `from` forward (4 wraps to 0) to the next seat that takes part.
    int32_t NextPlayingSeat(int32_t from) const;
    bool TakesPart(int32_t seat) const;
    void StartTurnOf(int32_t seat);
    int32_t FreshComputerKind(int32_t seat) const;
    // Another of seats 0 to 3 has that character.
    bool IsKindAtTable(int32_t kind, int32_t seat) const;
    bool IsKindTaken(int32_t seat) const;
    int32_t RandomSpeaker() const;
    int32_t LowSeat() const;
    int32_t TournamentRounds() const;
    int32_t TournamentBuyIn() const;
    int32_t StandardBet(int32_t m, int32_t streak);
    void SpeakRemark(int32_t speaker, int32_t situation, int32_t common, double chance,
                     double importance, kelScript* script);
    RemarkLine ChooseRoundEndRemark();
    void Wake(kelScript* script);
    void Settle(PaigowPlayer& seat, int32_t result);

    PaigowDeck* deck = nullptr;
    std::array<PaigowPlayer*, kSeats> seats{};
    std::array<PaigowBetArea*, kSeats> areas{};
    PaigowDealer* dealer = nullptr;
    PaigowDoneDialog* doneDialog = nullptr;
    kelProp* deckView = nullptr;
    kelView* tableView = nullptr;
    kelView* firstDealView = nullptr;
    kelView* bankerTurnView = nullptr;
    kelProp* armA = nullptr;
    kelProp* armB = nullptr;
    int32_t noDealAnimation = 0;
    PaigowAI* ai = nullptr;
    kelScript* roundScript = nullptr;
    int32_t nextState = 0;
    int32_t nextTicks = 0;
    int32_t roundCount = 0;
    int32_t firstDealSeat = 0;
    int32_t banker = kDealerSeat;
    int32_t bankerTurnSeat = -1;
    std::array<int32_t, kOptions> options{};
    int32_t practiceHint = 0;
    int32_t currentSeat = -1;
    int32_t phase = kBankerOffer;
    int32_t readyForMessages = 1;
    static bool instantWaits;
};

extern Paigow* ThePaigow;

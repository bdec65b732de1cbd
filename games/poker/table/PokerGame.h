#pragma once

#include "engine/kel/kelObject.h"
#include "games/poker/table/PokerPot.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class Card;
class Deck;
class DealDialog;
class EndOfTournamentDialog;
class PokerPlayer;
class kelList;
class kelScript;
class kelText;
class kelView;

// The off-line poker table: eight seats and the board seat, the deck and the discard pile, the
// pot of the hand in progress, the dealer button, the variant with its rule fields, the stakes
// and limits, the end of a game at the table and the table's captions. The hand flows reach it
// through ThePokerGame and drive every hand; the table itself only answers them.
class PokerGame : public kelObject
{
public:
    static constexpr int32_t kSeats = 8;
    static constexpr int32_t kHumanSeat = 5;
    static constexpr int32_t kGame = 4;
    static constexpr int32_t kMostChips = 200;
    // Codes of DealCard.
    static constexpr int32_t kDealt = 0;
    static constexpr int32_t kDeckEmpty = 3;

    // Game ids.
    static constexpr int32_t kSimpleDraw = -1;
    static constexpr int32_t kFirstHomeGame = 7;
    static constexpr int32_t kLastVariant = 22;
    static constexpr int32_t kDealersChoice = 23;
    // Kinds.
    static constexpr int32_t kKindSimpleDraw = -1;
    static constexpr int32_t kFiveCardDraw = 0;
    static constexpr int32_t kSevenCardStud = 1;
    static constexpr int32_t kFiveCardStud = 2;
    static constexpr int32_t kTexasHoldem = 3;
    static constexpr int32_t kOmaha = 4;
    static constexpr int32_t kCincinnati = 5;
    static constexpr int32_t kCrissCross = 6;
    static constexpr int32_t kPassTheTrash = 7;
    // Families.
    static constexpr int32_t kFamilySimpleDraw = -1;
    static constexpr int32_t kFamilyDraw = 0;
    static constexpr int32_t kFamilyStud = 1;
    static constexpr int32_t kFamilyBoard = 2;

    // Views and sounds.
    static constexpr int32_t kDealerButtonView = 100007;
    static constexpr int32_t kBoardMarkerView = 101001;
    static constexpr int32_t kChipView = 100002;
    static constexpr int32_t kDealSound = 100001;
    static constexpr int32_t kCardSound = 100002;
    static constexpr int32_t kBoardCardSound = 903;
    static constexpr int32_t kReshuffleSound = 913;

    // The tournament winner field: none, or a tie.
    static constexpr int32_t kNoWinner = -1;
    static constexpr int32_t kTie = -2;

    PokerGame();
    ~PokerGame() override;
    PokerGame(const PokerGame&) = delete;
    PokerGame& operator=(const PokerGame&) = delete;

    // The room's wiring, before Init: the script the deal and play scripts run under, and the
    // room's dialogs (the room owns and deletes them).
    void SetRoomScript(kelScript* script) { roomScript = script; }
    kelScript* GetRoomScript() const { return roomScript; }
    void SetDealDialog(DealDialog* dialog) { dealDialog = dialog; }
    DealDialog* GetDealDialog() const { return dealDialog; }
    void SetEndOfTournamentDialog(EndOfTournamentDialog* dialog) { endDialog = dialog; }
    EndOfTournamentDialog* GetEndOfTournamentDialog() const { return endDialog; }
    // What a human dealer's-choice chooser opens; without it the human plays home Texas
    // hold'em.
    void SetHumanChooser(std::function<void()> open) { humanChooser = std::move(open); }
    // The room's table style word, given to the computer characters.
    void SetTableStyle(int32_t style) { tableStyle = style; }

    void Init();
    void CreateSeats();
    // Each occupied seat's character and plaque at its place.
    void ShowSeatedPlayers();
    // After the room's players change: each chair's kind from its character (the human 2, a
    // computer 1, an open seat 0) and in the next hand when someone sits there.
    void RefreshSeatKinds();

    // Seats and dealer.
    PokerPlayer* GetSeat(int32_t chair) const;
    PokerPlayer* GetBoardSeat() const { return boardSeat; }
    kelList* GetSeatList() const { return seatList; }
    int32_t GetSeatCount() const { return seatCount; }
    void SetCurrentSeat(int32_t seat) { currentSeat = seat; }
    int32_t GetCurrentSeat() const { return currentSeat; }
    // 1 from the start of a betting turn until the pot's answer is handled.
    void SetTurnInProgress(int32_t flag) { turnInProgress = flag; }
    int32_t GetTurnInProgress() const { return turnInProgress; }
    int32_t NextSeat() const { return currentSeat + 1 < kSeats ? currentSeat + 1 : 0; }
    // The chair of the pot's seat number (the seat's hand index); -1 when none.
    int32_t FindSeatIndex(int32_t seatNumber) const;
    void SetDealer(int32_t seat);
    int32_t GetDealer() const { return dealer; }
    void AdvanceDealer();
    void MoveDealerButton();
    // Place 1 for the richest; gap: the richest other occupied seat's money less this seat's.
    int32_t GetMoneyRank(int32_t seat, int32_t& gap) const;
    void SeatComputerPlayers(int32_t openSeats);
    // A new player in the chair: the seat's record of every chair and every chair's record of
    // the seat are forgotten.
    void ClearObservationsOf(int32_t seat);
    // The deal's walk of chairs 0 to 7: a seat that can pay a unit is in the hand with the next
    // hand index, its play level updated and the hand counted; the others are out. The count.
    int32_t DealSeatsIn();
    void ResetSeatObservations(int32_t seat);
    void SetSeatHighlight(int32_t flag) { seatHighlight = flag; }
    int32_t GetSeatHighlight() const { return seatHighlight; }
    // The tutorial character, the human seat's personality: 0 to 9 as a rule, kept as read.
    int32_t GetHumanPersonality() const { return humanPersonality; }
    // Its default name; a character outside 0 to 9 reads as character 0.
    std::string GetTutorialCharacterName() const;

    // Cards.
    Deck* GetDeck() const { return deck; }
    kelList* GetDiscardPile() const { return discardPile; }
    void Discard(Card* card);
    void GatherCards(int32_t hideCaptions);
    // The family's deal script, as the room script's sub-script.
    void StartDeal();
    // The family's hand flow, which room state 5 runs as its sub-script once the deal is done.
    kelScript* CreatePlayScript() const;
    int32_t DealCard(PokerPlayer* seat, int32_t n, int32_t showFace, kelScript* caller,
                     int32_t raisedBack, int32_t houseRule, int32_t faceUp);
    void DealBoardCard(PokerPlayer* seat, kelScript* caller);
    void ReshuffleDiscards();
    void ResetDeckIndex() { dealtCount = 0; }
    int32_t GetDealtCount() const { return dealtCount; }
    int32_t GetDiscardIndex() const { return discardIndex; }
    int32_t GetDiscardCount() const { return discardCount; }
    void SetBoardPosition(int32_t n);
    int32_t GetBoardPosition() const { return boardPosition; }
    uint8_t GetBoardCardSuit() const;
    int32_t IsBoardCardHigh() const;
    void PlayDealSound();
    void ClearQuietFlag() { quiet = 0; }
    void SetQuietFlag() { quiet = 1; }
    int32_t IsQuiet() const { return quiet; }

    // Money and captions.
    PokerPot& GetPot() { return pot; }
    void UpdatePot(int64_t unitsAdded);
    void AddChipsToPot(int64_t units);
    int32_t GetChipCount() const { return chipCount; }
    kelView* GetChip(int32_t index) const;
    static std::string PotCaption(int64_t dollars);
    kelText* GetPotCaption() const { return potCaption; }
    // Shared with the on-line table, whose menu items are the same.
    static void SetPlayMenuItems(int32_t enabled, int32_t nothingOwed);
    void ShowHintTexts();
    void HideHintTexts();
    kelText* GetHintLine(int32_t line) const { return hintLines[line ? 1 : 0]; }
    void ShowVariantTitle();
    kelText* GetVariantTitle() const { return variantTitle; }
    kelView* GetDealerButton() const { return dealerButton; }
    kelView* GetBoardMarker() const { return boardMarker; }
    void AllowDeal() { mayDeal = 1; }
    int32_t MayDeal() const { return mayDeal; }
    int32_t InTournament() const;
    int32_t GetAutoAnte() const { return autoAnte; }
    void SetAutoAnte(int32_t on) { autoAnte = on; }
    int32_t IsGameShown() const { return gameShown; }

    // Limits, whole dollars.
    void SetBetUnit(int32_t v) { betUnit = v; }
    int32_t GetBetUnit() const { return betUnit; }
    void SetAnte(int32_t v) { ante = v; }
    int32_t GetAnte() const { return ante; }
    void SetBlindOpen(int32_t v) { blindOpen = v; }
    int32_t GetBlindOpen() const { return blindOpen; }
    void SetSmallBet(int32_t v) { smallBet = v; }
    int32_t GetSmallBet() const { return smallBet; }
    void SetBigBet(int32_t v) { bigBet = v; }
    int32_t GetBigBet() const { return bigBet; }
    void SetMinBet(int32_t v) { minBet = v; }
    int32_t GetMinBet() const { return minBet; }
    void SetMaxOpeningBet(int32_t v) { maxOpeningBet = v; }
    int32_t GetMaxOpeningBet() const { return maxOpeningBet; }
    void SetMaxLateBet(int32_t v) { maxLateBet = v; }
    int32_t GetMaxLateBet() const { return maxLateBet; }

    // Variants.
    void SetGame(int32_t id);
    void SetVariant(int32_t value);
    int32_t GetGameId() const { return gameId; }
    void SetGameId(int32_t id) { gameId = id; }
    int32_t GetVariant() const { return variant; }
    int32_t GetKind() const { return kind; }
    int32_t GetFamily() const { return family; }
    int32_t GetHiLoMode() const { return hiLoMode; }
    int32_t GetDeclareMode() const { return declareMode; }
    // 1 for the home games only (simple draw's field is -1).
    int32_t IsHomeGame() const { return homeGame == 1 ? 1 : 0; }
    int32_t GetHomeGame() const { return homeGame; }
    int32_t GetWildRule() const { return wildRule; }
    int32_t GetShowingCardRule() const { return showingCardRule; }
    int32_t GetSplitRule() const { return splitRule; }
    int32_t GetJacksToOpen() const { return jacksToOpen; }
    bool IsLowballVariant() const { return variant == 6 || variant == 13; }
    int32_t ChooseDealersChoiceGame();
    // The variant's title ("" for an unknown one) and the deal dialog's name of a game id.
    static const char* VariantName(int32_t variant);
    static const char* GameName(int32_t id);
    // A computer chooser's pick 1 to 3 for its character.
    static int32_t DealersChoicePick(int32_t character, int32_t pick);
    int32_t GetChooser() const { return casinoDealerSeat; }
    // The deals' dealer memories: the last home deal's dealer and the last casino (or stud)
    // deal's, -1 until there is one; the first chooser is where both start from.
    int32_t GetHomeDealerSeat() const { return homeDealerSeat; }
    void SetHomeDealerSeat(int32_t seat) { homeDealerSeat = seat; }
    int32_t GetCasinoDealerSeat() const { return casinoDealerSeat; }
    void SetCasinoDealerSeat(int32_t seat) { casinoDealerSeat = seat; }
    int32_t GetFirstChooser() const { return startDealerSeat; }

    // What the deal dialog shows.
    const std::string& GetDealMessage() const { return dealMessage; }
    const std::string& GetGameLine() const { return gameLine; }
    const std::string& GetLimitsText() const { return limitsText; }

    // Stakes and the end of a game at the table.
    void SetStakes(int32_t level);
    void SetStakesMultiplier(int32_t m);
    int32_t GetStakesLevel() const { return stakesLevel; }
    int32_t GetStakesMultiplier() const { return stakesMultiplier; }
    void SaveStakes();
    // The casino's table minimum t gives every limit of the next hand.
    void ApplyTableLimits();
    void EndPokerTournament();
    void PayTournamentWinner();
    int32_t CheckTournamentWinner(int32_t& place, int32_t& money);
    int32_t RecordHighScore(int32_t seat);
    // 0 when the game or the buy-in has no high-score table.
    static int32_t HighScoreGameCode(int32_t id);
    static int32_t HighScoreBuyInCode(int32_t buyIn);
    // The name a high-score place shows; written by the high-scores dialog.
    static std::string HighScoreName(int32_t gameCode, int32_t buyInCode, int32_t place);
    static int32_t HighScore(int32_t gameCode, int32_t buyInCode, int32_t place);
    // Every place of the game and buy-in back to 0 and "Empty".
    static void ClearHighScores(int32_t gameCode, int32_t buyInCode);
    static bool WriteHighScoreName(int32_t gameCode, int32_t buyInCode, int32_t place,
                                   const char* name);
    int32_t GetBuyIn() const { return buyIn; }
    void SetBuyIn(int32_t dollars) { buyIn = dollars; }
    int32_t GetTournamentWinner() const { return tournamentWinner; }
    // The room's hand counter, read against the tournament's rounds.
    void SetHandCounter(int32_t count) { handCounter = count; }
    int32_t GetHandCounter() const { return handCounter; }

private:
    PokerPlayer* MakeComputerSeat(int32_t chair, int32_t character);
    // Seven distinct computer characters, none of them `taken`.
    static void DrawComputerCharacters(std::array<int32_t, kSeats - 1>& drawn, int32_t taken);
    void PlaceCard(Card* card, PokerPlayer* seat);
    Card* NextCard();
    void AdvanceDealIndex();
    void ApplyStakeRow(int32_t level);
    int32_t CountSeatsWithUnit() const;
    void MoveDealerTo(int32_t seat);
    void PlaceChip(int32_t value, int32_t cel);

    std::array<PokerPlayer*, kSeats> seats{};
    PokerPlayer* boardSeat = nullptr;
    DealDialog* dealDialog = nullptr;
    kelList* seatList = nullptr;
    Deck* deck = nullptr;
    kelList* discardPile = nullptr;
    PokerPot pot;
    EndOfTournamentDialog* endDialog = nullptr;
    int16_t humanPersonality = 0;
    // Dealer's choice: homeDealerSeat stays -1; casinoDealerSeat is the current chooser (-1
    // before the first dealer's-choice hand), startDealerSeat the first chooser.
    int32_t homeDealerSeat = -1;
    int32_t casinoDealerSeat = -1;
    int32_t startDealerSeat = -1;
    std::array<kelText*, 2> hintLines{};
    kelText* potCaption = nullptr;
    int32_t seatHighlight = 0;
    int32_t dealtCount = 0;
    // Level 1 from construction: Init's change of the multiplier applies the level once.
    int32_t stakesLevel = 1;
    int32_t savedStakesLevel = 0;
    int32_t stakesMultiplier = 1;
    int32_t savedMultiplier = 1;
    int32_t currentSeat = 0;
    int32_t turnInProgress = 0;
    int32_t seatCount = 0;
    int32_t betUnit = 1;
    int32_t ante = 0;
    int32_t blindOpen = 0;
    int32_t smallBet = 0;
    int32_t bigBet = 0;
    int32_t minBet = 0;
    int32_t maxOpeningBet = 0;
    int32_t maxLateBet = 0;
    int32_t gameShown = 0;
    int32_t gameId = 0;
    int32_t variant = 0;
    int32_t kind = 0;
    int32_t family = 0;
    int32_t hiLoMode = 0;
    int32_t declareMode = 0;
    int32_t homeGame = 0;
    int32_t wildRule = 0;
    int32_t showingCardRule = 0;
    int32_t splitRule = 0;
    int32_t jacksToOpen = 0;
    int32_t boardPosition = 0;
    int32_t dealer = 0;
    int32_t autoAnte = 1;
    kelText* variantTitle = nullptr;
    kelView* dealerButton = nullptr;
    kelView* boardMarker = nullptr;
    int32_t tournamentWinner = kNoWinner;
    int32_t discardIndex = 0;
    int32_t discardCount = 0;
    int32_t buyIn = 0;
    std::array<kelView*, kMostChips> chips{};
    int16_t chipCount = 0;
    int32_t mayDeal = 1;
    int32_t quiet = 0;

    kelScript* roomScript = nullptr;
    std::function<void()> humanChooser;
    int32_t tableStyle = 0;
    int32_t handCounter = 0;
    std::string dealMessage;
    std::string gameLine;
    std::string limitsText;
};

// The table while the poker room is open.
extern PokerGame* ThePokerGame;

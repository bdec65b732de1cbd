#pragma once

#include "casino/bank/Gambler.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/HandValue.h"
#include "games/poker/table/PokerSeatMind.h"

#include <array>
#include <cstdint>
#include <string>

class AnteDialog;
class Card;
class kelList;
class kelScript;
class kelText;
class kelView;

// One seat of the off-line poker table: the cards dealt to it, its plaques and markers, whether
// it is empty, computer-run or the human's and whether it is in the hand. Its personality is a
// bet-size table and one table of numbers a game group, copied from one of ten fixed
// personalities; the accessors bend the stored numbers by the seat's play-level mode (0 to 3), so
// the same personality plays tighter or looser as a tournament goes on.
class PokerPlayer : public Gambler, public PokerSeatMind
{
public:
    static constexpr int32_t kBoardSeat = -1;
    static constexpr int32_t kCardMarkers = 7;

    // Seat kinds.
    static constexpr int32_t kEmpty = 0;
    static constexpr int32_t kComputer = 1;
    static constexpr int32_t kHumanSeat = 2;

    // Views of the plaques and markers.
    static constexpr int32_t kRightPlaqueView = 100005;
    static constexpr int32_t kLeftPlaqueView = 100006;
    static constexpr int32_t kLowPlaqueView = 3200;
    static constexpr int32_t kWinnerMarkerView = 100010;
    static constexpr int32_t kSplitMarkerView = 100009;
    static constexpr int32_t kPotShareMarkerView = 100008;
    static constexpr int32_t kHighCardMarkerView = 101003;
    static constexpr int32_t kHoleCardMarkerView = 101002;
    static constexpr int32_t kPlaqueFont = 56;

    // Action plaque codes the flows show.
    enum Action : int32_t
    {
        kActionOpen = 1,
        kActionRaise = 2,
        kActionCall = 3,
        kActionFold = 4,
        kActionCheck = 5,
        kActionBlindOpen = 6,
        kActionBlindRaise = 7,
        kActionAllIn = 9,
        kActionMatchPot = 10,
        kActionThinking = 99,
        kActionStandPat = 100,
        kActionDrawOne = 101,
        kActionImIn = 200,
        kActionSitOut = 201,
        kActionFirstTitle = 1007,
        kActionLastTitle = 1022,
    };

    // `seat` is the chair, -1 for the board.
    explicit PokerPlayer(int32_t seat);
    ~PokerPlayer() override;
    PokerPlayer(const PokerPlayer&) = delete;
    PokerPlayer& operator=(const PokerPlayer&) = delete;

    // cardsOnly: the board seat, which only needs its card lists. Otherwise the seat is taken by
    // a character: new card lists, plaques, personality and starting bank.
    void ResetSeat(int32_t cardsOnly);
    // The cards stay the deck's.
    void EmptyCardLists();

    // Hides Gambler::GetKind (the character's kind): this is the seat's kind.
    int32_t GetKind() const { return kind; }
    void SetKind(int32_t value) { kind = value; }
    int32_t IsDealer() const { return isDealer; }
    void SetDealer(int32_t flag) { isDealer = flag; }
    int32_t GetPosition() const { return position; }
    void SetPosition(int32_t chair);
    int32_t GetSeatX() const { return seatX; }
    int32_t GetSeatY() const { return seatY; }
    // Chairs 2 to 5 lay their cards and plaques to the left of the character.
    bool IsLeftSide() const { return position >= 2 && position <= 5; }
    int32_t GetMadeUnforcedBet() const { return madeUnforcedBet; }
    void SetMadeUnforcedBet(int32_t value) { madeUnforcedBet = value; }

    // Whole dollars of the bank.
    int32_t GetMoney() const;
    void SetMoney(int32_t dollars);
    // Winnings: the bank's dollars afterwards.
    int32_t AddMoney(int32_t amount);
    // Antes and bets: the bank's dollars afterwards.
    int32_t SubtractMoney(int32_t amount);

    kelList* GetCardList() const { return cards; }
    kelList* GetExtraCardList() const { return extraCards; }
    int32_t CountCards() const;
    Card* CardAt(int32_t index) const;
    // Dealing puts the newest card first.
    void AddCard(Card* card);
    void AddExtraCard(Card* card);

    CardSet GetCards() const override;
    int32_t GetChair() const override { return GetSeat(); }
    CardSet GetCardsThreesNinesWild() const;
    CardSet GetCardsQueenOfSpadesWild() const;
    CardSet GetUpCards() const;
    CardSet GetHoleCards() const;
    CardSet GetUpCardsThreesNinesWild() const;
    CardSet GetCincinnatiCards(int32_t turned) const;
    CardSet GetCrissCrossCards(int32_t line, int32_t turned) const;

    void SortCards();
    void SortAndArrangeCards();
    void ArrangeCards();
    void MoveCards(int32_t front);
    void HideCards();
    void HideLabels();
    void MarkWinningCards(const CardSet& set, int32_t mode);
    void HideSeat();
    void ShowSeat();

    // The seat antes into the next hand (1) or sits out (0). The script is cued at once, or by
    // the ante dialog's answer when the human is asked.
    int32_t DecideAnte(kelScript* script);
    AnteDialog* GetAnteDialog() const { return anteDialog; }

    // Plaques and markers.
    void CreateHandPlaques();
    void CreateActionPlaque();
    void ShowHandName(uint8_t category);
    void HideHandName();
    void ShowLowHandName(HandValue value);
    void ShowLowHandOnHandPlaque(HandValue value);
    void HideLowHandName();
    void ShowAction(int32_t code, int32_t amount);
    void HideActionPlaque();
    void ShowWinnerMarker();
    void HideWinnerMarker();
    void ShowPotWonMarker();
    void HidePotWonMarker();
    void ShowHiLoWinnerMarker();
    void HideHiLoWinnerMarker();
    // Hides the hand, low and action plaques and the three markers.
    void HideAllPlaques();
    static char RankLetter(int32_t rank);
    // The texts the plaques show.
    static std::string LowHandText(HandValue value);
    static std::string AmountText(int32_t dollars);
    static void ActionLines(int32_t code, int32_t amount, std::string& line1, std::string& line2);
    kelView* GetHandPlaque() const { return handPlaque; }
    kelText* GetHandPlaqueText() const { return handPlaqueText; }
    kelView* GetLowPlaque() const { return lowPlaque; }
    kelText* GetLowPlaqueText() const { return lowPlaqueText; }
    kelView* GetActionPlaque() const { return actionPlaque; }
    kelText* GetActionText(int32_t line) const { return line == 0 ? actionText1 : actionText2; }
    kelView* GetWinnerMarker() const { return winnerMarker; }
    kelView* GetSplitMarker() const { return splitMarker; }
    kelView* GetPotShareMarker() const { return potShareMarker; }
    kelView* GetCardMarker(int32_t index) const;

private:
    CardSet SetOfList(const kelList* list, bool threesNines, bool queenOfSpades) const;
    // Cards of `cards` by deal position (0 the first dealt) within [first, last].
    CardSet DealPositions(int32_t first, int32_t last, bool threesNines) const;
    CardSet BoardIndexes(const bool (&take)[5]) const;
    int32_t SortKey(const Card* card) const;
    int32_t CardX(int32_t n, int32_t i) const;
    void DeletePlaques();
    kelView* NewView(int32_t view, int32_t x, int32_t y, int32_t priority);
    kelText* NewText(int32_t x, int32_t y, int32_t width);

    kelList* cards = nullptr;
    kelList* extraCards = nullptr;
    int32_t seatX = 0;
    int32_t seatY = 0;
    int32_t madeUnforcedBet = 0;
    kelView* handPlaque = nullptr;
    kelText* handPlaqueText = nullptr;
    kelView* lowPlaque = nullptr;
    kelText* lowPlaqueText = nullptr;
    kelView* winnerMarker = nullptr;
    kelView* splitMarker = nullptr;
    kelView* potShareMarker = nullptr;
    kelText* actionText1 = nullptr;
    kelText* actionText2 = nullptr;
    kelView* actionPlaque = nullptr;
    std::array<kelView*, kCardMarkers> cardMarkers{};
    int32_t kind = kHumanSeat;
    int32_t isDealer = 0;
    int32_t position = 0;
    AnteDialog* anteDialog = nullptr;
};

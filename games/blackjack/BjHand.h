#pragma once

#include "casino/room/Hand.h"
#include "games/blackjack/BjTotal.h"

#include <array>
#include <cstdint>
#include <memory>

class BjCard;
class kelText;
class kelView;

// The cards of one blackjack seat (0 to 3 the players, 4 the dealer): up to four split hands of
// up to 25 cards each, the order they were dealt in kept by the card list. Every operation works
// on the current split hand unless it says otherwise. The cards belong to the shoe.
class BjHand : public Hand
{
public:
    static constexpr int32_t kMostHands = 4;
    static constexpr int32_t kMostCards = 25;
    // Enough card bytes for any split hand that has not passed 21.
    static constexpr int32_t kCardBytes = 21;
    static constexpr int32_t kDealerSeat = 4;

    enum Marker : int16_t
    {
        kNoMarker = -1,
        kBustMarker,
        kBlackjackMarker,
        kLoseMarker,
        kWinMarker,
        kPushMarker,
        kSurrenderMarker
    };
    enum Result : int32_t
    {
        kLose,
        kPush,
        kWin
    };

    explicit BjHand(int32_t seat);
    ~BjHand() override;

    void Reset();
    // False when the current split hand is full; the card then stays out of the hand.
    bool AddCard(BjCard* card);

    int32_t GetCardCount() const { return CardsIn(current); }
    int32_t CardsIn(int32_t splitHand) const;
    // Card `place` of a split hand, null outside it.
    BjCard* CardOf(int32_t splitHand, int32_t place) const;
    bool IsHandFinished(int32_t splitHand) const;
    BjTotal TotalOf(int32_t splitHand) const;
    int32_t GetSoftTotal() const { return TotalOf(current).GetSoft(); }
    int32_t GetHardTotal() const { return TotalOf(current).GetHard(); }
    int32_t GetValue() const { return TotalOf(current).GetBest(); }

    // The seat's only two cards make 21; the same two cards after a split do not.
    bool IsBlackjack() const;
    // Two cards of one value: any two ten-value cards, or two aces.
    bool IsPair() const;
    // Whether the "Double Down" rule (0 to 4) allows doubling this total; the cards held and the
    // bank are the callers' to check.
    bool CanDouble(int32_t doubleRule) const;
    // Nothing left for the dealer to beat: no cards, every split hand bust or surrendered, or an
    // unsplit natural.
    bool IsDone() const;
    // The current split hand against the dealer's, with its result marker; a bust or a surrender
    // loses without a marker.
    Result CompareWithDealer(const BjHand& dealer);

    // Splits the current pair; the split-off hand becomes the current one. False, with nothing
    // changed, when the hand holds other than two cards or there are four hands already.
    bool Split();
    // Where the next card of the current split hand goes; the current label moves beside it. A
    // double-down card lies sideways, a little to the left.
    void NextCardPosition(bool sideways = false);
    void ShowMarker(int16_t marker);
    void FinishHand();
    void HighlightCurrentHand();
    void ClearHighlight();
    // Turns up every card (so each is counted) and refreshes the labels, shown when `showTotals`.
    void RevealAllHands(bool showTotals);
    void RevealCurrentHand(bool showTotals);
    // The labels without turning cards; the dealer's stay as they are while his first two cards
    // hide one. `show` says whether this seat's totals may be shown at all.
    void UpdateAllTotals(bool show);
    void UpdateTotal(bool showTotals);
    // The advice's bytes of the current split hand's cards; the rest of `bytes` is untouched.
    void GetCardBytes(std::array<uint8_t, kCardBytes>& bytes) const;

    int32_t GetHands() const { return hands; }
    int32_t GetCurrent() const { return current; }
    // The settlement walks the split hands one by one.
    void SetCurrent(int32_t splitHand)
    {
        if (splitHand >= 0 && splitHand < hands)
            current = splitHand;
    }
    bool IsSplitAces() const { return splitAces; }
    void SetSurrendered(bool on) { surrendered = on; }
    bool IsSurrendered() const { return surrendered; }
    int16_t GetMarker(int32_t splitHand) const;
    int32_t GetNextCardX() const { return nextCardX; }
    int32_t GetNextCardY() const { return nextCardY; }
    kelText* GetLabel(int32_t splitHand) const;
    kelView* GetResultView(int32_t splitHand) const;

private:
    struct Point
    {
        int32_t x;
        int32_t y;
    };

    bool IsPlayerSeat() const { return GetSeat() >= 0 && GetSeat() < kDealerSeat; }
    // The layout slot of a split hand among `hands`.
    static int32_t SlotOf(int32_t splitHand, int32_t hands);
    Point SlotAnchor(int32_t slot) const;
    void MoveCardsToSlot(int32_t splitHand, int32_t slot);
    void MoveCardTo(int32_t splitHand, int32_t place);
    void RefreshLabel(int32_t splitHand, bool show);
    void RevealHand(int32_t splitHand, bool showTotals);
    void SetEveryAlpha(uint8_t alpha);
    bool IsHoleCardDown() const;

    int32_t nextCardX = 0;
    int32_t nextCardY = 0;
    bool surrendered = false;
    bool splitAces = false;
    int32_t hands = 1;
    int32_t current = 0;
    std::array<int32_t, kMostHands> cardsInHand{};
    std::array<bool, kMostHands> finished{};
    std::array<std::array<int32_t, kMostCards>, kMostHands> cardIndex{};
    std::array<int16_t, kMostHands> markers{};
    std::array<std::unique_ptr<kelText>, kMostHands> labels;
    std::array<std::unique_ptr<kelView>, kMostHands> resultViews;
};

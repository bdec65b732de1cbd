#pragma once

#include "casino/room/DravoDeck.h"
#include "games/blackjack/BjCount.h"

#include <cstdint>
#include <functional>
#include <span>

class BjCard;
class BjHand;

// The blackjack shoe: one to six decks of cards it owns, dealt from the front by a next-card
// index, with the Hi-Lo count of the cards turned up since the last shuffle.
class BjDeck : public DravoDeck
{
public:
    static constexpr int32_t kMostDecks = 6;

    // Unshuffled, with the shuffle-needed flag set; the generator is seeded from the clock.
    // Fewer than one deck or more than six are taken as one.
    explicit BjDeck(int32_t decks);
    ~BjDeck() override;

    // The whole shoe, with every card back from the table and the count restarted.
    void Shuffle() override;
    // The shoe ran out during a round: the cards that are not in these hands go to the front in
    // the order they lie, the first of them as many as the hands hold are shuffled, and the
    // shoe ends after them, so a card on the table is never dealt a second time. The count
    // restarts from the cards on the table and the whole shoe is shuffled before the next round.
    // `dealing`, the card just taken for a hand, counts as on the table.
    void ReshuffleFreeCards(std::span<const BjHand* const> hands, const BjCard* dealing = nullptr);

    // The next card, or null once the shoe is at its end.
    BjCard* DealNext();
    // The next card for one of these hands, or null when every card is on the table. A shoe
    // that runs out in mid-round goes on with the cards the hands do not hold.
    BjCard* TakeCard(std::span<const BjHand* const> hands);
    bool IsAtEnd() const { return nextCard >= endCard; }
    int32_t GetNextCard() const { return nextCard; }
    int32_t GetEndCard() const { return endCard; }
    // The shuffle point, in percent of the shoe, has been dealt.
    bool IsPastShufflePoint(double shufflePoint) const;
    bool IsShuffleNeeded() const { return shuffleNeeded; }
    void SetShuffleNeeded() { shuffleNeeded = true; }
    int32_t GetDecks() const { return BjCount::DecksIn(Count()); }
    BjCard* CardAt(int32_t index) const;

    // On-line: the first card on no seat's hand of the rank in the low four bits (0 an ace, else
    // rank - 1) and the suit + 1 in the high four; null when there is none.
    BjCard* FindUndealtCard(uint8_t cardByte) const;

    // Called by a card the first time it is turned up, and again on every later turn: the true
    // count follows the cards seen.
    void CountFaceUp(BjCard& card);
    const BjCount& GetCount() const { return count; }
    // Told after every change of the count, so the card count dialog can follow it.
    void SetCountListener(std::function<void()> listener) { countListener = std::move(listener); }

    void SetPerspectiveCards(bool on) { perspective = on; }
    bool UsesPerspectiveCards() const { return perspective; }

private:
    static constexpr int32_t kSuits = 4;
    static constexpr int32_t kRanks = 13;

    static bool IsHeld(const BjCard* card, std::span<const BjHand* const> hands,
                       const BjCard* dealing);
    static void ReturnToShoe(BjCard& card);
    void RecountHeldCards(int32_t firstHeld, const BjCard* dealing);
    void CountChanged();

    int32_t nextCard = 0;
    // Where the dealable cards end: the whole shoe but after a reshuffle in mid-round.
    int32_t endCard = 0;
    bool shuffleNeeded = true;
    bool perspective = true;
    BjCount count;
    std::function<void()> countListener;
};

#pragma once

#include <cstdint>

// The Hi-Lo card count of one shoe: twos to sixes count +1, tens to aces -1, sevens to nines 0;
// the true count is the running count per half-deck still to come.
class BjCount
{
public:
    static constexpr int32_t kCardsInDeck = 52;

    // Every counter back to 0.
    void Reset();
    // A card seen for the first time.
    void CountCard(int32_t value);
    // A card on the table after a mid-shoe reshuffle: it is among the cards seen, but only adds
    // to the running count and the aces when it had been seen before.
    void CountCardInPlay(int32_t value, bool seen);
    // The true count from the counters, for a shoe of this many cards.
    void Recompute(int32_t cardsInShoe);

    // Whole decks in a shoe of this many cards.
    static int32_t DecksIn(int32_t cardsInShoe) { return cardsInShoe / kCardsInDeck; }
    // The running count over the half-decks left, at least a quarter of one, rounded half away
    // from zero; 0 once every card has been seen.
    static int32_t TrueCount(int32_t running, int32_t counted, int32_t cardsInShoe);

    int32_t GetCardsCounted() const { return cardsCounted; }
    int32_t GetRunningCount() const { return runningCount; }
    int32_t GetTrueCount() const { return trueCount; }
    int32_t GetAcesSeen() const { return acesSeen; }

private:
    static constexpr int32_t kAce = 11;
    void AddToRunningCount(int32_t value);

    int32_t cardsCounted = 0;
    int32_t runningCount = 0;
    int32_t trueCount = 0;
    int32_t acesSeen = 0;
};

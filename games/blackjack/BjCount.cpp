/*
 * Keeps a running count card by card and turns it into the true count on demand. Adding a card
 * leaves the stored true count as it was until Recompute is called, so callers add first and
 * recompute afterwards.
 */
#include "games/blackjack/BjCount.h"

namespace
{
constexpr int32_t kLowestCountedUp = 6;
constexpr int32_t kHighestNeutral = 9;
constexpr double kHalfDeck = 26.0;
// Near the end of the shoe the divisor would fall towards zero and the count run away.
constexpr double kFewestHalfDecks = 0.25;
} // namespace

void BjCount::Reset()
{
    *this = BjCount();
}

void BjCount::AddToRunningCount(int32_t value)
{
    if (value <= kLowestCountedUp)
        ++runningCount;
    else if (value > kHighestNeutral)
        --runningCount;
    if (value == kAce)
        ++acesSeen;
}

void BjCount::CountCard(int32_t value)
{
    ++cardsCounted;
    AddToRunningCount(value);
}

void BjCount::CountCardInPlay(int32_t value, bool seen)
{
    ++cardsCounted;
    if (seen)
        AddToRunningCount(value);
}

void BjCount::Recompute(int32_t cardsInShoe)
{
    trueCount = TrueCount(runningCount, cardsCounted, cardsInShoe);
}

int32_t BjCount::TrueCount(int32_t running, int32_t counted, int32_t cardsInShoe)
{
    const int32_t decks = DecksIn(cardsInShoe);
    if (counted >= decks * kCardsInDeck)
        return 0;
    // Two half-decks per deck, less those counted: 6 decks with 104 cards counted leave 12 - 4 =
    // 8, and a running count of 10 then gives 1.25, rounded to 1.
    double halfDecks = 2.0 * decks - counted / kHalfDeck;
    if (halfDecks < kFewestHalfDecks)
        halfDecks = kFewestHalfDecks;
    const double quotient = running / halfDecks;
    return static_cast<int32_t>(quotient >= 0 ? quotient + 0.5 : quotient - 0.5);
}

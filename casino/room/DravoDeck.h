#pragma once

#include "engine/kel/kelList.h"
#include "engine/platform/Random.h"

#include <cstdint>

class DravoCard;

// The cards of a card game, dealt from a top index downwards and shuffled with the deck's own
// generator, which the game's deck seeds. The deck never owns its cards: the game's deck makes
// and deletes them.
class DravoDeck : public kelList
{
public:
    // Each suit has 13 consecutive face pictures from here, ace first.
    static constexpr int32_t kFirstFaceView = 2800;
    static constexpr int32_t kBackView = 27001;

    // Puts the card at the front of the deck, so the first card added ends up last, sets its
    // rank (an ace as 14 when aces count high), suit and pictures, and initialises it. False
    // when the deck could not grow; the card is then not in it.
    bool AddCard(DravoCard* card, int32_t rank, int32_t suit, bool acesHigh);

    // The card at the top index, or null when the index lies outside the deck; the index then
    // goes down by one, though never below -1.
    DravoCard* Deal();
    void SetTopIndex(int32_t index) { topIndex = index; }
    int32_t GetTopIndex() const { return topIndex; }

    // Five passes over the whole deck; the top index is not touched.
    virtual void Shuffle();
    // The same five passes over the first `count` cards only.
    void ShuffleFirst(int32_t count);

    Random& GetRandom() { return random; }

private:
    static constexpr int32_t kShufflePasses = 5;
    static constexpr int32_t kCardsInSuit = 13;
    static constexpr int32_t kAce = 1;
    static constexpr int32_t kHighAce = 14;

    static int32_t FaceViewOf(int32_t rank, int32_t suit);
    void Swap(int32_t a, int32_t b);

    Random random;
    int32_t topIndex = 0;
};

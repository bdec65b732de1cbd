#pragma once

#include "engine/kel/kelList.h"
#include "engine/platform/Random.h"

#include <cstdint>

class Card;

// The poker table's 52 cards with a generator of their own. List position 13s + r holds card
// number 13s + r once the values are set.
class Deck : public kelList
{
public:
    static constexpr int32_t kCards = 52;

    Deck();
    ~Deck() override;
    Deck(const Deck&) = delete;
    Deck& operator=(const Deck&) = delete;

    // Counting values and rank indexes; the aces rank low in the lowball variants.
    void SetCardValues();
    // Five passes of exchanges; the table's dealt-card count starts again.
    void Shuffle();
    Card* CardAt(int32_t index) const;
    Random& GetRandom() { return random; }

private:
    Random random;
    kelList second;
};

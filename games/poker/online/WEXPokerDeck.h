#pragma once

#include "engine/kel/kelList.h"
#include "engine/platform/Random.h"

#include <cstdint>

class WEXPokerCard;

// The on-line table's 52 cards, each with its sprite, and a generator of their own. At a
// server's table the cards' bytes follow the server's deck order; the list order never changes
// there.
class WEXPokerDeck : public kelList
{
public:
    static constexpr int32_t kCards = 52;

    WEXPokerDeck();
    ~WEXPokerDeck() override;
    WEXPokerDeck(const WEXPokerDeck&) = delete;
    WEXPokerDeck& operator=(const WEXPokerDeck&) = delete;

    void Shuffle();
    WEXPokerCard* CardAt(int32_t index) const;
    // The first card holding the byte, null when none does.
    WEXPokerCard* FindCard(uint8_t byte) const;
    Random& GetRandom() { return random; }

private:
    Random random;
};

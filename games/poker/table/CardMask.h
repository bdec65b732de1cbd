#pragma once

#include "games/poker/table/CardByte.h"

#include <cstdint>

class CardSet;

// Which cards are present: one 13-bit word of ranks per suit, and counts of the semi-wild and wild
// cards. Used to walk the cards not yet seen.
class CardMask
{
public:
    CardMask() = default;

    void Reset();
    // The 52-card deck.
    void Fill();
    void AddCard(CardByte card);
    void RemoveCard(CardByte card);
    void AddCards(const CardSet& cards);
    void RemoveCards(const CardSet& cards);
    bool Contains(CardByte card) const;
    // Hands out the next card: spades, hearts, diamonds, then clubs, each from the deuce up, then
    // the semi-wild and the wild cards; false when the mask is empty.
    bool TakeNext(CardByte& card);

private:
    static constexpr uint16_t kAllRanks = 0x1FFF;
    static constexpr uint8_t kMaxCount = 0xFF;

    uint16_t& SuitWord(uint8_t suit);
    const uint16_t& SuitWord(uint8_t suit) const;

    uint16_t spades = 0;
    uint16_t hearts = 0;
    uint16_t diamonds = 0;
    uint16_t clubs = 0;
    uint8_t semiWildCount = 0;
    uint8_t wildCount = 0;
};

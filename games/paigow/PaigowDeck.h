#pragma once

#include "casino/room/DravoDeck.h"
#include "games/paigow/PaigowCode.h"

#include <cstdint>

class PaigowCard;

// The 53 cards of pai gow, the joker first and the ace of suit 0 last, dealt from index 52
// downwards. The deck makes and deletes its cards; its generator starts from the clock.
class PaigowDeck : public DravoDeck
{
public:
    static constexpr int32_t kCards = 53;
    static constexpr int32_t kTopIndex = kCards - 1;

    PaigowDeck();
    ~PaigowDeck() override;
    PaigowDeck(const PaigowDeck&) = delete;
    PaigowDeck& operator=(const PaigowDeck&) = delete;

    // The first card of that code; null when none has it.
    PaigowCard* FindCard(PaigowCode code) const;
    PaigowCard* CardAt(int32_t index) const;
};

#pragma once

#include "engine/kel/kelObject.h"
#include "games/poker/table/CardByte.h"

#include <cstdint>

class WEXPokerCardActor;

// One of the 52 cards of the on-line table. Its byte is whatever the server's deck order puts
// there; a card of the deck owns the sprite that draws it. Hands are evaluated on sets of the
// card bytes, so a card is never copied and no two cards share a sprite.
class WEXPokerCard : public kelObject
{
public:
    static constexpr uint8_t kEmpty = 0xFF;

    WEXPokerCard() = default;
    WEXPokerCard(CardByte rank, CardByte suit) : card(rank.Plus(suit).Value()) {}
    ~WEXPokerCard() override;
    WEXPokerCard(const WEXPokerCard&) = delete;
    WEXPokerCard& operator=(const WEXPokerCard&) = delete;

    // The sprite's cel follows at once; its picture only at its next ShowFace.
    void SetCardByte(uint8_t value);
    uint8_t GetCardByte() const { return card; }
    CardByte GetSuit() const { return static_cast<uint8_t>(card & 0xF0); }
    CardByte GetRank() const { return static_cast<uint8_t>(card & 0x0F); }
    bool Equals(const WEXPokerCard& other) const { return card == other.card; }

    // Made by the deck, hidden and face down.
    WEXPokerCardActor& MakeSprite();
    WEXPokerCardActor* GetSprite() const { return sprite; }

private:
    WEXPokerCardActor* sprite = nullptr;
    uint8_t card = kEmpty;
};

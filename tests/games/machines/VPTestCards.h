/*
 * Converts between short card text and the card types, and deals whole decks for exhaustive tests.
 * VPHand builds a sorted hand by way of VPCardList and VPCard, while VPCardName turns a card back
 * into text for messages and comparisons. ForEveryHand passes each combination to a callback.
 */
#pragma once

#include "games/machines/VPHandCards.h"
#include "games/machines/VPKinds.h"

#include <cstring>
#include <string>
#include <vector>

// Cards written as rank and suit ("Th", "As", "2c"), the joker as "Jk"; suits c, d, h, s are
// 0 to 3.
inline VPHandCards::Card VPCard(const std::string& text)
{
    // Tested first because J is also the jack's letter and k is no suit.
    if (text == "Jk")
        return {20, -1};
    const char* ranks = "23456789TJQKA";
    const char* suits = "cdhs";
    // The index plus 2 is the rank: T at index 8 gives 10, A at 12 gives 14. Both letters must
    // occur in their lists.
    const auto rank = static_cast<int8_t>(std::strchr(ranks, text[0]) - ranks + 2);
    const auto suit = static_cast<int8_t>(std::strchr(suits, text[1]) - suits);
    return {rank, suit};
}

inline std::string VPCardName(VPHandCards::Card card)
{
    // Rank 20 would index past the 13 rank letters.
    if (card.rank == 20)
        return "Jk";
    return std::string(1, "23456789TJQKA"[card.rank - 2]) + "cdhs"[card.suit];
}

inline std::vector<VPHandCards::Card> VPCardList(const std::string& text)
{
    std::vector<VPHandCards::Card> cards;
    // Steps over two letters and one separator; an empty text gives no cards.
    for (size_t at = 0; at + 1 < text.size(); at += 3)
        cards.push_back(VPCard(text.substr(at, 2)));
    return cards;
}

inline VPHandCards VPHand(const std::string& text)
{
    const std::vector<VPHandCards::Card> cards = VPCardList(text);
    return VPHandCards::Sorted(cards.data(), static_cast<int32_t>(cards.size()));
}

// Every five-card hand of the kind's deck, each in card order (suit by suit, the joker last).
template <typename Visit> void ForEveryHand(MachineKind kind, Visit visit)
{
    std::vector<VPHandCards::Card> deck;
    for (int8_t suit = 0; suit < 4; ++suit)
        for (int8_t rank = 2; rank <= 14; ++rank)
            deck.push_back({rank, suit});
    if (VPKinds::HasJoker(kind))
        deck.push_back({20, -1});
    const int32_t n = static_cast<int32_t>(deck.size());
    std::vector<VPHandCards::Card> hand(5);
    // Strictly rising indices give each combination once: 2,598,960 hands from 52 cards, 2,869,685
    // with the joker.
    for (int32_t a = 0; a < n; ++a)
        for (int32_t b = a + 1; b < n; ++b)
            for (int32_t c = b + 1; c < n; ++c)
                for (int32_t d = c + 1; d < n; ++d)
                    for (int32_t e = d + 1; e < n; ++e)
                    {
                        // The vector is reused, so a visitor must copy what it keeps.
                        hand = {deck[a], deck[b], deck[c], deck[d], deck[e]};
                        visit(hand);
                    }
}

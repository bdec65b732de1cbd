#pragma once

#include <array>
#include <cstdint>

// The five cards of a video poker hand as the rules read them, in the machine hand's order:
// lowest raw rank first, so the joker is last and the deuces first. The machine keeps this
// copy beside its card objects, and the return tool and the tests build it directly, so that
// ranking and advice run without a screen.
class VPHandCards
{
public:
    static constexpr int32_t kSize = 5;

    // Raw rank 2 to 14 (the ace 14), the joker 20; suit 0 to 3, the joker -1.
    struct Card
    {
        int8_t rank = 0;
        int8_t suit = 0;
    };

    void Clear() { count = 0; }
    // A card whose rank is not above the first card's goes to the front; any other goes after
    // the last card, searching from the end, whose rank is not above its own. Ignored when full.
    void AddSorted(Card card);
    // Puts the card last, for copying a hand that is already in the machine's order: sorting it
    // again would turn cards of equal rank around, and the advised holds are indices. Ignored
    // when full.
    void Append(Card card);
    // A hand to the machine's order from up to five cards in any order.
    static VPHandCards Sorted(const Card* cards, int32_t cardCount);

    int32_t Count() const { return count; }
    // The index must be below `Count`.
    const Card& At(int32_t index) const { return cards[index]; }

private:
    void InsertAt(int32_t index, Card card);

    std::array<Card, kSize> cards{};
    int32_t count = 0;
};

#pragma once

#include <array>
#include <cstdint>

// The discard dialog's marks on the five cards shown: card button i shows the seat's card 4 - i.
// No more than three cards are ever marked, nor more than the turn allows.
class DiscardMarks
{
public:
    static constexpr int32_t kCards = 5;
    static constexpr int32_t kMostMarked = 3;

    // Every card held.
    void Reset(int32_t maximumDiscards);
    // False when the click is refused outright, three cards being marked already; a click past
    // the turn's maximum leaves the card held but still counts as a click.
    bool Toggle(int32_t button);

    bool IsMarked(int32_t button) const { return flags[button] != 0; }
    int32_t Count() const { return count; }
    // The marks by the seat's card order, first card first.
    std::array<bool, kCards> ByCard() const;

private:
    std::array<int32_t, kCards> flags{};
    int32_t maximum = kCards;
    int32_t count = 0;
};

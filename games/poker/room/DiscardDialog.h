#pragma once

#include "games/poker/room/PokerValueButton.h"
#include "games/poker/room/ViewGroup.h"

#include <array>
#include <cstdint>
#include <string>

class PokerPlayer;
class kelText;
class kelView;

// The human's discards at the draw: five cards as buttons, a click marks one with an X and a
// second takes the mark away, never more than the caller's maximum at once. It writes the
// discarding lesson for the hand and keeps the computer's suggestion for the Hint. OK alone ends
// it; the marks stay for the caller until the next Show.
class DiscardDialog : public ViewGroup
{
public:
    using CardButton = PokerValueButton<DiscardDialog>;

    static constexpr int32_t kPicture = 100011;
    static constexpr int32_t kMarkView = 101000;
    static constexpr int32_t kCards = 5;

    DiscardDialog() : ViewGroup(false) {}
    ~DiscardDialog() override;

    void Build();
    // hints: five discard suggestions by card position (nonzero discards), or null.
    void Show(int32_t maximum, const int32_t* hints);
    // Card button 1 to 5, left to right: button k shows the card at position 5 - k.
    void Press(int32_t button);
    // The Hint: each card marked or held as suggested, whatever the maximum.
    void ApplyHints();

    // The discarding lesson's advice for a seat's cards.
    static std::string Advice(const PokerPlayer& seat, int32_t hiLoMode);

    bool IsMarked(int32_t button) const;
    int32_t GetMarkedCount() const { return markedCount; }
    int32_t GetMaximum() const { return maximumDiscards; }
    CardButton* GetCardButton(int32_t button) const { return cards[button - 1]; }
    kelText* GetCaption(int32_t button) const { return captions[button - 1]; }
    kelView* GetMark(int32_t button) const { return marks[button - 1]; }

private:
    void SetMark(int32_t index, bool marked);

    std::array<CardButton*, kCards> cards{};
    std::array<kelText*, kCards> captions{};
    std::array<kelView*, kCards> marks{};
    std::array<int32_t, kCards> marked{};
    int32_t maximumDiscards = 0;
    int32_t markedCount = 0;
    std::array<int32_t, kCards> discardHints{};
};

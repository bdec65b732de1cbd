#pragma once

#include "games/poker/room/TrashCardRow.h"
#include "games/poker/room/ViewGroup.h"

#include <array>
#include <cstdint>

// Pass the Trash after the pass: first exactly two cards to throw away, then, after Next, the
// order in which the five kept cards are turned up, numbered 1 to 5 by clicks. Back returns to
// the discards; Next at five numbers ends the dialog.
class TrashDiscardDialog : public ViewGroup
{
public:
    using Row = TrashCardRow<TrashDiscardDialog>;
    using Button = Row::Button;

    static constexpr int32_t kDiscardPicture = 3801;
    static constexpr int32_t kOrderPicture = 3807;
    static constexpr int32_t kClearView = 3813;
    static constexpr int32_t kDoneView = 3808;
    static constexpr int32_t kNextView = 3810;
    static constexpr int32_t kBackView = 3811;
    static constexpr int32_t kFirstNumberView = 3901;
    static constexpr int32_t kToDiscard = 2;
    static constexpr int32_t kToOrder = 5;
    // The values of the three step buttons, after the card buttons' 0 to 6.
    static constexpr int32_t kClear = 7;
    static constexpr int32_t kNext = 8;
    static constexpr int32_t kBack = 9;
    static constexpr int32_t kOrdering = 0;
    static constexpr int32_t kDiscarding = 1;

    TrashDiscardDialog() : ViewGroup(false) {}
    ~TrashDiscardDialog() override;

    void Build();
    void Show();
    // A card button 0 to 6, or Clear, Next or Back.
    void Press(int32_t value);

    bool IsDiscarded(int32_t button) const { return discardFlags[button] != 0; }
    // 0 to 4, or -1 before the card is numbered.
    int32_t GetOrder(int32_t button) const { return showOrder[button]; }
    int32_t GetStep() const { return step; }
    int32_t GetDiscardCount() const { return discardCount; }
    int32_t GetOrderCount() const { return orderCount; }
    const Row& GetRow() const { return row; }
    Button* GetClearButton() const { return clearButton; }
    Button* GetNextButton() const { return nextButton; }
    Button* GetBackButton() const { return backButton; }

private:
    // The step's picture and title.
    void ShowStep(int32_t newStep);
    void PressCard(int32_t button);
    void Clear();
    void Next();
    void Back();
    // Every kept card loses its number.
    void ClearNumbers();
    void EnableNext(bool enabled);

    Row row;
    Button* clearButton = nullptr;
    Button* nextButton = nullptr;
    Button* backButton = nullptr;
    std::array<int32_t, Row::kCards> discardFlags{};
    std::array<int16_t, Row::kCards> showOrder{};
    int16_t discardCount = 0;
    int32_t step = kDiscarding;
    int16_t orderCount = 0;
};

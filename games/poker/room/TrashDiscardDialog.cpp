/*
 * Takes the player through two steps on one row of cards: choosing the discards, then numbering
 * the kept cards in the order to show them. Press sends card values to PressCard and the other
 * buttons to Clear, Next or Back. The flags and order numbers are indexed by button, where button
 * i stands for hand position 6 - i, and their counts decide when Next is enabled.
 */
#include "games/poker/room/TrashDiscardDialog.h"

#include <utility>

namespace
{
constexpr int32_t kStepButtonY = 151;
constexpr int32_t kNoOrder = -1;
constexpr int32_t kTitleFont = 32;

struct StepButton
{
    int32_t value, view, x;
    uint8_t key, key2;
};
// These rows must keep the order of the slots array in Build, which pairs the two by index.
constexpr StepButton kStepButtons[] = {
    {TrashDiscardDialog::kClear, TrashDiscardDialog::kClearView, 299, 'C', 0},
    {TrashDiscardDialog::kNext, TrashDiscardDialog::kNextView, 201, 'N', 'D'},
    {TrashDiscardDialog::kBack, TrashDiscardDialog::kBackView, 122, 'B', 0},
};
} // namespace

TrashDiscardDialog::~TrashDiscardDialog()
{
    delete std::exchange(clearButton, nullptr);
    delete std::exchange(nextButton, nullptr);
    delete std::exchange(backButton, nullptr);
}

void TrashDiscardDialog::Build()
{
    ShowStep(kDiscarding);
    AddButtons(kNoButtons);
    row.Build(this);
    Button** slots[] = {&clearButton, &nextButton, &backButton};
    for (int32_t i = 0; i < 3; ++i)
    {
        const StepButton& step = kStepButtons[i];
        auto* button = new Button(this, static_cast<int16_t>(step.value));
        button->SetHotKey(step.key);
        // A second key of 0 means that the button has none.
        if (step.key2)
            button->SetHotKey2(step.key2);
        AddPictureButton(button, step.view, step.x, kStepButtonY);
        *slots[i] = button;
    }
}

void TrashDiscardDialog::Show()
{
    ShowStep(kDiscarding);
    SetResult(kNoResult);
    discardFlags.fill(0);
    showOrder.fill(kNoOrder);
    discardCount = 0;
    orderCount = 0;
    row.ShowCards();
    // Build makes the three step buttons together, so testing one covers backButton as well.
    if (nextButton)
    {
        nextButton->SetView(kNextView);
        EnableNext(false);
        backButton->Disable();
    }
    kelPlane::Show();
}

void TrashDiscardDialog::ShowStep(int32_t newStep)
{
    step = newStep;
    const bool discarding = step == kDiscarding;
    SetPic(discarding ? kDiscardPicture : kOrderPicture, 0);
    SetMessage(discarding ? "Discard 2 Cards" : "Order the Cards to Show", kTitleFont);
}

void TrashDiscardDialog::Press(int32_t value)
{
    if (value >= 0 && value < Row::kCards)
        PressCard(value);
    else if (value == kClear)
        Clear();
    else if (value == kNext)
        Next();
    else if (value == kBack)
        Back();
}

void TrashDiscardDialog::EnableNext(bool enabled)
{
    if (enabled)
        nextButton->Enable();
    else
        nextButton->Disable();
}

void TrashDiscardDialog::PressCard(int32_t button)
{
    if (step == kDiscarding)
    {
        const bool discard = discardFlags[button] == 0;
        discardFlags[button] = discard ? 1 : 0;
        discardCount = static_cast<int16_t>(discardCount + (discard ? 1 : -1));
        row.Mark(button, discard ? "Discard" : "Hold", discard ? Row::kXView : 0);
        // More than kToDiscard cards can be marked; Next is then disabled until the count is exact
        // again.
        EnableNext(discardCount == kToDiscard);
        return;
    }
    // The discard flags from the first step still hold here, so a discarded card takes no number,
    // and a numbered card keeps the one it has.
    if (orderCount < kToOrder && !discardFlags[button] && showOrder[button] == kNoOrder)
    {
        // The count is used before it goes up: the first card gets kFirstNumberView and order 0,
        // the second kFirstNumberView + 1 and order 1.
        row.Mark(button, nullptr, kFirstNumberView + orderCount);
        showOrder[button] = orderCount++;
    }
    EnableNext(orderCount == kToOrder);
}

void TrashDiscardDialog::ClearNumbers()
{
    // Discarded cards are passed over because their mark shows the discard and must stay in the
    // ordering step.
    for (int32_t i = 0; i < Row::kCards; ++i)
        if (!discardFlags[i])
        {
            showOrder[i] = kNoOrder;
            row.Mark(i, nullptr, 0);
        }
    orderCount = 0;
}

void TrashDiscardDialog::Clear()
{
    if (step == kOrdering)
        ClearNumbers();
    else
    {
        for (int32_t i = 0; i < Row::kCards; ++i)
            row.Mark(i, "Hold", 0);
        discardFlags.fill(0);
        discardCount = 0;
    }
    EnableNext(false);
}

void TrashDiscardDialog::Next()
{
    if (step == kOrdering)
    {
        if (orderCount != kToOrder)
            return;
        SetResult(kResultOK);
        Hide();
        return;
    }
    if (discardCount != kToDiscard)
        return;
    ClearNumbers();
    ShowStep(kOrdering);
    backButton->Enable();
    nextButton->SetView(kDoneView);
    EnableNext(false);
}

void TrashDiscardDialog::Back()
{
    if (step != kOrdering)
        return;
    ClearNumbers();
    ShowStep(kDiscarding);
    nextButton->SetView(kNextView);
    // Only the numbers were cleared. The discards and their count are still the ones that let Next
    // through, so it can be enabled at once.
    EnableNext(true);
    backButton->Disable();
}

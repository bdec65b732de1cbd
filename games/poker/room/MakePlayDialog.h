#pragma once

#include "games/poker/room/PokerValueButton.h"
#include "games/poker/room/ViewGroup.h"

#include <array>
#include <cstdint>

class kelText;
class kelView;

// The human seat's betting decision: Call or Check, Raise or Open, or Fold, with the amounts,
// the flow's suggestion marked and the tutorial's betting lesson written for the hand.
class MakePlayDialog : public ViewGroup
{
public:
    using Button = PokerValueButton<MakePlayDialog>;

    static constexpr int32_t kPicture = 100012;
    static constexpr int32_t kButtonView = 1003;
    static constexpr int32_t kMarkerView = 3307;
    static constexpr int32_t kArrowView = 5015;
    // Answers, and the suggestions that name the same buttons.
    static constexpr int32_t kCallCheck = 1;
    static constexpr int32_t kRaiseOpen = 2;
    static constexpr int32_t kFold = 3;
    // Raise amounts the flows pass instead of a sum.
    static constexpr int32_t kNoRaiseShown = -1;
    static constexpr int32_t kSimpleDrawRaise = -2;

    MakePlayDialog() : ViewGroup(false) {}
    ~MakePlayDialog() override;

    void Build();
    void Show(int32_t raiseAmount, int32_t keepRaiseLabel, int32_t openingBarred,
              int32_t suggestedAction);
    // A button's answer.
    void Press(int32_t answer);
    // The Hint: the arrow over the suggested button.
    void ShowHintArrow();

    // The draw flow's flag: 0 in the first betting round of a draw hand, 1 once the draw is made.
    static void SetAfterTheDraw(int32_t flag) { afterTheDraw = flag; }
    static int32_t IsAfterTheDraw() { return afterTheDraw; }

    int32_t GetSuggestion() const { return suggestion; }
    Button* GetButton(int32_t answer) const;
    kelText* GetCallText() const { return callText; }
    kelText* GetRaiseText() const { return raiseText; }
    kelView* GetMarker() const { return marker; }
    kelView* GetHintArrow() const { return hintArrow; }

private:
    void ShowAmounts(int32_t owed, int32_t raiseAmount, bool mayRaise, bool keepRaiseLabel);
    bool RaiseEnabled(int32_t owed, int32_t raiseAmount, bool openingBarred) const;
    void MarkSuggestion(int32_t suggested);
    void WriteLesson();

    std::array<Button*, 3> buttons{};
    int16_t suggestion = 0;
    kelView* hintArrow = nullptr;
    kelText* callText = nullptr;
    kelText* raiseText = nullptr;
    kelView* marker = nullptr;
    static inline int32_t afterTheDraw = 0;
};

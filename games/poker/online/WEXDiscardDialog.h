#pragma once

#include "games/poker/online/DiscardMarks.h"
#include "games/poker/room/ViewGroup.h"

#include <array>
#include <cstdint>

class WEXDiscardButton;
class WEXPokerOKButton;
class WEXRoomPoker;
class kelText;
class kelView;

// The draw: the seat's five cards as buttons, each held or marked for discard, and OK, which
// sends the marked cards to the server. The answer is the last card clicked (its button + 1),
// then 30001 for OK.
class WEXDiscardDialog : public ViewGroup
{
public:
    static constexpr int32_t kPicture = 100011;
    static constexpr int32_t kCardView = 100001;
    static constexpr int32_t kMarkerView = 101000;
    static constexpr int32_t kButtonView = 1003;
    static constexpr int32_t kAnswerOK = 30001;

    WEXDiscardDialog() : ViewGroup(false) {}
    ~WEXDiscardDialog() override;

    void CreateControls();
    using ViewGroup::Show;
    // The seat's first five cards, every one held.
    void Show(const std::array<uint8_t, DiscardMarks::kCards>& cards, int32_t maximumDiscards);
    void Toggle(int32_t button);
    void Confirm();

    const DiscardMarks& Marks() const { return marks; }
    WEXDiscardButton* GetCardButton(int32_t i) const { return cardButtons[i]; }
    WEXPokerOKButton* GetOKButtonOfDraw() const { return okButton; }
    kelText* GetCaption(int32_t i) const { return captions[i]; }
    kelView* GetMarker(int32_t i) const { return markers[i]; }

private:
    void ShowMark(int32_t button);
    void StoreFlags(WEXRoomPoker& room) const;

    WEXPokerOKButton* okButton = nullptr;
    std::array<WEXDiscardButton*, DiscardMarks::kCards> cardButtons{};
    std::array<kelText*, DiscardMarks::kCards> captions{};
    std::array<kelView*, DiscardMarks::kCards> markers{};
    DiscardMarks marks;
};

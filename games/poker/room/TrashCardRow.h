#pragma once

#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "games/poker/room/PokerValueButton.h"
#include "games/poker/room/ViewGroup.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <array>
#include <cstdint>
#include <utility>

// The seven cards of a Pass the Trash dialog: button i shows the card at position 6 - i of the
// current seat's hand, with a caption under it and a mark over it. The dialog owns the row.
template <class Dialog> class TrashCardRow
{
public:
    using Button = PokerValueButton<Dialog>;

    static constexpr int32_t kCards = 7;
    static constexpr int32_t kXView = 101000;

    ~TrashCardRow()
    {
        for (int32_t i = 0; i < kCards; ++i)
        {
            delete std::exchange(buttons[i], nullptr);
            delete std::exchange(captions[i], nullptr);
            delete std::exchange(marks[i], nullptr);
        }
    }

    void Build(Dialog* dialog)
    {
        for (int32_t i = 0; i < kCards; ++i)
        {
            const int32_t x = kFirstX + kStep * i;
            auto* button = new Button(dialog, static_cast<int16_t>(i));
            button->SetPlane(dialog);
            button->SetView(Card::kPicture);
            button->SetHotKey(static_cast<uint8_t>('1' + i));
            button->Enable();
            dialog->AddButton(button, true);
            button->MoveTo(x, kCardY);
            buttons[i] = button;
            captions[i] = dialog->AddText(kCaptionFont, x, kCaptionY, kCaptionWidth, kCaptionHeight,
                                          kelText::kAlignCentre | kelText::kAlignMiddle);
            marks[i] = new kelView;
            marks[i]->SetView(kXView);
            dialog->AddFeature(marks[i], false);
            marks[i]->MoveTo(x, kCardY);
        }
    }

    // Each button shows the face of its card, as the card's sprite does, captioned "Hold" and
    // unmarked.
    void ShowCards()
    {
        const PokerPlayer* seat =
            ThePokerGame ? ThePokerGame->GetSeat(ThePokerGame->GetCurrentSeat()) : nullptr;
        for (int32_t i = 0; i < kCards && buttons[i]; ++i)
        {
            const Card* card = seat ? seat->CardAt(kCards - 1 - i) : nullptr;
            const int32_t cel = card ? card->GetNumber() : Card::kBackCel;
            buttons[i]->SetView(Card::kPicture);
            buttons[i]->SetLookCels(cel, cel, cel, cel);
            Mark(i, "Hold", 0);
            marks[i]->SetPriority(buttons[i]->GetPriority() + 1);
        }
    }

    // The caption, and the mark's picture shown, or hidden for 0.
    void Mark(int32_t i, const char* caption, int32_t view)
    {
        if (caption)
            captions[i]->SetText(caption);
        if (view == 0)
        {
            marks[i]->Hide();
            return;
        }
        marks[i]->SetView(view);
        marks[i]->Show();
    }

    Button* GetButton(int32_t i) const { return buttons[i]; }
    kelText* GetCaption(int32_t i) const { return captions[i]; }
    kelView* GetMark(int32_t i) const { return marks[i]; }

private:
    static constexpr int32_t kFirstX = 14;
    static constexpr int32_t kStep = 61;
    static constexpr int32_t kCardY = 33;
    static constexpr int32_t kCaptionY = 118;
    static constexpr int32_t kCaptionWidth = 55;
    static constexpr int32_t kCaptionHeight = 25;
    static constexpr int32_t kCaptionFont = 47;

    std::array<Button*, kCards> buttons{};
    std::array<kelText*, kCards> captions{};
    std::array<kelView*, kCards> marks{};
};

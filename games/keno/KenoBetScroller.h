/*
 * Declares a scroll box that holds a position in the editor's list of bets and a label made on
 * demand.
 */
#pragma once

#include "engine/kel/kelScrollBox.h"

#include <cstdint>

class KenoTicketEditor;
class kelText;

// The editor's bet: up and down arrows step through the bets offered, the label shows the bet.
class KenoBetScroller : public kelScrollBox
{
public:
    static constexpr int32_t kUpView = 6084;
    static constexpr int32_t kDownView = 6085;

    KenoBetScroller(KenoTicketEditor* editor, int32_t mode);
    ~KenoBetScroller() override;

    int32_t GetItemCount() override;
    void Scroll(int32_t direction, int32_t amount) override;
    // Neither checks the range nor tells the editor, unlike Scroll.
    void SetPosition(int32_t newPosition) override { position = newPosition; }
    int32_t GetBetPosition() const { return position; }

    void SetLabel(const char* text);
    void UpdateArrows();
    void HideArrows();
    kelText* GetLabel() const { return label; }

protected:
    void ForgetPart(kelFeature* part) override;

private:
    // Not owned, and used without a null check, so it must outlive the scroller's calls.
    KenoTicketEditor* editor;
    // Decides when the arrows are live; any value above 0 also selects the wide label.
    int32_t mode;
    int32_t position = 0;
    kelText* label = nullptr;
};

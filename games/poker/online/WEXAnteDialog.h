#pragma once

#include "games/poker/room/ViewGroup.h"

#include <cstdint>

class WEXAnteButton;

// Whether the local player antes into the server's next hand or sits it out; the answer goes to
// the server at once.
class WEXAnteDialog : public ViewGroup
{
public:
    static constexpr int32_t kPicture = 100016;
    static constexpr int32_t kButtonView = 1003;
    static constexpr int32_t kPromptSound = 4041;
    static constexpr int32_t kAnswerAnte = 1;
    static constexpr int32_t kAnswerSitOut = 2;

    WEXAnteDialog() : ViewGroup(false) {}
    ~WEXAnteDialog() override;

    void CreateControls();
    using ViewGroup::Show;
    // Shows both buttons; on-line the player hears that it is their turn.
    void ShowPrompt();
    void Answer(int32_t answer);

    WEXAnteButton* GetAnteButton() const { return anteButton; }
    WEXAnteButton* GetSitOutButton() const { return sitOutButton; }

private:
    WEXAnteButton* anteButton = nullptr;
    WEXAnteButton* sitOutButton = nullptr;
};

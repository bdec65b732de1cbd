#pragma once

#include "games/poker/room/ViewGroup.h"

class AnteButton;
class NoAnteButton;
class kelScript;

// Whether the human seat antes into the coming hand or sits it out. Either button sets the
// table's current seat in or out, hides the dialog and wakes the script waiting for the answer.
class AnteDialog : public ViewGroup
{
public:
    static constexpr int32_t kPicture = 3310;
    static constexpr int32_t kResultAnte = 1;
    static constexpr int32_t kResultNoAnte = 2;

    AnteDialog() : ViewGroup(false) {}
    ~AnteDialog() override;

    void Build();
    // Shown for one decision; the result is left as it was.
    void Show(kelScript* script);
    // A button's answer: its result and the seat's status, 1 in the hand or 0 out of it.
    void Answer(int32_t answer, int32_t status);

    AnteButton* GetAnteButton() const { return anteButton; }
    NoAnteButton* GetNoAnteButton() const { return noAnteButton; }

private:
    kelScript* waitingScript = nullptr;
    AnteButton* anteButton = nullptr;
    NoAnteButton* noAnteButton = nullptr;
};

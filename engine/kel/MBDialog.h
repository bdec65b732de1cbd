#pragma once

#include "engine/kel/kelDialogBox.h"

#include <cstdint>

class MBButton;
class kelText;

// The game's own message box: a caption on the title strip, the text in the body, and OK,
// OK and Cancel, or Yes and No. It runs a loop of its own until it is answered, during which
// no frame runs: nothing in the room below moves.
class MBDialog : public kelDialogBox
{
public:
    MBDialog();
    ~MBDialog() override;

    // Builds the box for the flags' button set and returns once it is answered.
    void Build(const char* caption, const char* text, uint32_t flags);
    // Hides the box, handing the modal role back, and ends its loop with `answer`.
    void Answer(int32_t answer);

    bool IsDone() const { return done != 0; }
    // The platform's answer (IDOK, IDYES, ...) of the button pressed.
    int32_t GetResult() const { return result; }
    MBButton* GetFirstButton() const { return first; }
    MBButton* GetSecondButton() const { return second; }
    kelText* GetBody() const { return body; }

private:
    struct ButtonLabel
    {
        const char* text;
        uint8_t hotKey;
        uint8_t hotKey2;
        int32_t result;
    };
    struct ButtonSet
    {
        ButtonLabel first;
        ButtonLabel second;
        bool pair;
    };

    static const ButtonSet& ButtonSetFor(uint32_t flags);
    MBButton* MakeButton();
    static void LabelButton(MBButton* button, const ButtonLabel& label);
    static void PlaceButton(MBButton* button, int32_t x, int32_t y);
    void MakeBody(const char* text);
    // The application's idle step and a screen update, until a button or the platform answers.
    void RunUntilAnswered(const char* caption, const char* text, uint32_t flags,
                          int32_t firstAnswer);

    int32_t done = 0;
    int32_t result = 0;
    kelText* body = nullptr;
    MBButton* first = nullptr;
    MBButton* second = nullptr;
};

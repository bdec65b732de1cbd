#pragma once

#include "engine/kel/kelText.h"

#include <cstdint>

class kelProp;

// The casino's one-line text entry: typed characters go to the end of the text, backspace takes
// the last one off, and a caret blinks while the box is being edited. There is no caret movement
// or selection.
class EditBox : public kelText
{
public:
    EditBox();
    ~EditBox() override;

    // Also makes the caret's carrier in the box's plane.
    void Init() override;
    int32_t HandleEvent(kelEvent& event) override;
    void Hide() override;
    void Show() override;
    void MoveTo(int32_t x, int32_t y) override;
    void SetText(const char* newText) override;

    void StartEditing();
    void StopEditing();
    int32_t IsActive() const { return active; }
    void SetMaxLength(int32_t count) { maxLength = count; }
    void SetCaretView(int32_t view);

protected:
    void ForgetPart(kelFeature* part) override;

    // When 0, keys are ignored.
    int32_t editable = 1;

private:
    // Runs the caret's blink from state 0 now.
    void RestartCaret();
    void StartCaret();
    void StopCaret();
    void TakeKey(uint8_t key, bool navigation);

    int32_t active = 1;
    // A prop that only runs the blinking script; it is never shown.
    kelProp* caretCarrier = nullptr;
    // Characters accepted; the owner sets it before typing.
    int32_t maxLength = kLongestText;

    static constexpr int32_t kLongestText = 254;
};

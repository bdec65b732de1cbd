#pragma once

#include "engine/kel/kelProp.h"

#include <cstdint>

class kelText;

// A player's speech balloon at an on-line table: each chat line of that player shows in it for a
// few seconds. A click on it hides it.
class ChatBalloon : public kelProp
{
public:
    static constexpr int32_t kView = 25042;
    static constexpr int32_t kLastStyleView = 25159;
    static constexpr int32_t kStyles = 7;
    static constexpr int32_t kPriority = 996;
    static constexpr int32_t kTextPriority = 997;

    ChatBalloon(int32_t x, int32_t y, int32_t style);
    ~ChatBalloon() override;

    void Init() override;
    int32_t HandleEvent(kelEvent& event) override;
    void Hide() override;
    void SetAlpha(uint8_t alpha);
    // The line shows from now for the settings' balloon time.
    void ShowLine(const char* line);
    // Shown, empty and kept up while the player types into it.
    void OpenForTyping(uint8_t alpha);

    kelText* GetText() const { return text; }
    int32_t GetStyle() const { return style; }

protected:
    void ForgetPart(kelFeature* part) override;

private:
    int32_t x;
    int32_t y;
    int32_t style;
    kelText* text = nullptr;
};

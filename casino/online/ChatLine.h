#pragma once

#include "engine/kel/kelView.h"

#include <cstdint>

class kelText;

// One line of the chat window: its translucent strip and the text on it.
class ChatLine : public kelView
{
public:
    static constexpr int32_t kView = 25058;

    ChatLine();
    ~ChatLine() override;

    // Joins the current room with its text.
    void Init() override;
    void Show() override;
    void Hide() override;
    // The strip at (x, y), its text inset 10 pixels each side.
    void Place(int32_t x, int32_t y);

    kelText* GetText() const { return text; }

protected:
    void ForgetPart(kelFeature* part) override;

private:
    kelText* text = nullptr;
};

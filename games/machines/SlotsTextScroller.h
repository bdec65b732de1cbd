#pragma once

#include "engine/kel/kelProp.h"

#include <cstdint>

class kelText;

// The marquee of the progressive and broken machines: welcome texts scroll through its box, the
// current jackpot is shown centred, and a jackpot win flashes.
class SlotsTextScroller : public kelProp
{
public:
    enum Mode
    {
        kNormal,
        kBroken
    };
    static constexpr int32_t kFont = 53;
    static constexpr int32_t kFlashPeriod = 20;
    static constexpr int32_t kScrollTicks = 8;
    static constexpr int32_t kScrollStep = 10;
    static constexpr int32_t kJackpotFlashes = 4;

    SlotsTextScroller(int32_t left, int32_t top, int32_t right, int32_t bottom,
                      int32_t textPriority);
    ~SlotsTextScroller() override;

    void Update() override;
    void Hide() override;
    void NextMessage();
    void PickFillerText();
    void FlashText(const char* message, int32_t count);
    void ShowCentred(const char* message);

    void SetMode(Mode newMode) { mode = newMode; }
    // The machine's coin, whose progressive jackpot the marquee shows.
    void SetCoin(int32_t newCoin) { coin = newCoin; }
    kelText* GetText() const { return text; }
    int32_t GetMessage() const { return message; }
    bool IsFlashing() const { return flash; }

private:
    int32_t CurrentJackpot() const;
    void SetMessageText(const char* message);
    void StartAtRight(int32_t gap);
    void UpdateFlash();
    void UpdateScroll();

    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
    kelText* text = nullptr;
    int32_t textX = 0;
    int32_t textWidth = 0;
    Mode mode = kNormal;
    int32_t coin = 1;
    int32_t message = 0;
    bool flash = false;
    int32_t flashCount = 0;
    int32_t flashTarget = 0;
    uint32_t lastFlash = 0;
    int32_t notedJackpot = 0;
    int32_t jackpotStep = 0;
};

#pragma once

#include "casino/CasinoRoom.h"

#include <cstdint>

class kelText;

// The least form of a screen that is not built yet: the casino's bar, a label naming the
// screen, and a way back. A game table is left by its Exit menu; a screen without a table goes
// back to the lobby by itself after a moment, or at a click.
class UnbuiltRoom : public CasinoRoom
{
public:
    static constexpr int32_t kReturnTicks = 180;

    explicit UnbuiltRoom(int32_t roomNumber);
    ~UnbuiltRoom() override;

    void Init() override;
    int32_t HandleEvent(kelEvent& event) override;
    void Update() override;

    static const char* ScreenNameOf(int32_t roomNumber);
    kelText* GetLabel() const { return label; }

private:
    bool ReturnsByItself() const;

    int32_t roomNumber;
    kelText* label = nullptr;
    int32_t ticksShown = 0;
};

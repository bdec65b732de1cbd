#pragma once

#include "casino/files/HallOfFame.h"
#include "engine/kel/kelDialogBox.h"

#include <array>
#include <cstdint>

class CasinoRoom;
class kelText;

// The board of the hall of fame's fifteen names, shown over a tune until Escape or a press of a
// mouse button.
class HOFDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 1254;
    static constexpr int32_t kTuneInSettings = 101020;
    static constexpr int32_t kTune = 101026;

    explicit HOFDialog(CasinoRoom* room);
    ~HOFDialog() override;

    int32_t HandleEvent(kelEvent& event) override;

    void Build();
    // Returns once the player has closed the board.
    void Run();
    void Dismiss();

    kelText* GetName(int32_t slot) const { return names[slot]; }

private:
    CasinoRoom* room;
    std::array<kelText*, HallOfFame::kSlots> names{};
    int32_t done = 0;
};

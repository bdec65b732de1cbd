#pragma once

#include "casino/room/DravoCard.h"
#include "games/machines/VPKinds.h"

#include <cstdint>

class VPMachine;
class kelText;
class kelView;

// A card of the video poker machine. A click on it holds or releases it; a held card carries
// the HELD text above it, and a wild deuce its marker.
class VPCard : public DravoCard
{
public:
    static constexpr int32_t kFaceView = 80001;
    static constexpr int32_t kJokerCel = 52;
    static constexpr int32_t kWildMarkerView = 80030;
    static constexpr int32_t kHeldFont = 42;

    explicit VPCard(VPMachine* machine) : machine(machine) {}
    ~VPCard() override;

    int32_t HandleEvent(kelEvent& event) override;
    void ForgetPart(kelFeature* part) override;

    // Face up at its cel; a deuce of a deuces machine gets its wild marker.
    void ShowFace(MachineKind kind);
    // The HELD text shown or deleted.
    void SetHeld(bool on);
    bool IsHeld() const { return heldText != nullptr; }
    void DropWildMarker();
    bool HasWildMarker() const { return wildMarker != nullptr; }
    // Hidden with its marks.
    void PutAway();

private:
    VPMachine* machine;
    kelText* heldText = nullptr;
    kelView* wildMarker = nullptr;
    bool pressed = false;
};

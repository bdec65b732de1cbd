#pragma once

#include "engine/kel/kelList.h"
#include "engine/kel/kelObject.h"

#include <cstdint>
#include <memory>

class kelEvent;
class kelPlane;
class kelScript;
class kelText;

// One screen of the game: a stack of planes (index 0 the base plane holding the room's picture,
// the end the top) and a room script. Input reaches it through the game object and is routed
// to its planes.
class kelRoom : public kelObject
{
public:
    kelRoom();
    ~kelRoom() override;

    // Makes the base plane with the picture; rooms override it and call it first.
    virtual void Init();
    // Gives the claimed flag.
    virtual int32_t HandleEvent(kelEvent& event);
    virtual void Update();
    virtual void ModalPlaneSet() {}
    virtual void ModalPlaneCleared() {}

    void SetPic(int32_t view);
    // Deletes the old script and starts the new one in state 0 at the next frame.
    void SetScript(kelScript* newScript);
    kelScript* GetScript() const { return script.get(); }

    void AddPlane(kelPlane* plane);
    void RemovePlane(kelPlane* plane);
    // A plane being deleted stops being the capture plane or anyone's previous modal plane.
    void ForgetPlane(kelPlane* plane);
    kelPlane* GetBasePlane() const { return PlaneAtIndex(0); }
    // From the base (0) to the top.
    kelPlane* PlaneAtIndex(int32_t index) const;
    int32_t PlaneCount() const { return planes.Count(); }

    void SetModalPlane(kelPlane* plane);
    kelPlane* GetModalPlane() const { return modalPlane; }
    void SetCapturePlane(kelPlane* plane) { capturePlane = plane; }
    kelPlane* GetCapturePlane() const { return capturePlane; }
    // The plane that gets a pointer event at this screen point, or null without planes.
    kelPlane* PlaneAt(int32_t x, int32_t y) const;
    void SetGamma(double gamma);

private:
    kelPlane* TopPlaneContaining(int32_t x, int32_t y) const;
    void OfferToAllPlanes(kelEvent& event, int32_t screenX, int32_t screenY);
    void DeleteClosedPlanes();

    std::unique_ptr<kelScript> script;
    kelList planes;
    int32_t picture = 0;
    kelPlane* modalPlane = nullptr;
    kelPlane* capturePlane = nullptr;
};

// The two diagnostic texts that the game loop writes into; null unless their settings are on.
extern kelText* FrameRateText;
extern kelText* MousePositionText;

#pragma once

#include "engine/kel/kelList.h"
#include "engine/kel/kelObject.h"

#include <cstdint>

class kelEvent;
class kelPlane;
class kelScript;

// One screen of the game: a stack of planes (index 0 the base plane, the end on top) and a room
// script. For now it builds only its base plane; rooms add their planes and features.
class kelRoom : public kelObject
{
public:
    kelRoom();
    ~kelRoom() override;

    virtual void Init();
    // The event's claimed flag.
    virtual int32_t HandleEvent(kelEvent& event);
    // The room script, then every plane from the base up.
    virtual void Update();
    virtual void ModalPlaneSet() {}
    virtual void ModalPlaneCleared() {}

    void SetScript(kelScript* newScript);
    void AddPlane(kelPlane* plane);
    void RemovePlane(kelPlane* plane);
    // The capture plane, else the modal plane, else the top-most shown plane holding the screen
    // point, else the base plane; null without planes.
    kelPlane* PlaneAt(int32_t x, int32_t y) const;
    void SetModalPlane(kelPlane* plane);
    void SetCapturePlane(kelPlane* plane) { capturePlane = plane; }

    kelPlane* GetModalPlane() const { return modalPlane; }
    kelPlane* GetCapturePlane() const { return capturePlane; }
    kelPlane* GetBasePlane() const { return PlaneAtIndex(0); }
    kelPlane* PlaneAtIndex(int32_t index) const;
    int32_t PlaneCount() const { return planes.Count(); }

private:
    kelPlane* TopPlaneAt(int32_t x, int32_t y) const;
    void RouteDown(kelEvent& event);

    kelScript* script = nullptr;
    kelList planes;
    kelPlane* modalPlane = nullptr;
    kelPlane* capturePlane = nullptr;
};

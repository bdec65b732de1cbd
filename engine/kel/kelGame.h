#pragma once

#include "engine/kel/kelList.h"
#include "engine/kel/kelObject.h"
#include "engine/kel/kelSound.h"

#include <cstdint>

class kelEvent;
class kelFeature;
class kelRoom;
class kelScript;

// The framework's game object: owns the current room and the game script, applies room
// changes, runs one frame a tick, routes input events and handles quitting.
class kelGame : public kelObject
{
public:
    static constexpr int32_t kNoRoom = -1;
    static constexpr int32_t kClosingRoom = 9004;

    kelGame();
    ~kelGame() override;

    // What a frame runs after the room's update and before the application's idle work: the
    // on-line core sets it while it exists, so that the framework need not know the core.
    using FrameHook = void (*)();
    static void SetFrameHook(FrameHook hook);

    // Runs frames until the quit flag is set.
    void Play();
    virtual void RunFrame();
    // Applied at the start of the next frame that runs; a later request replaces it.
    virtual void RequestRoom(int32_t roomNumber);
    // Tears the current room down; derived games build the new one after calling this.
    virtual void ChangeRoom(int32_t roomNumber);
    // What the window's close and the quit commands call; the casino's game leaves its table
    // first.
    virtual int32_t ConfirmQuit(int32_t force) { return Quit(force); }
    // The player's sound-effects option; the framework alone has no player, and plays.
    virtual int32_t SoundEffectsOn() const { return 1; }
    // The player's speech option: songs play softer beside speech.
    virtual int32_t SpeechOn() const { return 0; }
    // The window has entered (1) or left (0) full screen; the casino's menus show it.
    virtual void CheckFullScreenMenuItem(int32_t on) {}

    // 1 when quitting or when the closing room is requested, else 0.
    int32_t Quit(int32_t force);
    // A room name or null for the product title alone.
    void SetWindowTitle(const char* roomName);
    void BeginBusy();
    void EndBusy();
    void SetKeyHandler(kelFeature* handler) { keyHandler = handler; }
    // Deletes the previous game script; the new one starts at the next frame.
    void SetScript(kelScript* newScript);
    // The event's claimed flag.
    int32_t HandleEvent(kelEvent& event);

    kelRoom* GetRoom() const { return room; }
    // The game's two players: effects and speech go through the first; the second's loop count
    // starts at -1, so its first play repeats until it is stopped.
    kelSound* GetEffectsSound() { return &effectsSound; }
    kelSound* GetLoopingSound() { return &loopingSound; }
    kelList& GetList() { return list; }
    uint32_t GetTick() const { return tick; }
    // The timer's live count, as opposed to the frame's tick.
    uint32_t GetTimerTicks() const;
    int32_t IsQuitting() const { return quit; }
    int32_t GetRequestedRoom() const { return requestedRoom; }
    int32_t GetPreviousRoom() const { return previousRoom; }
    int32_t GetCurrentRoomNumber() const { return currentRoomNumber; }
    int32_t IsNotBusy() const { return notBusy; }

protected:
    kelRoom* room = nullptr;

private:
    void ShowLoadingScreen();
    void Pace();
    // The developer texts of the room, when it has them: frames a second and the mouse position.
    void WriteDeveloperTexts();

    kelSound effectsSound;
    kelSound loopingSound;
    kelList list;
    uint32_t tick = 0;
    int32_t quit = 0;
    kelScript* script = nullptr;
    int32_t requestedRoom = kNoRoom;
    int32_t previousRoom = kNoRoom;
    int32_t currentRoomNumber = kNoRoom;
    int32_t notBusy = 0;
    kelFeature* keyHandler = nullptr;

    // The loop's own clock readings.
    uint32_t previousTick = 0;
    uint32_t currentTick = 0;
    uint32_t frameStart = 0;
    // Frames run since the frame rate was last written, and the tick it was written at.
    uint32_t framesCounted = 0;
    uint32_t rateTick = 0;
};

// The one game object (the casino's Game); set by the application's Run.
extern kelGame* TheGame;

// Set while the outside validation library runs; quitting is refused meanwhile.
extern int32_t ValidationInProgress;

// Developer settings read when the game object is made; rooms show the frame rate and the
// mouse position when they are set.
extern int32_t ShowFrameRate;
extern int32_t ShowMousePosition;

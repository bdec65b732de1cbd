#pragma once

#include "engine/kel/kelRoom.h"

#include <array>
#include <cstdint>
#include <memory>

class BoardCharacter;
class Gambler;
class kelSound;
class kelView;

// The room of every screen that seats characters: the casino room (and through it every table)
// and the character room. It keeps the turn marker beside the active character, two sound
// players for the room's own sounds, and lets the lobby's song play on into keno and back.
class BoardRoom : public kelRoom
{
public:
    static constexpr int32_t kTurnMarkerView = 100007;
    static constexpr int32_t kTurnMarkerPriority = 120;

    BoardRoom();
    ~BoardRoom() override;

    void Init() override;

    // On-line only, for a human: asks the on-line core to ping that player, or to eject it.
    virtual void EjectPlayer(BoardCharacter* character, bool ping);
    virtual int32_t CanChangePlayers() { return 1; }
    virtual void NewGame() {}
    virtual void ApplyGameRules() {}

    // What the seats' plaques and portrait buttons ask of the casino room, which overrides
    // them; a room without gamblers answers nothing.
    virtual Gambler* GetGamblerOfCharacter(BoardCharacter* character) { return nullptr; }
    virtual void ShowGamblerStatistics(BoardCharacter* character) {}
    // Null hides the bets again.
    virtual void ShowPlayerBets(BoardCharacter* character) {}
    virtual void ClosePopUpPlane() {}
    virtual void OnPlaqueClicked(Gambler* gambler, int32_t x, int32_t y) {}

    void SetActiveCharacter(BoardCharacter* character);
    // `characters` holds the eight seats, null where a seat has none.
    void SetActiveSeat(BoardCharacter* const* characters, int32_t seat);
    void MoveTurnMarker(BoardCharacter* character);

    BoardCharacter* GetActiveCharacter() const { return activeCharacter; }
    kelView* GetTurnMarker() const { return turnMarker; }
    int32_t IsHighlighted() const { return highlight; }
    // Milliseconds of the system clock when the highlight last changed.
    uint32_t GetHighlightTime() const { return highlightTime; }
    kelSound* GetRoomSound() const { return roomSound.get(); }
    kelSound* GetSecondRoomSound() const { return secondRoomSound.get(); }

private:
    // The lobby's song plays on between the lobby and keno.
    static bool KeepsSong();

    BoardCharacter* activeCharacter = nullptr;
    kelView* turnMarker = nullptr;
    int32_t highlight = 0;
    uint32_t highlightTime = 0;
    std::unique_ptr<kelSound> roomSound;
    std::unique_ptr<kelSound> secondRoomSound;
};

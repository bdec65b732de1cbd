#pragma once

#include "casino/room/CasinoRoom.h"

#include <cstdint>

class Navigator;
class kelSound;

// The lobby: the casino walked area by area, where the player signs in and picks a table.
class Room0 : public CasinoRoom
{
public:
    static constexpr int32_t kPicture = 1052;
    static constexpr int32_t kLobbySong = 101001;
    static constexpr int32_t kSignInPicture = 1062;

    // Ends an on-line session: the lobby is off-line play.
    Room0();
    ~Room0() override;

    // The lobby is the current room and a casino room.
    static Room0* Current();

    void Init() override;
    void ApplyOptions(PlayerRecord* records) override;

    // Once somebody has signed in.
    void StartLobbyMusic();
    void StopLobbySound();

    Navigator* GetNavigator() const { return navigator; }
    kelSound* GetLobbySound() const { return lobbySound; }
    bool IsSignedIn() const { return signedIn; }

private:
    void OpenSignIn();
    void PlayLobbySong();

    Navigator* navigator = nullptr;
    kelSound* lobbySound = nullptr;
    bool signedIn = false;
};

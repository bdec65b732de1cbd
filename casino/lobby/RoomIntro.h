#pragma once

#include "engine/kel/kelRoom.h"

#include <cstdint>

// The opening: the movie, then the first room. Any click or key skips the movie.
class RoomIntro : public kelRoom
{
public:
    static constexpr int32_t kPicture = 9998;
    static constexpr const char* kMovieFile = "VELMORA.AVI";

    RoomIntro();

    void Init() override;
    int32_t HandleEvent(kelEvent& event) override;

    // Set by a click, a key or a movie that cannot play; kept for the whole run.
    static bool Skip;
};

#pragma once

#include "engine/kel/kelView.h"

#include <cstdint>

class BoardCharacter;
class kelProp;
class kelText;

// A seat's name plate: the name, a second line (the casino room writes the bank there) and the
// turn marker beside it. Off-line a click on it asks the room to change the seat's player.
class Plaque : public kelView
{
public:
    static constexpr int32_t kView = 1046;
    static constexpr int32_t kTurnMarkerView = 1047;

    explicit Plaque(BoardCharacter* owner);
    ~Plaque() override;

    int32_t HandleEvent(kelEvent& event) override;
    void Hide() override;
    void Show() override;

    void SetName(const char* text);
    void SetSecondLine(const char* text);
    void ShowTurnMarker();
    // Stops, hides and deletes the marker.
    void RemoveTurnMarker();
    bool HasTurnMarker() const { return turnMarker != nullptr; }
    kelProp* GetTurnMarker() const { return turnMarker; }
    kelText* GetFirstLine() const { return firstLine; }
    kelText* GetSecondLine() const { return secondLine; }
    // Moves the first line as a seat move does, until the next Show puts it back.
    void PlaceFirstLineForMove();

protected:
    void ForgetPart(kelFeature* part) override;

private:
    kelText* MakeLine();
    // The second line's font: 3 when an on-line game marks the seat.
    int32_t SecondLineFont() const;

    BoardCharacter* owner;
    kelProp* turnMarker = nullptr;
    kelText* firstLine = nullptr;
    kelText* secondLine = nullptr;
    int32_t pressed = 0;
};

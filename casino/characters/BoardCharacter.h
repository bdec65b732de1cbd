#pragma once

#include "casino/characters/Character.h"
#include "casino/characters/SituationCache.h"

#include <array>
#include <cstdint>

class kelView;
class BoardCharacterChanger;
class CharacterScript;
class Plaque;
class kelScript;
struct PlayerRecord;

// Set by the sign-in's hidden key: listed names show portraits of their own.
extern int32_t SpecialPortraits;

// The character at one seat of a table: the human player's portrait, a computer character with
// its idle habits and remarks, or an open seat. It owns the seat's name plaque and the invisible
// button over the portrait, and claims one of the game's seat records when it is made.
class BoardCharacter : public Character
{
public:
    static constexpr int32_t kRightHandSeat = 4;
    static constexpr int32_t kMostHabits = 20;
    static constexpr int32_t kGestures = 12;
    static constexpr int32_t kNameSize = 16;

    // Positions are pixels of the 640x480 screen.
    BoardCharacter(int32_t seatX, int32_t seatY);
    ~BoardCharacter() override;

    // The seat shows another occupant; RefreshPortrait follows.
    void SetCharacter(int32_t newKind, int32_t keepName);
    void RefreshPortrait();
    void SetPicture(int32_t newPicture);
    int32_t GetPicture() const { return picture; }
    void SetPosition(int32_t x, int32_t y);
    // Stops the portrait's animations and hides it.
    void Hide(int32_t keepOpenPlaque);

    int32_t GetSeatX() const { return seatX; }
    int32_t GetSeatY() const { return seatY; }
    int32_t GetSeatFlags() const { return seatFlags; }
    bool IsRightHandSeat() const { return (seatFlags & kRightHandSeat) != 0; }
    Plaque* GetPlaque() const { return plaque; }
    BoardCharacterChanger* GetPortraitButton() const { return portraitButton; }
    int32_t GetPlaqueX() const;
    int32_t GetPlaqueY() const;
    // A hidden picture at the right end of the name plaque and above it, such as the light of
    // a player done betting; the caller owns it.
    kelView* MakePlaqueBadge(int32_t view) const;
    // The computer character that belongs to the seat position.
    int32_t GetDefaultCharacter() const;
    void SetTurnMarker(int32_t on);

    // Stops the lip sync of a running remark, which then ends and wakes its caller.
    void StopLipSync() override;
    // A remark runs.
    int32_t IsBusy() override;

    // Asks for a remark on one of two situations (either -1, not both). `importance` 0 to 1 sets
    // the chance of speaking against the attitude option, `chanceGeneric` the chance of the
    // generic situation. The caller's timer is always set: after `wait` ticks when nothing is
    // said, else when the line ends but never sooner than `wait` ticks after the call.
    void DoLipSyncComplete(int32_t gameSpecificSituation, int32_t genericSituation,
                           double chanceGeneric, double importance, kelScript* caller,
                           int32_t wait);
    // Plays that line at once; the caller is woken at its end.
    void PlaySituationLine(int32_t situation, int32_t line, kelScript* caller);
    int32_t GetSituationLineCount(int32_t situation);
    // Cuts the remark short without waking its caller; the idle animation resumes later.
    void StopTalking();

    // What the portrait's scripts read.
    int32_t GetIdleSync() const { return idleSync; }
    int32_t GetIdleFaceView() const;
    int32_t GetHabitCount() const { return habitCount; }
    int32_t GetHabitView(int32_t habit) const;
    int32_t GetHabitSync(int32_t habit) const;
    int32_t GetGestureView() const { return gestureView; }
    int32_t GetGestureSync() const { return gestureSync; }
    // The body view's last cel when the face is a cel of the body view, else 0.
    int32_t GetBodyRestCel() const;
    SituationCache& GetSituationCache() { return situationCache; }
    CharacterScript* GetScript() const;

    // The SYNC number of a situation for this character, -1 for none.
    int32_t GetSyncNumber(int32_t situation) const;

private:
    void Setup(int32_t x, int32_t y, int32_t newKind);
    void ClaimSeatRecord(int32_t humanWanted);
    void LoadComputerCharacter(int32_t character);
    void ClearHabits();
    void ClearIdle();
    void TakeSeatZeroName();
    void UpdateSeatRecord();
    void ShowHumanPortrait();
    void SetGesture(int32_t situation);
    // The lines of a situation's SYNC in its speech pack.
    int32_t CountLines(int32_t situation);
    // 1 when a seated partner made the remark instead.
    int32_t LetPartnerAnswer(int32_t situation, kelScript* caller, int32_t wait);
    int32_t PickLine(int32_t syncNumber, int32_t count);
    void StartRemark(int32_t syncNumber, int32_t line, kelScript* caller, int32_t wait);
    PlayerRecord* LinkedRecord() const;
    void StopFaceCycle();

    char nameBuffer[kNameSize] = {};
    int8_t picture = -1;
    int32_t habitCount = 0;
    std::array<int32_t, kMostHabits> habitViewsLeft{};
    std::array<int32_t, kMostHabits> habitViewsRight{};
    std::array<int32_t, kMostHabits> habitSyncs{};
    std::array<int32_t, 3> speechBases{};
    std::array<int32_t, kGestures> gestures{};
    int32_t gestureView = 0;
    int32_t gestureSync = 0;
    BoardCharacterChanger* portraitButton = nullptr;
    int32_t seatX = 0;
    int32_t seatY = 0;
    int32_t faceOffsetX = 0;
    int32_t faceOffsetY = 0;
    int32_t seatFlags = 0;
    Plaque* plaque = nullptr;
    SituationCache situationCache;
};

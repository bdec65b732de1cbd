#pragma once

#include "casino/room/Hand.h"
#include "games/paigow/PaigowCode.h"

#include <array>
#include <cstdint>

class kelView;
class PaigowCard;

// One seat's seven cards in descending rank order (aces and the joker lead), the player's
// choice of the two-card hand, the layout of the set hand and the two markers that show which
// half won. The hand does not own its cards; it owns its markers.
class PaigowHand : public Hand
{
public:
    static constexpr int32_t kMaxCards = 7;
    static constexpr int32_t kMarkerView = 5042;
    static constexpr int32_t kMarkerPriority = 80;
    // How far a chosen card drops, and how far below the row the set two-card hand stands.
    static constexpr int32_t kChosenDrop = 25;
    static constexpr int32_t kTwoCardDrop = 15;

    explicit PaigowHand(int32_t seat);
    ~PaigowHand() override;
    PaigowHand(const PaigowHand&) = delete;
    PaigowHand& operator=(const PaigowHand&) = delete;

    void PlaceAtSeat();
    // False for no card or a full hand: the card then stays out.
    bool AddCard(PaigowCard* card);
    void Layout();
    void ShowFaces();
    // Lays the five-card hand in a row and the two-card hand after it, lower.
    void ShowSetHand();
    void ToggleLowCard(PaigowCard* card);
    void ResetLowChoice();
    void ShowResultMarkers(int32_t lowWon, int32_t highWon);
    // All cards out (not deleted), markers hidden, no choice; ready for the next round.
    void Empty();

    static PaigowCode CardCode(const PaigowCard& card);
    void SetLowIndexes(PaigowCode code1, PaigowCode code2);
    // The house way's or the server's two-card hand.
    void SetLowChoice(PaigowCode code1, PaigowCode code2);

    PaigowCard* CardAt(int32_t index) const;
    const std::array<PaigowCode, kMaxCards>& GetCodes() const { return codes; }
    PaigowCode GetChosenCode(int32_t which) const { return chosenCodes[which]; }
    int32_t GetChosenIndex(int32_t which) const { return chosenIndexes[which]; }
    bool HasTwoChosen() const { return chosenIndexes[0] >= 0 && chosenIndexes[1] >= 0; }
    // Two cards chosen that no check has accepted or refused yet.
    bool IsChoicePending() const { return HasTwoChosen() && !choiceSet; }
    int32_t CountChosen() const;
    kelView* GetHighMarker() const { return highMarker; }
    kelView* GetLowMarker() const { return lowMarker; }
    int32_t GetNextX() const { return nextX; }

private:
    int32_t Step() const;
    void ClearChoice();
    void Choose(int32_t which, int32_t index, PaigowCode code);
    void PlaceMarkers();
    static kelView* MakeMarker();

    std::array<PaigowCode, kMaxCards> codes{};
    std::array<PaigowCode, 2> chosenCodes{kPaigowNoCode, kPaigowNoCode};
    std::array<int32_t, 2> chosenIndexes{-1, -1};
    bool choiceSet = false;
    int32_t nextX = 0;
    int32_t nextY = 0;
    kelView* highMarker = nullptr;
    kelView* lowMarker = nullptr;
};

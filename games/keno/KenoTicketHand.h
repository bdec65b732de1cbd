#pragma once

#include "casino/files/KenoTicket.h"
#include "casino/files/PlayerRecord.h"
#include "engine/kel/kelView.h"

#include <array>
#include <cstdint>

class KenoTicketHandScrollButton;
class kelText;

// The board's viewer of the tickets the seated human players hold for the coming game, one
// ticket at a time, with buttons to step through players and tickets.
class KenoTicketHand : public kelView
{
public:
    static constexpr int32_t kMostPlayers = 4;
    static constexpr int32_t kPictureOfGender1 = 6062;
    static constexpr int32_t kPictureOfGender0 = 6063;
    static constexpr int32_t kMarkView = 6070;
    static constexpr int32_t kFlagView = 6071;
    static constexpr int32_t kOverlayView = 6064;
    static constexpr int32_t kNumbers = 80;
    // The overlay's cels.
    static constexpr int32_t kHalvesTopBottom = 0;
    static constexpr int32_t kHalvesLeftRight = 1;
    static constexpr int32_t kEdge = 2;
    enum Text
    {
        kName,
        kRange,
        kSpots,
        kGames,
        kBet,
        kCost,
        kTexts
    };

    struct Listed
    {
        char name[PlayerRecord::kNameSize + 1] = {};
        std::array<KenoTicket, PlayerRecord::kTicketSlots> tickets{};
        int32_t count = 0;
        std::array<int32_t, PlayerRecord::kTicketSlots> slots{};
        int32_t position = 0;
        int32_t gender = 0;
    };

    KenoTicketHand();
    ~KenoTicketHand() override;

    void Hide() override;
    void Rescan();
    void ShowCurrentTicket();
    void UpdateScrollButtons();
    void Step(int32_t direction);

    // The draw's marks on the board.
    void ShowMark(int32_t number);
    void HideMarks();

    // The number's place on the board, for the labels; the marks sit 2 left and 4 lower.
    static int32_t NumberX(int32_t number);
    static int32_t NumberY(int32_t number);

    int32_t GetPlayerCount() const { return listedPlayers; }
    int32_t GetHoldingCount() const { return holding; }
    int32_t GetCurrentPlayer() const { return current; }
    const Listed& GetListed(int32_t index) const { return players[index]; }
    kelText* GetText(Text which) const { return texts[which]; }
    kelText* GetLabel(int32_t number) const { return labels[number - 1]; }
    kelView* GetMark(int32_t number) const { return marks[number - 1]; }
    kelView* GetFlagView() const { return flagView; }
    kelView* GetOverlay() const { return overlay; }
    KenoTicketHandScrollButton* GetButton(int32_t direction) const { return buttons[direction]; }

private:
    void ListPlayers();
    void BuildParts();
    void ShowFirstHolder();
    void FollowGender();
    // The current player among those who hold listed tickets.
    Listed& Holder();

    std::array<Listed, kMostPlayers> players{};
    int32_t listedPlayers = 0;
    // The listed players that hold a ticket for the coming game, in seat order.
    std::array<int32_t, kMostPlayers> holders{};
    int32_t holding = 0;
    int32_t current = 0;
    std::array<kelText*, kTexts> texts{};
    std::array<kelText*, kNumbers> labels{};
    std::array<kelView*, kNumbers> marks{};
    kelView* flagView = nullptr;
    kelView* overlay = nullptr;
    std::array<KenoTicketHandScrollButton*, 4> buttons{};
};

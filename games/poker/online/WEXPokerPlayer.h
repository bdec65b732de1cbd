#pragma once

#include "casino/bank/Gambler.h"
#include "games/poker/table/HandValue.h"
#include "games/poker/table/PokerSeatMind.h"

#include <array>
#include <cstdint>
#include <string>

class WEXPokerCard;
class WEXPokerCharacter;
class kelList;
class kelText;
class kelView;

// One of the eight chairs of the on-line poker table. At a server's table its money is the
// figure the server reports, not the player's casino bank, so the seat keeps it itself (-1
// until the server has said). Its computer player, when it has one, thinks with the same
// personality and deciders as an off-line seat.
class WEXPokerPlayer : public Gambler, public PokerSeatMind
{
public:
    static constexpr int32_t kBoardSeat = -1;
    static constexpr int32_t kUnknownMoney = -1;
    static constexpr int32_t kLocalStartingMoney = 5000;
    static constexpr int32_t kHoleMarkers = 3;
    static constexpr uint16_t kFacesLeft = 4;

    // Seat kinds.
    static constexpr int32_t kEmpty = 0;
    static constexpr int32_t kComputer = 1;
    static constexpr int32_t kPlayer = 2;

    struct Point
    {
        int32_t x;
        int32_t y;
    };

    explicit WEXPokerPlayer(int32_t seat);
    ~WEXPokerPlayer() override;

    void SetTablePosition(int32_t seat);
    // characterKind: what sits down, the human (100) or the chair's own computer player (102).
    void SetUp(int32_t characterKind);

    int32_t GetMoney() const { return money; }
    void SetMoney(int32_t amount) { money = amount; }
    int32_t AddMoney(int32_t amount) { return money += amount; }
    int32_t SubtractMoney(int32_t amount) { return money -= amount; }
    // Hides Gambler::GetKind (the character's kind): this is the seat's kind.
    int32_t GetKind() const { return kind; }
    void SetKind(int32_t value) { kind = value; }
    // Hides Gambler::GetSeat (the chair): the seat's number in the hand.
    int32_t GetSeat() const { return GetHandIndex(); }
    void SetSeat(int32_t number) { SetHandIndex(number); }
    int32_t GetTableSeat() const { return tableSeat; }
    bool FacesLeft() const { return (flags & kFacesLeft) != 0; }
    bool CanPlay() const;
    // The character's portrait is up.
    bool IsShown() const;
    CardSet GetCards() const override;
    int32_t GetChair() const override { return Gambler::GetSeat(); }
    WEXPokerCharacter* GetPokerCharacter() const;

    int32_t GetPlayKind() const { return playKind; }
    int32_t GetPlayAmount() const { return playAmount; }
    void SetPlay(uint8_t kindByte, int32_t amount);

    kelList* GetCardList() const { return mainCards; }
    kelList* GetSecondCardList() const { return secondCards; }
    int32_t CountCards() const;
    WEXPokerCard* CardAt(int32_t index) const;
    void EmptyCardLists();

    void UpdateMoneyCaption(int32_t allInCheck);
    void ShowAction(int32_t code, int32_t amount);
    void ClearAction();
    void ShowHandName(uint8_t category);
    void ShowLowHandName(HandValue value);
    void ShowHandText(const char* text);
    void HideHandName();
    void HideLowHandName();
    void ShowWinnerMarker();
    void HideWinnerMarker();
    void ShowHiLoWinnerMarker(int32_t flag);
    void HideHiLoWinnerMarker();
    void ShowPotWonMarker();
    void HidePotWonMarker();
    void ShowSeat();
    void HideSeat(int32_t count);
    void HideLabels();

    void SortCards(bool aceLow);
    void SortAndArrangeCards(bool aceLow);
    void ArrangeCards(bool showFaces);
    void ArrangeDrawCards(bool showFaces);
    void ArrangeStudCards(bool showAll, bool hideMarkers);
    void ArrangeHoldemCards(bool showAll);
    void HideCards(int32_t count);

    // The texts the captions show.
    static std::string ActionLine(int32_t code, int32_t amount, int32_t line);
    // A low hand reads from its highest card down, an ace counted last.
    static std::string LowHandText(HandValue value);

    Point GetCharacterPlace() const { return characterPlace; }
    Point GetCardAnchor() const { return cardAnchor; }
    Point GetWinnerAnchor() const { return winnerAnchor; }
    Point GetHiLoAnchor() const { return hiLoAnchor; }
    Point GetPotWonAnchor() const { return potWonAnchor; }
    kelText* GetMoneyCaption() const { return moneyCaption; }
    kelText* GetActionText(int32_t line) const { return line == 0 ? actionLine1 : actionLine2; }
    kelText* GetHandCaption() const { return handCaption; }
    kelView* GetWinnerMarker() const { return winnerMarker; }
    kelView* GetHiLoMarker() const { return hiLoMarker; }
    kelView* GetPotWonMarker() const { return potWonMarker; }
    kelView* GetHoleMarker(int32_t index) const;

private:
    void CreateMoneyCaption();
    void CreateHandPlaques();
    void CreateActionPlaque();
    void PlaceAnchors();
    kelText* NewText(int32_t font, int32_t alignment, Point at, int32_t width, int32_t priority);
    void HideActionLines();
    void MoveCard(int32_t i, Point at, bool face, int32_t priority);
    void DeleteParts();

    kelList* mainCards = nullptr;
    kelList* secondCards = nullptr;
    Point characterPlace{};
    Point cardAnchor{};
    Point actionAnchor{};
    Point winnerAnchor{};
    Point hiLoAnchor{};
    Point potWonAnchor{};
    uint16_t flags = 0;
    uint8_t playKind = 0;
    int32_t playAmount = 0;
    kelText* moneyCaption = nullptr;
    kelText* actionLine1 = nullptr;
    kelText* actionLine2 = nullptr;
    kelView* actionBackground = nullptr;
    kelText* handCaption = nullptr;
    kelText* secondHandCaption = nullptr;
    kelView* winnerMarker = nullptr;
    kelView* hiLoMarker = nullptr;
    kelView* potWonMarker = nullptr;
    std::array<kelView*, kHoleMarkers> holeMarkers{};
    int32_t money;
    int32_t kind = kPlayer;
    int32_t tableSeat = 1;
};

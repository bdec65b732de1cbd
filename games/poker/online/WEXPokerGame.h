#pragma once

#include "engine/kel/kelObject.h"
#include "games/poker/online/DrawHandState.h"
#include "games/poker/online/PokerRemarkRules.h"
#include "games/poker/table/PokerPot.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

class BoardCharacter;
class WEXPokerCard;
class WEXPokerDeck;
class WEXPokerStandingsDialog;
class kelScript;
class WEXPokerPlayer;
class kelList;
class kelText;
class kelActor;
class kelView;

// The on-line poker table's model: its seats, deck, pot, captions and chip pile, its variant
// and its limits. At an adapter table the server sets the stakes and deals and the table only
// shows what it is told; without one the table plays draw hands of its own, whose limits rise
// as the money at the table grows.
class WEXPokerGame : public kelObject
{
public:
    struct Chip
    {
        int32_t value;
        int32_t firstCel;
    };

    static constexpr int32_t kSeats = 8;
    // The local player's seat at a table of its own.
    static constexpr int32_t kLocalSeat = 5;
    static constexpr int32_t kChipSprites = 200;
    static constexpr int32_t kRecordSize = 58;
    static constexpr uint8_t kDealRecord = 0x4B;
    static constexpr uint8_t kPlayRecord = 0x4C;
    static constexpr uint8_t kDiscardRecord = 0x4D;
    using ActionRecord = std::array<uint8_t, kRecordSize>;

    struct Point
    {
        int32_t x;
        int32_t y;
    };

    // What the end of a game reads of a seat.
    struct Purse
    {
        bool occupied = false;
        int32_t money = 0;
    };
    using Purses = std::array<Purse, kSeats>;

    struct GameOver
    {
        const char* text;
        bool won;
    };

    // The variant field becomes the home game of five-card draw, as a new table has it.
    WEXPokerGame();
    ~WEXPokerGame() override;

    // The table the room plays, once it is set up; the seats, dialogs and scripts read it.
    static WEXPokerGame* Current() { return current; }

    // Registers the table and builds its deck, captions and seats.
    void Init();
    void CreateSeats();
    // A new game: limits of level 1, the player's poker settings, a cleared table and the seats
    // taken; at a table of its own every occupied seat starts with 5000.
    void StartTable();
    // Without an adapter: the seats other than the player's become computer seats while fewer
    // than count - 1 have; the rest stay open.
    void SetUpSeats(int32_t count);
    void ShowSeats();
    void ClearTable(bool keepTitles, bool chipsOnly, bool keepDialogs = false);
    // After the player agrees when a game is under way: the hand is dropped and a game begins.
    void NewGame();

    void SetReadyForMessages(bool flag);
    bool IsReadyForMessages() const { return readyForMessages; }
    void ShowPot(int32_t amount);
    void ShowPotAndChips(int32_t amount);
    void ShowVariantTitle(int32_t number);
    void AddChipsToPot(int32_t amount);
    // The pile's chips slide to the targets in turn, so a split pot goes to each winner.
    void SlideChipsTo(std::span<const Point> targets);
    void PlayChipSound();
    // Each gives the ticks the dealer pauses after the sound: none with the sound effects off.
    int32_t PlayCardSound();
    int32_t PlayShuffleSound();
    // The card's sprite leaves the flight origin for the target, after the hold, and wakes the
    // caller on landing.
    void FlyCard(WEXPokerCard* card, Point target, bool faceUp, kelScript* caller,
                 int32_t holdTicks = 0);
    void SetDealer(int32_t seat);
    // The turn marker goes beside the dealer.
    void MoveDealerButton();
    // The next card, from the deck and then from the reshuffled discards, face up or down into
    // the seat's hand; the caller is woken once it lies there. An empty chair wakes it at once.
    void DealCard(WEXPokerPlayer* seat, bool faceUp, kelScript* caller);
    // -1: every seat.
    void ArrangeSeatCards(int32_t seat, bool sort, bool aceLow);
    DrawHandState& GetHand() { return hand; }
    // The cards go to the end of the discard pile.
    void Discard(WEXPokerCard* card);
    void AdvanceDealer();
    void AdvanceCurrentSeat();
    // The Actions menu's Check/Call, Open/Raise and Fold, enabled and named for the turn or
    // disabled with their neutral names.
    static void SetPlayMenu(bool enable, bool checkNotCall);
    static int32_t SeatAfter(int32_t seat) { return seat >= kSeats - 1 ? 0 : seat + 1; }

    WEXPokerPlayer* GetSeat(int32_t index) const;
    // The index of the seat holding that number in the hand; 0 when none does.
    int32_t FindSeatIndex(int32_t handSeat) const;
    WEXPokerPlayer* GetLocalSeat() const;
    bool IsLocalSeat(const WEXPokerPlayer* seat) const;
    WEXPokerPlayer* FindSeatOfCharacter(const BoardCharacter* character) const;
    bool IsFarAhead(const WEXPokerPlayer* seat) const;
    bool IsFarBehind(const WEXPokerPlayer* seat) const;
    PokerRemarkRules::Seats RemarkSeats() const;

    // The deck in its order, the deck index 0; without an adapter the shuffle is heard.
    void ShuffleAndReset(bool shuffle);
    // The discards go back under the stub in a new order for the rest of the draw; gives the
    // ticks the dealer pauses after the shuffle's sound.
    int32_t ShuffleDiscards();
    void RecordDeal(uint8_t deckIndex);
    void RecordPlay(uint8_t playKind, int32_t value);
    void RecordDiscards(const std::array<uint8_t, 5>& flags);
    void ApplyActionRecord(const ActionRecord& record);

    // The end of a game at a table of its own.
    Purses GetPurses() const;
    std::optional<GameOver> GetGameOverText() const;
    bool IsGameOver() const { return GetGameOverText().has_value(); }
    // The leader's character, or another's when the player leads, closes the game; the caller
    // is woken whether or not anybody speaks.
    void SayGameOverRemark(kelScript* caller) const;
    WEXPokerStandingsDialog* GetStandingsDialog() const { return standingsDialog; }
    void SetStandingsDialog(WEXPokerStandingsDialog* dialog);
    std::array<int16_t, kSeats> GetStandings() const { return Standings(GetPurses()); }
    // The limits follow the money of the seats that can play; the player hears of a rise.
    void AdjustLimitsToSeats();
    void CountAnteAnswer() { ++handsAnswered; }
    int32_t GetHandsAnswered() const { return handsAnswered; }
    int32_t GetGameLength() const { return gameLength; }
    void SetGameLength(int32_t length) { gameLength = static_cast<int16_t>(length); }

    WEXPokerDeck* GetDeck() const { return deck; }
    kelList* GetDiscardPile() const { return discardPile; }
    PokerPot& GetPot() { return pot; }
    int32_t GetDeckIndex() const { return deckIndex; }
    void SetDeckIndex(int32_t index) { deckIndex = index; }
    int32_t GetDealer() const { return dealer; }
    Point GetFlightOrigin() const { return flightOrigin; }
    int32_t GetCurrentSeat() const { return currentSeat; }
    void SetCurrentSeat(int32_t seat) { currentSeat = seat; }
    int32_t GetChipCount() const { return chipCount; }
    kelActor* GetChip(int32_t index) const;
    kelText* GetPotText() const { return potText; }
    kelText* GetTitleText() const { return titleText; }
    int32_t InTournament() const { return 0; }

    void SetVariant(int32_t number);
    void SetLimits(int32_t stakes);
    // The level the money at the table asks for; true when it rose, so the player is told.
    bool AdjustLimits(std::span<const int32_t> moneyOfSeatsThatCanPlay);
    // "Limits Changed for Fewer Players": the new minimum and maxima.
    std::string LimitsText() const;
    void SetLimitLevel(int32_t level) { limitLevel = level; }
    void SetFamily(int32_t value) { family = value; }

    // The largest chip not above the amount, the one-dollar chip for anything smaller; each
    // chip has three cels from its first.
    static Chip ChipFor(int32_t amount);
    static int32_t LevelForAverage(int32_t average);

    // 0 plays on until somebody is broke; 1 ends after 25 answered antes, anything else 50.
    static int32_t HandLimit(int32_t gameLength);
    // Nothing while the game goes on. A server's table never ends here.
    static std::optional<GameOver> CheckGameOver(const Purses& seats, int32_t gameLength,
                                                 int32_t handsAnswered, bool online);
    // The occupied seats richest first, equal money in seat order, then -1 for the others.
    static std::array<int16_t, kSeats> Standings(const Purses& seats);
    // The richest occupied seat (the first of equals), -1 for none; `close` tells whether
    // another seat is within 300 a seat in play of it.
    static int32_t Leader(const Purses& seats, bool& close);

    int32_t GetVariant() const { return variant; }
    int32_t GetVariantSet() const { return variantSet; }
    int32_t GetKind() const { return kind; }
    int32_t GetFamily() const { return family; }
    int32_t GetHiLoMode() const { return hiLoMode; }
    int32_t IsHomeGame() const { return homeGame; }
    int32_t GetWildRule() const { return wildRule; }
    int32_t GetJacksToOpen() const { return jacksToOpen; }
    int32_t GetLimitLevel() const { return limitLevel; }
    int32_t GetStakes() const { return stakes; }
    int32_t GetBetUnit() const { return betUnit; }
    int32_t GetAnte() const { return ante; }
    int32_t GetBlindOpen() const { return blindOpen; }
    int32_t GetBetBeforeDraw() const { return betBeforeDraw; }
    int32_t GetBetAfterDraw() const { return betAfterDraw; }
    int32_t GetMinimumBet() const { return minimumBet; }
    int32_t GetMaxBetBeforeDraw() const { return maxBetBeforeDraw; }
    int32_t GetMaxBetAfterDraw() const { return maxBetAfterDraw; }

private:
    static WEXPokerGame* current;

    void CreateCaptions();
    ActionRecord NewRecord(uint8_t recordKind) const;
    void DiscardCards(const ActionRecord& record);
    void WakeHandScript();

    std::array<WEXPokerPlayer*, kSeats> seats{};
    WEXPokerDeck* deck = nullptr;
    kelList* discardPile = nullptr;
    PokerPot pot;
    kelText* messageText = nullptr;
    std::array<kelText*, 2> hintTexts{};
    kelText* potText = nullptr;
    int16_t gameLength = 0;
    int32_t handsAnswered = 0;
    WEXPokerStandingsDialog* standingsDialog = nullptr;
    bool readyForMessages = false;
    int32_t deckIndex = 0;
    int32_t currentSeat = 0;
    int32_t dealer = 7;
    Point flightOrigin{60, -40};
    kelView* titlePlaque = nullptr;
    kelText* titleText = nullptr;
    std::array<kelView*, 2> views{};
    int32_t discardIndex = 0;
    int32_t discardCount = 0;
    std::array<kelActor*, kChipSprites> chips{};
    int16_t chipCount = 0;
    DrawHandState hand;

    int32_t variant = 12;
    int32_t variantSet = 0;
    int32_t kind = 0;
    int32_t family = 0;
    int32_t hiLoMode = 0;
    int32_t homeGame = 0;
    int32_t wildRule = 0;
    int32_t splitRule = 0;
    int32_t jacksToOpen = 0;
    int32_t showingRule = 0;
    int32_t limitLevel = 1;
    int32_t stakes = 0;
    int32_t betUnit = 1;
    int32_t ante = 0;
    int32_t blindOpen = 0;
    int32_t betBeforeDraw = 0;
    int32_t betAfterDraw = 0;
    int32_t minimumBet = 0;
    int32_t maxBetBeforeDraw = 0;
    int32_t maxBetAfterDraw = 0;
};

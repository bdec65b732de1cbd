#pragma once

#include "casino/bank/Money.h"
#include "engine/kel/kelObject.h"
#include "engine/platform/Random.h"

#include <array>
#include <cstdint>

class BoardCharacter;
class CasinoNetPlaque;
class GamblersBank;
class kelScript;
class kelView;

// One seat's player at a table: its character, its bank (shared with the player's other seats),
// the amount a click on a bet area stakes, the nets of the round and of the session, a generator
// of its own and the chips shown at the seat. Every game derives its player class from it.
class Gambler : public kelObject
{
public:
    static constexpr int32_t kChipViews = 30;
    // Character kinds of the seat.
    static constexpr int32_t kHuman = 100;
    static constexpr int32_t kOpenSeat = 101;

    explicit Gambler(int32_t seat);
    ~Gambler() override;

    // The selected bet as a pile at the seat; nothing when suppressed.
    virtual void ShowChips(const Money& amount, int32_t suppress);
    virtual void DeleteChipViews();
    virtual void DeleteChipViews2();
    // How boldly a computer character bets, 1 to 10.
    virtual int32_t GetBettingLevel();
    virtual int32_t IsFarBehind() { return 0; }
    virtual int32_t IsFarAhead() { return 0; }
    virtual int32_t IsCloseInTournament();
    virtual int32_t IsLastTournamentRound() { return 0; }
    virtual double GetBetMultiplier();

    // Takes over the character, deleting the one it had.
    void SetCharacter(BoardCharacter* newCharacter);
    BoardCharacter* GetCharacter() const { return character; }
    // The character's kind, -1 without one.
    int32_t GetKind() const;
    int32_t IsSeated() const;
    int32_t IsHuman() const;
    const char* GetName() const;
    int32_t GetSeat() const { return seat; }
    int32_t HasGenderZeroPicture() const;
    int32_t CanCoverMinimumBet() const;

    GamblersBank* GetBank() const { return bank; }
    void ShareBank(GamblersBank* shared);
    // Leaves a shared bank with a bank of its own holding the same money.
    void UsePrivateBank();

    void ClearBet();
    void SetBet(const Money& money);
    void SetBetAmount(int32_t dollars, int8_t cents);
    const Money& GetBet() const { return selectedBet; }
    int32_t GetBetDollars() const { return selectedBet.dollars; }

    void ResetLastResult() { lastResult = {}; }
    // Won positive, lost negative; into the round's and the session's nets.
    void AddResult(const Money& money);
    const Money& GetLastResult() const { return lastResult; }
    const Money& GetSessionNet() const { return sessionNet; }
    int32_t IsLastResultLoss() const { return IsNegative(lastResult); }
    int32_t IsSessionNetLoss() const { return IsNegative(sessionNet); }
    void ClearSessionNet() { sessionNet = {}; }
    void SetSessionNet(const Money& money) { sessionNet = money; }

    int32_t GetStreak() const { return streak; }
    void SetStreak(int32_t value) { streak = value; }
    int32_t IsBroke() const { return broke; }
    void SetBroke(int32_t value) { broke = value; }
    // Set by a broke player who chose to sit out: the table passes over the seat.
    int32_t IsSkipped() const { return skip; }
    void SetSkip(int32_t value) { skip = value; }
    int32_t GetGameFlag() const { return gameFlag; }
    void SetGameFlag(int32_t value) { gameFlag = value; }
    Random& GetRandom() { return random; }

    // The on-line plaque over the seat's name plaque. A flip that has nothing to do wakes the
    // caller at once, so the table script never waits on it.
    void CreateNetPlaque();
    void FlipNetPlaque(kelScript* caller, const char* line1, const char* line2);
    void HideNetPlaque(kelScript* caller);
    CasinoNetPlaque* GetNetPlaque() const { return netPlaque; }
    const std::array<kelView*, kChipViews>& GetChipPile() const { return chipViews2; }

protected:
    // Chip pictures of the games' own use.
    std::array<kelView*, kChipViews> chipViews{};
    // The selected bet's pile at the seat.
    std::array<kelView*, kChipViews> chipViews2{};

private:
    static void DeleteViews(std::array<kelView*, kChipViews>& views);
    void RefreshBetDisplay();

    GamblersBank* bank = nullptr;
    BoardCharacter* character = nullptr;
    Random random;
    int32_t broke = 0;
    int32_t seat;
    int32_t gameFlag = 0;
    int32_t skip = 0;
    int32_t streak = 0;
    Money selectedBet;
    Money lastResult;
    Money sessionNet;
    CasinoNetPlaque* netPlaque = nullptr;
};

#pragma once

#include "casino/online/GameTableORVO.h"
#include "casino/online/TableORVO.h"
#include "games/paigow/PaigowSeatRecord.h"

#include <array>
#include <cstdint>
#include <span>

class BoardCharacter;
class ORVO;
class Paigow;
class PaigowORVO;

extern template class GameTableORVO<PaigowORVO, Paigow, TableORVO>;

// The pai gow table's adapter to the on-line session: the server banks, deals and settles;
// this side keeps its table state and sends the local player's bet and two-card hand.
class PaigowORVO : public GameTableORVO<PaigowORVO, Paigow, TableORVO>
{
public:
    static constexpr int32_t kBaseCode = 80;
    static constexpr std::size_t kStateSize = 280;
    static constexpr std::size_t kPlaySize = 52;
    static constexpr int32_t kDealt = 35;
    static constexpr int32_t kPlaces = 5;
    static constexpr int32_t kDealer = 4;
    static constexpr uint32_t kResetRound = 0;
    static constexpr uint32_t kRequestBet = 1;
    static constexpr uint32_t kBet = 2;
    static constexpr uint32_t kDeal = 3;
    static constexpr uint32_t kRequestHand = 4;
    static constexpr uint32_t kHand = 5;
    static constexpr uint32_t kShowdown = 6;
    static constexpr uint32_t kChangeGender = 100;
    static constexpr uint32_t kPartialBank = 101;

    // The server's states of the round.
    enum State : uint8_t
    {
        kNone,
        kBetting,
        kDealing,
        kSettingHands,
        kResults,
    };

    explicit PaigowORVO(ORVO* connection);

    // -1 unless the game option names pai gow.
    int16_t GetTableCode() override;

    void SetUpTable();
    void SendSeatRecord();
    void SendBet(int32_t amount);
    void SendLowHand(int8_t first, int8_t second);
    void SendChangeGender() override;
    void SendPartialBank() override;

    uint8_t GetState() const { return state; }
    int32_t GetCurrentSeat() const { return currentSeat; }
    const PaigowSeatRecord& Seat(int32_t seat) const { return seats[seat & 3]; }
    // The seven codes of a place, the dealer's at 4.
    const std::array<int8_t, 7>& Cards(int32_t place) const;
    const std::array<int8_t, 2>& DealerLowHand() const { return dealerLow; }
    // Highest first, the ace and the joker as 14.
    static void SortCards(std::array<int8_t, 7>& cards);
    static void TraceDeal(int32_t place, const std::array<int8_t, 7>& cards);
    static void DropRepeatedCards(std::array<int8_t, 7>& cards, std::array<bool, 256>& held);

    // The table side of the server's round.
    // The place's cards from the deck into its hand, face down, laid out.
    void PlaceCards(int32_t place);
    void HideCards(int32_t place);
    // Betting or hand setting opened for the local player, or the controls off.
    void PromptOwnSeat();
    // The record's bet on the seat's area; with the results in, settled.
    void ShowSeatBet(int32_t seat);
    // Betting is open for the local player at that seat's area.
    bool IsOwnBetOpen(int32_t seat) const;
    int32_t GetSeatPlaqueFlag(const BoardCharacter* character) const override;

private:
    void HandleState(std::span<const uint8_t> data) override;
    void HandlePlay(std::span<const uint8_t> data) override;
    void HandlePlayer(std::span<const uint8_t> data) override;
    bool ReadState(std::span<const uint8_t> data);
    // False when the copy is out of date.
    bool ApplySeat(const PaigowSeatRecord& record);
    void ApplySeatUpdate(PaigowSeatRecord record);
    void Deal(int32_t first, std::span<const uint8_t> codes);
    void ApplyBet(int32_t seat, int32_t amount);
    void RequestHand(int32_t seat, bool dealerSets, std::span<const uint8_t> codes);
    void ApplyHand(int32_t seat, int8_t first, int8_t second);
    void Showdown();
    void ResetRound();
    void SendPlay(uint32_t kind, int32_t value, int32_t second);
    void SetStakes();
    // The whole table as the state describes it.
    void ShowTable();
    void ShowJoined(const PaigowSeatRecord& record);
    void ShowLeft(int32_t seat);
    void ShowBank(int32_t seat);
    void ShowLowHand(int32_t place);
    void ShowOtherBet(int32_t seat, int32_t amount);
    // The cards of the place turned up, the markers and the bet settled.
    void ShowResult(int32_t seat);
    void StartBetting(int32_t sitOut);
    void StartDeal(int32_t first);
    void EndRound();
    void TurnOnOwnOptions();
    void PlayBotBet(int32_t own);
    void PlayBotHand(int32_t own);

    std::array<PaigowSeatRecord, 4> seats{};
    std::array<int8_t, 7> dealerCards{-1, -1, -1, -1, -1, -1, -1};
    std::array<int8_t, 2> dealerLow{-1, -1};
    uint8_t state = kNone;
    int32_t currentSeat = -1;
    int32_t tableCode = -1;
};

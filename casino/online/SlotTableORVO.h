#pragma once

#include "casino/online/SlotSeatRecord.h"
#include "casino/online/TableORVO.h"
#include "casino/online/TablePlay.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

class BoardCharacter;
class CasinoBet;
class Gambler;
class kelScript;

// What the on-line craps and roulette adapters share: the four seat records mirrored from the
// server, its bet confirmations, the local player's messages, the table code read from the game
// option, and the steps that present a round's result: the outcome shown, the winners' plaques
// flipped, every settled chip slid to its player or the house, and the banks settled, each step
// woken by the round script. The games give the table's header, the outcome and what the table
// shows.
class SlotTableORVO : public TableORVO
{
public:
    static constexpr uint8_t kSeatRecordKind = 64;
    static constexpr uint8_t kNoSeatKind = 65;
    static constexpr uint8_t kPlayKind = 66;
    static constexpr uint32_t kNewRound = 0;
    static constexpr uint32_t kOpenBetting = 1;
    static constexpr uint32_t kBet = 2;
    static constexpr uint32_t kResult = 3;
    static constexpr uint32_t kPicture = 100;
    static constexpr uint32_t kPartialBank = 101;
    static constexpr int32_t kDone = 255;
    static constexpr int32_t kSeats = 4;
    static constexpr int32_t kPlaqueTicks = 60;

    // A table's wire numbers: its code for the lowest stakes, and the sizes of its header and
    // of a seat record, which make a whole table state with the four seats.
    template <int32_t BaseCode, std::size_t HeaderSize, std::size_t SeatSize> struct Wire
    {
        static constexpr int32_t kBaseCode = BaseCode;
        static constexpr std::size_t kHeaderSize = HeaderSize;
        static constexpr std::size_t kSeatSize = SeatSize;
        static constexpr std::size_t kStateSize = kHeaderSize + kSeats * kSeatSize;
    };

    // The round script's states that the result's steps wake.
    struct RoundStates
    {
        int32_t outcomeShown;
        int32_t plaquesFlipped;
        int32_t chipsMoved;
    };

    struct Table
    {
        // 10 x game; the stakes index is added.
        int32_t baseCode;
        std::size_t headerSize;
        SlotSeatRecord::Layout seat;
        // "Your copy of ... has an out-of-date version number."
        const char* outOfDateText;
        RoundStates states;
        // Played as the outcome is shown.
        int32_t outcomeSound;
    };

    SlotTableORVO(ORVO* connection, const Table& table);

    int16_t GetTableCode() override;

    // Stakes from the game option, the table code forgotten and every seat empty.
    void InitSeatRecords();
    void SendSeatRecord();
    // Only while betting is open: an added amount is raised to the table minimum and held to
    // the maximum and the own bank.
    void SendBet(int32_t area, int32_t amount);
    void SendDone();
    void SendChangeGender() override;
    void SendPartialBank() override;
    int32_t GetSeatPlaqueFlag(const BoardCharacter* character) const override;

    const SlotSeatRecord& Seat(int32_t seat) const { return seats[seat & 3]; }
    bool IsBettingOpen() const { return bettingOpen != 0; }
    // 60 + 0..3 from the option's stakes.
    static int32_t StakesIndex(const std::string& option);

    // The round script's steps after a result: the winners' plaques, the chips on their way, and
    // once the last has arrived the table settled and ready for the next message.
    void ShowWinnings();
    void MoveChips();
    void FinishChips();

protected:
    // The seat's player at the table; null while the table is not there.
    virtual Gambler* SeatGambler(int32_t seat) const { return nullptr; }
    virtual void ShowSeatJoined(const SlotSeatRecord& record);
    // The open seat; the game clears its bets.
    virtual void ShowSeatCleared(int32_t seat);
    virtual void ShowBet(int32_t seat, int32_t area, int32_t dollars) {}
    void ShowBankChange(int32_t seat, int32_t change);
    void ShowBank(int32_t seat, int32_t dollars);
    void ShowPicture(int32_t seat, int32_t picture);
    // What a slot of a settled round did: won money back, or went to the house.
    virtual bool IsWinningSlot(const SlotSeatRecord& seat, int32_t slot) const = 0;
    virtual bool IsLosingSlot(const SlotSeatRecord& seat, int32_t slot) const = 0;
    // The seat's bet on the area, and the round's script that the chips wake on arrival.
    virtual CasinoBet* SeatBet(int32_t seat, int32_t area) const { return nullptr; }
    virtual kelScript* RoundScript() const { return nullptr; }
    // Where the chips of a settled slot go; false leaves them where they are.
    virtual bool ChipTarget(const SlotSeatRecord& seat, int32_t slot, int32_t& x, int32_t& y) const
    {
        return false;
    }
    // The seat's name plaque, where money paid to it goes.
    bool PlaqueOf(int32_t seat, int32_t& x, int32_t& y) const;
    // The game's table header, already checked for size.
    virtual void ReadHeader(std::span<const uint8_t> header) {}
    // A whole table state was taken: what its header shows beyond the seats.
    virtual void ShowHeader() {}
    virtual void NewRound(const TablePlay& play) {}
    // What the house keeps of a confirmed bet on the area: buy and lay at craps.
    virtual int32_t Commission(int32_t area, int32_t change) const { return 0; }
    virtual bool CanSendBet() const { return IsBettingOpen(); }
    // The bot's bet of that number this round, as the player's click would place it; false
    // when it has no more.
    virtual bool PlaceBotBet(int32_t index) { return false; }
    // The bot's press of the done button.
    virtual void PressDone() { SendDone(); }

    // The table lets the human bet, and its done dialog counts the seconds the server gives.
    virtual void LetHumanBet() {}
    virtual void StartBetTimer(int32_t seconds) {}
    // The copies at one table compare their results by this trace line.
    virtual void TraceOutcome() const {}
    // The table takes the outcome; its animation, when it has one, wakes the round script.
    virtual void ShowOutcome() {}
    virtual bool AnimateOutcome(kelScript& round) { return false; }
    // What the table shows of the outcome while the winners' plaques turn.
    virtual void MarkOutcome() {}
    // Once the chips have arrived: the bets the server kept in play take their new places
    // before the banks settle, and the outcome's marks go after.
    virtual void TakeSettledChips() {}
    virtual void ClearOutcome() {}
    // The table stops or starts taking the server's messages.
    virtual void SetTableReady(int32_t ready) {}

    // A whole table state; false when its size is wrong or the copy is out of date.
    bool ReadTableState(std::span<const uint8_t> data, bool whole);

    std::array<SlotSeatRecord, kSeats> seats{};
    uint8_t bettingOpen = 0;

private:
    void HandleState(std::span<const uint8_t> data) override;
    void HandlePlay(std::span<const uint8_t> data) override;
    void HandlePlayer(std::span<const uint8_t> data) override;
    void ApplyBet(const TablePlay& play);
    // A confirmed change of the seat's bet on the play's area.
    void ApplyChange(SlotSeatRecord& seat, const TablePlay& play);
    // Joins or clears the seat and takes the record; false when the copy is out of date.
    bool ApplySeat(const SlotSeatRecord& record);
    void SendPlay(uint32_t kind, int32_t value, int32_t second);

    void OpenBetting(int32_t seconds);
    // The result: the own bank the server settled is saved, and the table shows the outcome.
    void ShowResult();
    // Each seat that won shows its winnings on its plaque.
    void FlipWinningPlaques();
    // Every bet the server settled slides its chips to their target, under the round script.
    void SlideChips();
    // The last chip to arrive wakes the round script again.
    bool AnyChipSliding() const;
    // The house's sound, when it took bets and paid none.
    void PlayLossSound();
    // Every seat shows the bank the server settled, and the plaques go.
    void ShowSettledBanks();

    // The bot places each bet once the server has confirmed the one before, and presses done
    // once it has confirmed the last, as a player's clicks come after the chips have landed:
    // a bet or a done sent on a bet's heels changes the account before the bank that bet's
    // confirmation brings is saved, and the books refuse a bank that is already past.
    void PlayBot();
    void PlaceNextBotBet();

    const Table& table;
    int32_t tableCode = 255;
    int32_t botBetsUnconfirmed = 0;
    int32_t botNext = 0;
    bool botPlaying = false;
    bool botPlayed = false;
};

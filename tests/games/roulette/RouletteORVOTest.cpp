/*
 * Feeds the online roulette adapter hand-built server messages and checks what it keeps from them:
 * the history of numbers, the seats' bets and the bank. Result lays out a result message from a
 * history and four seat records, which the tests read back from the adapter through Seats, so that
 * the message repeats the seats as they stand.
 */
#include "games/roulette/RouletteORVO.h"

#include "tests/casino/online/OnlineTableFixture.h"

#include <gtest/gtest.h>

namespace
{
constexpr SlotSeatRecord::Layout kSeat = {160, 0, 156, 157, 0};

std::vector<uint8_t> Result(const std::vector<uint8_t>& history,
                            const std::array<SlotSeatRecord, 4>& seats)
{
    // Filling the header with the empty mark first ends a short history by itself: {3, 37} takes
    // bytes 6 and 7, and byte 8 still reads as empty. The history must fit in the header, since
    // std::copy does not grow the vector.
    std::vector<uint8_t> bytes(RouletteORVO::kHeaderSize, RouletteORVO::kEmpty);
    bytes[0] = SlotTableORVO::kResult;
    bytes[1] = bytes[2] = bytes[3] = 0;
    bytes[4] = 71;
    bytes[5] = 0;
    std::copy(history.begin(), history.end(), bytes.begin() + 6);
    for (const SlotSeatRecord& seat : seats)
    {
        const auto record = seat.Write(kSeat);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

class RouletteOnlineTest : public test_support::OnlineTableTest<RouletteORVO>
{
protected:
    std::array<SlotSeatRecord, 4> Seats() const
    {
        std::array<SlotSeatRecord, 4> seats{};
        for (int32_t seat = 0; seat < 4; ++seat)
            seats[seat] = adapter->Seat(seat);
        return seats;
    }
};

TEST_F(RouletteOnlineTest, TheWinningNumberIsTheNewestOfTheHistory)
{
    std::vector<uint8_t> full(26);
    for (int32_t i = 0; i < 26; ++i)
        full[i] = static_cast<uint8_t>(i + 10);
    const std::pair<std::vector<uint8_t>, int32_t> cases[] = {
        {{}, 0},
        {{17}, 17},
        {{3, 37, 0}, 0},
        {{3, 37}, 37},
        {full, 35},
        // A number past the wheel ends the history.
        {{5, 38, 9}, 5},
    };
    for (const auto& [history, winning] : cases)
    {
        Server(SlotTableORVO::kPlayMessageKind, Result(history, Seats()));
        EXPECT_EQ(adapter->GetWinningNumber(), winning) << history.size();
    }
    // The table shows the newest first.
    Server(SlotTableORVO::kStateKind, Result({5, 9, 12}, Seats()));
    const auto table = RouletteORVO::NewestFirst(adapter->GetHistory());
    EXPECT_EQ(std::vector<int32_t>(table.begin(), table.begin() + 4),
              (std::vector<int32_t>{12, 9, 5, -1}));
}

TEST_F(RouletteOnlineTest, BetsStopOnceTheOwnSeatIsDoneAndANewRoundFreesEverySpot)
{
    Play(SlotTableORVO::kOpenBetting, 20, 0, {0, 1, 0, 0});
    core->SaveBank(5000, -1);
    SlotSeatRecord own = adapter->Seat(1);
    own.occupied = 1;
    own.bank = 5000;
    Server(SlotTableORVO::kPlayerKind, own.Write(kSeat));
    Play(SlotTableORVO::kBet, 157, 30, {0, 1, 0, 0});
    // Taking off 45 where 30 lies returns only the 30: the bank goes 5000, 4970, 5000 and not
    // 5015.
    Play(SlotTableORVO::kBet, 157, -45, {0, 1, 0, 0});
    EXPECT_EQ(core->GetBank(), 5000);
    Play(SlotTableORVO::kBet, 12, 10, {0, 1, 0, 0});
    EXPECT_EQ(adapter->Seat(1).bank, 4990);
    service.sent.clear();
    adapter->SendDone();
    adapter->SendBet(3, 25);
    // The done message is the one sent; the bet after it is dropped.
    EXPECT_EQ(Sent().size(), 1u);
    Play(SlotTableORVO::kNewRound, 0, 0);
    EXPECT_EQ(adapter->Seat(1).FindSlot(12), -1);
    EXPECT_EQ(adapter->Seat(1).done, 0);
}
} // namespace

#pragma once

#include "outside/server/SlotTableDealer.h"

#include <array>

// The server's roulette table: any spot of the double-zero layout within the table's limits, a
// spin uniform over the 38 pockets once every bettor is done, each spot paid by its odds, and
// the numbers spun kept oldest first for the table's history board.
class RouletteTableDealer : public SlotTableDealer
{
public:
    static constexpr int32_t kGameNumber = 7;
    static constexpr int32_t kHistorySize = 26;
    static constexpr uint8_t kEmpty = 0xFF;

    RouletteTableDealer(const std::string& tableName, TableDesk& desk, const Settings& settings);

    const std::array<uint8_t, kHistorySize>& History() const { return history; }
    // The number of the next spin instead of a random one, for tests that need a given number.
    void LoadNumber(int32_t number) { loaded = number; }

protected:
    void WriteHeader(std::span<uint8_t> header) const override;
    bool IsChangeAllowed(int32_t seat, int32_t spot, int32_t from, int32_t to) const override;
    void Decide() override;
    Outcome Settle(int32_t spot, int32_t amount) const override;

private:
    std::array<uint8_t, kHistorySize> history;
    int32_t number = 0;
    int32_t loaded = -1;
};

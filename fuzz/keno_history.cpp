// Arbitrary bytes as the keno history file: the reader must stay in bounds and accept only a
// whole file with a game number from 1 to 1000, which it writes back byte for byte; after the
// missing games are drawn every game has 20 different numbers from 1 to 80.
#include "casino/files/KenoHistory.h"
#include "casino/files/KenoPayout.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
void Check(bool holds)
{
    if (!holds)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Short inputs are laid over an empty history of game 1.
    std::vector<uint8_t> bytes(KenoHistory::kSize);
    KenoHistory().Write(bytes.data());
    std::memcpy(bytes.data(), data, std::min(size, bytes.size()));

    KenoHistory history;
    const bool accepted = history.Read(bytes.data(), bytes.size());
    Check(!KenoHistory().Read(data, size) || size == KenoHistory::kSize);
    Check(history.GetGameNumber() >= 1 && history.GetGameNumber() <= KenoHistory::kGames);
    if (accepted)
    {
        std::vector<uint8_t> written(KenoHistory::kSize);
        history.Write(written.data());
        Check(written == bytes);
    }
    Check(history.GetPreviousGame() >= 1 && history.GetPreviousGame() <= KenoHistory::kGames);

    history.DrawMissingGames();
    for (int32_t game = 1; game <= KenoHistory::kGames; ++game)
        Check(KenoHistory::IsDraw(history.GetDraw(game)));
    // Any ticket's numbers give a payout within the tables' largest prize.
    if (size >= 5)
    {
        const int32_t pays = KenoPayout(static_cast<int8_t>(data[0]), data[1], data[2],
                                        static_cast<int8_t>(data[3]), static_cast<int8_t>(data[4]));
        Check(pays >= 0 && pays <= 250'000);
    }
    return 0;
}

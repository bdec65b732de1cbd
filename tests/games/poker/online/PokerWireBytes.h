#pragma once

#include "games/poker/online/PokerPlayMessage.h"
#include "games/poker/online/PokerSeatRecord.h"
#include "games/poker/online/PokerTableState.h"

#include <vector>

// The poker table's records as the wire carries them.
namespace poker_online_test
{
template <typename Record> std::vector<uint8_t> Bytes(const Record& record)
{
    std::vector<uint8_t> bytes(Record::kSize);
    record.Write(bytes);
    return bytes;
}
} // namespace poker_online_test

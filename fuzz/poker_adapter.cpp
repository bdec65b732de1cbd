// Server records of the on-line poker table handed to its adapter one after another: full
// states, plays of every code and seat records, mostly at their own sizes with a few wild bytes
// and words, now and then cut short or too long. Nothing may crash or read past a record; the
// table stays one a screen can draw, the session's bank never goes below zero, and once a newer
// peer has closed the game the adapter sends nothing more.
#include "casino/online/ORVO.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzScene.h"
#include "fuzz/FuzzSession.h"
#include "fuzz/PokerTableChecks.h"
#include "games/poker/online/PokerORVO.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{
using test_support::FakeService;

using Bytes = FuzzBytes;
using Loop = FuzzScene<IDOK>;
using Play = PokerPlayMessage;

// Every play code the server may send, and the two the clients send each other.
constexpr uint32_t kCodes[] = {Play::ResetRound,      Play::RequestAnte,  Play::Ante,
                               Play::RequestDeal,     Play::RequestBet,   Play::Bet,
                               Play::RequestDiscards, Play::Discard,      Play::RequestAddCards,
                               Play::RequestShowdown, Play::ChangeGender, Play::PartialBank};
// Values a careless reader trips on, written as whole words.
constexpr int32_t kWildWords[] = {-1, INT_MIN, INT_MAX, 7, 8, 52, 53, 255, 30, -100};

void PutWord(std::vector<uint8_t>& record, size_t at, uint32_t word)
{
    for (size_t k = 0; k < 4 && at + k < record.size(); ++k)
        record[at + k] = static_cast<uint8_t>(word >> (8 * k));
}

size_t SizeOf(uint8_t kind, bool wide)
{
    if (kind == PokerORVO::kPlayMessage)
        return wide ? PokerTableState::kSize : Play::kSize;
    return kind == PokerORVO::kState ? PokerTableState::kSize : PokerSeatRecord::kSize;
}

std::vector<uint8_t> NextRecord(Bytes& input, uint8_t kind)
{
    const uint8_t shape = input.Next();
    size_t size = SizeOf(kind, shape & 1);
    if (shape >= 240)
        size = input.Next() * 4u;
    std::vector<uint8_t> record(size, 0);
    const int32_t changes = input.Next() % 48;
    for (int32_t i = 0; i < changes && !record.empty(); ++i)
    {
        const size_t at = (input.Next() | input.Next() << 8) % record.size();
        const uint8_t how = input.Next();
        if (how < 64)
            PutWord(record, at & ~size_t{3},
                    static_cast<uint32_t>(kWildWords[how % std::size(kWildWords)]));
        else
            record[at] = input.Next();
    }
    if (kind == PokerORVO::kPlayMessage)
    {
        const uint8_t pick = input.Next();
        const uint32_t code = record.size() == PokerTableState::kSize && shape & 2
                                  ? uint32_t{Play::RequestShowdown}
                              : pick < 240 ? kCodes[pick % std::size(kCodes)]
                                           : pick;
        PutWord(record, 0, code);
    }
    return record;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Loop loop("tavrin-poker-adapter");
    Bytes input(data, size);
    constexpr const char* kTables[] = {"5-Card Draw $100", "5-Card Draw Lowball $25",
                                       "7-Card Stud $500", "Texas Hold'em $2,500"};
    const int32_t ownPlayer = input.Next() % 8;
    FuzzSession session(ownPlayer, {"Ann", "Bob", "Cy", "Dee", "Eve", "Fay", "Gus", "Hal"},
                        kTables[input.Next() % std::size(kTables)]);
    FakeService& service = session.service;
    service.bankAnswers = {4};
    service.bankText = "5000";
    {
        ORVO core("DravoCasino", " -startNetGame");
        core.SetGameInterface(std::make_unique<PokerORVO>(&core));
        core.ReadPlayers();
        core.LoadBank();
        if (auto* adapter = dynamic_cast<PokerORVO*>(core.GetAdapter()))
            adapter->InitTable();
        for (int32_t records = 0; records < 64 && !input.Empty(); ++records)
        {
            auto* adapter = dynamic_cast<PokerORVO*>(core.GetAdapter());
            if (!adapter)
                break;
            const uint8_t kind = 80 + input.Next() % 3;
            const std::vector<uint8_t> record = NextRecord(input, kind);
            const bool closed = OutOfDateVersion != 0;
            const size_t sent = service.sent.size();
            adapter->HandleServerMessage(kServerSlot, kind, record);
            Require(!closed || service.sent.size() == sent);
            Require(core.GetBank() >= 0);
            if (auto* still = dynamic_cast<PokerORVO*>(core.GetAdapter()))
                RequirePokerTable(still->Mirror());
        }
    }
    return 0;
}

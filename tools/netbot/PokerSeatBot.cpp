#include "tools/netbot/PokerSeatBot.h"

#include "outside/server/TableDesk.h"

#include <array>

namespace
{
constexpr uint8_t kSeatRecordKind = 64;
constexpr uint8_t kPlayKind = 66;
constexpr uint8_t kStateKind = 80;
constexpr uint8_t kPlayMessageKind = 81;
constexpr uint8_t kPlayerKind = 82;
constexpr uint8_t kPicture = 7;
} // namespace

std::vector<uint8_t> PokerSeatBot::SeatRecord()
{
    std::array<uint8_t, PokerSeatRecord::kSize> bytes{};
    mirror.MakeOwnRecord(-1, kPicture).Write(bytes);
    return TableDesk::Record(tableCode, kSeatRecordKind, bytes);
}

std::vector<std::vector<uint8_t>> PokerSeatBot::Hear(std::span<const uint8_t> record)
{
    // A record's 24-bit length and table code stand before its kind.
    constexpr size_t kKindAt = 4;
    if (record.size() <= kKindAt)
        return {};
    return Hear(record[kKindAt], record.subspan(kKindAt + 1));
}

std::vector<std::vector<uint8_t>> PokerSeatBot::Hear(uint8_t kind, std::span<const uint8_t> data)
{
    PokerMirrorOutcome outcome;
    if (kind == kStateKind)
        outcome = mirror.ApplyState(data);
    else if (kind == kPlayerKind)
        outcome = mirror.ApplySeat(data);
    else if (kind == kPlayMessageKind)
    {
        outcome = mirror.ApplyPlay(data);
        if (!outcome.dropped && data.size() == PokerTableState::kSize)
        {
            ++showdowns;
            lastBank = mirror.Own().bank;
        }
    }
    else
        return {};
    dropped += outcome.dropped ? 1 : 0;
    std::vector<std::vector<uint8_t>> answers;
    if (std::vector<uint8_t> answer = Answer(); !answer.empty())
        answers.push_back(std::move(answer));
    return answers;
}

std::vector<uint8_t> PokerSeatBot::Answer()
{
    using Dialog = PokerDialogRequest::Dialog;
    const PokerDialogRequest request = mirror.DialogWanted();
    PokerPlayMessage message;
    switch (request.dialog)
    {
        case Dialog::Ante:
            message = mirror.MakeAnte(true);
            break;
        case Dialog::MakePlay:
            return Bet(request);
        case Dialog::Discard:
        {
            std::array<bool, 5> marked{};
            const int32_t count = static_cast<int32_t>(random() % 4);
            for (int32_t k = 0; k < count; ++k)
                marked[random() % marked.size()] = true;
            message = mirror.MakeDiscards(marked);
            break;
        }
        default:
            return {};
    }
    std::array<uint8_t, PokerPlayMessage::kSize> bytes{};
    message.Write(bytes);
    return TableDesk::Record(tableCode, kPlayKind, bytes);
}

std::vector<uint8_t> PokerSeatBot::Bet(const PokerDialogRequest& request)
{
    const uint32_t roll = random() % 100;
    int32_t result = 1;
    int32_t raise = 0;
    const bool mayBet = request.toCall == 0 || request.raiseAllowed;
    if (request.toCall > 0 && roll < 10)
        result = 3;
    else if (mayBet && roll >= 75 && request.bankroll > request.toCall)
    {
        result = 2;
        // Now and then everything, else the least the table takes.
        raise = roll >= 97 ? request.bankroll - request.toCall : request.betMinimum;
        raise = std::min(raise, request.betMaximum);
    }
    std::array<uint8_t, PokerPlayMessage::kSize> bytes{};
    mirror.MakeBet(result, raise).Write(bytes);
    return TableDesk::Record(tableCode, kPlayKind, bytes);
}

#include "tools/netbot/PokerSeatBot.h"

#include "outside/server/TableDesk.h"

#include <algorithm>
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
        if (data.size() == PokerTableState::kSize)
            CountAllIns();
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
    constexpr uint32_t kJunkPercent = 20;
    if (hostile && random() % 100 < kJunkPercent)
        answers.push_back(Junk());
    if (std::vector<uint8_t> answer = Answer(); !answer.empty())
        answers.push_back(std::move(answer));
    return answers;
}

// Before the showdown: a player in the hand with nothing left is all in, and one who is all in
// for less than another's stake leaves a side pot.
void PokerSeatBot::CountAllIns()
{
    int32_t most = 0;
    int32_t leastAllIn = -1;
    for (const PokerSeatRecord& seat : mirror.State().seats)
    {
        if (seat.status != PokerSeatRecord::kInHand || seat.inPot <= 0)
            continue;
        most = std::max(most, seat.inPot);
        if (seat.bank == 0)
            leastAllIn = leastAllIn < 0 ? seat.inPot : std::min(leastAllIn, seat.inPot);
    }
    allIns += leastAllIn >= 0 ? 1 : 0;
    sidePots += leastAllIn >= 0 && leastAllIn < most ? 1 : 0;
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
    return PlayRecord(message);
}

std::vector<uint8_t> PokerSeatBot::PlayRecord(const PokerPlayMessage& message) const
{
    std::array<uint8_t, PokerPlayMessage::kSize> bytes{};
    message.Write(bytes);
    return TableDesk::Record(tableCode, kPlayKind, bytes);
}

std::vector<uint8_t> PokerSeatBot::Junk()
{
    constexpr int32_t kKinds = 7;
    PokerPlayMessage message{.code = PokerPlayMessage::Bet};
    switch (random() % kKinds)
    {
        case 0:
            return BetNotAllowed();
        case 1: // a negative raise
            message.first = 100;
            message.second = -100;
            message.deck[0] = PokerPlayMessage::kRaise;
            return PlayRecord(message);
        case 2: // six discards: five of its cards and one more in the reserved byte
        {
            message.code = PokerPlayMessage::Discard;
            std::copy_n(mirror.Own().cards.begin(), 5, message.discards.begin());
            std::vector<uint8_t> record = PlayRecord(message);
            record[5 + 45] = mirror.Own().cards[0] | 1;
            return record;
        }
        case 3: // any card, held or not
            message.code = PokerPlayMessage::Discard;
            message.discards[0] = static_cast<uint8_t>(random());
            return PlayRecord(message);
        case 4: // a play record cut short
            return TableDesk::Record(tableCode, kPlayKind, std::vector<uint8_t>(50, 5));
        case 5: // a code nobody speaks
            message.code = 77;
            return PlayRecord(message);
        default: // another seat, a newer program and a fortune
        {
            PokerSeatRecord record = mirror.MakeOwnRecord(999'999'999, 200);
            record.version = 99;
            record.seat = static_cast<uint8_t>(record.seat + 1);
            std::array<uint8_t, PokerSeatRecord::kSize> bytes{};
            record.Write(bytes);
            return TableDesk::Record(tableCode, kSeatRecordKind, bytes);
        }
    }
}

// A bet the seat may not make: out of turn a call of what stands; on its turn, by the hands it has
// seen, one far over its bank, a raise over the limit, or a raise the round no longer takes.
std::vector<uint8_t> PokerSeatBot::BetNotAllowed() const
{
    const PokerDialogRequest request = mirror.DialogWanted();
    PokerPlayMessage message{.code = PokerPlayMessage::Bet};
    if (request.dialog != PokerDialogRequest::Dialog::MakePlay)
    {
        message.first = mirror.State().header.toMatch;
        message.deck[0] = PokerPlayMessage::kCall;
        return PlayRecord(message);
    }
    const bool raisesSpent = request.toCall > 0 && !request.raiseAllowed;
    switch (showdowns % 3)
    {
        case 0:
            message.first = 1'000'000'000;
            message.deck[0] = PokerPlayMessage::kOpen;
            return PlayRecord(message);
        case 1:
            message.second = 2 * request.betMaximum + 1;
            break;
        default:
            message.second = raisesSpent ? request.betMinimum : 2 * request.betMaximum + 1;
            break;
    }
    message.first = request.toCall + message.second;
    message.deck[0] = PokerPlayMessage::kRaise;
    return PlayRecord(message);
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
    return PlayRecord(mirror.MakeBet(result, raise));
}

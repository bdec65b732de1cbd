#include "games/paigow/PaigowORVO.h"

#include "casino/Game.h"
#include "engine/platform/ByteReader.h"
#include "engine/platform/DebugPrint.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowCode.h"
#include "online/ORVO.h"
#include "online/SlotTableORVO.h"

#include <algorithm>
#include <climits>
#include <string>

PaigowORVO* ThePaigowORVO = nullptr;

namespace
{
constexpr int32_t kStakes[] = {25, 100, 500, 2500};
constexpr std::size_t kDealerCardsAt = 7;
constexpr std::size_t kDealAt = 16;
constexpr std::size_t kSeatsAt = 72;
constexpr int32_t kSendRecord = 64;
constexpr int32_t kSendNoSeat = 65;
constexpr int32_t kSendPlay = 66;
constexpr const char* kOutOfDate = "Your copy of Dravo Internet Pai Gow Poker has an out-of-date "
                                   "version number.  Please update or reinstall.";

int8_t Code(uint8_t byte)
{
    return PaigowIsValidCode(byte) ? static_cast<int8_t>(byte) : PaigowSeatRecord::kNoCard;
}

int32_t CardValue(int8_t code)
{
    return code == PaigowSeatRecord::kNoCard ? 0 : PaigowCodeValue(static_cast<PaigowCode>(code));
}

struct Play
{
    uint32_t kind = 0;
    int32_t value = 0;
    int32_t second = 0;
    std::array<uint8_t, 4> flags{};
    std::span<const uint8_t> rest;

    int32_t FirstFlagged() const
    {
        for (int32_t seat = 0; seat < 4; ++seat)
            if (flags[seat] == 1)
                return seat;
        return -1;
    }
};
} // namespace

PaigowORVO::PaigowORVO(ORVO* connection) : TableORVO(connection)
{
    for (int32_t seat = 0; seat < 4; ++seat)
        seats[seat].seat = static_cast<uint8_t>(seat);
    ThePaigowORVO = this;
}

PaigowORVO::~PaigowORVO()
{
    if (ThePaigowORVO == this)
        ThePaigowORVO = nullptr;
}

std::unique_ptr<GameORVO> PaigowORVO::Make(ORVO* connection)
{
    return std::make_unique<PaigowORVO>(connection);
}

int32_t PaigowORVO::HasGame()
{
    return ThePaigow ? 1 : 0;
}

int32_t PaigowORVO::IsReadyForMessages()
{
    return ThePaigow ? ThePaigow->IsReadyForMessages() : 0;
}

void PaigowORVO::Shutdown()
{
    if (ThePaigowORVO == this)
        ThePaigowORVO = nullptr;
}

int16_t PaigowORVO::GetTableCode()
{
    if (tableCode >= 0 || !connection)
        return static_cast<int16_t>(tableCode);
    const std::string option = connection->GetGameOption("game");
    if (option.find("Pai Gow") == std::string::npos)
        return -1;
    tableCode = kBaseCode + SlotTableORVO::StakesIndex(option);
    return static_cast<int16_t>(tableCode);
}

const std::array<int8_t, 7>& PaigowORVO::Cards(int32_t place) const
{
    return place >= 0 && place < 4 ? seats[place].cards : dealerCards;
}

void PaigowORVO::SetUpTable()
{
    tableCode = -1;
    const int32_t code = GetTableCode();
    if (Game* game = TheCasinoGame(); game && connection)
    {
        game->SetWindowTitle(connection->GetGameOption("game").c_str());
        game->SetTableStakes(code >= kBaseCode ? kStakes[code - kBaseCode] : 0);
    }
    state = kNone;
    currentSeat = -1;
    dealerCards.fill(PaigowSeatRecord::kNoCard);
    dealerLow.fill(PaigowSeatRecord::kNoCard);
    for (PaigowSeatRecord& seat : seats)
    {
        seat.update = seat.occupied = seat.picture = seat.inRound = seat.acted = seat.step = 0;
        seat.version = 0;
        seat.name[0] = 0;
        seat.ClearRound();
        seat.bank = -1;
        seat.cents = -1;
    }
}

void PaigowORVO::HandlePlayer(std::span<const uint8_t> data)
{
    PaigowSeatRecord record;
    if (data.size() == PaigowSeatRecord::kSize && record.Read(data))
        ApplySeat(record);
}

bool PaigowORVO::ApplySeat(const PaigowSeatRecord& record)
{
    PaigowSeatRecord& stored = seats[record.seat];
    stored = record;
    if (!record.occupied)
    {
        stored.step = 0;
        stored.bank = -1;
        stored.cents = -1;
        stored.partialBank = 0;
        return true;
    }
    // The own record back from the server: the on-line table asks before a low hand is kept
    // and waits for the continue button.
    if (record.seat == OwnSeat() && ThePaigow)
    {
        ThePaigow->SetOption(Paigow::kVerifyLowHand, 1);
        ThePaigow->SetOption(Paigow::kContinueButton, 1);
    }
    if (record.version <= SlotSeatRecord::kNewestVersion)
        return true;
    CloseOutOfDate(kOutOfDate);
    return false;
}

bool PaigowORVO::ReadState(std::span<const uint8_t> data)
{
    if (data.size() != kStateSize)
        return false;
    std::array<PaigowSeatRecord, 4> read{};
    for (int32_t seat = 0; seat < 4; ++seat)
        if (!read[seat].Read(data.subspan(kSeatsAt + seat * PaigowSeatRecord::kSize)) ||
            read[seat].seat != seat)
            return false;
    if (data[5] <= kResults)
        state = data[5];
    const auto current = static_cast<int8_t>(data[6]);
    currentSeat = current >= -1 && current <= kDealer ? current : -1;
    for (int32_t card = 0; card < 7; ++card)
        dealerCards[card] = Code(data[kDealerCardsAt + card]);
    dealerLow = {Code(data[14]), Code(data[15])};
    for (int32_t seat = 0; seat < 4; ++seat)
        if (!ApplySeat(read[seat]))
            return false;
    return true;
}

void PaigowORVO::HandleState(std::span<const uint8_t> data)
{
    if (data.size() != kStateSize)
        return;
    for (int32_t seat = 0; seat < 4; ++seat)
    {
        PaigowSeatRecord record;
        if (!record.Read(data.subspan(kSeatsAt + seat * PaigowSeatRecord::kSize)) || !record.update)
            continue;
        if (record.seat != OwnSeat())
        {
            ApplySeat(record);
            return;
        }
        break;
    }
    ReadState(data);
}

void PaigowORVO::HandlePlay(std::span<const uint8_t> data)
{
    if (data.size() < kPlaySize)
        return;
    ByteReader reader(data.data(), kPlaySize);
    Play play;
    play.kind = reader.Read32();
    play.value = static_cast<int32_t>(reader.Read32());
    play.second = static_cast<int32_t>(reader.Read32());
    for (uint8_t& flag : play.flags)
        flag = reader.Read8();
    play.rest = data.subspan(16, kPlaySize - 16);
    switch (play.kind)
    {
        case kResetRound:
            return ResetRound();
        case kRequestBet:
            state = kBetting;
            currentSeat = -1;
            for (PaigowSeatRecord& seat : seats)
            {
                seat.occupied = play.flags[seat.seat] != 0;
                seat.inRound = seat.step = play.flags[seat.seat] == 1;
                seat.acted = 0;
            }
            // Told to sit the round out: the own seat answers with no bet.
            if (const int32_t own = OwnSeat(); play.value != 0 && own >= 0)
            {
                seats[own].acted = 1;
                seats[own].bet = 0;
                SendPlay(kBet, 0, 0);
            }
            return;
        case kBet:
            return ApplyBet(play.FirstFlagged(), play.value);
        case kDeal:
            for (PaigowSeatRecord& seat : seats)
            {
                seat.occupied = play.flags[seat.seat] != 0;
                seat.step = 0;
            }
            return Deal(play.value, play.rest);
        case kRequestHand:
            return RequestHand(play.FirstFlagged(), play.value != 0, play.rest);
        case kHand:
            return ApplyHand(play.FirstFlagged(), static_cast<int8_t>(play.value & 0xFF),
                             static_cast<int8_t>(play.second & 0xFF));
        case kShowdown:
            if (data.size() == kStateSize && ReadState(data))
                Showdown();
            return;
        case kChangeGender:
            for (PaigowSeatRecord& seat : seats)
                if (play.flags[seat.seat] == 1)
                {
                    const auto picture = static_cast<uint8_t>(play.value);
                    seat.picture = picture < SlotSeatRecord::kPictures
                                       ? picture
                                       : SlotSeatRecord::kDefaultPicture;
                }
            return;
        case kPartialBank:
            for (PaigowSeatRecord& seat : seats)
                if (play.flags[seat.seat] == 1)
                {
                    seat.bank = play.value;
                    seat.cents = 0;
                    seat.partialBank = 1;
                }
            return;
        default:
            return;
    }
}

void PaigowORVO::SortCards(std::array<int8_t, 7>& cards)
{
    for (std::size_t at = 0; at < cards.size(); ++at)
        for (std::size_t later = at + 1; later < cards.size(); ++later)
            if (CardValue(cards[later]) > CardValue(cards[at]))
                std::swap(cards[at], cards[later]);
}

void PaigowORVO::Deal(int32_t first, std::span<const uint8_t> codes)
{
    if (first < 0 || first >= kPlaces || codes.size() < kDealt)
        return;
    state = kDealing;
    // A code of no card, or one dealt before, is left out of the hand it would have joined.
    std::array<bool, 256> dealt{};
    for (int32_t place = 0; place < kPlaces; ++place)
    {
        const int32_t to = (first + place) % kPlaces;
        std::array<int8_t, 7> cards{};
        for (int32_t card = 0; card < 7; ++card)
        {
            const uint8_t code = codes[place * 7 + card];
            const bool fresh = PaigowIsValidCode(code) && !dealt[code];
            dealt[code] = true;
            cards[card] = fresh ? static_cast<int8_t>(code) : PaigowSeatRecord::kNoCard;
        }
        SortCards(cards);
        if (to == kDealer)
        {
            dealerCards = cards;
            dealerLow.fill(PaigowSeatRecord::kNoCard);
        }
        else
        {
            seats[to].cards = cards;
            seats[to].lowHand.fill(PaigowSeatRecord::kNoCard);
            seats[to].wonHigh = seats[to].wonLow = 0;
        }
    }
}

void PaigowORVO::ApplyBet(int32_t seat, int32_t amount)
{
    if (seat < 0)
    {
        if (connection)
            connection->SendToServer(kSendNoSeat, {});
        return;
    }
    PaigowSeatRecord& record = seats[seat];
    DebugPrint("Player %hd, \tBank Roll: %ld, \tBet: %ld\n", static_cast<short>(seat),
               static_cast<long>(record.bank), static_cast<long>(amount));
    record.bet = std::max(amount, 0);
    if (amount > 0)
    {
        const int32_t old = record.bank;
        record.bank = static_cast<int32_t>(std::max<int64_t>(int64_t{old} - amount, INT32_MIN));
        if (seat == OwnSeat() && connection)
            connection->SaveBank(record.bank, old);
    }
    record.acted = 1;
}

void PaigowORVO::RequestHand(int32_t seat, bool dealerSets, std::span<const uint8_t> codes)
{
    state = kSettingHands;
    for (PaigowSeatRecord& record : seats)
    {
        record.acted = 0;
        record.inRound = record.seat == seat;
        if (record.seat == seat)
            record.step = 1;
    }
    currentSeat = seat;
    if (!dealerSets)
        return;
    currentSeat = kDealer;
    const int8_t first = Code(codes[0]);
    const int8_t second = Code(codes[1]);
    const auto holds = [this](int8_t code)
    { return std::find(dealerCards.begin(), dealerCards.end(), code) != dealerCards.end(); };
    if (first != second && holds(first) && holds(second))
        dealerLow = {first, second};
}

// Only two different cards of the seat's own seven make its low hand.
void PaigowORVO::ApplyHand(int32_t seat, int8_t first, int8_t second)
{
    if (seat < 0)
        return;
    PaigowSeatRecord& record = seats[seat];
    record.acted = 1;
    currentSeat = seat;
    if (first != second && record.HoldsCard(first) && record.HoldsCard(second))
        record.lowHand = {first, second};
}

void PaigowORVO::Showdown()
{
    state = kResults;
    const int32_t own = OwnSeat();
    if (own >= 0 && seats[own].occupied && seats[own].bank >= 0 && connection)
        connection->SaveBank(seats[own].bank, -1);
}

void PaigowORVO::ResetRound()
{
    dealerCards.fill(PaigowSeatRecord::kNoCard);
    dealerLow.fill(PaigowSeatRecord::kNoCard);
    currentSeat = -1;
    for (PaigowSeatRecord& seat : seats)
    {
        seat.ClearRound();
        if (state != kBetting && state != kResults && seat.occupied)
            seat.step = 0;
    }
}

void PaigowORVO::SendPlay(uint32_t kind, int32_t value, int32_t second)
{
    if (!connection)
        return;
    std::array<uint8_t, kPlaySize> bytes{};
    for (int32_t shift = 0; shift < 4; ++shift)
    {
        bytes[shift] = static_cast<uint8_t>(kind >> (8 * shift));
        bytes[4 + shift] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * shift));
        bytes[8 + shift] = static_cast<uint8_t>(static_cast<uint32_t>(second) >> (8 * shift));
    }
    connection->SendToServer(kSendPlay, bytes);
}

void PaigowORVO::SendSeatRecord()
{
    const int32_t own = OwnSeat();
    if (own < 0 || !connection)
        return;
    PaigowSeatRecord record = seats[own];
    record.version = 1;
    record.picture = TheCasinoGame() ? static_cast<uint8_t>(TheCasinoGame()->GetLocalPicture()) : 0;
    record.seat = static_cast<uint8_t>(own);
    record.bank = connection->GetBank();
    record.cents = 0;
    record.partialBank = 0;
    connection->SendToServer(kSendRecord, record.Write());
}

void PaigowORVO::SendBet(int32_t amount)
{
    if (const int32_t own = OwnSeat(); own >= 0)
    {
        seats[own].acted = 1;
        seats[own].bet = amount;
    }
    SendPlay(kBet, amount, 0);
}

void PaigowORVO::SendLowHand(int8_t first, int8_t second)
{
    if (const int32_t own = OwnSeat(); own >= 0)
        seats[own].acted = 1;
    SendPlay(kHand, first, second);
}

void PaigowORVO::SendChangeGender()
{
    SendPlay(kChangeGender, TheCasinoGame() ? TheCasinoGame()->GetLocalPicture() : 0, 0);
}

void PaigowORVO::SendPartialBank()
{
    SendPlay(kPartialBank, connection ? connection->GetBank() : 0, 0);
}

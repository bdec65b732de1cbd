/*
 * Keeps an on-line Pai Gow table in step with its server. Incoming messages are either one seat's
 * record, a whole table state or a single play; they are decoded into the seat records, the
 * dealer's cards, the round's state and the current seat, and the table's hands, bets, banks and
 * phase are then shown from those. A play moves the round from betting through the deal and the
 * setting of hands to the showdown, and the reset closes it. The own player's bet and low hand go
 * out as plays, marked as acted so that a redraw does not ask again. Cards must be stored before
 * they are placed, and a seat must be the room's current gambler before its bet settles.
 */
#include "games/paigow/PaigowORVO.h"

#include "casino/bank/CasinoBet.h"
#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/online/ORVO.h"
#include "casino/online/SlotTableORVO.h"
#include "casino/room/BetAmountControls.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelGame.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelSound.h"
#include "engine/platform/ByteReader.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/PlatformBackend.h"
#include "games/paigow/DealPaigowScriptORVO.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowAI.h"
#include "games/paigow/PaigowBetArea.h"
#include "games/paigow/PaigowCard.h"
#include "games/paigow/PaigowCode.h"
#include "games/paigow/PaigowDeck.h"
#include "games/paigow/PaigowDoneDialog.h"
#include "games/paigow/PaigowDonePlaying.h"
#include "games/paigow/PaigowHand.h"
#include "games/paigow/PaigowPlayer.h"

#include <algorithm>
#include <climits>
#include <string>

namespace
{
// Indexed by the table code less kBaseCode, so the order must match the indexes
// SlotTableORVO::StakesIndex gives: index 2 is the 500 table.
constexpr int32_t kStakes[] = {25, 100, 500, 2500};
// Byte offset in a state message; the seven dealer cards fill bytes 7 to 13.
constexpr std::size_t kDealerCardsAt = 7;
// Byte offset in a play message: three 32-bit words and four flag bytes come first, 3 * 4 + 4 =
// 16.
constexpr std::size_t kDealAt = 16;
// Byte offset in a state message of seat 0's record; the other three follow without gaps, so seat
// 2 starts at 72 + 2 * PaigowSeatRecord::kSize.
constexpr std::size_t kSeatsAt = 72;
constexpr int32_t kSendRecord = 64;
constexpr int32_t kSendNoSeat = 65;
constexpr int32_t kSendPlay = 66;
constexpr int32_t kDealSound = 4019;
constexpr int32_t kDealPause = 1500;
constexpr int32_t kRoundOverTicks = 200;
constexpr int32_t kChipSound = 100001;
// The server's state of the round and the table's phase that shows it.
constexpr std::array<int32_t, 5> kPhaseOfState = {-1, Paigow::kBetting, Paigow::kDealing,
                                                  Paigow::kHandSetting, Paigow::kSettlement};
constexpr const char* kOutOfDate = "Your copy of Dravo Internet Pai Gow Poker has an out-of-date "
                                   "version number.  Please update or reinstall.";

// Card bytes of a state or a dealer's low hand pass through here, so a byte that is no card code
// is stored as kNoCard and later skipped instead of being looked up in the deck.
int8_t Code(uint8_t byte)
{
    return PaigowIsValidCode(byte) ? static_cast<int8_t>(byte) : PaigowSeatRecord::kNoCard;
}

// A missing card counts as 0, which lets SortCards move it behind the cards of higher value.
int32_t CardValue(int8_t code)
{
    return code == PaigowSeatRecord::kNoCard ? 0 : PaigowCodeValue(static_cast<PaigowCode>(code));
}

// The result can be null, as when no table is up, so callers test it before they use it.
PaigowPlayer* Player(int32_t seat)
{
    return ThePaigow ? ThePaigow->GetPlayer(seat) : nullptr;
}

// The table is told the place as given, -1 and the dealer included, but the room gets a gambler
// for seats 0 to 3 alone and null otherwise. Settling a bet depends on this, because it pays the
// room's current gambler.
void MakeCurrent(int32_t seat, int32_t highlight)
{
    if (!ThePaigow)
        return;
    ThePaigow->SetCurrentSeat(seat);
    if (CasinoRoom* room = CasinoRoom::Current())
        room->SetCurrentGambler(seat >= 0 && seat < 4 ? Player(seat) : nullptr, highlight);
}

void EnableBetControls(bool on)
{
    CasinoRoom* room = CasinoRoom::Current();
    BetAmountControls* controls = room ? room->GetChipControls() : nullptr;
    if (!controls)
        return;
    if (on)
        controls->Enable();
    else
        controls->DisableAll();
}

// State 0 maps to -1 and a state past the list has no entry; both leave the table's phase as it
// was.
void SetPhaseOf(uint8_t state)
{
    if (ThePaigow && state < kPhaseOfState.size() && kPhaseOfState[state] >= 0)
        ThePaigow->SetPhase(kPhaseOfState[state]);
}

// The decoded head of a play message. What the three words mean depends on the kind, and there is
// one flag per seat. `rest` views the message's own bytes, so it must not outlive the buffer given
// to HandlePlay.
struct Play
{
    uint32_t kind = 0;
    int32_t value = 0;
    int32_t second = 0;
    std::array<uint8_t, 4> flags{};
    std::span<const uint8_t> rest;

    // A flag counts here when it is exactly 1, so {0, 2, 1, 1} gives seat 2. With no such flag the
    // result is -1, which the callees must handle: ApplyBet reports it to the server and ApplyHand
    // ignores it.
    int32_t FirstFlagged() const
    {
        for (int32_t seat = 0; seat < 4; ++seat)
            if (flags[seat] == 1)
                return seat;
        return -1;
    }
};
} // namespace

// Each record carries its own index, because later loops use `seat.seat` to find the seat's flag,
// player and bank.
PaigowORVO::PaigowORVO(ORVO* connection) : GameTableORVO(ThePaigow, connection)
{
    for (int32_t seat = 0; seat < 4; ++seat)
        seats[seat].seat = static_cast<uint8_t>(seat);
}

// The code is read from the game option once and then kept. A failure is not kept: without a
// connection, or when the option does not name the game, the next call tries again.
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

// A place outside 0 to 3 gives the dealer's cards, so -1 does so as well as kDealer.
const std::array<int8_t, 7>& PaigowORVO::Cards(int32_t place) const
{
    return place >= 0 && place < 4 ? seats[place].cards : dealerCards;
}

void PaigowORVO::SetUpTable()
{
    // Dropping the kept code makes GetTableCode read the option again; otherwise a second table
    // would keep the stakes of the first.
    tableCode = -1;
    GetTableCode();
    if (Game* game = TheCasinoGame(); game && connection)
        game->SetWindowTitle(connection->GetGameOption("game").c_str());
    SetStakes();
    // With kNone set, a reset that arrives before any round does not open the round-over steps in
    // EndRound.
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
        // A negative bank stands for no amount: ShowBank shows it as zero and Showdown does not
        // save it.
        seat.bank = -1;
        seat.cents = -1;
    }
}

void PaigowORVO::SetStakes()
{
    const int32_t code = GetTableCode();
    // A code of -1 sets stakes of 0. Any other code is kBaseCode plus the stakes index, which must
    // stay within the four entries of kStakes.
    if (Game* game = TheCasinoGame())
        game->SetTableStakes(code >= kBaseCode ? kStakes[code - kBaseCode] : 0);
}

void PaigowORVO::HandlePlayer(std::span<const uint8_t> data)
{
    // The record is read into a local first, so a message that fails to read leaves the stored
    // seat as it was.
    PaigowSeatRecord record;
    if (data.size() == PaigowSeatRecord::kSize && record.Read(data))
        ApplySeatUpdate(record);
}

// One seat's record alone: its cards are checked against those the other places hold.
void PaigowORVO::ApplySeatUpdate(PaigowSeatRecord record)
{
    // Indexed by the card code as an unsigned byte, hence 256 entries.
    std::array<bool, 256> held{};
    DropRepeatedCards(dealerCards, held);
    // The seat's own old cards are passed over because the record replaces them; were they marked
    // as held, an unchanged hand would lose its cards as repeats.
    for (PaigowSeatRecord& other : seats)
        if (other.seat != record.seat)
            DropRepeatedCards(other.cards, held);
    // The record comes last, so a card claimed twice stays with the place that already holds it.
    DropRepeatedCards(record.cards, held);
    ApplySeat(record);
}

// The table has one card of each code: one that a place already holds, or that stands twice,
// is left out, as at the deal.
void PaigowORVO::DropRepeatedCards(std::array<int8_t, 7>& cards, std::array<bool, 256>& held)
{
    for (int8_t& card : cards)
    {
        // Empty places are not cards and may repeat. Codes {5, none, 5, none} become {5, none,
        // none, none}.
        if (card == PaigowSeatRecord::kNoCard)
            continue;
        // Stored codes are signed, so the cast keeps a negative one from indexing before the
        // array.
        const auto code = static_cast<uint8_t>(card);
        if (held[code])
            card = PaigowSeatRecord::kNoCard;
        held[code] = true;
    }
}

// Stores the record and shows the seat as taken or open. The result is false just when an occupied
// seat's version is too new and the connection is being closed, which tells ReadState to stop. The
// record's seat is used as an index, so it must be 0 to 3.
bool PaigowORVO::ApplySeat(const PaigowSeatRecord& record)
{
    PaigowSeatRecord& stored = seats[record.seat];
    stored = record;
    // An empty seat returns before the version test, so a version left in its record cannot close
    // the connection.
    if (!record.occupied)
    {
        stored.step = 0;
        stored.bank = -1;
        stored.cents = -1;
        stored.partialBank = 0;
        ShowLeft(record.seat);
        return true;
    }
    ShowJoined(stored);
    if (record.seat == OwnSeat())
        TurnOnOwnOptions();
    // A version equal to the newest known one still passes.
    if (record.version <= SlotSeatRecord::kNewestVersion)
        return true;
    CloseOutOfDate(kOutOfDate);
    return false;
}

// The own record back from the server: the on-line table asks before a low hand is kept and
// waits for the continue button.
void PaigowORVO::TurnOnOwnOptions()
{
    if (!ThePaigow)
        return;
    ThePaigow->SetOption(Paigow::kVerifyLowHand, 1);
    ThePaigow->SetOption(Paigow::kContinueButton, 1);
}

// ShowBank reads the stored record, not the argument, so the record must already be in `seats`, as
// it is when ApplySeat calls this.
void PaigowORVO::ShowJoined(const PaigowSeatRecord& record)
{
    ShowHumanAt(Player(record.seat), record.name.data(), record.picture);
    ShowBank(record.seat);
}

void PaigowORVO::ShowLeft(int32_t seat)
{
    ShowOpenSeatAt(Player(seat));
    if (ThePaigow)
        ThePaigow->ClearSeatBets(seat);
}

// Amounts that cannot be shown fall back to zero: bank -1 with cents -1 shows as nothing, and bank
// 250 with cents 120 shows as 250 and no cents.
void PaigowORVO::ShowBank(int32_t seat)
{
    const PaigowSeatRecord& record = seats[seat];
    if (PaigowPlayer* player = Player(seat))
        player->GetBank()->SetAmount(
            MakeMoney(std::max(record.bank, 0),
                      record.cents >= 0 && record.cents < 100 ? record.cents : int8_t{0}));
}

// Takes in a whole table state. A wrong size, an unreadable seat or a seat out of its place
// returns false with nothing changed. A false caused by a newer version comes later, when the
// state, the cards and the earlier seats are already stored.
bool PaigowORVO::ReadState(std::span<const uint8_t> data)
{
    if (data.size() != kStateSize)
        return false;
    // The four seats are read and checked in copies before any member is written, so a bad last
    // seat cannot leave half a state behind.
    std::array<PaigowSeatRecord, 4> read{};
    for (int32_t seat = 0; seat < 4; ++seat)
        if (!read[seat].Read(data.subspan(kSeatsAt + seat * PaigowSeatRecord::kSize)) ||
            read[seat].seat != seat)
            return false;
    // A number above kResults is ignored and the round keeps the state it had.
    if (data[5] <= kResults)
        state = data[5];
    // The byte is signed: 255 reads as -1, no current seat. Values outside -1 to kDealer also
    // become -1.
    const auto current = static_cast<int8_t>(data[6]);
    currentSeat = current >= -1 && current <= kDealer ? current : -1;
    for (int32_t card = 0; card < 7; ++card)
        dealerCards[card] = Code(data[kDealerCardsAt + card]);
    // The dealer's low hand follows the seven cards directly: 7 + 7 = 14.
    dealerLow = {Code(data[14]), Code(data[15])};
    // Every seat's cards are taken at once: a newer peer's record stops the seats that follow
    // it, and they must not keep cards this state gives elsewhere.
    std::array<bool, 256> held{};
    // The marks are shared by the calls in this order, so a repeated card stays with the dealer
    // first, then with the lowest seat.
    DropRepeatedCards(dealerCards, held);
    for (PaigowSeatRecord& record : read)
    {
        DropRepeatedCards(record.cards, held);
        seats[record.seat].cards = record.cards;
    }
    for (int32_t seat = 0; seat < 4; ++seat)
        if (!ApplySeat(read[seat]))
            return false;
    return true;
}

// Looks for the first readable record marked as updated. If it is another player's, that record
// alone is applied and the rest of the state is left aside; if it is the own seat's, or none is
// marked, the whole state is read and the table redrawn.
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
            return ApplySeatUpdate(record);
        break;
    }
    if (ReadState(data))
        ShowTable();
}

// Rebuilds the table from the stored state. PlaceCards empties a hand, so ShowLowHand has to come
// after it for the same place.
void PaigowORVO::ShowTable()
{
    if (!ThePaigow)
        return;
    SetStakes();
    ThePaigow->ClearHands(1);
    SetPhaseOf(state);
    for (int32_t seat = 0; seat < 4; ++seat)
    {
        MakeCurrent(seat, 0);
        if (seats[seat].occupied)
        {
            PlaceCards(seat);
            ShowLowHand(seat);
        }
        ShowBank(seat);
        ShowSeatBet(seat);
    }
    PlaceCards(kDealer);
    ShowLowHand(kDealer);
    // The loop above leaves the last seat current, so the real one is put back before the own seat
    // is prompted.
    MakeCurrent(currentSeat, 0);
    PromptOwnSeat();
}

// Fills the hand with the deck's own card objects rather than copies, which is why a code may
// stand at one place only. Codes of no card and codes the deck does not find are skipped, so the
// hand can end with fewer than seven cards.
void PaigowORVO::PlaceCards(int32_t place)
{
    PaigowHand* hand = ThePaigow ? ThePaigow->GetHand(place) : nullptr;
    PaigowDeck* deck = ThePaigow ? ThePaigow->GetDeck() : nullptr;
    if (!hand || !deck)
        return;
    hand->Empty();
    for (const int8_t code : Cards(place))
        if (PaigowCard* card = code == PaigowSeatRecord::kNoCard
                                   ? nullptr
                                   : deck->FindCard(static_cast<PaigowCode>(code)))
        {
            card->ShowBack(place);
            card->Init();
            hand->AddCard(card);
        }
    hand->Layout();
}

void PaigowORVO::HideCards(int32_t place)
{
    if (PaigowHand* hand = ThePaigow ? ThePaigow->GetHand(place) : nullptr)
        for (int32_t i = 0; i < hand->Count(); ++i)
            hand->CardAt(i)->Hide();
}

// Does nothing until both cards are known, so it can be called at any point of the round. The
// place must be kDealer or 0 to 3; unlike in Cards, -1 is not taken as the dealer.
void PaigowORVO::ShowLowHand(int32_t place)
{
    const std::array<int8_t, 2>& low = place == kDealer ? dealerLow : seats[place].lowHand;
    PaigowHand* hand = ThePaigow ? ThePaigow->GetHand(place) : nullptr;
    if (!hand || low[0] == PaigowSeatRecord::kNoCard || low[1] == PaigowSeatRecord::kNoCard)
        return;
    hand->SetLowChoice(static_cast<PaigowCode>(low[0]), static_cast<PaigowCode>(low[1]));
    hand->ShowSetHand();
}

void PaigowORVO::PromptOwnSeat()
{
    const int32_t own = OwnSeat();
    // The own seat is prompted when it is in the round, has not acted and the state is betting or
    // hand setting. The acted test matters on a redraw: without it ShowTable would offer the bet
    // again, and a bot would bet twice.
    if (own < 0 || !seats[own].inRound || seats[own].acted ||
        (state != kBetting && state != kSettingHands))
        return EnableBetControls(false);
    PaigowPlayer* player = Player(own);
    if (!player)
        return;
    MakeCurrent(own, 1);
    if (state == kBetting)
    {
        EnableBetControls(true);
        player->ShowChips(player->GetBet(), 0);
        if (IsBotPlaying())
            PlayBotBet(own);
        return;
    }
    player->GetHand().ShowFaces();
    if (IsBotPlaying())
        PlayBotHand(own);
}

// The table minimum, placed as a chip click would place it.
void PaigowORVO::PlayBotBet(int32_t own)
{
    CasinoRoom* room = CasinoRoom::Current();
    PaigowBetArea* area = ThePaigow ? ThePaigow->GetArea(own) : nullptr;
    if (room && area)
        area->PlaceBet(1, MakeMoney(room->GetMinimumBet(), 0), 0, 0);
}

// The house way's two cards, chosen and checked as the player's would be.
void PaigowORVO::PlayBotHand(int32_t own)
{
    PaigowPlayer* player = Player(own);
    if (!player || !ThePaigow)
        return;
    PaigowHand& hand = player->GetHand();
    PaigowCode high = kPaigowNoCode;
    PaigowCode low = kPaigowNoCode;
    // SetHouseWay writes its two cards into `high` and `low`; they must reach the hand through
    // SetLowChoice before CheckLowHand runs.
    ThePaigow->GetAI().SetHouseWay(hand.GetCodes().data(), high, low);
    hand.SetLowChoice(high, low);
    ThePaigow->CheckLowHand();
}

// The same test PromptOwnSeat makes for betting. SendBet closes it at once by marking the seat as
// acted, without waiting for the server.
bool PaigowORVO::IsOwnBetOpen(int32_t seat) const
{
    const int32_t own = OwnSeat();
    return own >= 0 && seat == own && state == kBetting && seats[own].inRound && !seats[own].acted;
}

void PaigowORVO::ShowSeatBet(int32_t seat)
{
    const PaigowSeatRecord& record = seats[seat];
    PaigowPlayer* player = Player(seat);
    PaigowBetArea* area = ThePaigow ? ThePaigow->GetArea(seat) : nullptr;
    CasinoBet* bet = area ? area->GetBet(0, 0) : nullptr;
    if (!player || !bet)
        return;
    // A negative bet leaves the shown amount alone, while a bet of 0 is written and shown.
    if (record.bet >= 0)
    {
        player->SetBetAmount(record.bet, 0);
        bet->SetAmount(MakeMoney(record.bet, 0));
        bet->BuildChipStack();
    }
    if (state != kResults)
        return;
    player->SetResults(record.wonLow, record.wonHigh);
    player->GetHand().ShowResultMarkers(record.wonLow, record.wonHigh);
    // Both hands must win for the bet to win; one of the two makes a push, and none loses.
    const int32_t result = record.wonLow && record.wonHigh   ? CasinoBet::kWon
                           : record.wonLow || record.wonHigh ? CasinoBet::kPush
                                                             : CasinoBet::kLost;
    // The bet pays the room's current gambler: this seat's.
    MakeCurrent(seat, 0);
    // The two parts are joined by a bitwise or, which is zero only if both are zero, so a seat
    // without a bet is not settled.
    if (bet->GetAmount().dollars | bet->GetAmount().cents)
    {
        DebugPrint("PAIGOW: seat %d's bet settles as %d\n", static_cast<int>(seat),
                   static_cast<int>(result));
        bet->Settle(result, 1);
    }
}

// Finds the seat by its character and returns the partial bank mark, which a kPartialBank play
// sets. A null character or one at no occupied seat gives 0.
int32_t PaigowORVO::GetSeatPlaqueFlag(const BoardCharacter* character) const
{
    for (const PaigowSeatRecord& seat : seats)
        if (seat.occupied && character && Player(seat.seat) &&
            Player(seat.seat)->GetCharacter() == character)
            return seat.partialBank;
    return 0;
}

void PaigowORVO::HandlePlay(std::span<const uint8_t> data)
{
    // A longer message is accepted, because a showdown arrives in the size of a full state; the
    // head is still read from its first kPlaySize bytes.
    if (data.size() < kPlaySize)
        return;
    ByteReader reader(data.data(), kPlaySize);
    Play play;
    play.kind = reader.Read32();
    play.value = static_cast<int32_t>(reader.Read32());
    play.second = static_cast<int32_t>(reader.Read32());
    for (uint8_t& flag : play.flags)
        flag = reader.Read8();
    play.rest = data.subspan(kDealAt, kPlaySize - kDealAt);
    switch (play.kind)
    {
        case kResetRound:
            return ResetRound();
        case kRequestBet:
            state = kBetting;
            currentSeat = -1;
            for (PaigowSeatRecord& seat : seats)
            {
                // Any nonzero flag means the seat is taken, but only 1 puts it in the round: {1,
                // 0, 2, 1} has seats 0 and 3 betting and seat 2 seated without a bet to make.
                seat.occupied = play.flags[seat.seat] != 0;
                seat.inRound = seat.step = play.flags[seat.seat] == 1;
                seat.acted = 0;
            }
            return StartBetting(play.value);
        case kBet:
            return ApplyBet(play.FirstFlagged(), play.value);
        case kDeal:
            for (PaigowSeatRecord& seat : seats)
            {
                seat.occupied = play.flags[seat.seat] != 0;
                seat.step = 0;
            }
            // The cards are stored before StartDeal sets up the script that shows them. Both calls
            // refuse a first place out of range.
            Deal(play.value, play.rest);
            return StartDeal(play.value);
        case kRequestHand:
            return RequestHand(play.FirstFlagged(), play.value != 0, play.rest);
        case kHand:
            // The codes were widened from signed bytes to 32 bits by the sender, and the low byte
            // brings them back: -56 travels as 0xFFFFFFC8, whose low byte 0xC8 is -56 again.
            return ApplyHand(play.FirstFlagged(), static_cast<int8_t>(play.value & 0xFF),
                             static_cast<int8_t>(play.second & 0xFF));
        case kShowdown:
            // The same bytes are read twice, first as a play to learn the kind, then as a full
            // state. If the state is refused, no bet is settled.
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
                    if (PaigowPlayer* player = Player(seat.seat); player && player->GetCharacter())
                        player->GetCharacter()->SetPicture(seat.picture);
                }
            return;
        case kPartialBank:
            for (PaigowSeatRecord& seat : seats)
                if (play.flags[seat.seat] == 1)
                {
                    // The amount replaces the stored bank outright, and the mark set with it is
                    // what GetSeatPlaqueFlag reports.
                    seat.bank = play.value;
                    seat.cents = 0;
                    seat.partialBank = 1;
                    ShowBank(seat.seat);
                }
            return;
        default:
            return;
    }
}

// Opens the betting for everyone. A `sitOut` other than 0 means the own seat may not bet this
// round and answers by itself.
void PaigowORVO::StartBetting(int32_t sitOut)
{
    if (ThePaigow)
    {
        // SetUpRound reads the player's own options again; on-line the server's record set them.
        ThePaigow->SetUpRound();
        if (const int32_t own = OwnSeat(); own >= 0 && seats[own].occupied)
            TurnOnOwnOptions();
        ThePaigow->SetPhase(Paigow::kBetting);
    }
    MakeCurrent(-1, 0);
    if (sitOut == 0)
        return PromptOwnSeat();
    // Told to sit the round out: the own seat answers with no bet.
    EnableBetControls(false);
    const int32_t own = OwnSeat();
    if (own < 0)
        return;
    if (PaigowPlayer* player = Player(own))
        player->DeleteChipViews2();
    // Marked before the answer goes out, so that a redraw while betting is still open does not
    // prompt the seat.
    seats[own].acted = 1;
    seats[own].bet = 0;
    SendPlay(kBet, 0, 0);
}

// The deal is shown by its script once the table has stopped taking messages; the pause lets
// the shuffle's sound end, as at the other on-line tables.
void PaigowORVO::StartDeal(int32_t first)
{
    // The script is given the first place alone; the cards themselves must already have been
    // stored by Deal.
    if (!ThePaigow || first < 0 || first >= kPlaces)
        return;
    ThePaigow->ClearHands(1);
    ThePaigow->SetPhase(Paigow::kDealing);
    Game* game = TheCasinoGame();
    if (kelSound* sound = kelGameSound())
        sound->Play(kDealSound);
    // The pause blocks the caller, and it is skipped when sound effects are off, as there is no
    // sound to wait for.
    if (game && game->SoundEffectsOn())
        Platform().Sleep(kDealPause);
    ThePaigow->SetReadyForMessages(0);
    if (kelScript* round = ThePaigow->GetRoundScript())
        round->SetScript(new DealPaigowScriptORVO(static_cast<int16_t>(first)));
}

// Closes the round in one of two ways: with the continue option on, the dialog waits for the
// player, otherwise the round script goes on to the next round after kRoundOverTicks. Before any
// round, with state kNone, it does nothing.
void PaigowORVO::EndRound()
{
    if (!ThePaigow || state == kNone)
        return;
    ThePaigow->SetReadyForMessages(0);
    ThePaigow->SetPhase(Paigow::kRoundOver);
    if (ThePaigow->GetOption(Paigow::kContinueButton))
    {
        ThePaigow->ShowRoundOverDialog();
        // The bot presses Continue with the box left unchecked.
        if (IsBotPlaying() && ThePaigow->GetDoneDialog())
            ThePaigow->GetDoneDialog()->GetButton()->DoAction(0);
        return;
    }
    if (kelScript* round = ThePaigow->GetRoundScript())
    {
        round->SetNextState(Paigow::kStateNextRound);
        round->SetTicks(kRoundOverTicks);
    }
}

// Sorts from high to low by exchange; values 5, 9, none, 12 end as 12, 9, 5, none. Cards of equal
// value can change order: with two fives before a nine, the nine trades places with the first
// five, which ends behind the second.
void PaigowORVO::SortCards(std::array<int8_t, 7>& cards)
{
    for (std::size_t at = 0; at < cards.size(); ++at)
        for (std::size_t later = at + 1; later < cards.size(); ++later)
            if (CardValue(cards[later]) > CardValue(cards[at]))
                std::swap(cards[at], cards[later]);
}

void PaigowORVO::Deal(int32_t first, std::span<const uint8_t> codes)
{
    // A refused deal leaves the state and the cards of the last one untouched.
    if (first < 0 || first >= kPlaces || codes.size() < kDealt)
        return;
    state = kDealing;
    // A code of no card, or one dealt before, is left out of the hand it would have joined.
    std::array<bool, 256> dealt{};
    for (int32_t place = 0; place < kPlaces; ++place)
    {
        // Hands come in dealing order, starting at `first` and wrapping round. With first 3, the
        // first seven codes go to seat 3, the next seven to the dealer at place 4 and the third
        // seven to seat 0.
        const int32_t to = (first + place) % kPlaces;
        std::array<int8_t, 7> cards{};
        for (int32_t card = 0; card < 7; ++card)
        {
            const uint8_t code = codes[place * 7 + card];
            const bool fresh = PaigowIsValidCode(code) && !dealt[code];
            // Marked after `fresh` is worked out; set earlier, the mark would make each card look
            // like a repeat of itself.
            dealt[code] = true;
            cards[card] = fresh ? static_cast<int8_t>(code) : PaigowSeatRecord::kNoCard;
        }
        SortCards(cards);
        TraceDeal(to, cards);
        if (to == kDealer)
        {
            dealerCards = cards;
            dealerLow.fill(PaigowSeatRecord::kNoCard);
        }
        else
        {
            seats[to].cards = cards;
            seats[to].lowHand.fill(PaigowSeatRecord::kNoCard);
            // The last round's results go with its cards, so they cannot be shown against the new
            // hand.
            seats[to].wonHigh = seats[to].wonLow = 0;
        }
    }
}

// Copies at one table compare their deals by these lines.
void PaigowORVO::TraceDeal(int32_t place, const std::array<int8_t, 7>& cards)
{
    DebugPrint("PAIGOW: place %d is dealt %d %d %d %d %d %d %d\n", static_cast<int>(place),
               cards[0], cards[1], cards[2], cards[3], cards[4], cards[5], cards[6]);
}

void PaigowORVO::ApplyBet(int32_t seat, int32_t amount)
{
    // A bet play that flags no seat is answered with an empty kSendNoSeat message and changes
    // nothing here.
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
        // The subtraction is done in 64 bits and held at the lowest 32-bit value: -2000000000 less
        // 500000000 would be -2500000000, which does not fit. The amount is above zero here, so
        // the upper end cannot be passed.
        record.bank = static_cast<int32_t>(std::max<int64_t>(int64_t{old} - amount, INT32_MIN));
        // The own bet is already on the table, so just the bank is saved, with its old amount
        // beside the new. For another seat the chips and the shown bank still have to follow.
        if (seat == OwnSeat() && connection)
            connection->SaveBank(record.bank, old);
        else if (seat != OwnSeat())
            ShowOtherBet(seat, amount);
    }
    // Set for a bet of zero too, since sitting out is also an answer.
    record.acted = 1;
}

void PaigowORVO::ShowOtherBet(int32_t seat, int32_t amount)
{
    PaigowPlayer* player = Player(seat);
    PaigowBetArea* area = ThePaigow ? ThePaigow->GetArea(seat) : nullptr;
    CasinoBet* bet = area ? area->GetBet(0, 0) : nullptr;
    if (!player || !bet)
        return;
    player->SetBetAmount(amount, 0);
    bet->SetAmount(MakeMoney(amount, 0));
    bet->BuildChipStack();
    if (TheGame)
        TheGame->GetEffectsSound()->Play(kChipSound);
    GamblersBank* bank = player->GetBank();
    // Takes the bet off the bank by adding a negative amount to what is shown.
    bank->SetAmount(GamblersBank::CappedSum(bank->GetAmount(), MakeMoney(-amount, 0)));
}

void PaigowORVO::RequestHand(int32_t seat, bool dealerSets, std::span<const uint8_t> codes)
{
    state = kSettingHands;
    for (PaigowSeatRecord& record : seats)
    {
        record.acted = 0;
        // Only the named seat stays in the round, so PromptOwnSeat below prompts the own player
        // just when the request is for that seat. With seat -1 no one is asked.
        record.inRound = record.seat == seat;
        if (record.seat == seat)
            record.step = 1;
    }
    currentSeat = seat;
    if (ThePaigow)
        ThePaigow->SetPhase(Paigow::kHandSetting);
    MakeCurrent(seat, 0);
    if (!dealerSets)
        return PromptOwnSeat();
    // When the dealer sets, the turn passes on to the dealer, and the first two codes of the
    // play's card bytes are the dealer's low hand.
    currentSeat = kDealer;
    const int8_t first = Code(codes[0]);
    const int8_t second = Code(codes[1]);
    const auto holds = [this](int8_t code)
    { return std::find(dealerCards.begin(), dealerCards.end(), code) != dealerCards.end(); };
    // Two different codes that the dealer holds are needed; otherwise the low hand stays as it
    // was.
    if (first != second && holds(first) && holds(second))
        dealerLow = {first, second};
    MakeCurrent(kDealer, 0);
    if (PaigowHand* hand = ThePaigow ? ThePaigow->GetHand(kDealer) : nullptr)
        hand->ShowFaces();
    ShowLowHand(kDealer);
}

// Only two different cards of the seat's own seven make its low hand.
void PaigowORVO::ApplyHand(int32_t seat, int8_t first, int8_t second)
{
    if (seat < 0)
        return;
    PaigowSeatRecord& record = seats[seat];
    // The seat has acted even if its two cards are refused below; the low hand it had before, if
    // any, is then what ShowLowHand shows.
    record.acted = 1;
    currentSeat = seat;
    if (first != second && record.HoldsCard(first) && record.HoldsCard(second))
        record.lowHand = {first, second};
    MakeCurrent(seat, 0);
    ShowLowHand(seat);
}

void PaigowORVO::Showdown()
{
    // Set here whatever the message's state byte said, because ShowSeatBet settles bets in
    // kResults alone.
    state = kResults;
    SetPhaseOf(state);
    for (int32_t seat = 0; seat < 4; ++seat)
        if (seats[seat].occupied)
            ShowResult(seat);
    // A separate pass after the settling: Settle pays the gambler's bank, and the server's amounts
    // must be written over that result, not before it.
    for (int32_t seat = 0; seat < 4; ++seat)
        if (seats[seat].occupied)
            ShowBank(seat);
    const int32_t own = OwnSeat();
    // A negative bank means no amount came with the record, and it is not saved.
    if (own >= 0 && seats[own].occupied && seats[own].bank >= 0 && connection)
        connection->SaveBank(seats[own].bank, -1);
}

void PaigowORVO::ShowResult(int32_t seat)
{
    MakeCurrent(seat, 0);
    if (PaigowHand* hand = ThePaigow ? ThePaigow->GetHand(seat) : nullptr)
        hand->ShowFaces();
    ShowLowHand(seat);
    ShowSeatBet(seat);
}

void PaigowORVO::ResetRound()
{
    dealerCards.fill(PaigowSeatRecord::kNoCard);
    dealerLow.fill(PaigowSeatRecord::kNoCard);
    currentSeat = -1;
    for (PaigowSeatRecord& seat : seats)
    {
        seat.ClearRound();
        // The step mark survives a reset that comes during betting or after the results; in other
        // states it is cleared for the seats taken.
        if (state != kBetting && state != kResults && seat.occupied)
            seat.step = 0;
    }
    // The state is left as it stood, because EndRound reads it to tell whether there was a round
    // to close.
    EndRound();
}

// Packs the three words with the lowest byte first, whatever the machine's byte order: a value of
// 500 fills bytes 4 and 5 with 244 and 1. The seat flags and the bytes after them go out as zero,
// and without a connection nothing is sent.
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
    // A copy is changed and sent, so the stored seat keeps its data until a record comes back from
    // the server. The bank comes from the connection, not from the seat.
    PaigowSeatRecord record = seats[own];
    record.version = 1;
    record.picture = TheCasinoGame() ? static_cast<uint8_t>(TheCasinoGame()->GetLocalPicture()) : 0;
    record.seat = static_cast<uint8_t>(own);
    record.bank = connection->GetBank();
    record.cents = 0;
    record.partialBank = 0;
    connection->SendToServer(kSendRecord, record.Write());
}

// Marks the bet as made and sends it, but leaves the bank alone: ApplyBet takes the amount off
// when a bet play for this seat arrives.
void PaigowORVO::SendBet(int32_t amount)
{
    if (const int32_t own = OwnSeat(); own >= 0)
    {
        if (PaigowPlayer* player = Player(own))
            player->DeleteChipViews2();
        MakeCurrent(-1, 0);
        seats[own].acted = 1;
        seats[own].bet = amount;
    }
    SendPlay(kBet, amount, 0);
}

// The seat's stored low hand is not changed here; ApplyHand sets it when the play for this seat
// comes in. The mark alone keeps a redraw from prompting again.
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

// Generates the shared table template's code for this game here, at the end, where the methods it
// builds on have been defined.
template class GameTableORVO<PaigowORVO, Paigow, TableORVO>;

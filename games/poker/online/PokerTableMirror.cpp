/*
 * Keeps the client's copy of a poker table in step with the server's records and builds the local
 * player's replies. The Apply methods parse bytes into a temporary, check it, change the shared
 * `state` and return an outcome that tells the caller what else to do. DialogWanted and Caption
 * then derive the display from that state. The Make methods mark the own seat as having acted,
 * which hides the dialog until a later request clears the mark. `ownSeat` indexes the seats
 * directly, so it must be a valid seat number before those methods run.
 */
#include "games/poker/online/PokerTableMirror.h"

#include "games/poker/online/PokerTableCode.h"

#include <algorithm>
#include <limits>

namespace
{
using Message = PokerPlayMessage;

// A seat's caption by the kind of its last bet: check, open, call, raise, fold.
constexpr uint8_t kBetCaptions[] = {5, 6, 7, 8, 9};

// Caption codes 1 to 9 and the action each shows: "I'm In", "Sit Out", "Thinking...", the
// draw, check, open, call, raise and fold.
constexpr int32_t kCaptionActions[] = {200, 201, 99, 100, 5, 1, 3, 2, 4};

// The floor is -1, the value a seat's money fields start with. The 64-bit input lets callers add
// or subtract first without overflow.
int32_t Clamped(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, -1, std::numeric_limits<int32_t>::max()));
}

// An unset total of -1 counts as nothing, so -1 plus 50 gives 50 and not 49.
int32_t Plus(int32_t total, int32_t amount)
{
    return Clamped(int64_t{std::max(total, 0)} + amount);
}

// Spending more than the bank holds ends at -1: 30 less 50 is -20, which is clamped. Spending
// exactly all of it gives 0.
int32_t Minus(int32_t bank, int32_t amount)
{
    return Clamped(int64_t{bank} - amount);
}

// Accepts 10 to 13, 20 to 23, 30 to 33 and 40 to 43. The unknown code 255 fails on its family, and
// 14 fails on its stakes.
bool NamesATable(uint8_t code)
{
    const int32_t family = PokerTableCode::Family(code);
    return family >= PokerTableCode::kDraw && family <= PokerTableCode::kHoldem && code % 10 < 4;
}

bool IsSeat(int32_t seat)
{
    return seat >= 0 && seat < PokerTableState::kSeats;
}
} // namespace

void PokerTableMirror::Reset()
{
    // The table code is set separately from the play, so it outlives the wipe. `ownSeat` and the
    // bet limits are not part of `state` and also stay.
    const uint8_t code = state.header.tableCode;
    state = PokerTableState{};
    state.header.tableCode = code;
    // Fresh records all carry seat number 0, so each is given its own position.
    for (int32_t n = 0; n < PokerTableState::kSeats; ++n)
        state.seats[n].seat = static_cast<uint8_t>(n);
}

void PokerTableMirror::ClearSeat(int32_t n)
{
    PokerSeatRecord& seat = state.seats[n];
    seat.status = PokerSeatRecord::kEmpty;
    seat.bank = -1;
    seat.partialBank = 0;
}

// The fields are copied before the version is judged, so a refused record still leaves its status,
// bank, picture and version in the seat.
bool PokerTableMirror::TakeSeatRecord(const PokerSeatRecord& record)
{
    PokerSeatRecord& seat = state.seats[record.seat];
    seat.status = record.status;
    seat.bank = record.bank;
    seat.partialBank = record.partialBank;
    seat.picture = record.picture;
    seat.version = record.version;
    return record.version < kFirstRefusedVersion;
}

PokerMirrorOutcome PokerTableMirror::ApplySeat(std::span<const uint8_t> bytes)
{
    Outcome outcome;
    PokerSeatRecord record;
    // Read accepts any seat number, so the range test must come before the number is used as an
    // index.
    if (!record.Read(bytes) || !IsSeat(record.seat))
    {
        outcome.dropped = true;
        return outcome;
    }
    // Set before the version check, so an out-of-date outcome also names its seat.
    outcome.changedSeat = record.seat;
    if (record.status == PokerSeatRecord::kEmpty)
        ClearSeat(record.seat);
    else if (!TakeSeatRecord(record))
    {
        outcome.outOfDate = true;
        return outcome;
    }
    state.seats[record.seat] = record;
    return outcome;
}

PokerMirrorOutcome PokerTableMirror::ApplyState(std::span<const uint8_t> bytes)
{
    PokerTableState incoming;
    if (!incoming.Read(bytes))
        return Outcome::Dropped();
    // A full state can serve as a carrier for one seat: the first record with a nonzero marker is
    // the one that counts.
    const auto marked = std::find_if(incoming.seats.begin(), incoming.seats.end(),
                                     [](const PokerSeatRecord& seat) { return seat.updateMarker; });
    // Only that seat is applied and the rest of the state is ignored. When the marked seat is the
    // player's own, the whole table is taken instead.
    if (marked != incoming.seats.end() && marked->seat != ownSeat)
    {
        // Going back through bytes gives the seat the same checks as a seat record that arrived
        // alone.
        std::array<uint8_t, PokerSeatRecord::kSize> record{};
        marked->Write(record);
        return ApplySeat(record);
    }
    // A state without a usable table code must not erase the one already known, because dealing
    // and adding cards depend on it.
    if (!NamesATable(incoming.header.tableCode))
        incoming.header.tableCode = state.header.tableCode;
    state = incoming;
    Outcome outcome;
    outcome.fullState = true;
    outcome.dialogCheck = true;
    outcome.chipsCleared = true;
    for (int32_t n = 0; n < PokerTableState::kSeats; ++n)
    {
        // The test keeps an unset -1 from being subtracted from the sum: seats with 50, -1 and 25
        // put in 75.
        if (state.seats[n].inPot > 0)
            outcome.chipsIn = Plus(outcome.chipsIn, state.seats[n].inPot);
        if (state.seats[n].status == PokerSeatRecord::kEmpty)
            ClearSeat(n);
        else if (state.seats[n].version >= kFirstRefusedVersion)
        {
            // The game closes on this outcome, so the remaining seats are neither cleaned up nor
            // counted.
            outcome.outOfDate = true;
            break;
        }
    }
    return outcome;
}

PokerMirrorOutcome PokerTableMirror::ApplyPlay(std::span<const uint8_t> bytes)
{
    Outcome outcome;
    Message message;
    // A showdown carries a whole table state instead of a play message, so it is recognised by its
    // length and first four bytes before the message parser sees it.
    if (bytes.size() >= PokerTableState::kSize && bytes[0] == Message::RequestShowdown &&
        !bytes[1] && !bytes[2] && !bytes[3])
    {
        DoShowdown(bytes, outcome);
        return outcome;
    }
    // A showdown code that gets this far was too short to hold a table state.
    if (!message.Read(bytes) || message.code == Message::RequestShowdown)
        return Outcome::Dropped();
    switch (message.code)
    {
        case Message::ResetRound:
            DoResetRound();
            break;
        case Message::RequestAnte:
            DoRequestAnte(message);
            outcome.dialogCheck = true;
            break;
        case Message::Ante:
            DoAnte(message, outcome);
            break;
        case Message::RequestDeal:
            DoRequestDeal(message, outcome);
            break;
        case Message::RequestBet:
        case Message::RequestDiscards:
            // Checked before the phase changes, so a dropped request leaves the mirror as it was.
            if (message.first < 0 || message.second < 0)
                return Outcome::Dropped();
            state.header.phase = message.code == Message::RequestBet
                                     ? PokerTableHeader::kBetting
                                     : PokerTableHeader::kDiscarding;
            MarkToAct(message);
            outcome.dialogCheck = true;
            break;
        case Message::Bet:
            DoBet(message, outcome);
            break;
        case Message::Discard:
            DoDiscard(message, outcome);
            break;
        case Message::RequestAddCards:
            DoRequestAddCards(message, outcome);
            break;
        case Message::ChangeGender:
            // The seat array selects who changes. A first value of 50 is above the last picture,
            // so those seats get picture 32.
            for (int32_t n = 0; n < PokerTableState::kSeats; ++n)
                if (message.seats[n])
                    state.seats[n].picture =
                        static_cast<uint8_t>(message.first) <= PokerSeatRecord::kLastPicture
                            ? static_cast<uint8_t>(message.first)
                            : PokerSeatRecord::kDefaultPicture;
            break;
        case Message::PartialBank:
            for (int32_t n = 0; n < PokerTableState::kSeats; ++n)
                if (message.seats[n])
                {
                    state.seats[n].partialBank = 1;
                    // A negative amount becomes -1, which SaveOwnBank treats as a bank never
                    // learnt.
                    state.seats[n].bank = std::max(message.first, -1);
                }
            break;
        default:
            break;
    }
    return outcome;
}

void PokerTableMirror::DoResetRound()
{
    PokerTableHeader& header = state.header;
    header.seatToAct = PokerTableHeader::kNone;
    // With no bet in the round, the next one MakeBet builds with result 2 is an open, not a raise.
    // The pot, `toMatch` and each seat's `inPot` are left alone.
    header.roundBet = 0;
    const bool keepCaptions = header.phase == PokerTableHeader::kAnte || header.phase == 6;
    for (PokerSeatRecord& seat : state.seats)
    {
        seat.lastBet = -1;
        seat.discardsDone = 0;
        // Only seats still in the hand lose their caption, so a fold or a sit-out remains visible
        // in the new round.
        if (!keepCaptions && seat.status == PokerSeatRecord::kInHand)
            seat.caption = 0;
    }
}

void PokerTableMirror::DoRequestAnte(const Message& message)
{
    PokerTableHeader& header = state.header;
    header.phase = PokerTableHeader::kAnte;
    header.ante = std::max(message.first, 0);
    header.pot = 0;
    // DoAnte takes this zero as the sign that no ante of the hand has been counted yet.
    header.toMatch = 0;
    for (int32_t n = 0; n < PokerTableState::kSeats; ++n)
    {
        PokerSeatRecord& seat = state.seats[n];
        seat.status = message.seats[n];
        // Only seats in the hand are asked. With `acted` cleared below, this is what makes
        // DialogWanted offer the ante.
        seat.toAct = seat.status == PokerSeatRecord::kInHand;
        seat.acted = 0;
        if (seat.status == PokerSeatRecord::kEmpty)
            seat.caption = 0;
        else if (seat.status == PokerSeatRecord::kSittingOut)
            seat.caption = 2;
    }
}

void PokerTableMirror::SaveOwnBank(int32_t n, int32_t old, Outcome& outcome) const
{
    // A bank the client never learnt is not one to overwrite the account with.
    if (n != ownSeat || old < 0)
        return;
    // The new bank is read from the seat, so callers must change it first and pass the earlier
    // value as `old`.
    outcome.savedBank = state.seats[n].bank;
    outcome.expectedBank = old;
}

void PokerTableMirror::DoAnte(const Message& message, Outcome& outcome)
{
    const int32_t amount = message.first;
    if (amount < 0)
    {
        outcome.dropped = true;
        return;
    }
    PokerTableHeader& header = state.header;
    // The first ante of a hand sweeps the last hand's chips away.
    outcome.chipsCleared = header.toMatch == 0;
    // Once this is above zero, a later ante message of the same hand no longer clears the chips.
    // With an ante of 5 and an amount of 5 it becomes 5.
    header.toMatch = std::max(header.ante, amount);
    for (int32_t n = 0; n < PokerTableState::kSeats; ++n)
    {
        // Zero means the message says nothing about this seat, not that the seat is empty.
        if (!message.seats[n])
            continue;
        PokerSeatRecord& seat = state.seats[n];
        seat.status = message.seats[n];
        seat.acted = 1;
        if (seat.status != PokerSeatRecord::kInHand)
        {
            seat.caption = 2;
            continue;
        }
        seat.caption = 1;
        const int32_t old = seat.bank;
        seat.bank = Minus(seat.bank, amount);
        // Assigned and not added, because the ante is the first money of the hand. Three seats
        // paying 5 each add 15 to both the pot and `chipsIn`.
        seat.inPot = amount;
        header.pot = Plus(header.pot, amount);
        outcome.chipsIn = Plus(outcome.chipsIn, amount);
        SaveOwnBank(n, old, outcome);
    }
}

void PokerTableMirror::DoRequestDeal(const Message& message, Outcome& outcome)
{
    // A negative number wraps to a large byte, -1 to 255, and then fails the seat test.
    const auto dealer = static_cast<uint8_t>(message.first);
    if (!IsSeat(dealer))
    {
        outcome.dropped = true;
        return;
    }
    PokerTableHeader& header = state.header;
    header.phase = PokerTableHeader::kDealing;
    header.dealer = dealer;
    header.deck = message.deck;
    int32_t next = 0;
    const int32_t perSeat = PokerTableCode::CardsPerSeat(header.tableCode);
    for (int32_t n = 0; n < PokerTableState::kSeats; ++n)
    {
        PokerSeatRecord& seat = state.seats[n];
        seat.status = message.seats[n];
        seat.winner = seat.show = seat.caption = 0;
        // Zero marks a free slot, which DoRequestAddCards later searches for, so cards of the last
        // hand must go.
        seat.cards.fill(0);
        if (seat.status != PokerSeatRecord::kInHand)
            continue;
        // Each seat takes its cards in one run. With two hold'em seats in the hand, the first gets
        // deck cards 0 and 1, the second 2 and 3, and `deckIndex` ends at 4.
        for (int32_t k = 0; k < perSeat && next < PokerTableHeader::kDeckSize; ++k)
            seat.cards[k] = header.deck[next++];
    }
    header.deckIndex = static_cast<uint8_t>(next);
    outcome.script = Outcome::Script::Deal;
    outcome.drawSound = true;
}

void PokerTableMirror::MarkToAct(const Message& message)
{
    // Kept outside `state` for DialogWanted, which runs after the message itself is gone.
    betMinimum = message.first;
    betMaximum = message.second;
    raiseOffered = message.BetKind() != 0;
    // Stays none when no seat is marked. If several are, the last one is recorded here while each
    // keeps its own `toAct`.
    state.header.seatToAct = PokerTableHeader::kNone;
    for (int32_t n = 0; n < PokerTableState::kSeats; ++n)
    {
        PokerSeatRecord& seat = state.seats[n];
        seat.toAct = message.seats[n] == 1;
        // Clearing this for all seats reopens the question that a Make method or an earlier bet
        // had closed.
        seat.acted = 0;
        if (!seat.toAct)
            continue;
        state.header.seatToAct = static_cast<uint8_t>(n);
        seat.caption = 3;
        seat.prompt = message.text;
    }
}

void PokerTableMirror::DoBet(const Message& message, Outcome& outcome)
{
    const int32_t n = message.MarkedSeat();
    if (n < 0)
    {
        outcome.seatMissing = true;
        return;
    }
    const uint8_t kind = message.BetKind();
    // The upper limit on the kind also guards the index into kBetCaptions below.
    if (kind > Message::kFold || message.first < 0 || message.second < 0)
    {
        outcome.dropped = true;
        return;
    }
    PokerTableHeader& header = state.header;
    PokerSeatRecord& seat = state.seats[n];
    outcome.changedSeat = n;
    seat.lastBetKind = kind;
    seat.lastBet = message.first;
    seat.raise = message.second;
    seat.caption = kBetCaptions[kind];
    seat.acted = 1;
    // A fold moves no money: what the seat already has in the pot stays there, and the bank is not
    // saved.
    if (kind == Message::kFold)
    {
        seat.status = PokerSeatRecord::kFolded;
        seat.cards.fill(0);
        return;
    }
    // A check, or any bet of nothing, leaves the bank unchanged and so has nothing to save.
    if (message.first == 0)
        return;
    const int32_t old = seat.bank;
    seat.inPot = Plus(seat.inPot, message.first);
    seat.bank = Minus(seat.bank, message.first);
    header.pot = Plus(header.pot, message.first);
    // `toMatch` follows the seat's total for the hand, not this bet alone: with 5 already in, a
    // bet of 20 makes it 25, while the pot and the round bet grow by 20.
    header.toMatch = std::max(header.toMatch, seat.inPot);
    header.roundBet = Plus(header.roundBet, message.first);
    outcome.chipsIn = message.first;
    SaveOwnBank(n, old, outcome);
}

void PokerTableMirror::DoDiscard(const Message& message, Outcome& outcome)
{
    const int32_t n = message.MarkedSeat();
    if (n < 0)
    {
        outcome.seatMissing = true;
        return;
    }
    PokerSeatRecord& seat = state.seats[n];
    // Only cards among the seat's first five count: a discard it does not hold draws nothing.
    std::array<uint8_t, PokerSeatRecord::kCards> kept{};
    int32_t keptCount = 0;
    int32_t drawn = 0;
    // The first zero ends the discard list, so only the entries before it are searched.
    const auto discardEnd = std::find(message.discards.begin(), message.discards.end(), 0);
    // The cards that stay are packed to the front in their old order, leaving the free places
    // behind them.
    for (int32_t k = 0; k < kMaxDiscards; ++k)
    {
        const uint8_t card = seat.cards[k];
        if (card != 0 && std::find(message.discards.begin(), discardEnd, card) != discardEnd)
            ++drawn;
        else if (card != 0)
            kept[keptCount++] = card;
    }
    const auto deckIndex = static_cast<uint8_t>(message.second);
    // The replacements must fit in the deck: index 50 with two drawn reaches 52 and passes, with
    // three it is dropped. No seat or header field has changed before this point.
    if (deckIndex + drawn > PokerTableHeader::kDeckSize)
    {
        outcome.dropped = true;
        return;
    }
    seat.acted = 1;
    seat.discardsDone = 1;
    seat.caption = 4;
    seat.cardsDrawn = static_cast<uint8_t>(drawn);
    seat.drawSound = static_cast<uint8_t>(message.first);
    state.header.deckIndex = deckIndex;
    state.header.deck = message.deck;
    outcome.changedSeat = n;
    // A seat out of the hand still records the discard and the deck, but its cards are not
    // replaced and no script runs.
    if (seat.status != PokerSeatRecord::kInHand)
        return;
    // With cards 7, 12, 30, 41, 9, discards 12 and 9 and deck index 20, the hand becomes 7, 30,
    // 41, deck[20], deck[21].
    for (int32_t k = 0; k < drawn; ++k)
        kept[keptCount + k] = message.deck[deckIndex + k];
    seat.cards = kept;
    outcome.drawSound = seat.drawSound != 0;
    outcome.script = Outcome::Script::Discard;
    outcome.scriptSeat = n;
}

void PokerTableMirror::DoRequestAddCards(const Message& message, Outcome& outcome)
{
    const auto dealer = static_cast<uint8_t>(message.first);
    auto next = static_cast<uint8_t>(message.second);
    // Checked before any change, and it also ensures that the first card read lies within the
    // deck.
    if (!IsSeat(dealer) || next >= PokerTableHeader::kDeckSize)
    {
        outcome.dropped = true;
        return;
    }
    PokerTableHeader& header = state.header;
    header.dealer = dealer;
    header.deck = message.deck;
    const int32_t family = Family();
    bool dealt = false;
    for (int32_t n = 0; n < PokerTableState::kSeats; ++n)
    {
        PokerSeatRecord& seat = state.seats[n];
        seat.status = message.seats[n];
        // The first zero slot takes the new card, so a hand must have no gaps. A seat with all
        // seven slots filled is passed over.
        const auto slot = std::find(seat.cards.begin(), seat.cards.end(), 0);
        if (seat.status != PokerSeatRecord::kInHand || slot == seat.cards.end() ||
            next >= PokerTableHeader::kDeckSize)
            continue;
        *slot = header.deck[next];
        dealt = true;
        // Stud deals each seat its own card. With index 16 and three seats in the hand they get
        // cards 16, 17 and 18, and the index ends at 19.
        if (family == PokerTableCode::kStud)
            ++next;
    }
    // In hold'em the seats share one card, so each receives the same one and the index moves once,
    // from 16 to 17, and only if somebody took it.
    if (family == PokerTableCode::kHoldem && dealt)
        ++next;
    header.deckIndex = next;
    outcome.script = Outcome::Script::AddCards;
}

void PokerTableMirror::DoShowdown(std::span<const uint8_t> bytes, Outcome& outcome)
{
    PokerTableState incoming;
    // ApplyPlay calls this only after checking that the bytes are long enough for a whole table.
    incoming.Read(bytes);
    if (!NamesATable(incoming.header.tableCode))
        incoming.header.tableCode = state.header.tableCode;
    state = incoming;
    outcome.showdown = true;
    const PokerSeatRecord& own = Own();
    // `expectedBank` is left at -1, so this bank is saved whatever the client last believed.
    if (own.status == PokerSeatRecord::kInHand && own.bank >= 0)
        outcome.savedBank = own.bank;
}

PokerDialogRequest PokerTableMirror::DialogWanted() const
{
    using Dialog = PokerDialogRequest::Dialog;
    const PokerSeatRecord& own = Own();
    PokerDialogRequest request;
    // The request still says Hide here. A phase without a question answers None instead, which
    // callers can tell apart.
    if (!own.toAct || own.acted || own.status != PokerSeatRecord::kInHand)
        return request;
    const PokerTableHeader& header = state.header;
    switch (header.phase)
    {
        case PokerTableHeader::kAnte:
            request.dialog = Dialog::Ante;
            break;
        case PokerTableHeader::kBetting:
            request.dialog = Dialog::MakePlay;
            request.bankroll = own.bank;
            // An unset `inPot` counts as 0. With 25 to match and 5 already in, the call costs 20.
            request.toCall = std::max(header.toMatch - std::max(own.inPot, 0), 0);
            // A raise needs a bet to raise, money left beyond the call and the server's offer. A
            // bank of exactly the call amount allows no raise.
            request.raiseAllowed = header.roundBet > 0 && own.bank > request.toCall && raiseOffered;
            request.mayCheck = std::max(own.inPot, 0) >= header.toMatch;
            request.betMinimum = betMinimum;
            request.betMaximum = betMaximum;
            break;
        case PokerTableHeader::kDiscarding:
            request.dialog = Dialog::Discard;
            break;
        default:
            request.dialog = Dialog::None;
            break;
    }
    return request;
}

PokerSeatCaption PokerTableMirror::Caption(int32_t n) const
{
    using Kind = PokerSeatCaption::Kind;
    const PokerSeatRecord& seat = state.seats[n];
    const uint8_t code = seat.caption;
    if (code == 0)
        return {Kind::Clear};
    // The local player reads its own turn's prompt where the others see "Thinking...".
    if (code == 10 || (code == 3 && n == ownSeat))
        return {Kind::HandText};
    // Together with the tests above, this leaves only codes 1 to 9, the ones kCaptionActions has
    // entries for.
    if (code > 10)
        return {Kind::Keep};
    PokerSeatCaption caption{Kind::Action, kCaptionActions[code - 1]};
    // The draw actions run on from 100, so a seat that drew three cards shows action 103.
    if (code == 4)
        caption.action += seat.cardsDrawn;
    else if (code == 6)
        caption.amount = seat.lastBet;
    else if (code == 8)
        caption.amount = seat.raise;
    return caption;
}

PokerPlayMessage PokerTableMirror::MakeAnte(bool ante)
{
    // This closes the ante dialog at once. The bank and the pot stay as they are until DoAnte
    // applies an ante message.
    state.seats[ownSeat].acted = 1;
    return Message{.code = Message::Ante, .first = ante ? 1 : 0};
}

PokerPlayMessage PokerTableMirror::MakeBet(int32_t result, int32_t raiseAmount)
{
    PokerSeatRecord& own = state.seats[ownSeat];
    own.acted = 1;
    const PokerTableHeader& header = state.header;
    const int32_t toCall = std::max(header.toMatch - std::max(own.inPot, 0), 0);
    // The same money test as in DialogWanted, but without the server's raise offer. When it fails,
    // result 2 is sent as an open.
    const bool betStands = header.roundBet > 0 && own.bank > toCall;
    Message message{.code = Message::Bet};
    // Any result other than 1 or 2 ends as a fold with no money.
    uint8_t kind = Message::kFold;
    if (result == 2)
    {
        kind = betStands ? Message::kRaise : Message::kOpen;
        // The amount sent includes the call. With 25 to match, 5 in, a raise of 10, a standing bet
        // and 100 in the bank, `first` is 30 and `second` is 10.
        message.first = Plus(std::max(raiseAmount, 0), toCall);
        message.second = kind == Message::kRaise ? std::max(raiseAmount, 0) : 0;
    }
    else if (result == 1)
    {
        kind = toCall != 0 ? Message::kCall : Message::kCheck;
        message.first = toCall;
    }
    // A player cannot put in more than the bank, so a call of 20 with 12 left sends 12. An unknown
    // bank of -1 sends 0.
    message.first = std::clamp(message.first, 0, std::max(own.bank, 0));
    // A bet carries no deck, and its kind travels in the first deck byte instead.
    message.deck[0] = kind;
    return message;
}

PokerPlayMessage PokerTableMirror::MakeDiscards(const std::array<bool, 5>& marked)
{
    PokerSeatRecord& own = state.seats[ownSeat];
    own.acted = 1;
    Message message{.code = Message::Discard};
    size_t count = 0;
    // Empty slots are skipped because a zero would end the list early for DoDiscard. The marked
    // cards are packed together from the front.
    for (int32_t k = 0; k < kMaxDiscards; ++k)
        if (marked[k] && own.cards[k] != 0)
            message.discards[count++] = own.cards[k];
    return message;
}

PokerSeatRecord PokerTableMirror::MakeOwnRecord(int32_t bank, uint8_t picture) const
{
    // Works on a copy, so the mirror keeps its own bank and picture. Fields not set below, such as
    // the name and the cards, go out as the mirror holds them.
    PokerSeatRecord record = Own();
    record.seat = static_cast<uint8_t>(ownSeat);
    record.bank = bank;
    record.partialBank = 0;
    record.picture = picture;
    record.version = kClientVersion;
    return record;
}

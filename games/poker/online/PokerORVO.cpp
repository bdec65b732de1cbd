/*
 * Takes the server's records into a mirror of the table, makes the room's table follow that
 * mirror, and sends the local player's answers as records built from it. A record goes first
 * through Apply, which changes the mirror and leaves what happened in outcome, then through
 * Follow, which reads both to send replies, redraw the table, start a card script and choose a
 * dialog. While a script runs, DealCardTo flies single cards and CardsLanded lays the hands out
 * again from the mirror. InitTable has to run first, since records are ignored while tableOpen is
 * 0.
 */
#include "games/poker/online/PokerORVO.h"

#include "casino/characters/BoardCharacter.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelGame.h"
#include "engine/kel/kelList.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/SystemMessageBox.h"
#include "games/poker/online/AddCardsScriptORVO.h"
#include "games/poker/online/DealDrawScriptORVO.h"
#include "games/poker/online/DiscardDrawScriptORVO.h"
#include "games/poker/online/PokerTableCode.h"
#include "games/poker/online/WEXAnteDialog.h"
#include "games/poker/online/WEXBetDialog.h"
#include "games/poker/online/WEXDiscardDialog.h"
#include "games/poker/online/WEXMakePlayDialog.h"
#include "games/poker/online/WEXPokerCard.h"
#include "games/poker/online/WEXPokerCardActor.h"
#include "games/poker/online/WEXPokerDeck.h"
#include "games/poker/online/WEXPokerGame.h"
#include "games/poker/online/WEXPokerPlayer.h"
#include "games/poker/online/WEXRoomPoker.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
constexpr const char* kOutOfDateText = "Your copy of Dravo Internet Poker has an out-of-date "
                                       "version number.  Please update or reinstall.";

// One line of the table's money and cards, so that a run's trace shows what this copy held at
// the showdown beside what the server then sent: each seat as status/bank/in pot/winner/cards.
void TraceTable(const char* whose, const PokerTableState& state)
{
    std::string line = std::string("POKER: ") + whose + " pot " + std::to_string(state.header.pot);
    for (const PokerSeatRecord& seat : state.seats)
    {
        line += " " + std::to_string(seat.status) + "/" + std::to_string(seat.bank) + "/" +
                std::to_string(seat.inPot) + "/" + std::to_string(seat.winner) + "/";
        for (uint8_t card : seat.cards)
        {
            constexpr char kDigits[] = "0123456789abcdef";
            // High half first: a card byte of 43 is written as 2b and an empty slot as 00, so each
            // card takes two digits and the slots can be told apart without separators.
            line += kDigits[card >> 4];
            line += kDigits[card & 15];
        }
    }
    DebugPrint("%s\n", line.c_str());
}

uint8_t LocalPicture()
{
    const Game* game = TheCasinoGame();
    return game ? static_cast<uint8_t>(game->GetLocalPicture()) : 0;
}
} // namespace

PokerORVO* PokerORVO::current = nullptr;

PokerORVO::PokerORVO(ORVO* connection)
    : GameORVO(connection), mirror(connection ? connection->GetOwnPlayerNumber() : 0)
{
    // The newest adapter takes the place at once, even if an older one still holds it; the
    // destructor and Shutdown allow for that.
    current = this;
}

std::unique_ptr<GameORVO> PokerORVO::Make(ORVO* connection)
{
    return std::make_unique<PokerORVO>(connection);
}

PokerORVO::~PokerORVO()
{
    // A newer adapter may already be in place, and the end of an older one must not clear it.
    if (current == this)
        current = nullptr;
}

void PokerORVO::Shutdown()
{
    // Only the place is given up here. The mirror, the connection and tableOpen keep their values
    // until the adapter itself ends.
    if (current == this)
        current = nullptr;
}

// Answers from the mirror when the code is known there; otherwise it reads the session's game
// option and stores the result, so later calls and the refresh methods find it in the header. An
// unknown code is reported as -1.
int16_t PokerORVO::GetTableCode()
{
    uint8_t code = mirror.State().header.tableCode;
    if (code == PokerTableCode::kUnknown && connection)
    {
        code = PokerTableCode::FromGameOption(connection->GetGameOption("game"));
        mirror.SetTableCode(code);
    }
    return code == PokerTableCode::kUnknown ? int16_t{-1} : int16_t{code};
}

void PokerORVO::InitTable()
{
    // The old code is forgotten first, because GetTableCode asks the session only while the
    // mirror's code is unknown and would otherwise keep the code of an earlier table.
    mirror.SetTableCode(PokerTableCode::kUnknown);
    GetTableCode();
    if (connection)
    {
        mirror.SetOwnSeat(connection->GetOwnPlayerNumber());
        if (Game* game = TheCasinoGame())
            game->SetWindowTitle(connection->GetGameOption("game").c_str());
    }
    mirror.Reset();
    // From here on HandleServerMessage accepts records, so the mirror has to be set up by now.
    tableOpen = 1;
    ready = true;
}

void PokerORVO::SendSeatRecord()
{
    // Without a connection the record is still built, with -1 for the bank, but it goes nowhere.
    const int32_t bank = connection ? connection->GetBank() : -1;
    std::array<uint8_t, PokerSeatRecord::kSize> bytes{};
    mirror.MakeOwnRecord(bank, LocalPicture()).Write(bytes);
    if (connection)
        connection->SendToServer(kOwnSeat, bytes);
}

// Antes, bets, discards, picture changes and bank notices all leave through here as one fixed-size
// record. With no connection the play is dropped and the caller is not told.
void PokerORVO::SendPlay(const PokerPlayMessage& message)
{
    std::array<uint8_t, PokerPlayMessage::kSize> bytes{};
    message.Write(bytes);
    if (connection)
        connection->SendToServer(kPlay, bytes);
}

void PokerORVO::SendAnte(bool ante)
{
    SendPlay(mirror.MakeAnte(ante));
}

void PokerORVO::SendBet(int32_t result, int32_t raiseAmount)
{
    SendPlay(mirror.MakeBet(result, raiseAmount));
}

void PokerORVO::SendDiscards(const std::array<bool, 5>& marked)
{
    SendPlay(mirror.MakeDiscards(marked));
}

void PokerORVO::SendChangeGender()
{
    // The first field carries the picture number; the fields not named here stay zero.
    SendPlay(PokerPlayMessage{.code = PokerPlayMessage::ChangeGender, .first = LocalPicture()});
}

void PokerORVO::SendPartialBank()
{
    SendPlay(PokerPlayMessage{.code = PokerPlayMessage::PartialBank,
                              .first = connection ? connection->GetBank() : 0});
}

int32_t PokerORVO::HasPartialBank(int32_t seat) const
{
    // The range is tested before the mirror is indexed, so a seat outside the table simply counts
    // as having no partial bank.
    return seat >= 0 && seat < PokerTableState::kSeats ? mirror.Seat(seat).partialBank : 0;
}

int32_t PokerORVO::PlayerRemoved(int32_t player)
{
    std::array<uint8_t, PokerSeatRecord::kSize> bytes{};
    // Byte 4 is the place PokerSeatRecord keeps its seat number. The rest of the record stays
    // zero, so the number is all it tells.
    bytes[4] = static_cast<uint8_t>(player);
    if (connection)
        connection->SendToServer(kPlayerRemoved, bytes);
    return 0;
}

void PokerORVO::HandleServerMessage(int32_t sender, uint8_t kind, std::span<const uint8_t> data)
{
    // A game already closed for a newer peer takes no more of its records.
    if (OutOfDateVersion || !tableOpen)
        return;
    // Apply has to come first: Follow works only from the outcome and the mirror that it leaves.
    Apply(kind, data);
    Follow();
}

// Each branch sets outcome, an unknown kind to a dropped one, so Follow can't act a second time on
// the result of an earlier record.
void PokerORVO::Apply(uint8_t kind, std::span<const uint8_t> data)
{
    switch (kind)
    {
        case kState:
            DebugPrint("HandleServerMessage(): MFS_STATE\n");
            outcome = mirror.ApplyState(data);
            break;
        case kPlayMessage:
        {
            DebugPrint("HandleServerMessage(): MFS_PLAY\n");
            // The code's four bytes are joined lowest first, hence the length test: 6, 0, 0, 0
            // gives 6 and traces PP_REQUESTDISCARDS. A code without a name leaves no line.
            if (data.size() >= 4)
                if (const char* name = PokerPlayMessage::Name(data[0] | data[1] << 8 |
                                                              data[2] << 16 | data[3] << 24))
                    DebugPrint("DoPLAY(): %s\n", name);
            // Only a showdown play long enough to hold a whole table state is traced. The flag is
            // worked out once, so the lines before and after ApplyPlay come as a pair.
            const bool showdown = data.size() >= PokerTableState::kSize &&
                                  data[0] == PokerPlayMessage::RequestShowdown;
            if (showdown)
                TraceTable("mine before the showdown", mirror.State());
            outcome = mirror.ApplyPlay(data);
            if (showdown)
                TraceTable("the server's at the showdown", mirror.State());
            break;
        }
        case kPlayer:
            DebugPrint("HandleServerMessage(): MFS_PLAYER\n");
            outcome = mirror.ApplySeat(data);
            break;
        default:
            outcome = PokerMirrorOutcome::Dropped();
            break;
    }
    if (outcome.dropped)
        DebugPrint("POKER: dropped a record of kind %d that no table can hold\n", kind);
}

void PokerORVO::Follow()
{
    // Being out of date ends everything at once: CloseOutOfDate closes the session's game, so no
    // member may be used after it returns.
    if (outcome.outOfDate)
    {
        CloseOutOfDate();
        return;
    }
    // This reply and the bank's saving stand ahead of the test for a dropped record, so they are
    // carried out even when the table itself has nothing to redraw.
    if (outcome.seatMissing && connection)
        connection->SendToServer(kSeatMissing, {});
    if (outcome.savedBank && connection)
        connection->SaveBank(*outcome.savedBank, outcome.expectedBank);
    if (outcome.dropped)
        return;
    RefreshCaptions();
    RefreshTable();
    RefreshChips();
    RefreshWinners();
    // The cards are laid out at once only when no script was asked for or none could start. With a
    // script running, doing it here would show the new cards before they had flown.
    if (outcome.script == PokerMirrorOutcome::Script::None || !StartCardScript())
        RefreshCards();
    ShowAppropriateDialog();
}

bool PokerORVO::StartCardScript()
{
    WEXPokerGame* table = WEXPokerGame::Current();
    CasinoRoom* room = CasinoRoom::Current();
    kelScript* roomScript = room ? room->GetScript() : nullptr;
    // Nothing has been touched yet, so on false the caller can still lay the cards out directly.
    if (!table || !roomScript)
        return false;
    PokerCardScriptORVO* script = nullptr;
    int32_t pause = 0;
    switch (outcome.script)
    {
        case PokerMirrorOutcome::Script::Deal:
            pause = table->PlayShuffleSound();
            // A deal starts from empty hands; cards left from the last hand would push the new
            // ones aside, as DealCardTo places a card by the number already held.
            PutCardsAway();
            script = new DealDrawScriptORVO;
            break;
        case PokerMirrorOutcome::Script::Discard:
            if (outcome.drawSound)
                pause = table->PlayShuffleSound();
            // The discards go before the script starts, for the same count. With two of five gone
            // the seat holds 3, so the next card flies to 13 * 3 = 39 right of the anchor rather
            // than 65.
            DropDiscards(outcome.scriptSeat);
            script = new DiscardDrawScriptORVO(outcome.scriptSeat);
            break;
        default:
            // The board card is heard once for the whole table, not once a seat.
            if (mirror.Family() == PokerTableCode::kHoldem)
                pause = table->PlayCardSound();
            script = new AddCardsScriptORVO;
            break;
    }
    script->SetStartPause(pause);
    table->SetReadyForMessages(false);
    // The room's script gets the new script as a bare pointer; no copy is kept here and nothing
    // here deletes it. The start pause has to be set before this point.
    roomScript->SetScript(script);
    return true;
}

// Compares the cards the seat holds on the table with those its record now names. Apply has
// already updated the mirror, so a held card missing from the record was discarded, while a named
// card not yet held is left for the script to fly.
void PokerORVO::DropDiscards(int32_t seat)
{
    WEXPokerGame* table = WEXPokerGame::Current();
    WEXPokerPlayer* player = table ? table->GetSeat(seat) : nullptr;
    if (!player || !player->GetCardList())
        return;
    const auto& kept = mirror.Seat(seat).cards;
    kelList* cards = player->GetCardList();
    // Runs from the end because Remove shortens the list; going forward would skip the card that
    // moves into the freed place.
    for (int32_t i = cards->Count() - 1; i >= 0; --i)
    {
        auto* card = static_cast<WEXPokerCard*>(cards->At(i));
        if (std::find(kept.begin(), kept.end(), card->GetCardByte()) != kept.end())
            continue;
        cards->Remove(card);
        if (WEXPokerCardActor* sprite = card->GetSprite())
            sprite->Hide();
    }
    player->ArrangeDrawCards(seat == mirror.OwnSeat());
}

// Adds the card to the seat's list before it flies, so the next call counts it and aims one place
// further on.
void PokerORVO::DealCardTo(int32_t seat, int32_t slot, bool faceUp, kelScript* caller)
{
    // Each way out without a flight goes through here. FlyCard is otherwise what receives the
    // caller, so a plain return would leave the script waiting for a landing that never comes.
    const auto wake = [caller]
    {
        if (caller)
            caller->SetTicks(0);
    };
    WEXPokerGame* table = WEXPokerGame::Current();
    WEXPokerDeck* deck = table ? table->GetDeck() : nullptr;
    WEXPokerPlayer* player = table ? table->GetSeat(seat) : nullptr;
    if (!player || !player->GetCardList() || slot < 0 || slot >= PokerSeatRecord::kCards)
        return wake();
    // The slot was tested above, so the index is in range. A zero byte is an empty slot and has no
    // card to find.
    const uint8_t byte = mirror.Seat(seat).cards[static_cast<size_t>(slot)];
    WEXPokerCard* card = byte != 0 && deck ? deck->FindCard(byte) : nullptr;
    // At a board-card table slots 0 and 1 are the seat's own cards and those from 2 up belong to
    // the board. Board cards are silent here because StartCardScript has already played their
    // sound.
    const bool board = mirror.Family() == PokerTableCode::kHoldem && slot >= 2;
    const int32_t pause = card && !board ? table->PlayCardSound() : 0;
    if (!card || player->GetCardList()->Contains(card))
        return wake();
    // Counted before the card is added, so the first card lands on the anchor itself and the third
    // 26 to its right.
    const int32_t held = player->GetCardList()->Count();
    player->GetCardList()->AddToEnd(card);
    const WEXPokerPlayer::Point anchor = player->GetCardAnchor();
    // Board cards go to one fixed row whatever the seat, placed by slot and not by count: slot 2
    // lands at x 179 + 26 = 205, slot 3 at 218.
    const WEXPokerGame::Point target = board ? WEXPokerGame::Point{179 + 13 * slot, 201}
                                             : WEXPokerGame::Point{anchor.x + 13 * held, anchor.y};
    table->FlyCard(card, target, faceUp, caller, pause);
}

void PokerORVO::CardsLanded()
{
    // Rebuilds all the hands from the mirror, so where a flight left a card has no lasting effect.
    RefreshCards();
}

void PokerORVO::RefreshCaptions()
{
    WEXPokerGame* table = WEXPokerGame::Current();
    if (!table)
        return;
    // At a board-card table only the hole cards are the seat's to hide; the board stays.
    const int32_t hidden = mirror.Family() == PokerTableCode::kHoldem ? 2 : 7;
    for (int32_t n = 0; n < WEXPokerGame::kSeats; ++n)
    {
        WEXPokerPlayer* seat = table->GetSeat(n);
        if (!seat)
            continue;
        const PokerSeatRecord& record = mirror.Seat(n);
        if (record.status != PokerSeatRecord::kEmpty)
        {
            seat->SetKind(WEXPokerPlayer::kPlayer);
            if (BoardCharacter* character = seat->GetCharacter())
            {
                // A chair the server has just filled still shows the open seat.
                if (character->GetKind() == Gambler::kOpenSeat)
                    character->SetCharacter(Gambler::kHuman, 1);
                // The name may fill its array without a closing zero. The string copy adds one,
                // and c_str then ends the name at its first zero.
                const std::string name(record.name.data(), record.name.size());
                character->SetName(name.c_str());
                if (character->GetPicture() != record.picture)
                    character->SetPicture(record.picture);
            }
            if (!seat->IsShown())
                seat->ShowSeat();
        }
        else if (seat->GetKind() != WEXPokerPlayer::kEmpty)
        {
            // Reached only when the seat was still taken, so a seat that is already empty is not
            // hidden again with each record.
            seat->SetKind(WEXPokerPlayer::kEmpty);
            seat->HideSeat(hidden);
        }
        seat->SetMoney(record.bank);
        seat->UpdateMoneyCaption(1);
        const PokerSeatCaption caption = mirror.Caption(n);
        switch (caption.kind)
        {
            case PokerSeatCaption::Kind::Clear:
                seat->HideHandName();
                seat->ClearAction();
                break;
            case PokerSeatCaption::Kind::Action:
                seat->ShowAction(caption.action, caption.amount);
                break;
            case PokerSeatCaption::Kind::HandText:
                // The prompt is copied for the same reason as the name: its array need not end in
                // a zero.
                seat->ShowHandText(std::string(record.prompt.data(), record.prompt.size()).c_str());
                break;
            // Whatever the seat shows at the moment stays.
            case PokerSeatCaption::Kind::Keep:
                break;
        }
    }
}

void PokerORVO::RefreshCards()
{
    WEXPokerGame* table = WEXPokerGame::Current();
    WEXPokerDeck* deck = table ? table->GetDeck() : nullptr;
    if (!deck)
        return;
    // Board cards stand in every seat's record: all are put away before any is laid out.
    PutCardsAway();
    const int32_t family = PokerTableCode::TableFamily(mirror.State().header.tableCode);
    for (int32_t n = 0; n < WEXPokerGame::kSeats; ++n)
    {
        WEXPokerPlayer* seat = table->GetSeat(n);
        const PokerSeatRecord& record = mirror.Seat(n);
        if (record.status == PokerSeatRecord::kEmpty)
            continue;
        // Empty slots are skipped and the rest close up, so a card's place in the list can be
        // lower than its slot in the record.
        for (uint8_t byte : record.cards)
            if (WEXPokerCard* card = byte != 0 ? deck->FindCard(byte) : nullptr)
            {
                seat->GetCardList()->AddToEnd(card);
                if (WEXPokerCardActor* sprite = card->GetSprite())
                    sprite->Show();
            }
        // Faces show at the local player's seat and at a seat whose record says show; the other
        // hands lie face down.
        const bool faces = n == mirror.OwnSeat() || record.show != 0;
        if (family == 1)
            seat->ArrangeStudCards(faces, !faces);
        else if (family == 2)
            seat->ArrangeHoldemCards(faces);
        else
            seat->ArrangeDrawCards(faces);
    }
}

// Clears only what the table displays. The mirror is left alone, so RefreshCards or a card script
// can build the hands again.
void PokerORVO::PutCardsAway()
{
    WEXPokerGame* table = WEXPokerGame::Current();
    for (int32_t n = 0; table && n < WEXPokerGame::kSeats; ++n)
        if (WEXPokerPlayer* seat = table->GetSeat(n))
        {
            seat->HideCards(PokerSeatRecord::kCards);
            seat->EmptyCardLists();
        }
}

void PokerORVO::RefreshTable()
{
    WEXPokerGame* table = WEXPokerGame::Current();
    if (!table)
        return;
    const PokerTableHeader& header = mirror.State().header;
    table->SetFamily(PokerTableCode::TableFamily(header.tableCode));
    // A negative pot is shown as 0.
    table->ShowPot(std::max(header.pot, 0));
    // While the code is unknown the title already on display stays.
    if (header.tableCode != PokerTableCode::kUnknown)
        table->ShowVariantTitle(PokerTableCode::Variant(header.tableCode));
    // A dealer number beyond the table's seats becomes -1. The button then moves only when the
    // dealer has changed, not with each record.
    const int32_t dealer = header.dealer < WEXPokerGame::kSeats ? header.dealer : -1;
    if (dealer != table->GetDealer())
    {
        table->SetDealer(dealer);
        table->MoveDealerButton();
    }
}

void PokerORVO::RefreshChips()
{
    WEXPokerGame* table = WEXPokerGame::Current();
    if (!table)
        return;
    // Clearing comes before adding, so a record that does both leaves just its new chips on the
    // table.
    if (outcome.chipsCleared)
        table->ClearTable(false, true);
    if (outcome.chipsIn > 0)
    {
        table->AddChipsToPot(outcome.chipsIn);
        // A table laid anew shows what is in the pot without the sound of a bet.
        if (!outcome.fullState)
            table->PlayChipSound();
    }
    if (!outcome.showdown)
        return;
    std::vector<WEXPokerGame::Point> winners;
    for (int32_t n = 0; n < WEXPokerGame::kSeats; ++n)
    {
        const PokerSeatRecord& record = mirror.Seat(n);
        const WEXPokerPlayer* seat = table->GetSeat(n);
        const BoardCharacter* character = seat ? seat->GetCharacter() : nullptr;
        // The winner flag counts only together with the in-hand status. Several seats can pass,
        // and the pile is then given all their places; the list may also be empty.
        if (character && record.winner && record.status == PokerSeatRecord::kInHand)
            winners.push_back({character->GetPlaqueX(), character->GetPlaqueY()});
    }
    table->SlideChipsTo(winners);
}

void PokerORVO::RefreshWinners()
{
    WEXPokerGame* table = WEXPokerGame::Current();
    for (int32_t n = 0; table && n < WEXPokerGame::kSeats; ++n)
        if (WEXPokerPlayer* seat = table->GetSeat(n))
        {
            const PokerSeatRecord& record = mirror.Seat(n);
            // The same test RefreshChips uses to slide the pile. The two have to stay alike, or
            // the chips would go to a seat without a marker.
            if (record.winner && record.status == PokerSeatRecord::kInHand)
                seat->ShowWinnerMarker();
            else
                seat->HideWinnerMarker();
        }
}

void PokerORVO::ShowAppropriateDialog()
{
    WEXRoomPoker* room = WEXRoomPoker::Current();
    if (!room || !WEXPokerGame::Current())
        return;
    using Dialog = PokerDialogRequest::Dialog;
    const PokerDialogRequest request = mirror.DialogWanted();
    // A missing dialog counts as not shown, so the cases below can ask about one that does not
    // exist yet.
    const auto shown = [](const kelPlane* dialog) { return dialog && !dialog->IsHidden(); };
    switch (request.dialog)
    {
        case Dialog::Hide:
            room->HideDialogs();
            break;
        case Dialog::Ante:
            // An open dialog is left alone here and in the cases below, so a record that arrives
            // while the player is choosing doesn't start it afresh.
            if (!shown(room->GetAnteDialog()))
                room->PrepareDialog(WEXRoomPoker::kAnte);
            break;
        case Dialog::MakePlay:
            // The bet dialog belongs to the same turn; without this test a record arriving while
            // the player sets an amount would bring the first dialog back.
            if (shown(room->GetMakePlayDialog()) || shown(room->GetBetDialog()))
                break;
            // PrepareDialog has to come first, as the dialog is used on the next line without a
            // test for null.
            room->PrepareDialog(WEXRoomPoker::kMakePlay);
            room->GetMakePlayDialog()->ShowTurn(request);
            break;
        case Dialog::Discard:
            if (shown(room->GetDiscardDialog()))
                break;
            room->PrepareDialog(WEXRoomPoker::kDiscard);
            {
                std::array<uint8_t, DiscardMarks::kCards> cards{};
                // Only the record's first DiscardMarks::kCards slots are offered for discarding.
                std::copy_n(mirror.Own().cards.begin(), cards.size(), cards.begin());
                room->GetDiscardDialog()->Show(cards, PokerTableMirror::kMaxDiscards);
            }
            break;
        case Dialog::None:
            break;
    }
}

// Closing the game ends this adapter, so it comes last: nothing of the table is touched after.
void PokerORVO::CloseOutOfDate()
{
    // Both marks are set before the message box opens, so a record handed in while it is up is
    // turned away by HandleServerMessage.
    OutOfDateVersion = 1;
    tableOpen = 0;
    ShowMessageBox(nullptr, kOutOfDateText, "Network Game", MB_TASKMODAL | MB_ICONEXCLAMATION);
    if (TheGame)
        TheGame->RequestRoom(ORVO::kWaitingRoom);
    if (ORVO* session = connection)
        session->CloseGame();
}

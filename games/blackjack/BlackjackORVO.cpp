/*
 * Keeps the client's copy of an online blackjack table in step with the server and sends back the
 * local player's choices. HandleServerMessage sorts what arrives into whole tables, seat records
 * and play messages, whose handlers update the shared state records and the seats, hands and bets
 * of TheBj. A request raises doIt for the named seats and an answer raises didIt, so a question is
 * open while the first is set and the second is not. The send methods leave cards and banks alone,
 * since those change when the server's play message comes in.
 */
#include "games/blackjack/BlackjackORVO.h"

#include "casino/bank/CasinoBet.h"
#include "casino/bank/GamblersBank.h"
#include "casino/bank/Money.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/online/ORVO.h"
#include "casino/online/RoomORVO.h"
#include "casino/room/BetAmountControls.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/VApplication.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjBetArea.h"
#include "games/blackjack/BjCard.h"
#include "games/blackjack/BjDeck.h"
#include "games/blackjack/BjHand.h"
#include "games/blackjack/BjNetBot.h"
#include "games/blackjack/BjPlayer.h"
#include "games/blackjack/DealBJScriptORVO.h"

#include <algorithm>

namespace
{
constexpr int32_t kStakes[] = {25, 100, 500, 2500};
constexpr int32_t kBetChipSound = 100001;
constexpr uint32_t kYesNoFlags = 0x2004;
constexpr uint32_t kOutOfDateFlags = 0x2030;

// Result byte 2 to 7 as the hand's marker.
constexpr int16_t kResultMarkers[] = {
    BjHand::kNoMarker,   BjHand::kNoMarker,        BjHand::kPushMarker, BjHand::kWinMarker,
    BjHand::kLoseMarker, BjHand::kBlackjackMarker, BjHand::kBustMarker, BjHand::kSurrenderMarker};

// Works in 64 bits because a large bank times 100 does not fit in 32. A negative bank counts as 0
// and a cents byte above 99 is dropped, so bank 12 with cents 50 gives 1250 and with cents 200
// gives 1200.
int64_t CentsOf(const BjSeatRecord& record)
{
    return int64_t{std::max(record.bank, 0)} * 100 + (record.cents <= 99 ? record.cents : 0);
}

Money MoneyOf(const BjSeatRecord& record)
{
    return MakeMoney(std::max(record.bank, 0), record.cents <= 99 ? record.cents : 0);
}

void Debug(const char* text)
{
    DebugPrint("%s", text);
}

} // namespace

// The cards' view is loaded before the first deal, so that no card waits for it.
BlackjackORVO::BlackjackORVO(ORVO* connection) : GameTableORVO(TheBj, connection)
{
    if (ResourceManager* resources =
            TheApplication ? TheApplication->GetResourceManager() : nullptr)
        resources->Preload(kResourceTex, BjCard::kFlatView);
}

// Gives -1 without a connection or when the player number is outside the seats, so the result has
// to be tested before it indexes state.seats.
int32_t BlackjackORVO::OwnSeat() const
{
    const int32_t own = connection ? connection->GetOwnPlayerNumber() : -1;
    return own >= 0 && own < BjSeatRecord::kSeats ? own : -1;
}

BjPlayer* BlackjackORVO::Seat(int32_t seat) const
{
    return TheBj ? TheBj->GetSeat(seat) : nullptr;
}

int32_t BlackjackORVO::PlayerRemoved(int32_t player)
{
    std::array<uint8_t, BjSeatRecord::kSize> bytes{};
    bytes[4] = static_cast<uint8_t>(player);
    connection->SendToServer(kRemoved, bytes);
    return 0;
}

int16_t BlackjackORVO::GetTableCode()
{
    // The code is kept after the first success; ResetTableState clears it so that a new table's
    // option gets read.
    if (tableCode != BjTableState::kUnknownTable)
        return tableCode;
    constexpr const char* kStakesTexts[] = {"$25", "$100", "$500", "$2,500", "$2500"};
    const std::string option = connection ? connection->GetGameOption("game") : std::string();
    int32_t stakes = -1;
    // The scan does not stop at a match, because "$2500" also contains "$25": i = 0 sets stakes to
    // 0, then i = 4 sets them to min(4, 3) = 3, the same index that "$2,500" gets.
    for (int32_t i = 0; i < 5; ++i)
        if (option.find(kStakesTexts[i]) != std::string::npos)
            stakes = std::min(i, 3);
    // A failure is returned without being stored, so a later call tries the option text again.
    if (option.find("Blackjack") == std::string::npos || stakes < 0)
        return -1;
    tableCode = static_cast<int16_t>(10 * kGameNumber + stakes);
    return tableCode;
}

void BlackjackORVO::SetStakes()
{
    const int32_t code = state.tableCode;
    // An unrecognised table arrives from ResetTableState as -1 cast to a byte, 255, whose last
    // digit 5 fails the test, and the stakes become 0.
    const bool known = code / 10 == kGameNumber && code % 10 < 4;
    if (Game* game = TheCasinoGame())
        game->SetTableStakes(known ? kStakes[code % 10] : 0);
}

void BlackjackORVO::ResetTableState()
{
    // The order matters: the cached code goes before GetTableCode is called, the fresh state is in
    // place before the code is written into it, and SetStakes reads the code from there.
    tableCode = BjTableState::kUnknownTable;
    playsItself = BjNetBot::IsOn();
    state = BjTableState();
    state.tableCode = static_cast<uint8_t>(GetTableCode());
    if (Game* game = TheCasinoGame())
        game->SetWindowTitle(connection->GetGameOption("game").c_str());
    SetStakes();
    insuranceSettled = false;
}

void BlackjackORVO::SendSeatRecord()
{
    const int32_t own = OwnSeat();
    if (own < 0)
        return;
    BjSeatRecord record = state.seats[own];
    record.seat = static_cast<uint8_t>(own);
    record.bank = connection->GetBank();
    record.cents = 0;
    record.serverFlag = 0;
    Game* game = TheCasinoGame();
    record.picture = static_cast<uint8_t>(game ? game->GetLocalPicture() : 0);
    record.version = BjSeatRecord::kVersion;
    connection->SendToServer(kSeatRecord, record.Bytes());
}

// Matches the character pointer among the present seats and gives 0 when none fits. The flag is
// raised by DoPartialBank and also arrives in seat records.
int32_t BlackjackORVO::GetSeatPlaqueFlag(const BoardCharacter* character) const
{
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
        if (state.seats[seat].present && Seat(seat) && Seat(seat)->GetCharacter() == character)
            return state.seats[seat].serverFlag;
    return 0;
}

void BlackjackORVO::HandleServerMessage(int32_t, uint8_t kind, std::span<const uint8_t> data)
{
    if (OutOfDateVersion)
        return;
    switch (kind)
    {
        case kState:
            Debug("HandleServerMessage(): MFS_STATE\n");
            if (data.size() == BjTableState::kSize)
                ApplyTableState(data);
            break;
        case kPlayMessage:
            Debug("HandleServerMessage(): MFS_PLAY\n");
            DoPlay(data);
            break;
        case kPlayer:
            Debug("HandleServerMessage(): MFS_PLAYER\n");
            if (data.size() == BjSeatRecord::kSize)
                if (auto record = BjSeatRecord::Read(data))
                    ApplySeatMessage(*record);
            break;
        default:
            break;
    }
    // Closing the game ends this adapter: nothing of it may run after.
    if (closePending)
        CloseOutOfDate();
}

void BlackjackORVO::CloseOutOfDate()
{
    // Members are finished with before CloseGame, because this object may be gone when it returns.
    // What follows uses the local pointer, globals and constants.
    closePending = false;
    ORVO* core = connection;
    core->CloseGame();
    ShowMessageBox(nullptr,
                   "Your copy of Dravo Internet Casino has an out-of-date version number.  Please "
                   "update or reinstall.",
                   "Network Game", kOutOfDateFlags);
    if (Game* game = TheCasinoGame())
        game->RequestRoom(RoomORVO::kRoomNumber);
}

// Seat records.

void BlackjackORVO::ApplySeatMessage(const BjSeatRecord& record)
{
    if (!record.present)
        ClearSeat(record);
    else
    {
        ApplySeatRecord(record);
        if (OutOfDateVersion)
            return;
    }
    // ApplySeatRecord copies the bank, picture and similar fields but not the bet, cards or
    // request flags, so this store is what brings those in. After an out-of-date record it is not
    // reached.
    state.seats[record.seat] = record;
}

void BlackjackORVO::ApplySeatRecord(const BjSeatRecord& record)
{
    const int32_t seat = record.seat;
    BjSeatRecord& kept = state.seats[seat];
    kept.present = record.present;
    kept.bank = record.bank;
    kept.cents = record.cents;
    kept.serverFlag = record.serverFlag;
    kept.picture = record.picture;
    kept.version = record.version;
    ShowHumanAt(Seat(seat), record.name.data(), record.picture);
    ShowSeatBank(seat);
    // The game is not closed here because the callers are still working on this object.
    // OutOfDateVersion makes them return early, and HandleServerMessage does the closing once they
    // are done.
    if (record.version >= BjSeatRecord::kOutOfDateVersion)
    {
        OutOfDateVersion = 1;
        closePending = true;
    }
}

void BlackjackORVO::ClearSeat(const BjSeatRecord& record)
{
    const int32_t seat = record.seat;
    BjSeatRecord& kept = state.seats[seat];
    kept.present = 0;
    kept.inRound = 0;
    kept.ClearBank();
    kept.serverFlag = 0;
    BjPlayer* player = Seat(seat);
    if (!player)
        return;
    ShowOpenSeatAt(player);
    TheBj->ClearSeatBets(seat);
    player->ResetForRound();
}

void BlackjackORVO::ShowSeatBank(int32_t seat)
{
    BjPlayer* player = Seat(seat);
    if (player && player->GetBank())
        player->GetBank()->SetAmount(MoneyOf(state.seats[seat]));
}

// The whole table.

void BlackjackORVO::ApplyTableState(std::span<const uint8_t> data)
{
    std::optional<BjTableState> received = BjTableState::Read(data);
    if (!received)
        return;
    // A marked record for another seat turns the message into news of that seat, and the rest of
    // the table is left as it was. The first marked record decides, and a mark on the own seat
    // lets the whole table through.
    for (const BjSeatRecord& record : received->seats)
        if (record.mark)
        {
            if (record.seat != OwnSeat())
                return ApplySeatMessage(record);
            break;
        }
    state = *received;
    SetStakes();
    // Cards go back before any are placed, because ShowCard looks for each one among the undealt
    // cards of the shoe.
    if (TheBj)
        TheBj->CollectCards(0);
    RebuildBets();
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
    {
        if (TheBj)
            TheBj->SetTurn(seat);
        if (!state.seats[seat].present)
        {
            ClearSeat(state.seats[seat]);
            continue;
        }
        ApplySeatRecord(state.seats[seat]);
        if (OutOfDateVersion)
            return;
        PlaceSeatCards(seat);
    }
    PlaceDealerCards();
    ShowResults();
    if (TheBj)
    {
        // The two limits differ on purpose of the dealer: at kDealerSeat the turn is still set,
        // but MakeCurrent gets -1.
        TheBj->SetTurn(state.currentSeat < BjTableState::kNoSeat ? state.currentSeat : Bj::kNoTurn);
        MakeCurrent(state.currentSeat < BjTableState::kDealerSeat ? state.currentSeat : -1);
    }
    // Comes last, since it may open the action dialog or let the bot answer at once, and both need
    // the bets and cards in place.
    EnableAppropriateAction();
}

// Serves the dealer as well as the seats. It takes an undealt card with the wanted byte from the
// shoe, places it and adds it to the hand; without a table, player or matching card nothing
// happens.
void BlackjackORVO::ShowCard(int32_t seat, uint8_t cardByte, bool faceDown, bool sideways)
{
    BjPlayer* player = Seat(seat);
    BjDeck* shoe = TheBj ? TheBj->GetShoe() : nullptr;
    BjCard* card = shoe && player ? shoe->FindUndealtCard(cardByte) : nullptr;
    if (!card)
        return;
    BjHand& hand = player->GetHand();
    hand.NextCardPosition(sideways);
    card->MoveTo(hand.GetNextCardX(), hand.GetNextCardY());
    card->SetSideways(sideways);
    if (!hand.AddCard(card))
        return;
    // Copies at one table can be compared card by card from their traces.
    DebugPrint("BLACKJACK: card %d %02x\n", static_cast<int>(seat),
               static_cast<unsigned>(cardByte));
    if (faceDown)
        card->ShowBack(BjTableState::kDealerSeat);
    else
        card->ShowFace(seat);
    card->Show();
    hand.UpdateAllTotals(TheBj->GetRules().showTotals != 0);
}

void BlackjackORVO::PlaceSeatCards(int32_t seat)
{
    const BjSeatRecord& record = state.seats[seat];
    BjPlayer* player = Seat(seat);
    if (!player)
        return;
    BjHand& hand = player->GetHand();
    for (int32_t split = 0; split < BjSeatRecord::kHands; ++split)
    {
        if (record.hands[split][0] == 0)
            continue;
        // Splits the hand on screen until it has the wanted index: for split = 1 with one hand
        // present, 1 <= 1 holds and one split is made. A refused split ends the loop.
        while (hand.GetHands() <= split && hand.Split())
            ;
        hand.SetCurrent(split);
        // The card drawn for a double is the hand's third, index 2, and lies sideways.
        for (int32_t c = 0; c < BjSeatRecord::kHandCards; ++c)
            if (record.hands[split][c] != 0)
                ShowCard(seat, record.hands[split][c], false, c == 2 && record.doubled[split]);
        if (record.result[split] != BjSeatRecord::kNone)
            hand.FinishHand();
    }
    if (record.currentHand != BjSeatRecord::kNoHand)
    {
        hand.SetCurrent(record.currentHand);
        hand.HighlightCurrentHand();
    }
    else
        hand.SetCurrent(0);
}

void BlackjackORVO::PlaceDealerCards()
{
    // The dealer's first card goes face down whatever the phase; DoRequestShowdown turns the hand
    // up.
    bool first = true;
    for (uint8_t card : state.dealer)
        if (card != 0)
        {
            ShowCard(BjTableState::kDealerSeat, card, first, false);
            first = false;
        }
}

void BlackjackORVO::RebuildBets()
{
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
    {
        const BjSeatRecord& record = state.seats[seat];
        BjPlayer* player = Seat(seat);
        BjBetArea* circle = player ? player->GetCircle() : nullptr;
        if (!record.present || record.bet < 0 || !circle)
            continue;
        player->SetBet(MakeMoney(record.bet, 0));
        if (record.bet > 0)
            circle->Bet(0).SetAmount(player->GetBet());
        // Puts the splits back, one per extra hand, before the doubles, so that a split hand has
        // its stake by the time it is doubled.
        for (int32_t split = 1; split < BjSeatRecord::kHands; ++split)
            if (record.hands[split][0] != 0)
            {
                player->action = kSplitAction;
                circle->ApplyAction(*player);
            }
        for (int32_t split = 0; split < BjSeatRecord::kHands; ++split)
            if (record.hands[split][0] != 0 && record.doubled[split])
            {
                // ApplyAction is handed just the player, so the hand and the action are set on it
                // first. The action is cleared at the end so that the replay does not look like a
                // fresh choice.
                player->GetHand().SetCurrent(split);
                player->action = kDoubleAction;
                circle->ApplyAction(*player);
            }
        player->action = kNoAction;
    }
}

void BlackjackORVO::ShowResults()
{
    if (!TheBj)
        return;
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
    {
        const BjSeatRecord& record = state.seats[seat];
        BjPlayer* player = Seat(seat);
        if (!record.present || !player || player->GetHand().Count() == 0)
            continue;
        BjHand& hand = player->GetHand();
        // Markers go to the current hand, so the loop moves it through the splits and the old
        // choice is put back afterwards.
        const int32_t kept = hand.GetCurrent();
        hand.UpdateAllTotals(TheBj->GetRules().showTotals != 0);
        for (int32_t split = 0; split < hand.GetHands(); ++split)
        {
            hand.SetCurrent(split);
            if (kResultMarkers[record.result[split]] != BjHand::kNoMarker)
                hand.ShowMarker(kResultMarkers[record.result[split]]);
        }
        hand.SetCurrent(kept);
    }
    BjHand& dealer = TheBj->DealerHand();
    if (dealer.Count() > 0 && BjWireBytes::Total(state.dealer) > 21)
        dealer.ShowMarker(BjHand::kBustMarker);
}

void BlackjackORVO::MakeCurrent(int32_t seat)
{
    CasinoRoom* room = CasinoRoom::Current();
    if (room && TheBj)
        room->SetCurrentGambler(seat >= 0 ? Seat(seat) : nullptr, 1);
}

// Puts the open question to the local player, after a betting request or when a whole table
// arrives in mid-round. It does nothing unless the own record says asked and not yet answered.
void BlackjackORVO::EnableAppropriateAction()
{
    const int32_t own = OwnSeat();
    if (own < 0)
        return;
    BjSeatRecord& record = state.seats[own];
    DebugPrint("%s%s%s%s%s",
               "EnableAppropriateAction() 1     doIt: ", record.doIt ? "TRUE" : "FALSE",
               "     didIt: ", record.didIt ? "TRUE" : "FALSE", "\n");
    if (!record.doIt || record.didIt)
        return;
    if (TheBj)
        TheBj->SetTurn(own);
    MakeCurrent(own);
    if (state.phase == BjTableState::kBetting)
    {
        if (BjPlayer* player = Seat(own))
            player->ShowChips(player->GetBet(), 0);
        if (CasinoRoom* room = CasinoRoom::Current())
            if (room->GetChipControls())
                room->GetChipControls()->Enable();
        if (playsItself)
            BjNetBot::Bet(own);
    }
    else if (state.phase == BjTableState::kActions)
        AskForAction(own);
}

// A natural has nothing to decide; any other hand waits for the player's choice.
void BlackjackORVO::AskForAction(int32_t own)
{
    BjPlayer* player = Seat(own);
    if (player && player->GetHand().IsBlackjack())
        return SendAction(kNoAction);
    if (!TheBj)
        return;
    TheBj->ShowActionDialog();
    if (playsItself)
        BjNetBot::Act();
}

// Play messages.

void BlackjackORVO::DoPlay(std::span<const uint8_t> data)
{
    // The showdown is as long as a whole table, with its sub-kind in the first four bytes. The
    // size is tested first because ReadI32 reads those bytes without checking the length.
    if (data.size() == BjTableState::kSize &&
        BjWireBytes::ReadI32(data, 0) == BjPlayRecord::kRequestShowdown)
        return DoRequestShowdown(data);
    std::optional<BjPlayRecord> play =
        data.size() == BjPlayRecord::kSize ? BjPlayRecord::Read(data) : std::nullopt;
    if (!play)
        return;
    switch (play->subKind)
    {
        case BjPlayRecord::kResetRound:
            Debug("DoPLAY(): BJ_RESETROUND\n");
            return DoResetRound();
        case BjPlayRecord::kRequestBet:
            Debug("DoPLAY(): BJ_REQUESTBET\n");
            return DoRequestBet(*play);
        case BjPlayRecord::kBet:
            Debug("DoPLAY(): BJ_BET\n");
            return DoBet(*play);
        case BjPlayRecord::kRequestDeal:
            Debug("DoPLAY(): BJ_REQUESTDEAL\n");
            return DoRequestDeal(*play);
        case BjPlayRecord::kRequestInsurance:
            Debug("DoPLAY(): BJ_REQUESTINSURANCE\n");
            return DoRequestInsurance(*play);
        case BjPlayRecord::kInsurance:
            Debug("DoPLAY: BJ_INSURANCE\n");
            return DoInsurance(*play);
        case BjPlayRecord::kRequestAction:
            Debug("DoPLAY(): BJ_REQUESTACTION\n");
            return DoRequestAction(*play);
        case BjPlayRecord::kAction:
            Debug("DoPLAY(): BJ_ACTION\n");
            return DoAction(*play);
        case BjPlayRecord::kChangeGender:
            Debug("DoPLAY(): BJ_CHANGEGENDER\n");
            return DoChangeGender(*play);
        case BjPlayRecord::kPartialBank:
            Debug("DoPLAY(): BJ_PARTIALBANK\n");
            return DoPartialBank(*play);
        default:
            return;
    }
}

// Clears the records for a new round but leaves the phase alone, as the tests here still look at
// the round that ended; DoRequestBet sets the next phase.
void BlackjackORVO::DoResetRound()
{
    state.ClearDealer();
    state.currentSeat = BjTableState::kNoSeat;
    for (BjSeatRecord& record : state.seats)
    {
        record.ClearCards();
        record.currentHand = 0;
        record.bet = 0;
        record.insurance = 0;
        if (record.present && state.phase != BjTableState::kBetting &&
            state.phase != BjTableState::kShowdown)
            record.inRound = 0;
    }
    insuranceSettled = false;
    if (state.phase == BjTableState::kNoPhase || !TheBj)
        return;
    TheBj->SetReadyForMessages(0);
    // The round-over pause comes with the table's screen; the round script waits instead.
    if (CasinoRoom* room = CasinoRoom::Current())
        if (kelScript* script = room->GetScript())
        {
            script->SetNextState(Bj::kNextRoundState);
            script->SetTicks(kNextRoundDelay);
        }
}

// Starts a new question for the whole table: doIt is rewritten for each seat and old answers are
// wiped. It has to run before an answer is recorded, or that didIt would be lost. A seat that is
// not named keeps its inRound.
void BlackjackORVO::MarkRequested(const BjPlayRecord& play)
{
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
    {
        BjSeatRecord& record = state.seats[seat];
        record.doIt = play.Names(seat) ? 1 : 0;
        if (record.doIt)
            record.inRound = 1;
        record.didIt = 0;
    }
}

void BlackjackORVO::DoRequestBet(const BjPlayRecord& play)
{
    if (TheBj)
        TheBj->StartNextRound();
    state.phase = BjTableState::kBetting;
    state.currentSeat = BjTableState::kNoSeat;
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
        state.seats[seat].present = play.Names(seat) ? 1 : 0;
    MarkRequested(play);
    const int32_t own = OwnSeat();
    // The value tells the two uses of this message apart: 0 opens the betting and anything else
    // closes it.
    if (play.value == 0 && play.Names(own))
        return EnableAppropriateAction();
    CasinoRoom* room = CasinoRoom::Current();
    if (room && room->GetChipControls())
        room->GetChipControls()->DisableAll();
    // A seat whose bet was echoed keeps it when the betting closes.
    if (play.value != 0 && own >= 0 && state.seats[own].bet <= 0)
        SendBet(0);
}

void BlackjackORVO::DoBet(const BjPlayRecord& play)
{
    const int32_t seat = play.FirstNamed();
    if (seat < 0)
        return connection->SendToServer(kNothingToSay, {});
    BjSeatRecord& record = state.seats[seat];
    DebugPrint("Player %hd, \tBank Roll: %ld, \tBet: %ld\n", static_cast<short>(seat),
               static_cast<long>(record.bank), static_cast<long>(play.value));
    // Negative values collapse to -1. A bet of 0 or less counts as an answer but costs nothing.
    record.bet = std::clamp(play.value, -1, BjSeatRecord::kMostBank);
    record.didIt = 1;
    if (record.bet <= 0)
        return;
    const int32_t oldBank = record.bank;
    PayFromRecord(record, int64_t{record.bet} * 100);
    if (seat == OwnSeat())
        return connection->SaveBank(record.bank, oldBank);
    BjPlayer* player = Seat(seat);
    if (!player || !player->GetCircle())
        return;
    player->SetBet(MakeMoney(record.bet, 0));
    player->GetCircle()->Bet(0).SetAmount(player->GetBet());
    if (TheGame)
        TheGame->GetEffectsSound()->Play(kBetChipSound);
    ShowSeatBank(seat);
}

// Subtracts in cents and splits the rest again, stopping at 0 rather than going negative. Half of
// a $25 bet is 1250 cents, so 100 dollars become 8750 cents, stored as bank 87 and cents 50.
void BlackjackORVO::PayFromRecord(BjSeatRecord& record, int64_t cents)
{
    const int64_t left = std::max<int64_t>(CentsOf(record) - cents, 0);
    record.bank = static_cast<int32_t>(left / 100);
    record.cents = static_cast<uint8_t>(left % 100);
}

bool BlackjackORVO::CanAffordInsurance(const BjSeatRecord& record) const
{
    // Insurance costs half the bet: dollars times 50 is that half in cents, 1250 for a bet of 25.
    // The bank has its own test because CentsOf turns a negative one into 0, which would still
    // cover a bet of 0.
    return record.bank >= 0 && CentsOf(record) >= int64_t{record.bet} * 50;
}

void BlackjackORVO::DoRequestInsurance(const BjPlayRecord& play)
{
    state.phase = BjTableState::kInsurance;
    MarkRequested(play);
    const int32_t own = OwnSeat();
    if (own < 0 || !state.seats[own].doIt)
        return;
    BjSeatRecord& record = state.seats[own];
    // The order of the tests keeps the question off the screen when the bot plays or the money is
    // short; both count as no.
    const bool take = !playsItself && CanAffordInsurance(record) &&
                      ShowMessageBox(nullptr, "Do you want to take Insurance?", "Insurance?",
                                     kYesNoFlags) == IDYES;
    // The answer goes out either way. No money moves yet: DoInsurance takes it when the server's
    // message names this seat.
    record.didIt = 1;
    record.insurance = take ? 1 : 0;
    SendPlay(BjPlayRecord::kInsurance, take ? 1 : 0);
}

void BlackjackORVO::DoInsurance(const BjPlayRecord& play)
{
    const int32_t seat = play.FirstNamed();
    if (seat < 0)
        return connection->SendToServer(kNothingToSay, {});
    if (TheBj)
        TheBj->SetTurn(seat);
    BjSeatRecord& record = state.seats[seat];
    record.didIt = 1;
    record.insurance = play.value != 0 ? 1 : 0;
    if (!record.insurance)
        return;
    PayFromRecord(record, int64_t{std::max(record.bet, 0)} * 50);
    if (BjPlayer* player = Seat(seat))
        player->PlaceInsurance();
}

void BlackjackORVO::DoRequestAction(const BjPlayRecord& play)
{
    state.phase = BjTableState::kActions;
    // A value other than 0 gives the turn to the dealer, but a named seat overrides that, and with
    // several names the highest seat wins. With neither, the turn stays where it was.
    if (play.value != 0)
        state.currentSeat = BjTableState::kDealerSeat;
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
        if (play.Names(seat))
            state.currentSeat = static_cast<uint8_t>(seat);
    MarkRequested(play);
    // Play going on without a dealer blackjack means that the insurance bets are lost. They are
    // settled at the first such request, and the flag keeps later requests of the round from
    // settling them again.
    if (!state.DealerHasBlackjack() && !insuranceSettled)
    {
        insuranceSettled = true;
        for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
            if (state.seats[seat].present && state.seats[seat].insurance && Seat(seat))
                Seat(seat)->SettleInsurance(false);
    }
    const int32_t seat = state.currentSeat;
    if (TheBj)
        TheBj->SetTurn(seat < BjTableState::kNoSeat ? seat : Bj::kNoTurn);
    if (seat == BjTableState::kDealerSeat)
    {
        MakeCurrent(-1);
        // The server decides by the same records, so both deal the same cards.
        if (state.DealerMustDraw())
            DealerDraws();
        return;
    }
    if (seat >= BjSeatRecord::kSeats)
        return;
    MakeCurrent(seat);
    if (BjPlayer* player = Seat(seat))
    {
        player->action = kNoAction;
        player->acted = 0;
    }
    if (seat != OwnSeat())
        return;
    if (state.seats[seat].IsNatural())
        SendAction(kNoAction);
    else
        AskForAction(seat);
}

void BlackjackORVO::BustOrFinish(int32_t seat, bool doubled)
{
    // Read before EndHandIfOver, which may move currentHand on to another hand; the stake to
    // settle belongs to this one.
    const int32_t hand = state.seats[seat].currentHand;
    const uint8_t result = state.EndHandIfOver(seat, doubled);
    BjPlayer* player = Seat(seat);
    // A bust is lost at once and is not left for the showdown, hence the settlement with 0 here.
    if (result == BjSeatRecord::kBust && player)
    {
        player->GetHand().RevealCurrentHand(TheBj->GetRules().showTotals != 0);
        player->GetHand().ShowMarker(BjHand::kBustMarker);
        player->ClearSessionNet();
        if (BjBetArea* circle = player->GetCircle())
            circle->Bet(hand).Settle(0, 1);
    }
    if (result != BjSeatRecord::kNone && player)
        player->GetHand().FinishHand();
}

void BlackjackORVO::DoAction(const BjPlayRecord& play)
{
    const int32_t seat = play.FirstNamed();
    if (seat < 0)
        return;
    BjSeatRecord& record = state.seats[seat];
    record.didIt = 1;
    BjPlayer* player = Seat(seat);
    if (player)
        player->action = play.value;
    if (TheBj)
        TheBj->SetTurn(seat);
    MakeCurrent(seat);
    // Without an open hand there is no valid index for the result and doubled arrays, so only
    // kNoAction gets through.
    if (record.currentHand == BjSeatRecord::kNoHand && play.value != kNoAction)
        return;
    const int32_t before = record.currentHand;
    bool finished = false;
    switch (play.value)
    {
        case kNoAction:
            if (TheBj)
                TheBj->StartAction();
            return;
        case kStandAction:
            // The result goes in first, so that the move does not find this hand open again.
            record.result[before] = BjSeatRecord::kFinished;
            record.MoveToLowerOpenHand();
            if (player)
                player->GetHand().FinishHand();
            finished = true;
            break;
        case kHitAction:
            DealToSeat(seat);
            BustOrFinish(seat, false);
            finished = record.currentHand != before;
            break;
        case kDoubleAction:
            // A double costs a second full bet and draws one card. The hand is over even if that
            // card does not bust it, so finished needs no test.
            record.doubled[before] = 1;
            PayFromRecord(record, int64_t{std::max(record.bet, 0)} * 100);
            if (player && player->GetCircle())
                player->GetCircle()->ApplyAction(*player);
            DealToSeat(seat);
            BustOrFinish(seat, true);
            finished = true;
            break;
        case kSplitAction:
            // Tested before any money is taken. A split pays for a second stake and deals one card
            // to the hand now in play; the other waits for the code after the switch.
            if (!record.CanSplit())
                return;
            PayFromRecord(record, int64_t{std::max(record.bet, 0)} * 100);
            SplitSeatHand(seat);
            if (player)
                player->GetHand().HighlightCurrentHand();
            DealToSeat(seat);
            return;
        case kSurrenderAction:
            record.result[0] = BjSeatRecord::kSurrender;
            record.currentHand = BjSeatRecord::kNoHand;
            if (player)
            {
                player->ClearSessionNet();
                if (player->GetCircle())
                    player->GetCircle()->ApplyAction(*player);
                player->GetHand().ShowMarker(BjHand::kSurrenderMarker);
                player->GetHand().FinishHand();
            }
            return;
        default:
            return;
    }
    // After a split both hands hold one card and the higher one is played first. When it ends,
    // currentHand drops to 0, whose first free slot is 1, below 2, so it gets its second card now.
    // A hand that already has two is left alone.
    if (!finished || record.currentHand == BjSeatRecord::kNoHand ||
        record.FirstFreeCard(record.currentHand) >= 2)
        return;
    // The hand below the finished one waits with its first card only.
    if (player)
    {
        player->action = kNoAction;
        player->GetHand().SetCurrent(record.currentHand);
    }
    DealToSeat(seat);
    if (player)
        player->GetHand().HighlightCurrentHand();
}

void BlackjackORVO::DoRequestShowdown(std::span<const uint8_t> data)
{
    std::optional<BjTableState> received = BjTableState::Read(data);
    if (!received)
        return;
    // The message carries the final results and banks, so the whole state is replaced, and the
    // phase is then set here whatever the message held.
    state = *received;
    state.phase = BjTableState::kShowdown;
    if (!TheBj)
        return;
    BjHand& dealer = TheBj->DealerHand();
    dealer.RevealAllHands(TheBj->GetRules().showTotals != 0);
    const bool dealerNatural = state.DealerHasBlackjack();
    if (dealerNatural)
        dealer.ShowMarker(BjHand::kBlackjackMarker);
    else if (BjWireBytes::Total(state.dealer) > 21)
        dealer.ShowMarker(BjHand::kBustMarker);
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
    {
        const BjSeatRecord& record = state.seats[seat];
        BjPlayer* player = Seat(seat);
        if (!record.present || !player)
            continue;
        // Insurance pays when the dealer has blackjack; the lost case was settled in
        // DoRequestAction.
        if (dealerNatural && record.insurance)
            player->SettleInsurance(true);
        TheBj->SetTurn(seat);
        BjHand& hand = player->GetHand();
        for (int32_t split = 0; split < hand.GetHands(); ++split)
        {
            hand.SetCurrent(split);
            if (kResultMarkers[record.result[split]] != BjHand::kNoMarker)
                hand.ShowMarker(kResultMarkers[record.result[split]]);
            // Indexed by the result byte: 0 loses, 1 pushes and 2 wins, while -1 leaves the stake
            // alone. A bust was settled in BustOrFinish and a surrender went through ApplyAction
            // in DoAction, so settling them here would do it twice.
            constexpr int32_t kSettlement[] = {-1, -1, 1, 2, 0, -1, -1, -1};
            if (kSettlement[record.result[split]] >= 0 && player->GetCircle())
                player->GetCircle()->Bet(split).Settle(kSettlement[record.result[split]], 1);
        }
        ShowSeatBank(seat);
    }
    const int32_t own = OwnSeat();
    // The server's final figure replaces what the client reckoned during the round. An absent own
    // seat or a negative bank is not saved.
    if (own >= 0 && state.seats[own].present && state.seats[own].bank >= 0)
        connection->SaveBank(state.seats[own].bank, -1);
}

void BlackjackORVO::DoChangeGender(const BjPlayRecord& play)
{
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
        if (play.Names(seat))
        {
            const uint8_t picture = static_cast<uint8_t>(play.value);
            state.seats[seat].picture =
                picture < BjSeatRecord::kPictures ? picture : BjSeatRecord::kDefaultPicture;
            if (Seat(seat) && Seat(seat)->GetCharacter())
                Seat(seat)->GetCharacter()->SetPicture(state.seats[seat].picture);
        }
}

void BlackjackORVO::DoPartialBank(const BjPlayRecord& play)
{
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
        if (play.Names(seat))
        {
            // The message holds whole dollars, so old cents are cleared rather than added to the
            // new amount. The flag is what GetSeatPlaqueFlag later returns.
            state.seats[seat].bank = std::clamp(play.value, 0, BjSeatRecord::kMostBank);
            state.seats[seat].cents = 0;
            state.seats[seat].serverFlag = 1;
            ShowSeatBank(seat);
        }
}

// What the local player sends.

void BlackjackORVO::SendPlay(uint32_t subKind, int32_t value)
{
    BjPlayRecord play;
    play.subKind = subKind;
    play.value = value;
    connection->SendToServer(kPlay, play.Bytes());
}

// Holds from the request until SendBet, SendAction or the server's echo raises didIt.
bool BlackjackORVO::IsWaitingFor(int32_t phase) const
{
    const int32_t own = OwnSeat();
    return own >= 0 && state.phase == phase && state.seats[own].doIt && !state.seats[own].didIt;
}

void BlackjackORVO::SendBet(int32_t dollars)
{
    const int32_t own = OwnSeat();
    if (own < 0)
        return;
    if (BjPlayer* player = Seat(own))
        player->DeleteChipViews2();
    if (TheBj)
        TheBj->SetTurn(Bj::kNoTurn);
    MakeCurrent(-1);
    // Marked before the send, so that the question counts as answered without waiting for the
    // echo. The stored amount also keeps DoRequestBet from sending a 0 over a positive bet when
    // the betting closes; DoBet does the paying.
    state.seats[own].didIt = 1;
    state.seats[own].bet = dollars;
    SendPlay(BjPlayRecord::kBet, dollars);
}

// Sends the choice without playing it: DoAction deals and pays when the server's message names
// this seat.
void BlackjackORVO::SendAction(int32_t action)
{
    if (const int32_t own = OwnSeat(); own >= 0)
        state.seats[own].didIt = 1;
    SendPlay(BjPlayRecord::kAction, action);
}

void BlackjackORVO::SendChangeGender()
{
    Game* game = TheCasinoGame();
    SendPlay(BjPlayRecord::kChangeGender, game ? game->GetLocalPicture() : 0);
}

void BlackjackORVO::SendPartialBank()
{
    // Goes out in whole dollars, which is how DoPartialBank reads it.
    SendPlay(BjPlayRecord::kPartialBank, connection->GetBank());
}

template class GameTableORVO<BlackjackORVO, Bj, ClientORVO>;

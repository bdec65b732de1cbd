/*
 * Runs the pai gow round as a chain of small steps. RunStep carries out the state it is given, and
 * the step calls Next to name the state that follows. NextTurn moves currentSeat on and starts
 * that seat's turn according to phase, which goes from the bank offer or betting through first
 * deal, dealing, hand setting and settlement to round over. Seats 0 to 3 are players and 4 is the
 * dealer. Next must be called before a speech or animation begins, because its end only wakes the
 * script.
 */
#include "games/paigow/Paigow.h"

#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/files/GameBlock.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "casino/tutorial/TutorialDialog.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelCycleForwardTo.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelView.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"
#include "games/paigow/PaigowAI.h"
#include "games/paigow/PaigowBet.h"
#include "games/paigow/PaigowBetArea.h"
#include "games/paigow/PaigowCard.h"
#include "games/paigow/PaigowDealer.h"
#include "games/paigow/PaigowDeck.h"
#include "games/paigow/PaigowDoneDialog.h"
#include "games/paigow/PaigowDonePlaying.h"
#include "games/paigow/PaigowHand.h"
#include "games/paigow/PaigowORVO.h"
#include "games/paigow/PaigowPlayer.h"
#include "games/paigow/PaigowStrategyText.h"

#include <algorithm>
#include <string>
#include <type_traits>

Paigow* ThePaigow = nullptr;
bool Paigow::instantWaits = false;

namespace
{
// Message box flags and answers of the platform.
constexpr uint32_t kOk = 0x0;
constexpr uint32_t kYesNo = 0x4;
constexpr uint32_t kTaskModal = 0x2000;
constexpr int32_t kYes = 6;

constexpr int32_t kCreationOrder[Paigow::kSeats] = {2, 1, 3, 0, 4};
constexpr int32_t kHighStakes = 100;
constexpr int32_t kCardsPerHand = 7;
constexpr int32_t kDeckView = 2007;
constexpr int32_t kTableView = 2017;
constexpr int32_t kFirstDealView = 2018;
constexpr int32_t kBankerTurnView = 2019;
constexpr int32_t kArmsOutA = 2023;
constexpr int32_t kArmsOutB = 2022;
constexpr int32_t kArmsBackA = 2025;
constexpr int32_t kArmsBackB = 2024;
constexpr int32_t kArmAPriority = 100;
constexpr int32_t kArmBPriority = 101;
// The dialog stands this far below the centre, clear of the dealt hands.
constexpr int32_t kDoneDialogDrop = 185;
constexpr int32_t kComputerCharacters = 10;

CasinoRoom* Room()
{
    return CasinoRoom::Current();
}

int32_t IsTournament()
{
    Game* game = TheCasinoGame();
    return game && game->IsTournamentPlay();
}

int32_t TableMaximum()
{
    CasinoRoom* room = Room();
    return room ? room->GetTableMaximum() : 0;
}

// Whole dollars only: a bank of 99 dollars and 50 cents counts as 99 in the betting and standings
// code. A missing player counts as 0.
int32_t BankOf(const PaigowPlayer* player)
{
    return player ? player->GetBank()->GetAmount().dollars : 0;
}
} // namespace

Paigow::Paigow() : ai(new PaigowAI)
{
    ThePaigow = this;
}

Paigow::~Paigow()
{
    // The hands hold the deck's cards: they let go before the deck deletes them.
    for (PaigowPlayer*& seat : seats)
    {
        if (seat)
            seat->GetHand().Empty();
        delete seat;
        seat = nullptr;
    }
    for (PaigowBetArea*& area : areas)
    {
        delete area;
        area = nullptr;
    }
    delete dealer;
    delete doneDialog;
    for (kelView* view : {static_cast<kelView*>(deckView), tableView, firstDealView, bankerTurnView,
                          static_cast<kelView*>(armA), static_cast<kelView*>(armB)})
        delete view;
    delete deck;
    delete ai;
    if (ThePaigow == this)
        ThePaigow = nullptr;
}

// Names the state that follows and its wait. The pair is kept in the members as well, so it is
// recorded even with no round script attached; instantWaits turns each wait into zero.
void Paigow::Next(int32_t state, int32_t ticks)
{
    nextState = state;
    nextTicks = instantWaits ? 0 : ticks;
    if (roundScript)
    {
        roundScript->SetNextState(state);
        roundScript->SetTicks(nextTicks);
    }
}

void Paigow::Wake(kelScript* script)
{
    if (script)
        script->SetTicks(0);
}

PaigowHand* Paigow::GetHand(int32_t seat)
{
    PaigowPlayer* player = GetPlayer(seat);
    return player ? &player->GetHand() : nullptr;
}

bool Paigow::AcceptsCardsOf(int32_t seat) const
{
    const PaigowPlayer* player = GetCurrentPlayer();
    // On-line every seat's player is a human: only the local player's own cards take clicks.
    if (PaigowORVO::Current() && seat != PaigowORVO::Current()->OwnSeat())
        return false;
    return phase == kHandSetting && seat == currentSeat && player && player->IsHuman();
}

PaigowPlayer* Paigow::GetPlayer(int32_t seat) const
{
    return seat >= 0 && seat < kSeats ? seats[seat] : nullptr;
}

PaigowPlayer* Paigow::GetCurrentPlayer() const
{
    return GetPlayer(currentSeat);
}

PaigowBetArea* Paigow::GetArea(int32_t seat) const
{
    return seat >= 0 && seat < kSeats ? areas[seat] : nullptr;
}

int32_t Paigow::IsHumanBanker() const
{
    const PaigowPlayer* player = GetPlayer(banker);
    return ArePlayerBankersAllowed() && banker >= 0 && banker != kDealerSeat && player &&
           player->IsHuman();
}

int32_t Paigow::IsHumanTurn() const
{
    const PaigowPlayer* player = GetCurrentPlayer();
    return currentSeat >= 0 && currentSeat < kDealerSeat && player && player->IsHuman();
}

bool Paigow::TakesPart(int32_t seat) const
{
    const PaigowPlayer* player = GetPlayer(seat);
    return player && player->IsInRound();
}

int32_t Paigow::CountPlayingSeats() const
{
    int32_t count = 0;
    for (int32_t seat = 0; seat < kDealerSeat; ++seat)
        count += TakesPart(seat) ? 1 : 0;
    return count;
}

// Searches round the table from the seat after from and looks at from itself last: from 4 the
// order is 0, 1, 2, 3, 4. The dealer's seat is the answer when nobody takes part.
int32_t Paigow::NextPlayingSeat(int32_t from) const
{
    for (int32_t step = 1; step <= kSeats; ++step)
    {
        const int32_t seat = (from + step) % kSeats;
        if (TakesPart(seat))
            return seat;
    }
    return kDealerSeat;
}

bool Paigow::SeatHasBet(int32_t seat) const
{
    const PaigowBetArea* area = GetArea(seat);
    return area && area->HasBet(seat);
}

void Paigow::ClearSeatBets(int32_t seat)
{
    if (PaigowBetArea* area = GetArea(seat); area && area->HasBet(seat))
        area->ResetBets();
}

// A flag of zero also makes the room leave the table. The hands are emptied before the cards are
// reset, so no hand still holds a card that has gone back to its starting state.
void Paigow::ClearHands(int32_t flag)
{
    if (!flag)
        if (CasinoRoom* room = Room())
            room->LeaveTable();
    for (PaigowPlayer* seat : seats)
        if (seat)
            seat->GetHand().Empty();
    if (deck)
        for (int32_t i = 0; i < PaigowDeck::kCards; ++i)
            deck->CardAt(i)->Reset();
}

// Reading the rules.

void Paigow::ReadRules()
{
    Game* game = TheCasinoGame();
    // With no game or no block the lambda gives 0, so an option read through it is off.
    GameBlock* block = game ? game->GetGameBlock(kGame, 0) : nullptr;
    const auto byte = [block](int32_t option) { return block ? block->GetByte(option) : 0; };
    // Ace-five, player bankers and card perspective are settled before the deal and stay fixed
    // while cards are out; the options further down can change at any time.
    if (IsBeforeDeal())
    {
        if (IsTournament())
        {
            options[kAceFive] = 1;
            options[kPlayerBankers] = 0;
        }
        else
        {
            options[kAceFive] = byte(kAceFive) != 0;
            // A table with stakes of 100 does not let players bank, whatever the option says.
            options[kPlayerBankers] =
                game && game->GetTableStakes() != kHighStakes && byte(kPlayerBankers) != 0;
        }
        if (!options[kPlayerBankers])
            banker = kDealerSeat;
        options[kPerspective] = byte(kPerspective) != 0;
        PaigowCard::UsePerspectiveCards(options[kPerspective] != 0);
    }
    for (int32_t option : {kShowBetAmounts, kVerifyLowHand, kContinueButton, kDealerVoice})
        options[option] = byte(option) != 0;
    ai->SetAceFiveOption(options[kAceFive]);
    for (PaigowPlayer* seat : seats)
        if (seat)
            seat->GetHand().PlaceAtSeat();
    ShowBankerTurn();
}

// Round set-up.

void Paigow::SetUpRound()
{
    // Prepares deck, seats and table for a new round and picks the opening phase. SetUpTable moves
    // bankerTurnSeat on, so CanOfferBank has to be asked after it, and CreateSeats must come
    // earlier still because CanOfferBank looks at the player in that seat.
    ReadRules();
    if (!deck)
        deck = new PaigowDeck;
    for (int32_t i = 0; i < PaigowDeck::kCards; ++i)
        deck->CardAt(i)->Reset();
    deck->Shuffle();
    deck->SetTopIndex(PaigowDeck::kTopIndex);
    CreateSeats();
    // On-line every seat is a player of its own, with the bank the server keeps for it.
    if (CasinoRoom* room = Room(); room && !PaigowORVO::Current())
        room->LinkSharedBanks();
    SetUpTable();
    currentSeat = -1;
    if (CanOfferBank())
    {
        phase = kBankerOffer;
        // One seat short, because the turn step adds one before it looks: an offer to seat 2
        // stores 1 here. For seat 0 the value is -1, which the step turns into 0.
        currentSeat = bankerTurnSeat - 1;
    }
    else
    {
        banker = kDealerSeat;
        phase = kBetting;
    }
}

void Paigow::CreateSeats()
{
    // Existing players are kept, so only gaps are filled. When two computer seats would have the
    // same character, the seat made later changes: in a first round seat 2 keeps its own and seat
    // 0 gives way to the others.
    for (int32_t seat : kCreationOrder)
        if (!seats[seat])
        {
            seats[seat] = new PaigowPlayer(seat);
            // Every seat without a character of its own gets the seat default; one character
            // seated twice would be one player with one bank.
            if (seat < kDealerSeat && seats[seat]->IsSeated() && !seats[seat]->IsHuman())
                if (IsKindTaken(seat))
                    seats[seat]->GetCharacter()->SetCharacter(FreshComputerKind(seat), 0);
            seats[seat]->LoadBank();
        }
    for (PaigowPlayer* seat : seats)
        seat->GetHand().Empty();
}

void Paigow::SetUpTable()
{
    for (int32_t seat = 0; seat < kSeats; ++seat)
    {
        if (!areas[seat])
        {
            areas[seat] = new PaigowBetArea;
            areas[seat]->SetUpForSeat(seat);
        }
        areas[seat]->ResetBets();
    }
    // The turn to bank passes one seat on each round, the dealer included: after seat 3 comes 4,
    // when nobody is offered the bank, then 0.
    bankerTurnSeat = (bankerTurnSeat + 1) % kSeats;
    CreateTableViews();
    deckView->SetCycle(nullptr);
    deckView->SetCel(0);
    deckView->Hide();
    firstDealView->SetCel(0);
    armA->Hide();
    armB->Hide();
    noDealAnimation = 0;
    ShowBankerTurn();
    if (!dealer)
    {
        dealer = new PaigowDealer;
        dealer->Init();
    }
    dealer->Hide();
    practiceHint = 0;
}

void Paigow::CreateTableViews()
{
    // Creates a view only when its pointer is still null, so later rounds reuse it. The pointer
    // comes in by reference so that the member itself is set, and decltype(*view) is a reference
    // type, hence remove_reference to get the class to create.
    const auto make = [](auto*& view, int32_t number, int32_t priority)
    {
        if (view)
            return;
        view = new std::remove_reference_t<decltype(*view)>;
        view->InitAt(number, 0, 0, priority);
    };
    make(deckView, kDeckView, 1);
    make(tableView, kTableView, 1);
    make(firstDealView, kFirstDealView, 1);
    make(bankerTurnView, kBankerTurnView, 1);
    make(armA, kArmsOutA, kArmAPriority);
    make(armB, kArmsOutB, kArmBPriority);
    tableView->Show();
    firstDealView->Show();
}

void Paigow::ShowBankerTurn()
{
    if (!bankerTurnView)
        return;
    if (ArePlayerBankersAllowed() && bankerTurnSeat >= 0)
    {
        bankerTurnView->SetCel(bankerTurnSeat);
        bankerTurnView->Show();
    }
    else
        bankerTurnView->Hide();
}

void Paigow::StartDealAnimation(kelScript* script)
{
    AnimateArms(kArmsOutA, kArmsOutB, script);
}

void Paigow::EndDealAnimation(kelScript* script)
{
    AnimateArms(kArmsBackA, kArmsBackB, script);
}

void Paigow::AnimateArms(int32_t viewA, int32_t viewB, kelScript* script)
{
    Game* game = TheCasinoGame();
    // With nothing to animate the script is woken at once; otherwise the deal would wait for a
    // cycle that does not run.
    if (!armA || !armB || !game || !game->AnimationsOn() || noDealAnimation)
    {
        Wake(script);
        return;
    }
    armA->SetView(viewA);
    armB->SetView(viewB);
    for (kelProp* arm : {armA, armB})
    {
        arm->SetCel(0);
        arm->Show();
    }
    // Arm A's cycle gets no script, so the pair of arms wakes it only once.
    armA->SetCycle(new kelCycleForwardTo(armA->GetLastCel(), nullptr));
    // Arm B's cycle wakes the script; a missing picture ends it at once.
    armB->SetCycle(new kelCycleForwardTo(armB->GetLastCel(), script));
}

void Paigow::NextRound()
{
    // ReadRules runs inside SetUpRound before the new phase is chosen, so the finished round's
    // phase is replaced first.
    phase = kBetting;
    SetUpRound();
    if (IsTournament())
    {
        // The count goes up only with two or more players left. After round 10 of 10 it reaches 11
        // here and the tournament ends, unless the lead is tied: GetLeaderSeat then gives -1 and
        // another round is played.
        if (CountPlayingSeats() < 2)
            EndTournament();
        else if (++roundCount > TournamentRounds() && GetLeaderSeat() >= 0)
            EndTournament();
        // EndTournament switches tournament play off, so this test tells that it has just run, and
        // no further step is named.
        if (!IsTournament())
            return;
    }
    Next(kStateOpen, 0);
}

void Paigow::RunStep(int32_t state)
{
    switch (state)
    {
        case kStateOpen:
            return OpenRound();
        case kStateTurn:
            return NextTurn();
        case kStateOffer:
            return OfferBank();
        case kStateBet:
            return TakeBetTurn();
        case kStateFirstDeal:
            return ChooseFirstDeal();
        case kStateSetHand:
            return SetHandTurn();
        case kStateSettle:
            return SettleSeat();
        case kStateSettled:
            return RemarkOnSettledSeat();
        default:
            return;
    }
}

void Paigow::OpenRound()
{
    // The next state is named before anyone speaks. When the bank is on offer the dealer stays
    // silent here and gives the opening line after the answer, in OfferBank.
    Next(kStateTurn, 0);
    if (CanOfferBank())
        Wake(roundScript);
    else if (dealer)
        dealer->SpeakFor(PaigowDealer::kOpening, roundScript);
}

void Paigow::RemarkOnSettledSeat()
{
    Next(kStateTurn, 0);
    Remark(kRemarkSettled, roundScript);
}

int32_t Paigow::CanOfferBank()
{
    if (bankerTurnSeat == kDealerSeat)
        return 0;
    const PaigowPlayer* player = GetPlayer(bankerTurnSeat);
    return player && player->CanBank();
}

void Paigow::OfferBank()
{
    PaigowPlayer* player = GetPlayer(bankerTurnSeat);
    const std::string text = std::string("It is now ") + (player ? player->GetName() : "") +
                             "'s turn to be banker. Would you like to be the banker?";
    const int32_t answer =
        ShowMessageBox(nullptr, text.c_str(), "Play Banker", kYesNo | kTaskModal);
    // Any answer but Yes leaves the bank with the dealer.
    banker = answer == kYes ? bankerTurnSeat : kDealerSeat;
    // The turn step moves on from 3 to 4, the dealer's seat, and there AdvancePhaseAtDealer turns
    // the offer into betting.
    currentSeat = 3;
    Next(kStateTurn, 0);
    if (dealer)
        dealer->SpeakFor(PaigowDealer::kOpening, roundScript);
}

// The turn step.

int32_t Paigow::CanContinue()
{
    // Only betting can stall. Later phases run to their end even when a bet has emptied a player's
    // bank.
    if (phase != kBetting)
        return 1;
    CasinoRoom* room = Room();
    // One seat is enough to go on: the banker, a player who can cover the minimum or already has a
    // bet, a human who is not skipped, or a computer player the room counts as broke.
    int32_t any = 0;
    for (int32_t seat = 0; seat < kDealerSeat; ++seat)
    {
        PaigowPlayer* player = seats[seat];
        if (!player)
            continue;
        if (!player->GetCharacter())
        {
            ClearSeatBets(seat);
            continue;
        }
        // A broke computer character is replaced at its turn, so a table of them plays on.
        if (seat == banker || player->CanCoverMinimumBet() || player->HasOwnBet() ||
            (player->IsHuman() && !player->IsSkipped()) ||
            (!player->IsHuman() && room && room->IsPlayerBroke(player)))
            any = 1;
    }
    return any;
}

// Moves the round on by one seat. Each phase is a sweep of currentSeat round the table. The phases
// up to dealing end when the sweep reaches the dealer's seat; hand setting and settlement end at
// the banker, who therefore comes last in both.
void Paigow::NextTurn()
{
    CasinoRoom* room = Room();
    const int32_t m = CasinoRoom::CurrentMinimumBet();
    if (PaigowPlayer* player = GetPlayer(currentSeat); player && currentSeat < kDealerSeat)
        player->DeleteChipViews2();
    if (!CanContinue())
    {
        // With nobody able to bet the step names itself again and starts over from seat 0, so the
        // table idles until somebody can play.
        if (room)
            room->SetCurrentGambler(nullptr, 0);
        currentSeat = -1;
        Next(kStateTurn, 0);
        return;
    }
    currentSeat = (currentSeat + 1) % kSeats;
    if (!TakesPart(currentSeat))
    {
        // No next state is named here for a broke player: the round stays where it is while the
        // room attends to them.
        if (room && room->IsPlayerBroke(GetCurrentPlayer()))
            return room->AttendToBrokePlayer(*seats[currentSeat]);
        Next(kStateTurn, 0);
        return;
    }
    // Hand setting is left out because the dealer has a hand of its own to set in that phase.
    if (phase != kHandSetting && currentSeat == kDealerSeat)
        AdvancePhaseAtDealer(m);
    // The banker comes up twice in hand setting. The first time the hand is still to be set; the
    // counter is then put one seat back, so the second time two cards are chosen and settlement
    // opens at the next playing seat.
    if (phase == kHandSetting && currentSeat == banker && seats[banker]->GetHand().HasTwoChosen())
    {
        phase = kSettlement;
        if (banker != kDealerSeat)
            seats[banker]->ClearSessionNet();
        currentSeat = NextPlayingSeat(banker);
    }
    else if (phase == kSettlement && currentSeat == banker)
        phase = kRoundOver;
    StartTurnOf(currentSeat);
}

int32_t Paigow::IsSeatBroke(Gambler* gambler) const
{
    // Only betting outside a tournament can find a player broke, and a human already marked as
    // skipped is not reported again.
    if (!gambler || IsTournament() || phase != kBetting || gambler->CanCoverMinimumBet() ||
        (gambler->IsHuman() && gambler->IsSkipped()))
        return 0;
    // A namesake's stake still on the felt is this player's money too.
    for (int32_t seat = 0; seat < kDealerSeat; ++seat)
    {
        const PaigowPlayer* other = seats[seat];
        if (other && other != gambler && other->IsHuman() == gambler->IsHuman() &&
            std::string(other->GetName()) == gambler->GetName() && areas[seat] &&
            areas[seat]->HasBet(seat))
            return 0;
    }
    return 1;
}

// The first computer character that no other seat has: a namesake would count as the same
// player.
int32_t Paigow::FreshComputerKind(int32_t seat) const
{
    // For a player seat there are at most three others to check against ten characters, so a free
    // one is found at kind 3 at the latest.
    for (int32_t kind = 0; kind < kComputerCharacters; ++kind)
        if (!IsKindAtTable(kind, seat))
            return kind;
    return Character::kSeatDefault;
}

bool Paigow::IsKindAtTable(int32_t kind, int32_t seat) const
{
    for (int32_t other = 0; other < kDealerSeat; ++other)
        if (other != seat && seats[other] && seats[other]->GetKind() == kind)
            return true;
    return false;
}

bool Paigow::IsKindTaken(int32_t seat) const
{
    return IsKindAtTable(seats[seat]->GetKind(), seat);
}

void Paigow::EndBetting(int32_t m)
{
    // With a player as banker the dealer plays against them like any other seat and needs a stake:
    // the banker's own bet, or the table minimum if that bet has no whole dollars. No bet at a
    // minimum of 5 gives a stake of 5 dollars.
    if (banker != kDealerSeat && !areas[kDealerSeat]->HasBet(kDealerSeat))
    {
        const int32_t bet = seats[banker]->GetBetDollars();
        const Money stake = bet > 0 ? seats[banker]->GetBet() : MakeMoney(m, 0);
        CasinoBet* dealerBet = areas[kDealerSeat]->GetBet(0, 0);
        if (dealerBet)
        {
            dealerBet->SetAmount(stake);
        }
    }
    if (CasinoRoom* room = Room())
        room->ClosePopUpPlane();
    phase = kFirstDeal;
    if (CasinoRoom* room = Room(); room && IsTournament())
        room->RefreshTable();
}

// Ends a sweep at the dealer's seat by moving to the next phase: an offer becomes betting, then
// come first deal, dealing and hand setting. In settlement it changes no phase, so a dealer
// playing against a banking player is settled like the other seats.
void Paigow::AdvancePhaseAtDealer(int32_t m)
{
    if (CasinoRoom* room = Room())
        room->SetCurrentGambler(nullptr, 0);
    switch (phase)
    {
        case kBetting:
            EndBetting(m);
            break;
        case kBankerOffer:
            phase = kBetting;
            // -1 + kSeats is 4, so the search begins at seat 0.
            currentSeat = NextPlayingSeat(-1 + kSeats);
            if (currentSeat == kDealerSeat)
                EndBetting(m);
            break;
        case kFirstDeal:
            phase = kDealing;
            break;
        case kDealing:
            phase = kHandSetting;
            // The seat after the banker goes first, so the banker sets last. With the dealer
            // banking that is the first playing seat from 0.
            currentSeat = NextPlayingSeat(banker);
            break;
        default:
            break;
    }
}

// Names the state for the seat's work in the current phase. The wait is a pause before a computer
// player bets or sets a hand; a human's step runs at once, because it then waits for input anyway.
void Paigow::StartTurnOf(int32_t seat)
{
    PaigowPlayer* player = GetPlayer(seat);
    CasinoRoom* room = Room();
    if (room)
        room->SetCurrentGambler(seat == kDealerSeat ? nullptr : player,
                                phase == kBetting || phase == kHandSetting);
    const bool computer = !player || !player->IsHuman();
    switch (phase)
    {
        case kBetting:
            player->DeleteChipViews2();
            if (!computer)
                player->ShowChips(player->GetBet(), 0);
            Next(kStateBet, computer ? kComputerWait : 0);
            break;
        case kBankerOffer:
            Next(kStateOffer, 0);
            break;
        case kFirstDeal:
            Next(kStateFirstDeal, 0);
            break;
        case kDealing:
            Next(kStateDeal, 0);
            break;
        case kHandSetting:
            // The banker's cards are turned up only at the banker's own turn, after the other
            // seats have had theirs.
            if (seat == banker)
                player->GetHand().ShowFaces();
            Next(kStateSetHand, computer ? kComputerWait : 0);
            break;
        case kSettlement:
            Next(kStateSettle, 0);
            break;
        default:
            currentSeat = -1;
            Next(kStateRoundOver, 0);
            if (IsTournament())
                Remark(kRemarkRoundEnd, roundScript);
            break;
    }
}

// The steps of one seat.

void Paigow::TakeBetTurn()
{
    PaigowPlayer* player = GetCurrentPlayer();
    if (!player)
        return;
    if (player->IsHuman())
        return LoadLesson(TutorialOn() ? kBettingLesson : kNoLesson); // OnBetPlaced moves on.
    LoadLesson(kNoLesson);
    const int32_t bet = ComputeComputerBet();
    // The bet is recorded twice, with the player and on the felt. Settlement reads the one on the
    // felt, and EndBetting reads the banker's from the player.
    player->SetBetAmount(bet, 0);
    areas[currentSeat]->PlaceBet(1, MakeMoney(bet, 0), 0, 0);
    Next(kStateTurn, 0);
}

void Paigow::ChooseFirstDeal()
{
    // Any of the five seats can come up, the dealer's included. SetUpTable leaves the view at cel
    // 0, so the seats start from cel 1: seat 2 shows cel 3.
    firstDealSeat = static_cast<int32_t>(RandomBelow(kSeats));
    DebugPrint("\nFirst deal to = %d\n", firstDealSeat);
    if (firstDealView)
        firstDealView->SetCel(firstDealSeat + 1);
    // One short of the dealer's seat again, where the phase goes on to dealing.
    currentSeat = 3;
    Next(kStateTurn, 0);
}

void Paigow::DealCards(int32_t seat, int32_t count)
{
    PaigowHand* hand = GetHand(seat);
    if (!hand || !deck)
        return;
    // Stops early if the deck runs out, leaving the hand short.
    for (int32_t i = 0; i < count; ++i)
    {
        auto* card = static_cast<PaigowCard*>(deck->Deal());
        if (!card)
            break;
        card->ShowBack(seat);
        card->Init();
        hand->AddCard(card);
    }
    hand->Layout();
}

void Paigow::HideIdleHands()
{
    for (int32_t seat = 0; seat < kDealerSeat; ++seat)
    {
        // The cards of a seat out of the round are hidden but stay in its hand until that is
        // emptied. The banker's are spared even if that seat is not counted as playing.
        if (TakesPart(seat) || seat == banker)
            continue;
        PaigowHand& hand = seats[seat]->GetHand();
        for (int32_t i = 0; i < hand.Count(); ++i)
            hand.CardAt(i)->Hide();
    }
}

void Paigow::SetComputerHand(int32_t seat)
{
    PaigowHand& hand = seats[seat]->GetHand();
    PaigowCode high = kPaigowNoCode;
    PaigowCode low = kPaigowNoCode;
    // Here high and low are the two cards of the low hand, not the two hands. RankSetHand later
    // takes the other five cards as the high hand.
    ai->SetHouseWay(hand.GetCodes().data(), high, low);
    hand.SetLowChoice(high, low);
    hand.ShowSetHand();
}

void Paigow::SetHandTurn()
{
    PaigowPlayer* player = GetCurrentPlayer();
    if (!player)
        return;
    if (!player->IsHuman())
    {
        // Kept because currentSeat may be changed below, while the choice between dealer's speech
        // and remark still needs the seat that has just set its hand.
        const int32_t seat = currentSeat;
        SetComputerHand(seat);
        LoadLesson(kNoLesson);
        Next(kStateTurn, 0);
        // Stepping back one seat makes the next turn land on the banker again, now with two cards
        // chosen, which is NextTurn's sign to open settlement. A banker at 4 stores 3.
        if (seat == banker)
            currentSeat = banker - 1;
        if (seat == kDealerSeat)
            dealer->SpeakFor(PaigowDealer::kOwnHand, roundScript);
        else
            Remark(kRemarkHandSet, roundScript);
        return;
    }
    // No next state is named for a human: the hand waits for the player's choice, and CheckLowHand
    // moves the round on.
    PaigowHand& hand = player->GetHand();
    hand.Layout();
    hand.ShowFaces();
    practiceHint = 0;
    if (!TutorialOn())
        return LoadLesson(kNoLesson);
    LoadLesson(kSettingLesson);
    ShowStrategy();
}

// The tutor names the hand's type and gives the house way's split for it with the reason.
void Paigow::ShowStrategy()
{
    const PaigowPlayer* player = GetCurrentPlayer();
    if (!player)
        return;
    const PaigowHandType type = ai->Classify(player->GetHand().GetCodes().data());
    DebugPrint("Paigow Tutorial: handType %hd\n", static_cast<short>(type));
    if (TutorialDialog* tutorial = TutorialDialog::Current())
        tutorial->SetTopicText(TutorialLesson::kStrategyTopic, "Strategy",
                               PaigowAdviceText(type).c_str());
}

void Paigow::LoadLesson(int32_t lesson)
{
    if (TutorialDialog* tutorial = TutorialDialog::Current())
        tutorial->LoadLesson(lesson);
}

bool Paigow::TutorialOn()
{
    const Game* game = TheCasinoGame();
    return game && game->IsTutorialOn();
}

// Takes the human's two cards through a chain of tests, each of which can stop it: two cards
// chosen, a legal split, on-line play and the practice hint. Only a choice that gets past them all
// moves the local turn on.
void Paigow::CheckLowHand()
{
    PaigowPlayer* player = GetCurrentPlayer();
    if (!player)
        return;
    PaigowHand& hand = player->GetHand();
    if (!hand.HasTwoChosen())
        return;
    if (!ai->IsLegalSplit(hand.GetCodes().data(), hand.GetChosenCode(0), hand.GetChosenCode(1)))
    {
        ShowMessageBox(nullptr,
                       "Your two-card hand cannot beat your five-card hand.  Select a different "
                       "two-card hand.",
                       "Illegal Low Hand", kOk | kTaskModal);
        // The choice is cleared and the turn stays with the player, who picks again.
        hand.ResetLowChoice();
        return;
    }
    // On-line the split goes to the server as two card codes, and the local turn step is left
    // alone.
    if (PaigowORVO::Current())
    {
        hand.ShowSetHand();
        PaigowORVO::Current()->SendLowHand(static_cast<int8_t>(hand.GetChosenCode(0)),
                                           static_cast<int8_t>(hand.GetChosenCode(1)));
        return;
    }
    Game* game = TheCasinoGame();
    // The first split that differs from the house way only brings a hint. practiceHint is then
    // set, so confirming again goes through even with the same cards; SetHandTurn clears it for
    // the next hand.
    if (game && game->IsPracticeMode() && !practiceHint && !MatchesHouseWay())
    {
        practiceHint = 1;
        if (CasinoRoom* room = Room())
            room->ShowHint(1);
        return;
    }
    hand.ShowSetHand();
    // The same step back as in SetHandTurn, for a human banker.
    if (currentSeat == banker)
        currentSeat = banker - 1;
    Next(kStateTurn, 0);
}

PaigowDoneDialog& Paigow::ShowDoneDialog(int32_t kind)
{
    if (!doneDialog)
    {
        doneDialog = new PaigowDoneDialog;
        doneDialog->SetPic(PaigowDoneDialog::kPicture, 0);
        doneDialog->Center(0, kDoneDialogDrop);
    }
    doneDialog->Build(kind);
    doneDialog->ShowAll();
    return *doneDialog;
}

void Paigow::OpenLowHandDialog()
{
    ShowDoneDialog(PaigowDoneDialog::kLowHandChoice);
}

void Paigow::HideLowHandDialog()
{
    if (IsLowHandDialogOpen())
        doneDialog->Hide();
}

bool Paigow::IsLowHandDialogOpen() const
{
    return doneDialog && doneDialog->IsShown() &&
           doneDialog->GetKind() == PaigowDoneDialog::kLowHandChoice;
}

void Paigow::ContinueLowHandDialog()
{
    if (IsLowHandDialogOpen())
        doneDialog->GetButton()->DoAction(0);
}

void Paigow::ShowRoundOverDialog()
{
    if (CasinoRoom* room = Room())
        room->ClosePopUpPlane();
    ShowDoneDialog(PaigowDoneDialog::kRoundOver);
}

void Paigow::DialogContinued(int32_t kind, int32_t dontAsk)
{
    // On-line the box only sets the option for this visit; the server's next message waits.
    if (PaigowORVO::Current())
    {
        // On-line the kind passed in is not used; the server state tells which question was
        // answered.
        const bool setting = PaigowORVO::Current()->GetState() == PaigowORVO::kSettingHands;
        options[setting ? kVerifyLowHand : kContinueButton] = dontAsk ? 0 : 1;
        if (setting)
            return CheckLowHand();
        return SetReadyForMessages(1);
    }
    if (kind == PaigowDoneDialog::kLowHandChoice)
    {
        // The phase and the choice are tested again, so an answer that comes too late neither
        // changes the option nor moves the turn.
        const PaigowPlayer* player = GetCurrentPlayer();
        if (phase != kHandSetting || !player || !player->GetHand().HasTwoChosen())
            return;
        ApplyDontAskAgain(1, dontAsk);
        CheckLowHand();
        return;
    }
    if (phase != kRoundOver)
        return;
    ApplyDontAskAgain(0, dontAsk);
    Next(kStateNextRound, 0);
}

void Paigow::SetReadyForMessages(int32_t ready)
{
    readyForMessages = ready;
    DebugPrint(ready ? "PAIGOW: ready for messages\n" : "PAIGOW: NOT ready for messages\n");
}

void Paigow::ApplyDontAskAgain(int32_t kind, int32_t checked)
{
    // The box says don't ask while the option says ask, so the value is turned round: ticked gives
    // 0, unticked gives 1. Kind 1 is the low-hand question and any other kind the round-over one.
    const int32_t option = kind == 1 ? kVerifyLowHand : kContinueButton;
    const int32_t value = checked ? 0 : 1;
    Game* game = TheCasinoGame();
    // An unchanged option skips the save. Without a game the option is left alone too, so it does
    // not drift from the player's record.
    if (options[option] == value || !game)
        return;
    options[option] = value;
    if (GameBlock* block = game->GetGameBlock(kGame, 0))
        block->SetByte(option, static_cast<uint8_t>(value));
    game->SavePlayerRecord(0);
}

// Compares what the two splits are worth, not which cards they hold. The house way's split and the
// player's are ranked by the same two calls, so different cards that rank the same do not count as
// a difference.
int32_t Paigow::MatchesHouseWay()
{
    PaigowHand& hand = seats[currentSeat]->GetHand();
    const PaigowCode* seven = hand.GetCodes().data();
    PaigowCode high = kPaigowNoCode;
    PaigowCode low = kPaigowNoCode;
    ai->SetHouseWay(seven, high, low);
    PaigowHandRank houseLow;
    PaigowHandRank houseHigh;
    PaigowHandRank chosenLow;
    PaigowHandRank chosenHigh;
    ai->RankTwoCardHand(high, low, houseLow);
    ai->RankFiveCardHand(seven, high, low, houseHigh);
    ai->RankTwoCardHand(hand.GetChosenCode(0), hand.GetChosenCode(1), chosenLow);
    ai->RankFiveCardHand(seven, hand.GetChosenCode(0), hand.GetChosenCode(1), chosenHigh);
    // The class alone is not enough: two hands of the same class agree only if lead, second and
    // the values match as well.
    const bool fiveAgree =
        houseHigh.handClass == chosenHigh.handClass && houseHigh.lead == chosenHigh.lead &&
        houseHigh.second == chosenHigh.second && houseHigh.values == chosenHigh.values;
    const bool twoAgree = houseLow.handClass == chosenLow.handClass &&
                          houseLow.values[0] == chosenLow.values[0] &&
                          houseLow.values[1] == chosenLow.values[1];
    return fiveAgree && twoAgree;
}

// Both halves come from the two chosen codes: those are the low hand, and the five-card ranking
// gets all seven cards with the two to leave out. The seat must have a player with both cards
// chosen.
void Paigow::RankSetHand(int32_t seat, PaigowHandRank& low, PaigowHandRank& high)
{
    PaigowHand& hand = seats[seat]->GetHand();
    ai->RankTwoCardHand(hand.GetChosenCode(0), hand.GetChosenCode(1), low);
    ai->RankFiveCardHand(hand.GetCodes().data(), hand.GetChosenCode(0), hand.GetChosenCode(1),
                         high);
}

int32_t Paigow::IsStrongHand(int32_t seat)
{
    PaigowHandRank low;
    PaigowHandRank high;
    RankSetHand(seat, low, high);
    // Both halves have to be good: a pair in the low hand with only one pair in the high hand is
    // not strong.
    return low.handClass == PaigowHandRank::kPair && high.handClass >= PaigowHandRank::kTwoPair;
}

int32_t Paigow::IsWeakHand(int32_t seat)
{
    PaigowHandRank low;
    PaigowHandRank high;
    RankSetHand(seat, low, high);
    // The bounds are easy to misread: a low value of 12 still counts as weak and 13 does not,
    // while a lead of 9 does and 10 does not.
    return low.handClass == PaigowHandRank::kHighCard && low.values[0] <= 12 &&
           high.handClass <= PaigowHandRank::kPair && high.lead < 10;
}

void Paigow::SettleSeat()
{
    PaigowPlayer* player = GetCurrentPlayer();
    if (!player)
        return;
    PaigowHandRank bankerLow;
    PaigowHandRank bankerHigh;
    PaigowHandRank seatLow;
    PaigowHandRank seatHigh;
    RankSetHand(banker, bankerLow, bankerHigh);
    RankSetHand(currentSeat, seatLow, seatHigh);
    // The banker's hand goes first, and a nonzero answer counts against the seat, so a half is won
    // only when the comparison gives zero.
    const int32_t lowWon = !ai->CompareTwoCardHands(bankerLow, seatLow);
    const int32_t highWon = !ai->CompareFiveCardHands(bankerHigh, seatHigh);
    player->SetResults(lowWon, highWon);
    PaigowHand& hand = player->GetHand();
    hand.ShowResultMarkers(lowWon, highWon);
    hand.ShowSetHand();
    player->ClearSessionNet();
    // Both halves won is a win, both lost a loss, and one of each a push.
    const int32_t result = lowWon && highWon     ? CasinoBet::kWon
                           : !lowWon && !highWon ? CasinoBet::kLost
                                                 : CasinoBet::kPush;
    Settle(*player, result);
    // Once the dealer has spoken, kStateSettled lets a player remark on the result before the next
    // turn.
    Next(kStateSettled, 0);
    if (dealer)
        dealer->SpeakFor(PaigowDealer::kSeatResult, roundScript);
}

void Paigow::Settle(PaigowPlayer& seat, int32_t result)
{
    CasinoBet* bet = areas[seat.GetSeat()]->GetBet(0, 0);
    // The bitwise or binds tighter than &&, so the test is for a nonzero dollar or cent part: 0
    // dollars and 50 cents still settles, an empty bet does not.
    if (bet && bet->GetAmount().dollars | bet->GetAmount().cents)
        bet->Settle(result, 1);
}

// Computer players and the tournament.

namespace
{
// Row numbers of kMultipliers, so the order here must match its rows.
enum BetTable
{
    kNormal,
    kAhead,
    kBehind,
};
// Columns are the character's kind. Kind 2, for example, has 2 normally, 8 when ahead and 5 when
// behind.
constexpr int32_t kMultipliers[3][kComputerCharacters] = {
    {8, 10, 2, 1, 5, 5, 8, 4, 6, 10},
    {4, 10, 8, 1, 5, 10, 10, 6, 10, 10},
    {8, 10, 5, 5, 5, 2, 8, 4, 4, 10},
};
constexpr int32_t kBetDraws = 5;
constexpr int32_t kLongLosingStreak = -4;
constexpr int32_t kCloseRounds = 4;
constexpr int32_t kBetStep = 5;

int32_t Draw(int32_t n)
{
    return static_cast<int32_t>(RandomBelow(static_cast<uint32_t>(n)));
}
} // namespace

int32_t Paigow::TournamentRounds() const
{
    CasinoRoom* room = Room();
    return room ? room->GetTournamentRounds() : 0;
}

int32_t Paigow::TournamentBuyIn() const
{
    CasinoRoom* room = Room();
    return room ? room->GetTournamentBuyIn().dollars : 0;
}

// Picks a computer character's multiplier, which in a tournament also depends on its standing. A
// kind outside the table, or no player, gives 1.
int32_t Paigow::GetBetMultiplier()
{
    PaigowPlayer* player = GetCurrentPlayer();
    const int32_t kind = player ? player->GetKind() : -1;
    if (kind < 0 || kind >= kComputerCharacters)
        return 1;
    BetTable table = kNormal;
    if (IsTournament())
    {
        const int32_t leader = GetLeaderSeat();
        // GetLeaderSeat gives -1 on a tie for the top, and GetLeaderBank then supplies the shared
        // amount. The runner-up's bank equals it too, so tied leaders have a margin of 0 and stay
        // on the normal table.
        const double top = leader >= 0 ? BankOf(seats[leader]) : GetLeaderBank();
        // With a top bank of 1000 the leader counts as ahead when the runner-up has 750 or less,
        // and another player counts as behind at 500 or less.
        const double my = BankOf(player);
        // No bank above zero leaves nobody ahead or behind: the normal table.
        if (top > 0 && my >= top && (top - GetRunnerUpBank()) / top >= 0.25)
            table = kAhead;
        else if (top > 0 && my < top && (top - my) / top >= 0.5)
            table = kBehind;
    }
    return kMultipliers[table][kind];
}

int32_t Paigow::StandardBet(int32_t m, int32_t streak)
{
    const int64_t multiplier = GetBetMultiplier();
    const int64_t r1 = Draw(kBetDraws);
    const int64_t r2 = Draw(kBetDraws);
    const int64_t r3 = Draw(kBetDraws);
    // The divisions in brackets drop their remainder. With m 5, multiplier 8, draws 2, 1 and 3 and
    // a streak of -1, the base is 2 * 5 * (8 / 3 = 2) = 20 and the streak term (8 / 4 = 2) * -1 *
    // 5 = -10, so the bet is 10. A multiplier smaller than its divisor makes that term zero.
    const int64_t raw =
        (r2 + 1) * m * (multiplier / (r1 + 1)) + (multiplier / (r3 + 1)) * streak * m;
    // The sum is made in 64 bits and clamped before it is narrowed. It can be negative after
    // losses; ComputeComputerBet raises it to the minimum.
    return static_cast<int32_t>(std::clamp<int64_t>(raw, INT32_MIN, INT32_MAX));
}

int32_t Paigow::ComputeComputerBet()
{
    PaigowPlayer* player = GetCurrentPlayer();
    if (!player)
        return 0;
    const int32_t m = CasinoRoom::CurrentMinimumBet();
    int32_t streak = player->GetStreak();
    // A streak under -4 is replaced by a random one from -1 to -5, which limits how far a long run
    // of losses pulls the bet down.
    if (streak < kLongLosingStreak)
        streak = -(1 + Draw(kBetDraws));
    int32_t bet = IsTournament() ? ComputeTournamentBet() : StandardBet(m, streak);
    // Table maximum, then the player's bank, then the minimum, which has the last word: a bet of 0
    // or below becomes m.
    bet = std::min(bet, TableMaximum());
    bet = std::min(bet, BankOf(player));
    return std::max(bet, m);
}

// Bets to catch the leader near the end of a tournament and by the standard formula otherwise.
// Before the last round a gap that one bet can close is divided by a random 1 to 5, so the player
// may close it in part.
int32_t Paigow::ComputeTournamentBet()
{
    PaigowPlayer* player = GetCurrentPlayer();
    const int32_t m = CasinoRoom::CurrentMinimumBet();
    const int64_t bank = BankOf(player);
    const int64_t cap = std::min<int64_t>(TableMaximum(), bank);
    const int64_t top = GetLeaderBank();
    const int32_t rounds = TournamentRounds();
    int64_t bet = 0;
    // True from the fourth round before the end: in a tournament of 10 that is round 7 onwards,
    // including rounds played beyond 10 to break a tie.
    if (rounds - roundCount < kCloseRounds)
    {
        // In the last round a win must pass the leader by one minimum: with 300 against 450 and a
        // minimum of 5 the bet is 155. A gap wider than the cap gives 0, and so does holding the
        // top bank.
        if (roundCount == rounds)
            bet = bank < top && top - bank <= cap ? top + m - bank : 0;
        else if (bank < top && top - bank <= cap)
            bet = (top - bank) / (Draw(5) + 1);
        else if (bank < top)
        {
            // The gap is too wide for one bet here. A player with half the leader's bank or less
            // risks the whole cap, a half or a third of it; one closer than that keeps 0.
            const int32_t leader = GetLeaderSeat();
            const double top2 = leader >= 0 ? BankOf(seats[leader]) : GetLeaderBank();
            if (bank < top2 && (top2 - bank) / top2 >= 0.5)
                bet = cap / (Draw(3) + 1);
        }
        // Rounds up to a multiple of 5: 151 becomes 155, and 0 stays 0.
        bet = (bet + kBetStep - 1) / kBetStep * kBetStep;
        // Zero means no catch-up bet was chosen, and the standard formula takes over.
        if (bet)
            return static_cast<int32_t>(std::min<int64_t>(bet, INT32_MAX));
    }
    return StandardBet(m, player ? player->GetStreak() : 0);
}

// Tournament standings over the seated players of seats 0 to 3.

int32_t Paigow::GetLeaderBank() const
{
    int32_t top = 0;
    for (int32_t seat = 0; seat < kDealerSeat; ++seat)
        if (seats[seat] && seats[seat]->IsSeated())
            top = std::max(top, BankOf(seats[seat]));
    return top;
}

// Gives a seat only for a sole leader. A second seat with the same top bank gives -1, and so does
// a table where no bank is above zero.
int32_t Paigow::GetLeaderSeat() const
{
    const int32_t top = GetLeaderBank();
    int32_t leader = -1;
    for (int32_t seat = 0; seat < kDealerSeat && top > 0; ++seat)
        if (seats[seat] && seats[seat]->IsSeated() && BankOf(seats[seat]) == top)
        {
            if (leader >= 0)
                return -1;
            leader = seat;
        }
    return leader;
}

int32_t Paigow::GetRunnerUpBank() const
{
    // On a tie for the lead no seat is left out, so the answer is the shared top amount itself.
    const int32_t leader = GetLeaderSeat();
    int32_t best = 0;
    for (int32_t seat = 0; seat < kDealerSeat; ++seat)
        if (seat != leader && seats[seat] && seats[seat]->IsSeated())
            best = std::max(best, BankOf(seats[seat]));
    return best;
}

// Asks for a clear lead, more than a fifth of the buy-in over the second bank: with a buy-in of
// 1000 a lead of 200 is not enough and 201 is. A table with only one bank above zero gives -1.
int32_t Paigow::GetLeaderByMargin() const
{
    int32_t leader = -1;
    for (int32_t seat = 0; seat < kDealerSeat; ++seat)
        if (seats[seat] && seats[seat]->IsSeated() &&
            (leader < 0 || BankOf(seats[seat]) > BankOf(seats[leader])))
            leader = seat;
    if (leader < 0)
        return -1;
    int32_t second = 0;
    for (int32_t seat = 0; seat < kDealerSeat; ++seat)
        if (seat != leader && seats[seat] && seats[seat]->IsSeated())
            second = std::max(second, BankOf(seats[seat]));
    const int32_t top = BankOf(seats[leader]);
    return top && second && top - second > TournamentBuyIn() / 5 ? leader : -1;
}

// Finds the poorest player who still has money, and only if the leader is more than two fifths of
// the buy-in ahead: for 1000 that is a gap of 401 or more. On equal banks the lower seat is taken.
int32_t Paigow::LowSeat() const
{
    int32_t low = -1;
    for (int32_t seat = 0; seat < kDealerSeat; ++seat)
        if (seats[seat] && seats[seat]->IsSeated() && BankOf(seats[seat]) > 0 &&
            (low < 0 || BankOf(seats[seat]) < BankOf(seats[low])))
            low = seat;
    if (low < 0 || int64_t{GetLeaderBank()} - BankOf(seats[low]) <= TournamentBuyIn() * 2 / 5)
        return -1;
    return low;
}

void Paigow::CountTournamentRound()
{
    // Starts the count at round 1. Once roundCount is above 0 a further call does nothing, and
    // NextRound does the counting.
    if (roundCount != 0)
        return;
    roundCount = 1;
    if (TournamentRounds() < roundCount && GetLeaderSeat() >= 0)
        return EndTournament();
    if (CasinoRoom* room = Room())
        room->ShowTournamentStatus(roundCount);
    Next(kStateOpen, 0);
    Wake(roundScript);
}

// A winner is named only after the last round or when one player is left; a tied lead closes the
// tournament with none.
void Paigow::EndTournament()
{
    const int32_t playing = CountPlayingSeats();
    PaigowPlayer* winner = nullptr;
    if (roundCount > TournamentRounds() || playing == 1)
    {
        if (playing == 0)
            ShowMessageBox(nullptr, "No winner.", "Tournament Over", kOk | kTaskModal);
        else if (const int32_t leader = GetLeaderSeat(); leader >= 0)
            winner = seats[leader];
    }
    Game* game = TheCasinoGame();
    if (game)
        game->SetTournamentPlay(0);
    if (CasinoRoom* room = Room())
        room->CloseTournament(winner);
    else if (game)
        game->RequestRoom(Game::kLobby);
}

// Remarks.

int32_t Paigow::RandomSpeaker() const
{
    // Starts at a random player seat and goes round from there to the first computer player. None
    // at the table gives -1.
    const int32_t start = Draw(kDealerSeat);
    for (int32_t step = 0; step < kDealerSeat; ++step)
    {
        const int32_t seat = (start + step) % kDealerSeat;
        if (seats[seat] && seats[seat]->IsSeated() && !seats[seat]->IsHuman())
            return seat;
    }
    return -1;
}

void Paigow::SpeakRemark(int32_t speaker, int32_t situation, int32_t common, double chance,
                         double importance, kelScript* script)
{
    PaigowPlayer* player = GetPlayer(speaker);
    BoardCharacter* character = player ? player->GetCharacter() : nullptr;
    if (!character)
    {
        // Nobody can speak, so the script is woken here in place of the speech's end.
        Wake(script);
        return;
    }
    character->DoLipSyncComplete(situation, common, chance, importance, script, 0);
}

// Chooses who says which line after a hand is set or settled, or at the round's end. The subject
// is the player at turn: a computer player speaks for itself, and a human is talked about by a
// random computer player.
Paigow::RemarkLine Paigow::ChooseRemark(int32_t kind)
{
    PaigowPlayer* subject = GetCurrentPlayer();
    if (kind == kRemarkRoundEnd)
        return ChooseRoundEndRemark();
    if (!subject || subject->GetSeat() == kDealerSeat || !subject->IsSeated())
        return {};
    const int32_t seat = subject->GetSeat();
    // Doubles as an offset: most settlement lines have neighbouring numbers, the second for a
    // human subject, so a weak hand that wins gives 302 for a computer player and 303 for a human.
    const int32_t h = subject->IsHuman() ? 1 : 0;
    const int32_t speaker = h ? RandomSpeaker() : seat;
    const bool strong = IsStrongHand(seat);
    const bool weak = IsWeakHand(seat);
    if (kind == kRemarkHandSet)
    {
        if (h)
            return {};
        if (strong)
            return {speaker, 300, 338, 0.25, 0.75};
        if (weak)
            return {speaker, 301, 340, 0.25, 0.75};
        return {};
    }
    const bool won = subject->GetLowWon() && subject->GetHighWon();
    const bool lost = !subject->GetLowWon() && !subject->GetHighWon();
    const Money& bank = subject->GetBank()->GetAmount();
    Game* game = TheCasinoGame();
    const int32_t stakes = game ? game->GetTableStakes() : 0;
    // The unexpected results are tested first; otherwise a strong hand that lost would get the
    // ordinary losing line.
    if (strong && lost)
        return {speaker, 304 + h, 340 + h, 0.25, 0.75};
    if (weak && won)
        return {speaker, 302 + h, 338 + h, 0.25, 0.75};
    if (won)
        return {speaker, 315 + h, 338 + h, 0.5, 0.5};
    // One half won and one lost earns no remark.
    if (!lost)
        return {};
    // For a human with more than the stakes but less than ten times them left: at stakes of 10
    // that is 11 to 99 dollars. The product is made in 64 bits so that it cannot overflow.
    if (h && stakes < bank.dollars && int64_t{bank.dollars} < int64_t{stakes} * 10)
        return {speaker, 319, -1, 0, 0.75};
    if (bank.dollars == 0 && bank.cents == 0)
        return {speaker, 335 + h, -1, 0, 0.75};
    return {speaker, 317 + h, 340 + h, 0.5, 0.5};
}

// Asked while roundCount still has the number of the round just played, so the test is >= where
// NextRound, which counts first, uses >.
int32_t Paigow::IsTournamentDecided() const
{
    return (roundCount >= TournamentRounds() && GetLeaderSeat() >= 0) || CountPlayingSeats() == 1;
}

Paigow::RemarkLine Paigow::ChooseRoundEndRemark()
{
    if (!IsTournament())
        return {};
    const auto spokenBy = [this](int32_t seat)
    { return seats[seat]->IsHuman() ? RandomSpeaker() : seat; };
    const int32_t leader = GetLeaderSeat();
    if (IsTournamentDecided())
    {
        if (leader < 0)
            return {};
        if (seats[leader]->IsHuman())
            return {RandomSpeaker(), 326, -1, 0, 1.0};
        return {leader, 325, -1, 0, 1.0};
    }
    if (roundCount < 3)
        return {};
    const int32_t clear = GetLeaderByMargin();
    // A clear leader is remarked on only after winning both halves, and the low seat only after
    // losing both, so the line fits the round just played.
    if (clear >= 0 && seats[clear]->GetLowWon() && seats[clear]->GetHighWon())
        return {spokenBy(clear), 321 + seats[clear]->IsHuman(), -1, 0, 0.5};
    const int32_t low = LowSeat();
    if (low >= 0 && !seats[low]->GetLowWon() && !seats[low]->GetHighWon())
        return {spokenBy(low), 323 + seats[low]->IsHuman(), -1, 0, 0.5};
    return {};
}

void Paigow::Remark(int32_t kind, kelScript* script)
{
    const RemarkLine line = ChooseRemark(kind);
    // Silence must still wake the script, or a round waiting for the remark would stop here.
    if (line.speaker < 0)
    {
        Wake(script);
        return;
    }
    SpeakRemark(line.speaker, line.situation, line.common, line.chance, line.importance, script);
}

/*
 * Runs a blackjack table as a state machine driven by the room's script. Two members steer it:
 * phase says which part of the round is on, turn which seat is being served. NextTurn moves turn
 * on, has the phase changed when the pass reaches the dealer, and lets StartSeatPhase name the
 * script state for the seat; the method behind that state does its work and calls Next. A method
 * that ends without a timed Next leaves the round waiting for a speech, a card script, a dialog or
 * the server.
 */
#include "games/blackjack/Bj.h"

#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/files/GameBlock.h"
#include "casino/online/ORVO.h"
#include "casino/room/BetAmountControls.h"
#include "casino/room/CasinoMenu.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "casino/tutorial/TutorialDialog.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelSound.h"
#include "engine/kel/kelView.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"
#include "engine/platform/SystemMessageBox.h"
#include "games/blackjack/ActionDialog.h"
#include "games/blackjack/BjAI.h"
#include "games/blackjack/BjActions.h"
#include "games/blackjack/BjAdvice.h"
#include "games/blackjack/BjAdviceRequest.h"
#include "games/blackjack/BjBet.h"
#include "games/blackjack/BjBetArea.h"
#include "games/blackjack/BjCard.h"
#include "games/blackjack/BjCardCountDialog.h"
#include "games/blackjack/BjComputerBet.h"
#include "games/blackjack/BjDealer.h"
#include "games/blackjack/BjDeck.h"
#include "games/blackjack/BjDoneDialog.h"
#include "games/blackjack/BjHand.h"
#include "games/blackjack/BjHitScript.h"
#include "games/blackjack/BjInsuranceDialog.h"
#include "games/blackjack/BjPlayer.h"
#include "games/blackjack/BjTableTalk.h"
#include "games/blackjack/BlackjackORVO.h"
#include "games/blackjack/FlickPad.h"

#include <utility>

Bj* TheBj = nullptr;
// When set, Wait turns each pause given to it into zero ticks and IsAnimating answers false, for
// all tables at once.
bool Bj::noWaits = false;
// Zero leaves new shoes unseeded. Any other value seeds the next shoe and then goes up by one:
// from 7, the first shoe gets 7 and the second 8, so a run can be repeated without giving both
// shoes the same seed.
uint32_t Bj::shoeSeed = 0;

namespace
{
// The seats are made in this order, so that each claims the player record the table expects.
constexpr int32_t kSeatOrder[Bj::kSeats] = {1, 2, 0, 3, 4};
// Where bet 0's stack of each player seat stands.
constexpr int32_t kStackX[Bj::kPlayerSeats] = {495, 363, 203, 70};
constexpr int32_t kStackY[Bj::kPlayerSeats] = {235, 305, 306, 234};
constexpr int32_t kTagAboveStack = 15;
constexpr int32_t kShoeViewPriority = 10;
constexpr int32_t kComputerBetTicks = 50;
constexpr int32_t kRoundEndTicks = 150;
constexpr int32_t kRoundEndTicksPerDelay = 20;
// Betting style by computer character 0 to 9.
constexpr int32_t kCharacterStyles[10] = {6, 3, 0, 1, 2, 6, 4, 5, 5, 3};
// The characters who now and then take insurance.
constexpr int32_t kInsuringCharacters[] = {1, 2, 4, 9};
constexpr uint32_t kInsuranceChance = 6;
// Menu items 425 to 429 and the actions they stand for.
constexpr int32_t kHitItem = 425;
constexpr int32_t kStandItem = 426;
constexpr int32_t kDoubleItem = 427;
constexpr int32_t kSplitItem = 428;
constexpr int32_t kSurrenderItem = 429;
constexpr int32_t kStand = BjAI::kStand;
constexpr int32_t kHit = BjAI::kHit;
constexpr int32_t kDouble = BjAI::kDoubleDown;
constexpr int32_t kSplit = BjAI::kSplit;
constexpr int32_t kSurrender = BjAI::kSurrender;
// The dealer's lines.
constexpr int32_t kTotalCall = 1;
constexpr int32_t kInsuranceCall = 2;
constexpr int32_t kResultCall = 3;
constexpr int32_t kBlackjackCall = 4;
constexpr int32_t kCardWaitTicks = 10;
// The action and round-over dialogs stand this far below the centre.
constexpr int32_t kDialogDrop = 170;

Game* CasinoGame()
{
    return TheCasinoGame();
}

bool IsOnline()
{
    return TheORVOCore != nullptr;
}

bool IsTournament()
{
    Game* game = CasinoGame();
    return game && game->IsTournamentPlay();
}

void PlaySound(int32_t number)
{
    if (TheGame && !IsOnline())
        TheGame->GetEffectsSound()->Play(number);
}

bool IsBelow(const Money& bank, const Money& amount)
{
    return bank.dollars < amount.dollars ||
           (bank.dollars == amount.dollars && bank.cents < amount.cents);
}
} // namespace

Bj::Bj()
{
    TheBj = this;
    rules.decks = 0;
}

Bj::~Bj()
{
    delete std::exchange(shoe, nullptr);
    delete std::exchange(actionDialog, nullptr);
    delete std::exchange(insuranceDialog, nullptr);
    delete std::exchange(flickPad, nullptr);
    delete std::exchange(doneDialog, nullptr);
    delete std::exchange(cardCountDialog, nullptr);
    delete std::exchange(dealer, nullptr);
    delete std::exchange(armA, nullptr);
    delete std::exchange(armB, nullptr);
    delete std::exchange(shoeView, nullptr);
    for (BjPlayer*& seat : seats)
        delete std::exchange(seat, nullptr);
    for (BjBetArea*& circle : circles)
        delete std::exchange(circle, nullptr);
    if (TheBj == this)
        TheBj = nullptr;
}

void Bj::Wait(kelScript& script, int32_t ticks)
{
    script.SetTicks(noWaits ? 0 : ticks);
}

kelScript* Bj::RoundScript() const
{
    CasinoRoom* room = CasinoRoom::Current();
    return room ? room->GetScript() : nullptr;
}

// The round script goes on in `state` after `ticks`; a negative wait leaves it to whatever wakes
// it (a speech, a sub-script, a dialog).
void Bj::Next(int32_t state, int32_t ticks)
{
    kelScript* script = RoundScript();
    if (!script)
        return;
    script->SetNextState(state);
    if (ticks >= 0)
        Wait(*script, ticks);
}

BjPlayer* Bj::GetSeat(int32_t seat) const
{
    return seat >= 0 && seat < kSeats ? seats[seat] : nullptr;
}

BjBetArea* Bj::GetCircle(int32_t seat) const
{
    return seat >= 0 && seat < kPlayerSeats ? circles[seat] : nullptr;
}

BjPlayer* Bj::GetCurrentGambler() const
{
    return GetSeat(turn);
}

BjHand& Bj::DealerHand() const
{
    // Needs the dealer's seat to exist already: CreateSeats must have run before anything asks for
    // this hand.
    return seats[kDealerSeat]->GetHand();
}

bool Bj::DealerHasBlackjack() const
{
    const BjHand& hand = DealerHand();
    // Exactly two cards: a 21 drawn with three or more is no blackjack.
    return hand.Count() == 2 && hand.TotalOf(0).GetBest() == BjTotal::kBlackjack;
}

int32_t Bj::GetTrueCount() const
{
    return shoe ? shoe->GetCount().GetTrueCount() : 0;
}

bool Bj::IsAnimating() const
{
    Game* game = CasinoGame();
    return game && game->AnimationsOn() && !hurry && !noWaits;
}

bool Bj::IsAtCutPoint() const
{
    // True at one position only, and false again once it is passed. The product is cut to a whole
    // number: 104 cards with a shuffle point of 70 give 72.8, so the answer is yes when the next
    // card is number 72.
    return shoe &&
           shoe->GetNextCard() == static_cast<int32_t>(shoe->Count() * rules.shufflePoint * 0.01);
}

// Set-up and rules.

void Bj::NewShoe(int32_t decks)
{
    delete shoe;
    shoe = new BjDeck(decks);
    if (!shoe)
        return;
    if (shoeSeed)
        shoe->GetRandom().Seed(shoeSeed++);
    shoe->SetPerspectiveCards(rules.perspective != 0);
    shoe->SetCountListener([this] { RefreshCardCount(); });
    shoe->Shuffle();
}

void Bj::SetUpTable()
{
    phase = kBetting;
    ReadRules();
    NewShoe(rules.decks);
    CreateSeats();
    if (!IsOnline())
        if (CasinoRoom* room = CasinoRoom::Current())
            room->LinkSharedBanks();
    BuildTable();
    if (rules.cardCount)
        ShowCardCount();
    turn = kNoTurn;
    PlaySound(kShuffleSound);
}

void Bj::ReadRules()
{
    Game* game = CasinoGame();
    GameBlock* block = game ? game->GetGameBlock(GameBlock::kBlackjack, kPlayerRecord) : nullptr;
    const int32_t decksBefore = rules.decks;
    if (IsOnline())
        rules.SetOnLine();
    else if (IsTournament())
    {
        CasinoRoom* room = CasinoRoom::Current();
        rules.SetTournament(room ? room->GetTournamentDecks() : 1);
        // Of the player's saved table rules a tournament takes only the perspective; the display
        // options follow further down.
        if (block && phase == kBetting)
            rules.perspective = BjRules::CheckedByte(*block, BjRules::kPerspectiveByte);
    }
    else if (block && phase == kBetting)
    {
        // The rules change only between rounds; the display options below in any phase.
        rules.ReadBlock(*block);
    }
    if (block && !IsOnline())
        rules.ReadDisplayOptions(*block);
    // A shoe of a different size is made only in the betting phase, and only to replace an
    // existing one; the first shoe comes from SetUpTable.
    if (phase == kBetting && rules.decks != decksBefore && shoe)
        NewShoe(rules.decks);
    if (shoe && phase == kBetting)
        shoe->SetPerspectiveCards(rules.perspective != 0);
    if (!rules.cardCount && cardCountDialog)
        cardCountDialog->Hide();
}

void Bj::CreateSeats()
{
    for (int32_t seat : kSeatOrder)
        if (!seats[seat])
        {
            seats[seat] = new BjPlayer(seat);
            if (seats[seat])
                seats[seat]->SetUpSeat();
        }
    for (BjPlayer* seat : seats)
        if (seat)
            seat->ResetForRound();
}

void Bj::BuildTable()
{
    for (int32_t seat = 0; seat < kPlayerSeats; ++seat)
    {
        // A reference to the slot, so the new circle lands in the array. Circles are made once;
        // later calls only empty them and set their bet positions again.
        BjBetArea*& circle = circles[seat];
        if (!circle)
        {
            circle = new BjBetArea;
            if (!circle)
                continue;
            circle->InitAt(kCircleView, 0, 0, 1);
            circle->SetCel(seat);
            // Each cel's offset places its own seat's ellipse.
            circle->MoveTo(0, 0);
            circle->Show();
            // Alpha 0 keeps the circle unseen while it stays shown, so that clicks can still find
            // its shape.
            circle->SetAlpha(0);
            circle->SetPixelHit(true);
            circle->SetAreaKind(seat);
            circle->CreateBets(1, BjBetArea::kBets, kFirstChipView + seat, 1, 1);
        }
        circle->ResetBets();
        for (int32_t bet = 0; bet < BjBetArea::kBets; ++bet)
        {
            // The tag stands 15 above the stack: seat 0 has its stack at y 235 and its tags at
            // 220. All bets of a seat share that tag place, but just bet 0 gets its stack placed
            // here.
            circle->SetBetTagPosition(kStackX[seat], kStackY[seat] - kTagAboveStack, 0, bet);
            if (bet == 0)
                circle->SetBetStackPosition(kStackX[seat], kStackY[seat], 0, 0);
        }
    }
    if (!flickPad)
    {
        flickPad = new FlickPad;
        if (flickPad)
            flickPad->Build();
    }
    if (!shoeView)
    {
        shoeView = new kelView;
        if (shoeView)
            shoeView->InitAt(kShoeView, 0, 0, kShoeViewPriority);
    }
    if (!dealer)
    {
        dealer = new BjDealer;
        if (dealer)
        {
            dealer->Init();
            dealer->Show();
        }
    }
    // The tuples carry the addresses of the members, so a new prop is stored in armA or armB
    // itself, and an existing one is left alone.
    for (auto [arm, view, priority] :
         {std::tuple{&armA, kArmAView, kArmAPriority}, std::tuple{&armB, kArmBView, kArmBPriority}})
        if (!*arm)
        {
            *arm = new kelProp;
            if (*arm)
            {
                (*arm)->InitAt(view, 0, 0, priority);
                (*arm)->Hide();
            }
        }
    // A hurried round ends here: IsAnimating can answer true again from now on.
    hurry = 0;
}

void Bj::StartNextRound()
{
    turn = kNoTurn;
    phase = kBetting;
    // Seats are reset before ReadRules, which may replace the shoe their cards came from.
    CreateSeats();
    ReadRules();
    BuildTable();
    for (BjBetArea* circle : circles)
        if (circle)
            circle->ResetBets();
    // On-line, the table is only made ready: no shuffle, no round count and no next state come
    // from here.
    if (IsOnline())
        return;
    if (shoe && (shoe->IsShuffleNeeded() || shoe->IsPastShufflePoint(rules.shufflePoint)))
    {
        PlaySound(kShuffleSound);
        shoe->Shuffle();
    }
    // Taken after the shuffle and before the first card, so the betting advice in TakeBet speaks
    // of the shoe as the round begins, whatever is dealt later.
    roundStartTrueCount = GetTrueCount();
    if (!IsTournament())
    {
        ++roundsPlayed;
        return Next(kOpeningCallState, 0);
    }
    StartTournamentRound();
}

// Tournaments.

BjStandings Bj::Standings() const
{
    BjStandings standings;
    for (int32_t seat = 0; seat < kPlayerSeats; ++seat)
        if (const BjPlayer* player = seats[seat]; player && player->IsSeated())
        {
            standings.seated[seat] = true;
            standings.banks[seat] = player->GetBank()->GetAmount().dollars;
        }
    return standings;
}

namespace
{
int64_t StartingBank()
{
    CasinoRoom* room = CasinoRoom::Current();
    return room ? room->GetTournamentBuyIn().dollars : 0;
}

int32_t TotalRounds()
{
    CasinoRoom* room = CasinoRoom::Current();
    return room ? room->GetTournamentRounds() : 0;
}
} // namespace

int32_t Bj::GetLeaderBank() const
{
    return static_cast<int32_t>(Standings().LeaderBank());
}

int32_t Bj::GetLeaderMargin() const
{
    return static_cast<int32_t>(Standings().LeaderMargin(CasinoRoom::CurrentMinimumBet()));
}

int32_t Bj::FindRunawayLeader() const
{
    return Standings().RunawayLeader(StartingBank());
}

void Bj::StartTournament()
{
    // A count above zero means the tournament is already running, so a repeated call changes
    // nothing.
    if (roundsPlayed > 0)
        return;
    CasinoRoom* room = CasinoRoom::Current();
    rules.decks = room ? room->GetTournamentDecks() : 1;
    NewShoe(rules.decks);
    roundsPlayed = 1;
    // With one round counted this holds only if the number of rounds is below 1, as it is with no
    // room, and there is a leader; otherwise round 1 opens.
    if (roundsPlayed > TotalRounds() && Standings().Leader() != BjStandings::kNobody)
        return EndTournament();
    if (room)
        room->ShowTournamentStatus(roundsPlayed);
    Next(kOpeningCallState, 0);
}

void Bj::StartTournamentRound()
{
    // A contest needs two seats that can still cover the minimum. This test comes before the round
    // is counted, so EndTournament sees the number of rounds really begun.
    if (Standings().CountAbleToBet(CasinoRoom::CurrentMinimumBet()) < 2)
        return EndTournament();
    ++roundsPlayed;
    // With ten rounds set, the eleventh count ends the tournament if someone leads; on a tie the
    // round is played after all.
    if (roundsPlayed > TotalRounds() && Standings().Leader() != BjStandings::kNobody)
        return EndTournament();
    // A round past the last is a tie-breaker; the status dialog shows it as such.
    if (CasinoRoom* room = CasinoRoom::Current())
        room->ShowTournamentStatus(roundsPlayed);
    if (IsTournament())
        Next(kOpeningCallState, 0);
}

void Bj::EndTournament()
{
    const BjStandings standings = Standings();
    const int32_t able = standings.CountAbleToBet(CasinoRoom::CurrentMinimumBet());
    CasinoRoom* room = CasinoRoom::Current();
    Game* game = CasinoGame();
    if (roundsPlayed > TotalRounds() || able == 1)
    {
        const int32_t leader = standings.Leader();
        if (able == 0)
            ShowMessageBox(nullptr, "No winner.", "Tournament Over", MB_OK | MB_TASKMODAL);
        else if (const BjPlayer* winner = GetSeat(leader); winner && room)
        {
            const Money prize = MakeMoney(room->GetTournamentBuyIn().dollars, 0);
            room->ShowTournamentWinner(winner->GetName(), prize.dollars);
            if (winner->IsHuman() && game)
                PayTournamentPrize(*game, *winner, prize);
        }
    }
    if (game)
        game->SetTournamentPlay(0);
    if (TheGame)
        TheGame->RequestRoom(Game::kLobby);
}

// The prize goes onto the bank of the winner's file, capped as every bank is; a file that cannot
// be written is reported rather than passed off as paid.
void Bj::PayTournamentPrize(Game& game, const BjPlayer& winner, const Money& prize)
{
    PlayerRecord* record = game.FindRecordOfCharacter(winner.GetCharacter());
    // Without a record the sum is built on an empty bank, but the test below stops before storing
    // it and reports the failure instead.
    const Money bank = GamblersBank::CappedSum(record ? record->bank : Money{}, prize);
    if (!record || !game.StorePlayerBank(winner.GetName(), 1, bank, 0, 1, 0))
    {
        DebugPrint("BLACKJACK: the tournament prize could not be saved\n");
        ShowMessageBox(nullptr, "Your tournament prize could not be saved to your player file.",
                       "Tournament Prize", MB_OK | MB_TASKMODAL);
    }
}

// The card count.

void Bj::RefreshCardCount()
{
    if (!rules.cardCount || !shoe)
        return;
    if (!cardCountDialog)
    {
        cardCountDialog = new BjCardCountDialog;
        if (!cardCountDialog)
            return;
        cardCountDialog->Build(&rules);
    }
    cardCountDialog->UpdateTexts(shoe->GetCount(), shoe->Count());
}

void Bj::ShowCardCount()
{
    RefreshCardCount();
    if (cardCountDialog)
        cardCountDialog->ShowAll();
}

// The turn from seat to seat.

int32_t Bj::AnyoneCanPlay()
{
    // Once the bets are down, the round plays out regardless of the banks.
    if (phase != kBetting)
        return 1;
    for (int32_t seat = 0; seat < kPlayerSeats; ++seat)
    {
        BjPlayer* player = seats[seat];
        if (!player || !player->IsSeated())
        {
            if (circles[seat])
                circles[seat]->ResetBets();
            continue;
        }
        // Three ways to keep betting open: a bank that covers the minimum, a stake already down,
        // or a human who has not been skipped. A broke human counts, so that NextTurn can reach
        // him and let the room attend to him. The loop stops at the first such seat.
        if (player->CanCoverMinimumBet() || (circles[seat] && circles[seat]->HasBet(seat)) ||
            (player->IsHuman() && !player->IsSkipped()))
            return 1;
    }
    return 0;
}

void Bj::NextTurn()
{
    CasinoRoom* room = CasinoRoom::Current();
    if (turn >= 0 && turn < kPlayerSeats)
        seats[turn]->DeleteChipViews2();
    // Nobody can bet, so the same state is set again and the table idles until someone can.
    if (!AnyoneCanPlay())
    {
        if (room)
            room->SetCurrentGambler(nullptr, 0);
        turn = kNoTurn;
        return Next(kNextTurnState, 0);
    }
    turn = turn >= kDealerSeat ? 0 : turn + 1;
    BjPlayer& player = *seats[turn];
    if (!player.IsInRound())
    {
        // A broke player is left to the room, and no next state is set here; other seats out of
        // the round are just passed over.
        if (room && room->IsPlayerBroke(&player))
            return room->AttendToBrokePlayer(player);
        return Next(kNextTurnState, 0);
    }
    if (turn == kDealerSeat)
        EndPass();
    if (turn >= 0 && turn < kPlayerSeats && room)
        room->SetCurrentGambler(seats[turn], phase == kBetting || phase == kDecisions);
    // EndPass may have moved turn to the first seat in the round or cleared it, so the seat is
    // looked up anew and not taken from player. With turn cleared the dealer's seat stands in, to
    // give a valid object.
    StartSeatPhase(*seats[turn < 0 ? kDealerSeat : turn]);
}

void Bj::EndPass()
{
    if (CasinoRoom* room = CasinoRoom::Current())
        room->SetCurrentGambler(nullptr, 0);
    if (phase == kBetting)
    {
        // A round without a single stake is not dealt: betting starts over.
        bool anyBet = false;
        for (int32_t seat = 0; seat < kPlayerSeats; ++seat)
            anyBet = anyBet || (circles[seat] && circles[seat]->HasBet(seat));
        if (!anyBet)
        {
            // The phase stays at betting. StartSeatPhase sees the cleared turn and asks for the
            // next one, which begins again at the front seat.
            turn = kNoTurn;
            return;
        }
        if (CasinoRoom* room = CasinoRoom::Current())
            if (IsTournament())
                room->RefreshTable();
    }
    ChangePhaseAfterPass();
}

void Bj::ChangePhaseAfterPass()
{
    // The dealer's second card is the one dealt face up; the first is the hole card.
    const BjCard* upCard = DealerHand().CardOf(0, 1);
    switch (phase)
    {
        case kBetting:
            phase = kDealing;
            return;
        case kDealing:
            phase = kUpCardCheck;
            return;
        case kUpCardCheck:
            // An ace up with insurance in the rules leads to the offers even if the hole card
            // makes blackjack, which then comes out in the insurance settlement. With a ten up, or
            // without insurance, the blackjack is acted on at once.
            if (upCard && upCard->GetValue() == BjTotal::kAceValue && rules.insurance)
                phase = kInsuranceOffers;
            else
                phase = DealerHasBlackjack() ? kDealerBlackjack : kDecisions;
            // StartSeatPhase runs right after this, with no NextTurn between, so turn must already
            // point to the first seat the new phase serves.
            return MoveTurnToFirstInRound();
        case kInsuranceOffers:
            phase = kInsuranceSettlement;
            return MoveTurnToFirstInRound();
        case kInsuranceSettlement:
            // SettleInsurance has settled the main bets too when the dealer has blackjack, so the
            // round is over without decisions or a settlement pass.
            if (DealerHasBlackjack())
                phase = kRoundOver;
            else
            {
                phase = kDecisions;
                MoveTurnToFirstInRound();
            }
            return;
        case kDecisions:
            phase = kDealerTurn;
            return;
        case kSettlement:
            phase = kRoundOver;
            return;
        default:
            return;
    }
}

void Bj::MoveTurnToFirstInRound()
{
    // The search includes the dealer's seat. If nobody is in the round, turn stays where it was.
    for (int32_t seat = 0; seat < kSeats; ++seat)
        if (seats[seat] && seats[seat]->IsInRound())
        {
            turn = seat;
            return;
        }
}

void Bj::ShowDealerBlackjack()
{
    BjHand& hand = DealerHand();
    hand.RevealAllHands(rules.showTotals != 0);
    hand.ShowMarker(BjHand::kBlackjackMarker);
}

void Bj::StartSeatPhase(BjPlayer& player)
{
    kelScript* script = RoundScript();
    switch (phase)
    {
        case kBetting:
            if (turn == kNoTurn)
                return Next(kNextTurnState, 0);
            player.DeleteChipViews();
            if (!player.IsHuman())
                return Next(kTakeBetState, kComputerBetTicks);
            if (CasinoRoom* room = CasinoRoom::Current())
                if (BetAmountControls* controls = room->GetChipControls())
                    controls->Enable();
            player.ShowChips(player.GetBet(), 0);
            return Next(kTakeBetState, 0);
        case kDealing:
            return Next(kDealState, 0);
        case kUpCardCheck:
            return Next(kInsuranceCallState, 0);
        case kInsuranceOffers:
            return Next(kOfferInsuranceState, 0);
        case kInsuranceSettlement:
            // A hole card still face down means that this is the first seat to be settled. The
            // hand is then revealed and announced; for the seats after it the card lies face up,
            // and they go straight to their settlement.
            if (DealerHasBlackjack() && !DealerHand().CardOf(0, 0)->IsFaceUp())
            {
                ShowDealerBlackjack();
                // The state is named before the speech starts, because the end of the speech is
                // what wakes the script.
                Next(kSettleInsuranceState, -1);
                return dealer->Speak(kBlackjackCall, script);
            }
            return Next(kSettleInsuranceState, 0);
        case kDealerBlackjack:
            ShowDealerBlackjack();
            // From here on the pass is an ordinary settlement, so the reveal and the call happen
            // once and the following seats go through kSettlement.
            phase = kSettlement;
            Next(kSettleSeatState, -1);
            return dealer->Speak(kBlackjackCall, script);
        case kDecisions:
            return Next(kStartActionState, 0);
        case kDealerTurn:
            return Next(kRevealState, 0);
        case kSettlement:
            return Next(kSettleSeatState, 0);
        case kRoundOver:
            turn = kNoTurn;
            if (!IsTournament())
                return Next(kRoundOverState, 0);
            Next(kRoundOverState, -1);
            return SayRemark(4, script);
        default:
            return;
    }
}

// Bets.

namespace
{
BjComputerBet BetInputs(const Bj& table)
{
    BjComputerBet inputs;
    const BjPlayer* player = table.GetCurrentGambler();
    CasinoRoom* room = CasinoRoom::Current();
    inputs.minimum = CasinoRoom::CurrentMinimumBet();
    inputs.maximum = room ? room->GetTableMaximum() : 0;
    inputs.bank = player ? player->GetBank()->GetAmount().dollars : 0;
    inputs.trueCount = table.GetTrueCount();
    inputs.online = IsOnline();
    inputs.tournament = IsTournament();
    if (inputs.tournament)
    {
        inputs.leaderBank = table.GetLeaderBank();
        inputs.leaderMargin = table.GetLeaderMargin();
        inputs.totalRounds = TotalRounds();
        inputs.roundsPlayed = table.GetRoundsPlayed();
    }
    return inputs;
}
} // namespace

int32_t Bj::CountBasedBet()
{
    return static_cast<int32_t>(BetInputs(*this).CountBet());
}

int32_t Bj::ChooseComputerBet(int32_t bettingStyle)
{
    // Without a shoe there is no random source, and the stake is 0, which TakeBet does not place.
    if (!shoe)
        return 0;
    // The draw comes from the shoe's own generator, so a seeded shoe repeats the bets as well as
    // the cards.
    return static_cast<int32_t>(BetInputs(*this).Choose(bettingStyle, shoe->GetRandom()));
}

void Bj::TakeBet()
{
    BjPlayer* player = GetCurrentGambler();
    if (!player)
        return Next(kNextTurnState, 0);
    // The human's stake comes from a click on his circle or the space bar.
    if (player->IsHuman())
    {
        // The human's branch sets no next state: the round stands still until his stake comes in.
        if (!TutorialOn())
            return LoadLesson(kNoLesson);
        LoadLesson(kBettingLesson);
        return ShowBetStrategy(static_cast<int16_t>(roundStartTrueCount));
    }
    LoadLesson(kNoLesson);
    if (BoardCharacter* character = player->GetCharacter())
    {
        const int32_t kind = character->GetKind();
        // The table is indexed by kind: kind 3 bets in style 1. A kind outside 0 to 9 keeps the
        // style the player already has.
        if (kind >= 0 && kind < static_cast<int32_t>(std::size(kCharacterStyles)))
            player->SetBettingStyle(kCharacterStyles[kind]);
    }
    const int32_t dollars = ChooseComputerBet(player->GetBettingStyle());
    player->SetBet(MakeMoney(dollars, 0));
    if (BjBetArea* circle = player->GetCircle(); circle && dollars > 0)
        circle->PlaceBet(1, player->GetBet(), 0, 1);
    Next(kNextTurnState, 0);
}

namespace
{
BjTableTalk::Facts FactsOf(const BjPlayer& gambler, int32_t stakes)
{
    const BjHand& hand = gambler.GetHand();
    const Money& bank = gambler.GetBank()->GetAmount();
    BjTableTalk::Facts facts;
    facts.computer = !gambler.IsHuman();
    facts.action = gambler.action;
    facts.natural = hand.IsBlackjack();
    facts.best = hand.GetValue();
    facts.hard = hand.GetHardTotal();
    facts.cards = hand.GetCardCount();
    facts.unsplit = hand.GetHands() == 1;
    facts.splitAces = hand.IsSplitAces();
    facts.hands = hand.GetHands();
    facts.marker = hand.GetMarker(hand.GetCurrent());
    facts.bankEmpty = bank.dollars == 0 && bank.cents == 0;
    // Modest means more than the stakes but less than ten times as much: for stakes of 100, from
    // 101 to 999 dollars. The product is taken in 64 bits so that large stakes cannot overflow.
    facts.bankModest = bank.dollars > stakes && int64_t{bank.dollars} < int64_t{stakes} * 10;
    // True for two of the three possible draws. Each call draws, so gathering the facts uses up a
    // random number.
    facts.cheerDraw = RandomBelow(3) != 0;
    return facts;
}

bool OnlyHandIs(const BjPlayer& player, int16_t marker)
{
    const BjHand& hand = player.GetHand();
    return hand.Count() > 0 && hand.GetHands() == 1 && hand.GetMarker(0) == marker;
}

void Say(BjPlayer* speaker, const BjTableTalk::Remark& remark, kelScript* caller)
{
    BoardCharacter* character = speaker ? speaker->GetCharacter() : nullptr;
    // The caller may have been left without a timer, to be woken by the speech. If none comes, it
    // must be woken here, or the round would stand still.
    if (!character || !remark.IsSaid())
    {
        if (caller)
            Bj::Wait(*caller, 0);
        return;
    }
    character->DoLipSyncComplete(remark.situation, remark.generic, remark.chanceGeneric,
                                 remark.importance, caller, 0);
}
} // namespace

BjPlayer* Bj::FindSpeaker() const
{
    std::array<bool, kPlayerSeats> computers{};
    for (int32_t seat = 0; seat < kPlayerSeats; ++seat)
        computers[seat] = seats[seat] && seats[seat]->IsSeated() && !seats[seat]->IsHuman();
    const auto start = static_cast<int32_t>(RandomBelow(kPlayerSeats));
    return GetSeat(BjTableTalk::SpeakerSeat(turn, computers, start));
}

void Bj::SayRemark(int32_t kind, kelScript* caller)
{
    BjPlayer* gambler = GetCurrentGambler();
    BjPlayer* speaker = FindSpeaker();
    if (!speaker)
        return Say(nullptr, {}, caller);
    // Standings are about the table, not one seat, so they are taken before the test for a current
    // gambler; at the end of a round turn is already cleared.
    if (kind == BjTableTalk::kStandings)
        return SayStandingsRemark(speaker, caller);
    if (!gambler)
        return Say(nullptr, {}, caller);
    Game* game = CasinoGame();
    const BjTableTalk::Facts facts = FactsOf(*gambler, game ? game->GetTableStakes() : 0);
    Say(speaker, BjTableTalk::For(kind, facts), caller);
}

bool Bj::IsDecisionPoint() const
{
    const BjStandings standings = Standings();
    // The last round counts while it is still the current one, such as 10 of 10, whereas
    // EndTournament waits for a count past it: the remark is made before StartTournamentRound
    // counts on.
    return (roundsPlayed >= TotalRounds() && standings.Leader() != BjStandings::kNobody) ||
           standings.CountAbleToBet(CasinoRoom::CurrentMinimumBet()) == 1;
}

// The standing seat speaks for himself when he is a computer; about the human, the speaker does.
void Bj::SayStandingsRemark(BjPlayer* speaker, kelScript* caller)
{
    const BjStandings standings = Standings();
    const auto about = [&](int32_t event, int32_t seat)
    {
        BjPlayer* subject = GetSeat(seat);
        const bool himself = subject && !subject->IsHuman();
        Say(himself ? subject : speaker, BjTableTalk::ForStandings(event, himself), caller);
    };
    constexpr int32_t kQuietRounds = 2;
    if (IsDecisionPoint())
    {
        const int32_t leader = standings.Leader();
        if (leader == BjStandings::kNobody)
            return Say(nullptr, {}, caller);
        return about(BjTableTalk::kLeaderWins, leader);
    }
    // The first two rounds pass in silence. Each silent way out still goes through Say, which
    // wakes the caller.
    if (roundsPlayed <= kQuietRounds)
        return Say(nullptr, {}, caller);
    // The runaway leader is tried before the trailing player, and either is mentioned only for a
    // single unsplit hand, won by the one or lost by the other.
    const int32_t runaway = standings.RunawayLeader(StartingBank());
    if (const BjPlayer* player = GetSeat(runaway);
        player && OnlyHandIs(*player, BjHand::kWinMarker))
        return about(BjTableTalk::kRunawayWon, runaway);
    const int32_t trailing = standings.TrailingPlayer(StartingBank());
    if (const BjPlayer* player = GetSeat(trailing);
        player && OnlyHandIs(*player, BjHand::kLoseMarker))
        return about(BjTableTalk::kTrailerLost, trailing);
    Say(nullptr, {}, caller);
}

// Dealing.

namespace
{
// The card just taken, or null when every card of the shoe is on the table.
BjCard* TakeCard(BjDeck& shoe, const std::array<BjPlayer*, Bj::kSeats>& seats)
{
    std::array<const BjHand*, Bj::kSeats> hands{};
    for (int32_t seat = 0; seat < Bj::kSeats; ++seat)
        hands[seat] = seats[seat] ? &seats[seat]->GetHand() : nullptr;
    return shoe.TakeCard(hands);
}
} // namespace

void Bj::DealInitialCard(int32_t seat)
{
    BjPlayer* player = GetSeat(seat);
    BjCard* card = shoe && player ? TakeCard(*shoe, seats) : nullptr;
    if (!card)
        return;
    BjHand& hand = player->GetHand();
    // The position must be worked out before the card is added: the card is moved to it first and
    // only then joins the hand.
    hand.NextCardPosition();
    card->MoveTo(hand.GetNextCardX(), hand.GetNextCardY());
    hand.AddCard(card);
    // Count is read after AddCard, so 1 means the dealer's first card. In a one-deck game the
    // computers' cards are dealt face down too; they are turned up when their hand is revealed.
    const bool holeCard = seat == kDealerSeat && hand.Count() == 1;
    const bool hiddenPlayerCard =
        seat != kDealerSeat && shoe->GetDecks() == 1 && !player->IsHuman();
    if (holeCard || hiddenPlayerCard)
        card->ShowBack(seat);
    else
        card->ShowFace(seat);
    card->Show();
    hand.UpdateAllTotals(rules.showTotals != 0);
}

void Bj::DealNextCard(kelScript* caller)
{
    BjPlayer* player = GetCurrentGambler();
    // With no card to take, a doubled hand keeps its action and any other becomes a stand.
    // AfterAction finishes both, where a hit could lead to another decision and the same empty
    // shoe.
    BjCard* card = shoe && player ? TakeCard(*shoe, seats) : nullptr;
    if (!card)
    {
        // Every card is on the table: the hand stands as it is.
        if (player && player->action != kDouble)
            player->action = kStand;
        if (caller)
            Wait(*caller, kCardWaitTicks);
        return;
    }
    BjHand& hand = player->GetHand();
    const bool doubling = player->action == kDouble;
    hand.NextCardPosition(doubling);
    card->MoveTo(hand.GetNextCardX(), hand.GetNextCardY());
    card->SetSideways(doubling);
    hand.AddCard(card);
    card->ShowFace();
    card->Show();
    hand.UpdateAllTotals(rules.showTotals != 0);
    if (!caller)
        return;
    // The dealer calls the total only for a hand that may go on: not at a hard total of 22 or
    // more, not after a double and not on split aces. In those cases a short wait replaces the
    // speech.
    if (hand.GetHardTotal() <= BjTotal::kBlackjack && !doubling && !hand.IsSplitAces() && dealer)
        return dealer->Speak(kTotalCall, caller);
    Wait(*caller, kCardWaitTicks);
}

bool Bj::SeatHasBet(int32_t seat) const
{
    const BjBetArea* circle = GetCircle(seat);
    return circle && circle->HasBet(seat);
}

void Bj::ClearSeatBets(int32_t seat)
{
    for (BjBetArea* circle : circles)
        if (circle && circle->HasBet(seat))
            circle->ClearSeatBets(seat);
}

void Bj::CollectCards(int32_t keepBets)
{
    if (!keepBets)
        if (CasinoRoom* room = CasinoRoom::Current())
            room->LeaveTable();
    for (BjPlayer* seat : seats)
        if (seat)
            seat->GetHand().Reset();
    if (!shoe)
        return;
    // The whole shoe is walked, dealt or not, so that no card stays shown, held, counted or
    // sideways for the next round. Nothing is shuffled here.
    for (int32_t i = 0; i < shoe->Count(); ++i)
    {
        BjCard& card = *shoe->CardAt(i);
        card.ClearDealFlags();
        card.SetHolder(DravoCard::kNoHolder);
        card.Hide();
        card.SetCounted(false);
        card.SetSideways(false);
    }
}

void Bj::SetReadyForMessages(int32_t flag)
{
    readyForMessages = flag;
    if (IsOnline())
        DebugPrint("%s", flag ? "BLACKJACK: ready for messages\n"
                              : "BLACKJACK: NOT ready for messages\n");
}

// Insurance.

void Bj::DealerCallsInsurance()
{
    // NextTurn adds this step back and lands on the dealer again. Its EndPass then moves the phase
    // past kUpCardCheck, which is how the round gets on from the insurance call.
    --turn;
    Next(kNextTurnState, -1);
    dealer->Speak(kInsuranceCall, RoundScript());
}

int32_t Bj::InsuranceCharacterTakes(const BjPlayer& player) const
{
    const BoardCharacter* character = player.GetCharacter();
    const int32_t kind = character ? character->GetKind() : -1;
    for (int32_t insurer : kInsuringCharacters)
        if (kind == insurer)
            return RandomBelow(kInsuranceChance) == 0;
    return 0;
}

void Bj::OfferInsurance()
{
    BjPlayer* player = GetCurrentGambler();
    // Insurance costs half the main bet: with 100 staked, a bank under 50 gets no offer.
    if (!player || IsBelow(player->GetBank()->GetAmount(), BjBetArea::HalfOf(player->GetMainBet())))
        return Next(kNextTurnState, 0);
    if (player->IsHuman() && player->IsInRound())
    {
        if (!insuranceDialog)
            insuranceDialog = new BjInsuranceDialog;
        if (insuranceDialog)
        {
            insuranceDialog->Build();
            insuranceDialog->ShowAll();
            // No next state here: the round waits for AnswerInsurance.
            return LoadLesson(kInsuranceLesson);
        }
    }
    if (!InsuranceCharacterTakes(*player))
        return Next(kNextTurnState, 0);
    player->PlaceInsurance();
    Next(kNextTurnState, -1);
    SayRemark(0, RoundScript());
}

void Bj::AnswerInsurance(bool take)
{
    if (insuranceDialog)
    {
        insuranceDialog->Hide();
        insuranceDialog->Close();
        // Dropping the pointer after Close makes the next offer start with a new dialog.
        insuranceDialog = nullptr;
    }
    LoadLesson(kNoLesson);
    BjPlayer* player = GetCurrentGambler();
    if (!take || !player)
        return Next(kNextTurnState, 0);
    player->PlaceInsurance();
    Next(kNextTurnState, -1);
    SayRemark(0, RoundScript());
}

void Bj::SettleInsurance()
{
    BjPlayer* player = GetCurrentGambler();
    BjBetArea* circle = player ? player->GetCircle() : nullptr;
    if (!circle)
        return Next(kNextTurnState, 0);
    CasinoBet& insurance = circle->Bet(1);
    // This settles the main bets as well, because a dealer's blackjack ends the round after this
    // phase and SettleSeat is not reached. A player's own blackjack pushes, any other hand loses.
    // Without a dealer's blackjack only the insurance is settled and the main bet plays on.
    if (DealerHasBlackjack())
    {
        player->ClearSessionNet();
        if (insurance.GetDollars() >= 1)
        {
            player->ClearSessionNet();
            insurance.Settle(CasinoBet::kWon, 0);
            // Settling uses the odds the bet carries, so they go back to 1 to 1 only afterwards,
            // ready for its next use.
            insurance.SetOdds(1, 1);
        }
        BjHand& hand = player->GetHand();
        hand.RevealAllHands(rules.showTotals != 0);
        const bool natural = hand.IsBlackjack();
        hand.ShowMarker(natural ? BjHand::kPushMarker : BjHand::kLoseMarker);
        circle->Bet(0).Settle(natural ? CasinoBet::kPush : CasinoBet::kLost, natural ? 0 : 1);
    }
    else if (insurance.GetDollars() >= 1)
        player->SettleInsurance(false);
    Next(kNextTurnState, 0);
}

// Decisions.

int32_t Bj::GetAdvice(BjPlayer& player)
{
    // The decider is new at each call; what must last between calls is kept in the player's
    // adviceState.
    BjAI decider;
    return BjAdviceRequest::Ask(decider, player.GetHand(), DealerHand(), rules,
                                player.CanAffordBet(), player.IsHuman() != 0, &player.adviceState);
}

bool Bj::HandIsOver(const BjHand& hand, const BjRules& rules, bool affordable, bool twentyOneEnds)
{
    // Two ways to be over: split aces that may not be split again, and 21 when the caller says
    // that 21 ends the hand.
    return (hand.IsSplitAces() && !BjActions::Of(hand, rules, affordable).split) ||
           (twentyOneEnds && hand.GetValue() == BjTotal::kBlackjack);
}

bool Bj::FinishesOnArrival(BjPlayer& player) const
{
    // With one deck a 21 does not end the hand by itself, so it still gets a decision; with two or
    // more it does.
    return HandIsOver(player.GetHand(), rules, player.CanAffordBet(), shoe && shoe->GetDecks() > 1);
}

void Bj::SettleBlackjackPaid(BjPlayer& player)
{
    BjHand& hand = player.GetHand();
    hand.RevealCurrentHand(rules.showTotals != 0);
    hand.ShowMarker(BjHand::kBlackjackMarker);
    CasinoBet& bet = player.GetCircle()->Bet(0);
    // The natural's odds are in place for this one settlement and then go back to even money, or
    // the seat's next win would be paid at them too.
    bet.SetOdds(kNaturalOddsWon, kNaturalOddsStaked);
    player.ClearSessionNet();
    bet.Settle(CasinoBet::kWon, 0);
    bet.SetOdds(1, 1);
}

void Bj::StartAction()
{
    BjPlayer* player = GetCurrentGambler();
    if (!player || !player->GetCircle())
        return Next(kNextTurnState, 0);
    BjHand& hand = player->GetHand();
    // The pass changes lead to kDecisions only when the dealer has no blackjack, so a natural has
    // won and is paid at once. SettleSeat later passes over it.
    if (hand.IsBlackjack())
    {
        player->action = kStand;
        player->acted = 1;
        SettleBlackjackPaid(*player);
        if (IsOnline())
            return;
        Next(kActionAnimState, -1);
        return dealer->Speak(kBlackjackCall, RoundScript());
    }
    if (FinishesOnArrival(*player))
    {
        // The hand is treated as a hit without a card: AfterAction's hit case asks
        // FinishesOnArrival again, gets the same yes and finishes the hand.
        player->action = kHit;
        player->acted = 1;
        return Next(kAfterActionState, 0);
    }
    player->action = BjPlayer::kNoAction;
    // Clearing acted opens the decision; ChooseAction refuses any choice once it is set.
    player->acted = 0;
    if (!player->IsHuman())
    {
        LoadLesson(kNoLesson);
        return ComputerAction();
    }
    hintShown = 0;
    if (TutorialOn())
    {
        LoadLesson(kPlayLesson);
        ShowActionHelp();
        ShowHandReport();
    }
    else
        LoadLesson(kNoLesson);
    // Nothing is scheduled after this: the script rests until ChooseAction sets the next state.
    ShowActionDialog();
}

void Bj::ShowBetStrategy(int16_t trueCount)
{
    if (TutorialDialog* tutorial = TutorialDialog::Current())
        tutorial->SetTopicText(BjAdvice::kStrategyTopic, BjAdvice::kStrategyTitle,
                               BjAdvice::BetStrategyText(trueCount).c_str());
}

void Bj::ShowActionHelp()
{
    TutorialDialog* tutorial = TutorialDialog::Current();
    const BjPlayer* player = GetCurrentGambler();
    if (tutorial && player)
        tutorial->SetTopicText(BjAdvice::kPlayTopic, BjAdvice::kPlayTitle,
                               BjAdvice::ActionHelpText(player->AllowedActions()).c_str());
}

void Bj::ShowHandReport()
{
    TutorialDialog* tutorial = TutorialDialog::Current();
    BjPlayer* player = GetCurrentGambler();
    if (!tutorial || !player)
        return;
    const BjAdvice::HandReport report = BjAdvice::ReportHand(
        player->GetHand(), DealerHand(), player->AllowedActions(), GetAdvice(*player));
    if (report.text.empty())
        return;
    tutorial->SetTopicText(BjAdvice::kStrategyTopic, BjAdvice::kStrategyTitle, report.text.c_str());
    tutorial->SetTopicPictures(BjAdvice::kStrategyTopic, report.chart, BjAdvice::kChartMarker,
                               report.markerX, report.markerY);
}

bool Bj::TutorialOn()
{
    const Game* game = TheCasinoGame();
    return game && game->IsTutorialOn();
}

void Bj::LoadLesson(int32_t lesson)
{
    if (TutorialDialog* tutorial = TutorialDialog::Current())
        tutorial->LoadLesson(lesson);
}

void Bj::ShowActionDialog()
{
    UpdateActionMenu(1);
    BjPlayer* player = GetCurrentGambler();
    if (!player)
        return;
    if (!actionDialog)
    {
        actionDialog = new ActionDialog;
        if (!actionDialog)
            return;
        actionDialog->SetPic(ActionDialog::kPicture, 0);
        actionDialog->Build();
        actionDialog->Center(0, kDialogDrop);
    }
    actionDialog->Open(*player);
}

void Bj::UpdateActionMenu(int32_t enable)
{
    CasinoRoom* room = CasinoRoom::Current();
    CasinoMenu* menu = room ? room->GetMenuBar() : nullptr;
    if (!menu)
        return;
    // With enable at 0 no hand is asked, and the items follow a BjActions as it is when just made.
    BjActions allowed;
    BjPlayer* player = GetCurrentGambler();
    if (enable && player)
        allowed = player->AllowedActions();
    const std::pair<int32_t, bool> items[] = {{kHitItem, allowed.hit},
                                              {kStandItem, allowed.stand},
                                              {kDoubleItem, allowed.doubleDown},
                                              {kSplitItem, allowed.split},
                                              {kSurrenderItem, allowed.surrender}};
    for (auto [item, on] : items)
        on ? menu->EnableItem(item) : menu->DisableItem(item);
}

namespace
{
bool IsAllowed(const BjActions& allowed, int32_t action)
{
    switch (action)
    {
        case kStand:
            return allowed.stand;
        case kHit:
            return allowed.hit;
        case kDouble:
            return allowed.doubleDown;
        case kSplit:
            return allowed.split;
        case kSurrender:
            return allowed.surrender;
        default:
            return false;
    }
}
} // namespace

void Bj::ChooseAction(int32_t chosen)
{
    BjPlayer* player = GetCurrentGambler();
    // Only the decision that waits for the human takes a choice, and only one it allows.
    if (!player || !IsLocalDecision(*player) || player->acted ||
        !IsAllowed(player->AllowedActions(), chosen))
        return;
    Game* game = CasinoGame();
    // In practice mode the first choice that differs from the advice is held back: the dialog
    // stays open and a hint is asked for. hintShown then lets the next choice through, even the
    // same one, until StartAction clears it for a new decision.
    if (game && game->IsPracticeMode() && !hintShown && chosen != GetAdvice(*player))
    {
        hintShown = 1;
        ShowActionDialog();
        if (CasinoRoom* room = CasinoRoom::Current())
            room->RequestHint();
        return;
    }
    player->action = chosen;
    // Set before the menu and the dialog are closed, so a second press is refused from here on.
    player->acted = 1;
    UpdateActionMenu(0);
    if (actionDialog)
        actionDialog->Close();
    // On-line the choice goes to the server and no script state is set here; the remark and card
    // states below are for off-line play.
    if (IsOnline())
    {
        if (BlackjackORVO* adapter = BlackjackORVO::Current())
            adapter->SendAction(chosen);
        return;
    }
    if (CasinoRoom* room = CasinoRoom::Current())
        room->CloseMenus();
    Next(kActionAnimState, 0);
}

// Off-line the human decides in the decision phase; on-line only for the own seat, while the
// server waits for its action.
bool Bj::IsLocalDecision(const BjPlayer& player) const
{
    if (!IsOnline())
        return phase == kDecisions && player.IsHuman();
    const BlackjackORVO* adapter = BlackjackORVO::Current();
    return adapter && adapter->IsWaitingFor(BjTableState::kActions) &&
           player.GetSeat() == adapter->OwnSeat();
}

int32_t Bj::AllowedAdvice(int32_t advised, const BjActions& allowed, const BjHand& hand)
{
    if (IsAllowed(allowed, advised))
        return advised;
    // Advice that is not allowed falls back on the total: a double on 11 that cannot be paid for
    // becomes a hit, a refused split or surrender on 17 or more a stand.
    return allowed.hit && hand.GetValue() < 17 ? kHit : kStand;
}

int32_t Bj::GetAllowedAdvice(BjPlayer& player)
{
    return AllowedAdvice(GetAdvice(player), player.AllowedActions(), player.GetHand());
}

void Bj::ComputerAction()
{
    BjPlayer& player = *GetCurrentGambler();
    const int32_t advised = GetAllowedAdvice(player);
    player.action = advised;
    player.acted = 1;
    Next(kActionAnimState, 0);
}

void Bj::DoActionAnim()
{
    DebugPrint("DoActionAnim()\n");
    Next(kCarryOutState, -1);
    SayRemark(1, RoundScript());
}

void Bj::CarryOutAction()
{
    BjPlayer* player = GetCurrentGambler();
    kelScript* script = RoundScript();
    // Set first, so that it holds for each way out, a stand included, which has nothing to carry
    // out.
    Next(kResponseAnimState, 0);
    if (!player || !script)
        return;
    BjBetArea* circle = player->GetCircle();
    switch (player->action)
    {
        case kHit:
            return script->SetScript(new BjHitScript(script));
        case kDouble:
            circle->ApplyAction(*player);
            return script->SetScript(new BjHitScript(script));
        case kSplit:
            // ApplyAction comes before Split, so it still finds the pair in one hand.
            circle->ApplyAction(*player);
            player->GetHand().Split();
            return script->SetScript(new BjHitScript(script));
        case kSurrender:
            player->ClearSessionNet();
            circle->ApplyAction(*player);
            return;
        default:
            return;
    }
}

void Bj::DoActionResponseAnim()
{
    Next(kAfterActionState, -1);
    DebugPrint("DoActionResponseAnim()\n");
    SayRemark(2, RoundScript());
}

void Bj::SettleHandBet(BjPlayer& player, int32_t splitHand, int32_t result)
{
    if (BjBetArea* circle = player.GetCircle())
        circle->Bet(splitHand).Settle(result, result == CasinoBet::kLost);
}

void Bj::BustHand(BjPlayer& player)
{
    BjHand& hand = player.GetHand();
    hand.RevealCurrentHand(rules.showTotals != 0);
    player.ClearSessionNet();
    SettleHandBet(player, hand.GetCurrent(), CasinoBet::kLost);
}

void Bj::AfterAction()
{
    BjPlayer* player = GetCurrentGambler();
    if (!player)
        return Next(kNextTurnState, 0);
    // The default is to ask the same hand again, which is right after a hit or split that leaves
    // it open. FinishCurrentHand sets another state when the hand is done, and the later call
    // wins.
    Next(kStartActionState, 0);
    BjHand& hand = player->GetHand();
    // The hard total decides, since an ace counted as 1 can save a hand: 10, 6 and 8 make 24 and
    // are bust; ace, 6 and 8 make 15 and are not.
    const bool bust = hand.GetHardTotal() > BjTotal::kBlackjack;
    bool finished = false;
    switch (player->action)
    {
        case kDouble:
            hand.RevealCurrentHand(rules.showTotals != 0);
            if (bust)
                BustHand(*player);
            finished = true;
            break;
        case kSurrender:
            hand.ShowMarker(BjHand::kSurrenderMarker);
            hand.SetSurrendered(true);
            finished = true;
            break;
        case kHit:
            if (bust)
                BustHand(*player);
            finished = bust || FinishesOnArrival(*player);
            break;
        case kSplit:
            hand.HighlightCurrentHand();
            // After a split, 21 ends the hand even with one deck, where FinishesOnArrival would
            // let it go on.
            finished = HandIsOver(hand, rules, player->CanAffordBet(), true);
            break;
        default:
            finished = true;
            break;
    }
    if (finished)
        FinishCurrentHand(*player);
}

void Bj::FinishCurrentHand(BjPlayer& player)
{
    BjHand& hand = player.GetHand();
    hand.FinishHand();
    // Split hands are played from the highest number down to 0, so hand 0 finished means the seat
    // is done; a seat without a split has just that hand.
    if (hand.IsHandFinished(0))
        return Next(kNextTurnState, 0);
    DealWaitingHand(player);
}

// The next lower split hand gets its second card, then decides.
void Bj::DealWaitingHand(BjPlayer& player)
{
    // DealNextCard lays a card sideways while the action is a double, so the finished hand's
    // action must not carry over to this one.
    player.action = BjPlayer::kNoAction;
    player.GetHand().HighlightCurrentHand();
    kelScript* script = RoundScript();
    Next(kStartActionState, -1);
    if (script)
        script->SetScript(new BjHitScript(script));
}

// The dealer and the settlement.

void Bj::RevealDealerHand()
{
    Next(kDealerPlaysState, -1);
    BjHand& hand = DealerHand();
    hand.RevealAllHands(rules.showTotals != 0);
    dealer->Speak(kTotalCall, RoundScript());
}

bool Bj::DealerDrawsTo(const BjTotal& total, bool hitsSoft17)
{
    constexpr int32_t kDealerStands = 17;
    const int32_t best = total.GetBest();
    if (best > kDealerStands)
        return false;
    // A best total of 17 is the close case: 10 and 7 have a hard total of 17 and stand; ace and 6
    // have a hard total of 7 and draw only if hitsSoft17 is set. A 16 draws in any case.
    return best < kDealerStands || (total.GetHard() != kDealerStands && hitsSoft17);
}

int32_t Bj::DealerMustDraw() const
{
    if (!DealerDrawsTo(DealerHand().TotalOf(0), rules.hitsSoft17 != 0))
        return 0;
    // One seated player whose hand is not done is enough to make the dealer draw; otherwise he
    // keeps the cards he has.
    for (int32_t seat = 0; seat < kPlayerSeats; ++seat)
        if (seats[seat] && seats[seat]->IsSeated() && !seats[seat]->GetHand().IsDone())
            return 1;
    return 0;
}

void Bj::DealerPlays()
{
    kelScript* script = RoundScript();
    // A dealer who could not draw (every card of the shoe on the table) stands.
    const bool shoeEmpty = shoe && shoe->IsAtEnd();
    if (DealerMustDraw() && script && !shoeEmpty)
    {
        // The state names itself again, so the dealer takes one card per visit and the total is
        // judged afresh after each.
        Next(kDealerPlaysState, -1);
        return script->SetScript(new BjHitScript(script));
    }
    // The dealer is finished, so a new pass over the seats starts for the settlement.
    turn = kNoTurn;
    phase = kSettlement;
    Next(kNextTurnState, 0);
}

void Bj::SettleSeat()
{
    BjPlayer* player = GetCurrentGambler();
    BjBetArea* circle = player ? player->GetCircle() : nullptr;
    if (!circle)
        return Next(kNextTurnState, 0);
    BjHand& hand = player->GetHand();
    hand.RevealAllHands(rules.showTotals != 0);
    const bool natural = hand.IsBlackjack();
    // StartAction has paid a natural already unless the dealer has one too; that case is a push
    // and is settled here.
    if (natural && DealerHasBlackjack() && circle->Bet(0).GetDollars() >= 1)
    {
        hand.ShowMarker(BjHand::kPushMarker);
        player->ClearSessionNet();
        circle->Bet(0).Settle(CasinoBet::kPush, 0);
    }
    bool cleared = false;
    // GetValue speaks of the current hand, so the loop moves current along and puts it back at the
    // end.
    const int32_t current = hand.GetCurrent();
    for (int32_t k = 0; k < hand.GetHands(); ++k)
    {
        hand.SetCurrent(k);
        // Passed over: bust hands, surrendered hands and naturals, which were dealt with earlier,
        // and hands without a stake.
        if (hand.GetValue() > BjTotal::kBlackjack || natural || hand.IsSurrendered() ||
            circle->Bet(k).GetDollars() < 1)
            continue;
        // Cleared once for the seat, before its first result, so that the results of split hands
        // can add up; clearing for each hand would leave just the last.
        if (!cleared)
            player->ClearSessionNet();
        cleared = true;
        const int32_t result = hand.CompareWithDealer(DealerHand());
        SettleHandBet(*player, k, result);
    }
    hand.SetCurrent(current);
    Next(kAfterSettleState, -1);
    dealer->Speak(kResultCall, RoundScript());
}

void Bj::AfterSettlement()
{
    if (DealerHasBlackjack())
        return Next(kNextTurnState, 0);
    Next(kNextTurnState, -1);
    SayRemark(3, RoundScript());
}

void Bj::EndRound()
{
    if (rules.continueButton && HumanTookPart())
        return OpenDoneDialog();
    Game* game = CasinoGame();
    const int32_t delay = game ? game->GetSpeedDelayFor(GameBlock::kBlackjack) : 0;
    // Without the continue button the table waits 150 ticks plus 20 for each step of the speed
    // delay: a delay of 3 gives 210.
    Next(kNextRoundState, kRoundEndTicks + kRoundEndTicksPerDelay * delay);
}

// The pause is for the person at the table: computers alone play on.
bool Bj::HumanTookPart() const
{
    for (int32_t seat = 0; seat < kPlayerSeats; ++seat)
        if (seats[seat] && seats[seat]->IsHuman() && seats[seat]->GetHand().Count() > 0)
            return true;
    return false;
}

void Bj::OpenDoneDialog()
{
    if (CasinoRoom* room = CasinoRoom::Current())
        room->ClosePopUpPlane();
    if (!doneDialog)
    {
        doneDialog = new BjDoneDialog;
        if (!doneDialog)
            return Next(kNextRoundState, 0);
        doneDialog->SetPic(BjDoneDialog::kPicture, 0);
    }
    doneDialog->Build();
    doneDialog->Center(0, kDialogDrop);
    doneDialog->Open();
    // The timer is cleared so that the round stays where it is while the dialog is open.
    if (kelScript* script = RoundScript())
        script->ClearTimer();
}

void Bj::SetContinueButton(int32_t on)
{
    rules.continueButton = on;
    Game* game = CasinoGame();
    // On-line the block is left null, so the choice holds for this table's rules but is not
    // written to the player's record.
    GameBlock* block =
        game && !IsOnline() ? game->GetGameBlock(GameBlock::kBlackjack, kPlayerRecord) : nullptr;
    if (!block || block->GetByte(BjRules::kContinueButtonByte) == on)
        return;
    block->SetByte(BjRules::kContinueButtonByte, static_cast<uint8_t>(on));
    game->SavePlayerRecord(kPlayerRecord);
}

/*
 * Runs the roulette table: it owns the seats, betting spots, views and dialogs and carries out the
 * steps of a round. Two things decide what comes next: phase with currentSeat here, and the next
 * state and ticks in the room's script. AdvanceTurn moves the seat on and calls MovePhaseOn after
 * the last one; StartPhase then picks the script state. Steps that wait for speech, motion or a
 * dialog name the following state before they start it. SetupTable must run before the round
 * steps, which use spots and views without a null test.
 */
#include "games/roulette/Roulette.h"

#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/CasinoNetPlaque.h"
#include "casino/characters/Plaque.h"
#include "casino/files/GameBlock.h"
#include "casino/online/ORVO.h"
#include "casino/room/BetAmountControls.h"
#include "casino/room/CasinoMenu.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "casino/tutorial/TutorialDialog.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelActor.h"
#include "engine/kel/kelEndLoop.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelMoveTo.h"
#include "engine/kel/kelOrbitalMotion.h"
#include "engine/kel/kelRoom.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelSound.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/VApplication.h"
#include "games/roulette/ChipSweepCycle.h"
#include "games/roulette/RoulContinueDialog.h"
#include "games/roulette/RoulDoneDialog.h"
#include "games/roulette/RouletteBet.h"
#include "games/roulette/RouletteBetArea.h"
#include "games/roulette/RouletteBetSize.h"
#include "games/roulette/RouletteDealer.h"
#include "games/roulette/RoulettePlayer.h"
#include "games/roulette/RouletteRoomScript.h"
#include "games/roulette/RouletteStanding.h"
#include "games/roulette/RouletteWheelBackground.h"
#include "games/roulette/SpinWheelScript.h"

#include <algorithm>
#include <string>
#include <utility>

Roulette* TheRoulette = nullptr;

namespace
{
constexpr int32_t kOverlayView = 110003;
constexpr int32_t kWheelBackgroundView = 110010;
constexpr int32_t kWheelView = 110001;
constexpr int32_t kBallView = 110015;
constexpr int32_t kMarkerView = 110017;
constexpr int32_t kHistoryDisplayView = 110020;
constexpr int32_t kHistoryView = 110016;
constexpr int32_t kMarkerPriority = 1001;
// AdvanceSpinFrame ends the spin at this count, and ChooseResult uses it to jump to the end at
// once.
constexpr int32_t kBallFrames = 144;
constexpr int32_t kSecondSpinSoundFrame = 70;
constexpr int32_t kSpinSound = 101007;
constexpr int32_t kBallDropSound = 101006;
constexpr int32_t kBeginBettingGroup = 50100;
constexpr int32_t kSpinTalkGroup = 50125;
constexpr int32_t kCallsOfZeros = 50072;
// Not a call itself: CallNumber adds twice the number, so 1 gives 50000 and 36 gives 50070, just
// before the zeros' 50072.
constexpr int32_t kFirstNumberCall = 49998;
// Line 2 of the spin talk is the call that closes the betting.
constexpr int32_t kClosingLine = 2;
constexpr int32_t kComputerBetTicks = 60;
constexpr int32_t kMarkerTargetDx = -31;
constexpr int32_t kMarkerTargetDy = -35;

struct Options
{
    int32_t croupierVoice;
    int32_t showBetAmounts;
    int32_t continueButton;
};
// In the order of the fields: croupier's voice off, bet amounts on, continue dialog on.
constexpr Options kOnlineOptions = {0, 1, 1};

Game* CasinoGame()
{
    return TheCasinoGame();
}

CasinoRoom* Room()
{
    return CasinoRoom::Current();
}

// Gives 0 without a room; ComputerPlaceBet then finds no wanted amount small enough and keeps the
// computed one.
int32_t TableMaximum()
{
    CasinoRoom* room = Room();
    return room ? room->GetTableMaximum() : 0;
}

// Gives 0 without a game, which SlideToPlaque takes as a jump with no motion.
int32_t SpeedDelay()
{
    const Game* game = CasinoGame();
    return game ? game->GetSpeedDelayFor(Roulette::kGame) : 0;
}

bool Animated()
{
    const Game* game = CasinoGame();
    return game && game->AnimationsOn();
}

bool InTournament()
{
    const Game* game = CasinoGame();
    return game && game->IsTournamentPlay();
}

// A stored option byte counts as on when it is anything but 0.
uint8_t OptionByte(int32_t offset)
{
    Game* game = CasinoGame();
    GameBlock* block = game ? game->GetGameBlock(Roulette::kGame, 0) : nullptr;
    return block && block->GetByte(offset) != 0 ? 1 : 0;
}

// Names the next state and sets the ticks before it runs; 0 means no pause. With no table or no
// room script the call does nothing.
void SetScript(int32_t state, int32_t ticks)
{
    if (kelScript* script = TheRoulette ? TheRoulette->GetRoundScript() : nullptr)
    {
        script->SetNextState(state);
        script->SetTicks(ticks);
    }
}

// Names the following state but leaves the ticks alone, so the script goes on when something else
// wakes it, such as a spoken line, a motion, a plaque or a dialog's button.
void NextState(int32_t state)
{
    if (kelScript* script = TheRoulette ? TheRoulette->GetRoundScript() : nullptr)
        script->SetNextState(state);
}

// Null when the current room is no BoardRoom, so callers test the result.
kelSound* RoomSound()
{
    auto* room = dynamic_cast<BoardRoom*>(kelCurrentRoom());
    return room ? room->GetRoomSound() : nullptr;
}

int32_t Dollars(const RoulettePlayer& player)
{
    return player.GetBank() ? player.GetBank()->GetAmount().dollars : 0;
}

// The rules and the bet planner draw through this pointer, so the wheel's result and the computer
// bets come from the same RandomBelow.
RouletteRules::DrawBelow TableDraw()
{
    return &RandomBelow;
}
} // namespace

Roulette::Roulette()
{
    // Set before the rest, so that code reached from here can already find the table.
    TheRoulette = this;
    // -1 marks an empty slot, because 0 is a real number on the wheel.
    history.fill(-1);
    if (const Game* game = CasinoGame())
        playAlone = game->PlaysAlone(kGame);
    if (TutorialDialog* tutorial = TutorialDialog::Current())
        tutorial->LoadLesson(kLesson);
    if (TheORVOCore)
        DebugPrint("ROULETTE: NOT ready for messages\n");
}

Roulette::~Roulette()
{
    // Here and below, a pointer is set to null before its object is deleted, so a destructor that
    // looks back through TheRoulette finds null and not a half-deleted object. TheRoulette itself
    // stays set until the end and is cleared only if it still names this table.
    for (RoulettePlayer*& seat : seats)
        delete std::exchange(seat, nullptr);
    for (RouletteBetArea*& spot : spots)
        delete std::exchange(spot, nullptr);
    for (kelView*& view : historyViews)
        delete std::exchange(view, nullptr);
    delete std::exchange(overlay, nullptr);
    delete std::exchange(wheelBackground, nullptr);
    delete std::exchange(wheel, nullptr);
    delete std::exchange(ball, nullptr);
    delete std::exchange(historyDisplay, nullptr);
    delete std::exchange(doneDialog, nullptr);
    delete std::exchange(continueDialog, nullptr);
    delete std::exchange(croupier, nullptr);
    delete std::exchange(winMarker, nullptr);
    if (TheRoulette == this)
        TheRoulette = nullptr;
}

// Looked up on each call, since the script belongs to the current room and not to the table. Null
// without a room.
kelScript* Roulette::GetRoundScript() const
{
    kelRoom* room = kelCurrentRoom();
    return room ? room->GetScript() : nullptr;
}

CasinoBet* Roulette::GetSeatBet(int32_t seat, int32_t spot) const
{
    RouletteBetArea* area = GetSpot(spot);
    return area ? area->GetBet(seat, 0) : nullptr;
}

void Roulette::SetReadyForMessages(int32_t flag)
{
    readyForMessages = flag;
    if (TheORVOCore)
        DebugPrint(flag ? "ROULETTE: ready for messages\n" : "ROULETTE: NOT ready for messages\n");
}

// On-line the options are fixed for the session and kept in memory only, so that a later save
// of the player file keeps the player's own choices.
void Roulette::ReadOptions()
{
    onlineOptions = TheORVOCore != nullptr;
    // The braces fill croupierVoice, showBetAmounts and continueButton from bytes 0, 1 and 2 in
    // that order; RoulContinueButton writes byte 2.
    const Options options =
        onlineOptions ? kOnlineOptions : Options{OptionByte(0), OptionByte(1), OptionByte(2)};
    croupierVoice = options.croupierVoice;
    showBetAmounts = options.showBetAmounts;
    continueButton = options.continueButton;
    CasinoRoom* room = Room();
    const Game* game = CasinoGame();
    // The seats are rearranged only when the choice has changed, the room allows it and no
    // tournament is on. Otherwise playAlone keeps its old value, so a change that had to wait is
    // still noticed on a later call.
    if (room && game && room->CanChangePlayers() && !InTournament() &&
        game->PlaysAlone(kGame) != playAlone)
    {
        playAlone = game->PlaysAlone(kGame);
        playAlone ? room->ArrangeComputerSeats() : room->FillComputerSeats();
    }
    if (croupier)
        croupier->SetVoiceEnabled(croupierVoice);
}

void Roulette::SetupSeats()
{
    for (int32_t seat = kSeats - 1; seat >= 0; --seat)
        if (!seats[seat])
        {
            seats[seat] = new RoulettePlayer(seat);
            seats[seat]->SetupSeat();
        }
}

// Can be called again: seats, spots, views, marker and done dialog are made only where there is
// none, while the croupier is built anew. ReadOptions comes first because the new croupier takes
// its voice setting from croupierVoice.
void Roulette::SetupTable()
{
    ReadOptions();
    SetupSeats();
    for (int32_t spot = 0; spot < RouletteRules::kSpotCount; ++spot)
        if (!spots[spot])
        {
            spots[spot] = new RouletteBetArea;
            spots[spot]->Setup(spot);
        }
    CreateViews();
    // One before the first seat: AdvanceTurn raises it to 0.
    currentSeat = -1;
    phase = kBettingPhase;
    delete croupier;
    croupier = new RouletteDealer;
    croupier->Init();
    croupier->SetVoiceEnabled(croupierVoice);
    croupier->SetForceSpeech(1);
    if (!winMarker)
    {
        winMarker = new kelActor;
        winMarker->Init();
        winMarker->Hide();
        winMarker->SetView(kMarkerView);
        winMarker->SetPriority(kMarkerPriority);
    }
    if (!doneDialog)
        doneDialog = new RoulDoneDialog;
    doneDialog->Build();
    humanMayBet = 0;
}

void Roulette::CreateViews()
{
    const bool animated = Animated();
    if (!overlay)
    {
        overlay = new kelView;
        overlay->InitAt(kOverlayView, 0, 0, 1);
        overlay->Show();
    }
    if (!historyDisplay)
    {
        historyDisplay = new kelProp;
        historyDisplay->InitAt(kHistoryDisplayView, 2, 3, 2);
        historyDisplay->Show();
    }
    if (!wheelBackground)
    {
        wheelBackground = new RouletteWheelBackground;
        // With animations off, the background, wheel and ball start on view 0. ShowSpinViews gives
        // them their real views when a spin is animated, so the option can be turned on after the
        // table is set up.
        wheelBackground->InitAt(animated ? kWheelBackgroundView : 0, 0, 0, 5000);
        wheelBackground->Hide();
    }
    if (!wheel)
    {
        wheel = new kelProp;
        wheel->InitAt(animated ? kWheelView : 0, 0, 0, 5001);
        wheel->Hide();
    }
    if (!ball)
    {
        ball = new kelProp;
        ball->InitAt(animated ? kBallView : 0, 0, 0, 5002);
        ball->Hide();
    }
    for (kelView*& view : historyViews)
        if (!view)
        {
            view = new kelView;
            // Only a starting place: UpdateHistory sets the cel and the position before it shows a
            // view.
            view->InitAt(kHistoryView, -3, -25, 3);
            view->Hide();
        }
}

RoulettePlayer* Roulette::GetSeat(int32_t seat) const
{
    // currentSeat may hold -1 before the first seat or kSeats after the last; both give null here.
    return seat >= 0 && seat < kSeats ? seats[seat] : nullptr;
}

// On-line this is the local player, whatever currentSeat says. Off-line it is the seat in turn, or
// null when currentSeat stands before or after the seats.
RoulettePlayer* Roulette::GetCurrentPlayer() const
{
    if (TheORVOCore)
        return GetSeat(TheORVOCore->GetOwnPlayerNumber());
    return GetSeat(currentSeat);
}

bool Roulette::SeatHasBet(int32_t seat) const
{
    return std::any_of(spots.begin(), spots.end(),
                       [seat](const RouletteBetArea* spot) { return spot && spot->HasBet(seat); });
}

Money Roulette::GetSeatBetTotal(int32_t seat) const
{
    Money total;
    for (const RouletteBetArea* spot : spots)
        if (spot)
            AddMoney(total, spot->GetSeatAmount(seat), total);
    return total;
}

void Roulette::ClearSeatBets(int32_t seat)
{
    for (RouletteBetArea* spot : spots)
        if (spot && spot->HasBet(seat))
            spot->ClearSeatBets(seat);
}

bool Roulette::HasWinningChip(int32_t seat) const
{
    return std::any_of(spots.begin(), spots.end(),
                       [seat](const RouletteBetArea* spot)
                       {
                           const CasinoBet* bet = spot ? spot->GetPlayerBet(seat, 0) : nullptr;
                           // A count of 0 already passes as a chip on the spot; EndSweepBets uses
                           // the same test.
                           return bet && spot->HasWinHighlight() && bet->CountChipViews() >= 0;
                       });
}

// Shows one player's chips and hides the others', or shows all of them for a null player. Nothing
// is changed on-line or in the sweep states, when the chips are being moved or cleared.
void Roulette::ShowSeatChips(const RoulettePlayer* player)
{
    const kelScript* script = GetRoundScript();
    const int32_t state = script ? script->GetState() : -1;
    if (TheORVOCore || state == RouletteRoomScript::kSweepWinningBets ||
        state == RouletteRoomScript::kSweepBets || state == RouletteRoomScript::kEndSweepBets ||
        state == RouletteRoomScript::kEndSweepWinningBets)
        return;
    for (RouletteBetArea* spot : spots)
        for (int32_t seat = 0; seat < kSeats; ++seat)
            if (auto* bet = static_cast<RouletteBet*>(spot->GetPlayerBet(seat, 0));
                bet && bet->GetChip())
            {
                if (!player || player->GetSeat() == seat)
                    bet->GetChip()->Show();
                else
                    bet->GetChip()->Hide();
            }
}

int32_t Roulette::CountPlayersInRound() const
{
    return static_cast<int32_t>(std::count_if(seats.begin(), seats.end(),
                                              [](const RoulettePlayer* player)
                                              { return player && player->IsInRound(); }));
}

// Compares the seated players by whole dollars; cents are dropped. The result is also kept in
// tournamentLeader for AfterTournament.
int32_t Roulette::FindTournamentLeader()
{
    RouletteStanding::Table table;
    for (int32_t seat = 0; seat < kSeats; ++seat)
        if (seats[seat] && seats[seat]->IsSeated())
        {
            table.seated[seat] = true;
            table.banks[seat] = Dollars(*seats[seat]);
        }
    tournamentLeader = RouletteStanding::Leader(table);
    return tournamentLeader;
}

// ---- Round steps ----

void Roulette::BeginBetting()
{
    kelScript* script = GetRoundScript();
    // The state is named first, then the croupier gets the script along with the opening line.
    // Without a croupier no line would wake the script, so its ticks are set to 0 instead.
    NextState(RouletteRoomScript::kAdvanceTurn);
    if (croupier)
        croupier->SayLine(kBeginBettingGroup, script, 0);
    else if (script)
        script->SetTicks(0);
}

// Does not stop at the first seat that can play, because the loop also takes the bets off seats
// where nobody sits. A seat can play if it covers the minimum, already has a bet, or holds a human
// who is not skipped, even one without the money.
bool Roulette::NoSeatCanPlay()
{
    bool canPlay = false;
    for (RoulettePlayer* player : seats)
    {
        if (!player)
            continue;
        if (!player->IsSeated())
        {
            ClearSeatBets(player->GetSeat());
            continue;
        }
        if (player->CanCoverMinimumBet() || SeatHasBet(player->GetSeat()) ||
            (player->IsHuman() && !player->IsSkipped()))
            canPlay = true;
    }
    return !canPlay;
}

// Called by AdvanceTurn when currentSeat has reached kSeats. The phases run betting, closed, spin,
// settlement, sweep, review, new round, and NewGame sets betting again. Some cases also change
// currentSeat, so the caller must read it afresh afterwards.
void Roulette::MovePhaseOn()
{
    CasinoRoom* room = Room();
    if (room)
        room->SetCurrentGambler(nullptr, 0);
    switch (phase)
    {
        case kBettingPhase:
            if (room)
                room->CloseMenus();
            humanMayBet = 0;
            phase = kClosedPhase;
            return;
        case kClosedPhase:
            if (croupier)
                croupier->Hide();
            // No seat is in turn while the wheel spins; FinishSpin sets currentSeat again.
            currentSeat = -1;
            phase = kSpinPhase;
            return;
        case kSpinPhase:
            phase = kSettlementPhase;
            currentSeat = 0;
            // AdvanceTurn has already done its step, so the first seat to settle must be found
            // here. With seat 0 out of the round and seat 1 in it, the result is 1; with none in
            // it, the loop stops at kSeats, tested before the array is read.
            while (currentSeat < kSeats && !seats[currentSeat]->IsInRound())
                ++currentSeat;
            return;
        case kSettlementPhase:
            phase = kSweepPhase;
            return;
        case kSweepPhase:
            if (croupier)
                croupier->Hide();
            phase = kReviewPhase;
            return;
        case kReviewPhase:
            phase = kNewRoundPhase;
            return;
        default:
            return;
    }
}

// Gives the next seat its turn or, after the last seat, moves the phase on. It ends by choosing a
// script state, or by handing a seat that is out of the round to SitOut.
void Roulette::AdvanceTurn()
{
    if (RoulettePlayer* player = GetCurrentPlayer())
        player->DeleteChipViews2();
    CasinoRoom* room = Room();
    // With nobody able to bet, the table waits in this state: the seat goes back to -1 and the
    // same test runs again until a seat can play.
    if (phase == kBettingPhase && NoSeatCanPlay())
    {
        currentSeat = -1;
        if (room)
            room->SetCurrentGambler(nullptr, 0);
        SetScript(RouletteRoomScript::kAdvanceTurn, 0);
        return;
    }
    // kSeats serves as an end mark. From -1 the step gives 0; from kSeats - 1 it gives kSeats,
    // which moves the phase on; from kSeats it goes past the mark and wraps to 0.
    if (++currentSeat > kSeats)
        currentSeat = 0;
    if (currentSeat != kSeats)
    {
        RoulettePlayer* player = seats[currentSeat];
        if (!player->IsInRound())
            return SitOut(*player);
    }
    else
        MovePhaseOn();
    // MovePhaseOn may leave -1 or kSeats, neither of which may be used as an index into seats.
    if (room && currentSeat >= 0 && currentSeat < kSeats)
        room->SetCurrentGambler(seats[currentSeat],
                                phase == kBettingPhase || phase == kSettlementPhase);
    StartPhase();
}

// A broke seat waits for the out-of-money dialog or its replacement, either of which gives the
// seat its turn again; any other seat out of the round is passed over.
void Roulette::SitOut(RoulettePlayer& player)
{
    CasinoRoom* room = Room();
    if (!room || !room->IsPlayerBroke(&player))
        return SetScript(RouletteRoomScript::kAdvanceTurn, 0);
    room->AttendToBrokePlayer(player);
}

// Turns the phase into the script's next state. Cases that call SetScript go on by ticks alone;
// cases that call NextState first leave the script to be woken by a plaque or a dialog.
void Roulette::StartPhase()
{
    CasinoRoom* room = Room();
    RoulettePlayer* player = GetSeat(currentSeat);
    switch (phase)
    {
        case kBettingPhase:
            if (player && player->IsHuman())
            {
                // A human's turn opens the felt for bets, and MovePhaseOn closes it when the
                // betting phase ends. A computer seat leaves the flag alone and gets a pause of 60
                // ticks before its bets.
                humanMayBet = 1;
                if (room && room->GetChipControls())
                    room->GetChipControls()->Enable();
                player->ShowChips(player->GetBet(), 0);
                SetScript(RouletteRoomScript::kPlaceBets, 0);
            }
            else
                SetScript(RouletteRoomScript::kPlaceBets, kComputerBetTicks);
            return;
        case kClosedPhase:
            if (room && InTournament())
                room->RefreshTable();
            SetScript(RouletteRoomScript::kNoMoreBets, 0);
            return;
        case kSpinPhase:
            SetScript(RouletteRoomScript::kSpinWheel, 0);
            return;
        case kSettlementPhase:
            SetScript(RouletteRoomScript::kCheckBets, 0);
            return;
        case kSweepPhase:
            TableTalk(kTalkSpinDone, GetRoundScript(), RouletteRoomScript::kSweepBets, 0);
            return;
        case kNewRoundPhase:
        {
            NextState(RouletteRoomScript::kNewGame);
            bool hidden = false;
            // Only the first visible plaque is handed the script, so the script is not passed on
            // again for each further plaque. With none visible nothing would wake it, and the
            // state is started directly below.
            for (RoulettePlayer* seat : seats)
                if (seat && seat->IsSeated() && seat->GetNetPlaque() &&
                    seat->GetNetPlaque()->IsVisible())
                {
                    seat->HideNetPlaque(hidden ? nullptr : GetRoundScript());
                    hidden = true;
                }
            HideWinMarker();
            if (!hidden)
                SetScript(RouletteRoomScript::kNewGame, 0);
            return;
        }
        case kReviewPhase:
            // Only a seated human can answer the dialog: a table of computers would wait forever.
            if (continueButton && HumanSeated())
            {
                NextState(RouletteRoomScript::kSweepWinningBets);
                ShowContinueDialog();
            }
            else
                SetScript(RouletteRoomScript::kSweepWinningBets, SpeedDelay());
            return;
        default:
            SetScript(RouletteRoomScript::kAdvanceTurn, 0);
            return;
    }
}

bool Roulette::HumanSeated() const
{
    return std::any_of(seats.begin(), seats.end(),
                       [](const RoulettePlayer* player)
                       { return player && player->IsSeated() && player->IsHuman(); });
}

void Roulette::ShowContinueDialog()
{
    if (!continueDialog)
        continueDialog = new RoulContinueDialog;
    // The script must not run on by itself while the dialog is open. The state named by StartPhase
    // waits until RoulContinueButton sets the ticks to 0.
    if (kelScript* script = GetRoundScript())
        script->ClearTimer();
    continueDialog->Open();
}

// A computer seat places its bets at once. Anyone else, a null player included, gets the done
// dialog, and the script's timer is cleared so that the turn lasts until the dialog is answered.
void Roulette::PlaceBets()
{
    RoulettePlayer* player = GetCurrentPlayer();
    if (player && !player->IsHuman())
        return ComputerBets();
    if (!doneDialog)
    {
        doneDialog = new RoulDoneDialog;
        doneDialog->Build();
    }
    if (kelScript* script = GetRoundScript())
        script->ClearTimer();
    doneDialog->Open();
}

void Roulette::NoMoreBets()
{
    if (croupier)
        croupier->CallNoMoreBets();
    else
        SetScript(RouletteRoomScript::kAdvanceTurn, 0);
}

void Roulette::HideWinMarker()
{
    // PlaceWinMarker shows the marker only for a number from 0 up, so below 0 there is nothing to
    // hide.
    if (winMarker && winningNumber >= 0)
        winMarker->Hide();
}

// ---- Spin ----

void Roulette::StartSpin()
{
    CasinoRoom* room = Room();
    // The menus are shut only for an animated spin; FinishSpin opens them again when it takes the
    // wheel down.
    if (Animated() && room && room->GetMenuBar())
        room->GetMenuBar()->DisableMenus(nullptr);
    // The calendar second reseeds every spin: spins are always more than a second apart.
    if (Random* random = TheApplication ? TheApplication->GetRandom() : nullptr)
        random->Seed(ClockSeed());
    if (kelScript* script = GetRoundScript())
        script->SetScript(new SpinWheelScript);
}

// Takes a plain function pointer, so an action cannot capture anything. Seats without a bet on the
// spot, and bets without a chip, are passed over.
void Roulette::ForEachChip(void (*action)(kelActor&))
{
    for (RouletteBetArea* spot : spots)
        for (int32_t seat = 0; seat < kSeats; ++seat)
            if (auto* bet = static_cast<RouletteBet*>(spot->GetPlayerBet(seat, 0));
                bet && bet->GetChip())
                action(*bet->GetChip());
}

// Swaps the table for the wheel, or back again. While spinning, the portraits, chips and overlay
// are hidden; the wheel and ball get their views here but are not shown until DrawSpinFrame has
// set their cels.
void Roulette::ShowSpinViews(bool spinning)
{
    for (RoulettePlayer* player : seats)
        if (player && player->IsSeated())
        {
            if (spinning)
                player->GetCharacter()->Hide(0);
            else
                player->GetCharacter()->RefreshPortrait();
        }
    // The unary plus turns each captureless lambda into a plain function pointer, the type
    // ForEachChip takes.
    ForEachChip(spinning ? +[](kelActor& chip) { chip.Hide(); }
                         : +[](kelActor& chip) { chip.Show(); });
    if (spinning)
    {
        wheelBackground->SetView(kWheelBackgroundView);
        wheelBackground->Show();
        wheel->SetView(kWheelView);
        ball->SetView(kBallView);
        overlay->Hide();
        return;
    }
    overlay->Show();
    wheelBackground->Hide();
    wheel->Hide();
    ball->Hide();
}

void Roulette::ChooseResult()
{
    spinFrame = 0;
    // The result is settled before the first frame: a start cel is drawn and the winning number
    // follows from it. The frames that come after do not alter it.
    startCel = RouletteRules::DrawStartCel(TableDraw());
    wheelCel = startCel;
    winningNumber = RouletteRules::NumberForStartCel(startCel);
    if (!Animated())
    {
        // Jumps to where the animation would end. AdvanceSpinFrame adds 1 to the wheel cel on each
        // of 144 steps, wrapping at kWheelCels, which gives the same cel as adding 144 at once.
        wheelCel = (wheelCel + kBallFrames) % RouletteRules::kWheelCels;
        spinFrame = kBallFrames;
        return FinishSpin();
    }
    int32_t line = static_cast<int32_t>(RandomBelow(10));
    if (line == kClosingLine)
        line = 1;
    if (croupier)
        croupier->PlaySync(kSpinTalkGroup, line, nullptr, 0);
    ShowSpinViews(true);
    if (kelSound* sound = RoomSound())
        sound->Play(kSpinSound);
    DrawSpinFrame();
}

void Roulette::DrawSpinFrame()
{
    ball->SetCel(spinFrame);
    ball->Show();
    wheel->SetCel(wheelCel);
    wheel->Show();
}

// Moves one frame on and tells whether it is still to be drawn. ChooseResult draws frame 0; frames
// 1 to 143 return true and 144 returns false, so a caller that draws only on true keeps the ball's
// cel below kBallFrames. The second sound starts on reaching frame 70, once in a spin.
bool Roulette::AdvanceSpinFrame()
{
    if (++spinFrame == kSecondSpinSoundFrame)
        if (kelSound* sound = RoomSound())
            sound->Play(kBallDropSound);
    wheelCel = (wheelCel + 1) % RouletteRules::kWheelCels;
    return spinFrame < kBallFrames;
}

void Roulette::CallNumber()
{
    if (!croupier)
        return;
    if (winningNumber == 0 || winningNumber == RouletteRules::kDoubleZero)
        croupier->PlaySync(kCallsOfZeros, winningNumber == 0 ? 0 : 1, nullptr, 0);
    else
        croupier->SayLine(kFirstNumberCall + 2 * winningNumber, nullptr, 0);
}

// Called from the spin script's own step: the script is deleted here, so its caller must not
// touch it afterwards (SpinWheelScript returns at once).
void Roulette::FinishSpin()
{
    kelScript* script = GetRoundScript();
    // Outside the spin phase, or with no script to send on, the call changes nothing.
    if (!script || phase != kSpinPhase)
        return;
    // Read from startCel, which keeps its value through the spin, while wheelCel has moved on by
    // now.
    winningNumber = RouletteRules::NumberForStartCel(startCel);
    // A visible background means that this spin was animated. The view is asked and not the
    // option, which may have changed since the spin began; the menus and table views must come
    // back either way.
    if (wheelBackground->IsVisible())
    {
        CasinoRoom* room = Room();
        if (room && room->GetMenuBar())
            room->GetMenuBar()->EnableMenus();
        ShowSpinViews(false);
    }
    script->SetScript(nullptr);
    wheel->SetCycle(nullptr);
    CallNumber();
    script->SetNextState(RouletteRoomScript::kAdvanceTurn);
    UpdateHistory(true);
    // One before the end mark: the next AdvanceTurn steps to kSeats, so MovePhaseOn goes straight
    // from the spin to settlement.
    currentSeat = kSeats - 1;
    // Comes last because the marker's motion is handed the script, whose next state and seat must
    // be in place by then.
    PlaceWinMarker();
}

void Roulette::PlaceWinMarker()
{
    kelScript* script = GetRoundScript();
    if (!winMarker || winningNumber < 0 || winningNumber >= RouletteRules::kNumberCount)
        return;
    // The marker starts at a random x with y 450 and circles in to the winning spot.
    winMarker->MoveTo(static_cast<int32_t>(RandomBelow(600)), 450);
    winMarker->Show();
    // The winning number is also the index of its own spot. The offsets shift the target from the
    // centre: a centre at 200, 100 gives a target of 169, 65.
    const auto centre = RouletteRules::GetSpot(winningNumber).centre;
    auto* motion =
        new kelOrbitalMotion(script, centre[0] + kMarkerTargetDx, centre[1] + kMarkerTargetDy);
    motion->SetStartRadius(200);
    motion->SetTurns(1.5f);
    motion->SetProgressStep(0.05f);
    winMarker->SetMotion(motion);
}

void Roulette::SetHistory(const std::array<int32_t, kHistorySize>& numbers)
{
    history = numbers;
    // UpdateHistory passes over empty slots, so a view still showing from a longer list has to be
    // hidden here.
    for (int32_t i = 0; i < kHistorySize; ++i)
        if (historyViews[i] && history[i] < 0)
            historyViews[i]->Hide();
    UpdateHistory(false);
}

void Roulette::UpdateHistory(bool push)
{
    if (push)
    {
        // Each number moves one slot back and the oldest drops out: 5, 17, 32 with a win on 8
        // becomes 8, 5, 17, 32. Moving from the back end keeps a slot from being overwritten
        // before it has been read.
        std::move_backward(history.begin(), history.end() - 1, history.end());
        history[0] = winningNumber;
    }
    // Numbers are shown only while the display is on cel 0; on another cel their own cels and
    // places are still kept up to date.
    const bool showing = historyDisplay && historyDisplay->GetCel() == 0;
    for (int32_t i = 0; i < kHistorySize; ++i)
    {
        if (history[i] < 0 || !historyViews[i])
            continue;
        historyViews[i]->SetCel(history[i]);
        // Thirteen to a row, 25 apart: index 0 is at x 88 and index 12 at 388, and index 13 begins
        // the second row at 88 again.
        historyViews[i]->MoveTo(88 + 25 * (i % 13), i < 13 ? -332 : -315);
        if (showing)
            historyViews[i]->Show();
    }
}

// ---- Settlement ----

void Roulette::CheckBets()
{
    // Settles one seat, the current one, over all the spots. EndSweepBets then waits for the
    // losing chips and shows the net before AdvanceTurn brings the next seat here.
    NextState(RouletteRoomScript::kEndSweepBets);
    RoulettePlayer* player = GetCurrentPlayer();
    // Cleared before the spots settle, since EndSweepBets reads it for the plaque.
    if (player)
        player->ClearSessionNet();
    for (int32_t spot = RouletteRules::kSpotCount - 1; spot >= 0; --spot)
    {
        RouletteBetArea* area = spots[spot];
        if (!area->HasBet(currentSeat))
            continue;
        // Any result but a loss gets the highlight, which later tells SweepWinningBets whose chips
        // to slide to the plaques.
        if (area->SettleCurrentSeat(winningNumber) == CasinoBet::kLost)
            area->SweepLosingChip();
        else
            area->ShowWinHighlight();
    }
    if (kelScript* script = GetRoundScript())
        script->SetTicks(0);
}

bool Roulette::AnyChipMoving() const
{
    for (const RouletteBetArea* spot : spots)
        for (int32_t seat = 0; seat < kSeats; ++seat)
            if (auto* bet = static_cast<RouletteBet*>(spot->GetPlayerBet(seat, 0));
                bet && bet->GetChip() && bet->GetChip()->GetMotion())
                return true;
    return false;
}

void Roulette::EndSweepBets()
{
    // Names its own state first, so the test is repeated while a chip is still moving. Only when
    // all are at rest is AdvanceTurn named and the net shown.
    NextState(RouletteRoomScript::kEndSweepBets);
    if (AnyChipMoving())
        return;
    NextState(RouletteRoomScript::kAdvanceTurn);
    RoulettePlayer* player = GetCurrentPlayer();
    kelScript* script = GetRoundScript();
    if (!player || !script)
        return;
    const Money net = player->GetSessionNet();
    const bool zero = net.dollars == 0 && net.cents == 0;
    bool chipOnTable = false;
    for (const RouletteBetArea* spot : spots)
        if (const CasinoBet* bet = spot->GetPlayerBet(currentSeat, 0);
            bet && bet->CountChipViews() >= 0)
            chipOnTable = true;
    // With a net of 0 and no chip of this seat left, the plaque is skipped and the win streak
    // stays as it was.
    if (zero && !chipOnTable)
        return script->SetTicks(0);
    std::string amount = "$";
    // The sign goes into the wording and not the amount: a net of -25 dollars reads "Just Lost:"
    // with 25 dollars, and a net of 0 with a chip still out reads "Net:".
    FormatDollarsAndCents(amount, IsNegative(net) ? Negated(net) : net, false, true);
    const std::string line1 =
        zero ? "Net:" : std::string("Just ") + (IsNegative(net) ? "Lost" : "Won") + ":";
    // A win counts from one whole dollar: a net of 50 cents sets the streak back to 0, just as a
    // loss does.
    player->SetWinStreak(net.dollars >= 1 ? player->GetWinStreak() + 1 : 0);
    player->FlipNetPlaque(script, line1.c_str(), amount.c_str());
}

void Roulette::SweepBets()
{
    kelScript* script = GetRoundScript();
    NextState(RouletteRoomScript::kAdvanceTurn);
    bool anyLost = false;
    for (const RouletteBetArea* spot : spots)
        for (int32_t seat = 0; seat < kSeats; ++seat)
            if (const CasinoBet* bet = spot->GetPlayerBet(seat, 0);
                bet && bet->GetLastResult() == CasinoBet::kLost)
                anyLost = true;
    // The croupier sweeps only at an off-line, animated table with at least one lost bet, and is
    // handed the script, whose next state is already named. Otherwise the ticks are set to 0 and
    // the round goes on at once.
    if (!TheORVOCore && anyLost && Animated() && croupier)
        return croupier->StartSweep(script);
    if (script)
        script->SetTicks(0);
}

void Roulette::SlideToPlaque(RouletteBetArea& spot)
{
    const int32_t delay = SpeedDelay();
    for (int32_t seat = 0; seat < kSeats; ++seat)
    {
        auto* bet = static_cast<RouletteBet*>(spot.GetPlayerBet(seat, 0));
        kelActor* chip = bet ? bet->GetChip() : nullptr;
        // The owner is taken from the bet itself. Without a bet, -1 makes GetSeat return null and
        // the seat is passed over.
        const RoulettePlayer* player = GetSeat(bet ? bet->GetSeat() : -1);
        if (!chip || !player || !player->GetCharacter())
            continue;
        const BoardCharacter& character = *player->GetCharacter();
        chip->SetStepPeriod(delay);
        // With no delay or no animations the chip is put on the plaque directly, so it gets no
        // motion for EndSweepWinningBets to wait for.
        if (delay != 0 && Animated())
            chip->SetMotion(
                new kelMoveTo(GetRoundScript(), character.GetPlaqueX(), character.GetPlaqueY()));
        else
            chip->MoveTo(character.GetPlaqueX(), character.GetPlaqueY());
    }
}

// Starts the highlighted chips on their way to their owners' plaques. Spots without a highlight
// are left as they are until EndSweepWinningBets, which resets the bets on all spots.
void Roulette::SweepWinningBets()
{
    NextState(RouletteRoomScript::kEndSweepWinningBets);
    for (RouletteBetArea* spot : spots)
        if (spot->HasWinHighlight())
        {
            spot->RemoveWinHighlight();
            SlideToPlaque(*spot);
        }
    if (kelScript* script = GetRoundScript())
        script->SetTicks(0);
}

void Roulette::EndSweepWinningBets()
{
    NextState(RouletteRoomScript::kEndSweepWinningBets);
    for (RouletteBetArea* spot : spots)
    {
        for (int32_t seat = 0; seat < kSeats; ++seat)
            if (auto* bet = static_cast<RouletteBet*>(spot->GetPlayerBet(seat, 0));
                bet && bet->GetChip() && bet->GetChip()->GetMotion())
                return;
        // Reached only when no chip of this spot is moving. A moving chip ends the pass, and the
        // next pass starts again from the first spot, so a spot may be reset more than once.
        spot->ResetBets();
    }
    // Set here and not by MovePhaseOn; StartPhase then hides the plaques and the marker and leads
    // on to NewGame.
    phase = kNewRoundPhase;
    SetScript(RouletteRoomScript::kAdvanceTurn, 0);
}

// ---- New round and tournaments ----

void Roulette::NewGame()
{
    currentSeat = -1;
    phase = kBettingPhase;
    // An ordinary round opens with the croupier's line. A tournament first finds out whether it is
    // over and, if not, goes straight to the turns.
    if (!InTournament())
        return SetScript(RouletteRoomScript::kBeginBetting, 0);
    CasinoRoom* room = Room();
    const int32_t players = CountPlayersInRound();
    const int32_t rounds = room ? room->GetTournamentRounds() : 0;
    // A round is counted only while at least two players are still in.
    if (players >= 2)
        ++tournamentRound;
    // Filled without gaps, so an index here is no seat number: seats 0 and 2 with 500 and 300
    // dollars give 500, 300, 0, 0 and a seated count of 2. The array must have room for kSeats
    // entries.
    std::array<int32_t, 4> banks{};
    int32_t seated = 0;
    for (const RoulettePlayer* player : seats)
        if (player && player->IsSeated())
            banks[seated++] = Dollars(*player);
    using RouletteStanding::Next;
    if (RouletteStanding::AfterRound(players, tournamentRound, rounds, banks, seated) == Next::End)
        return EndTournament();
    DebugPrint("ROULETTE: tournament round %d of %d\n", static_cast<int>(tournamentRound),
               static_cast<int>(rounds));
    SetScript(RouletteRoomScript::kAdvanceTurn, 0);
}

void Roulette::EndTournament()
{
    if (CountPlayersInRound() == 0)
    {
        // AfterTournament passes this through GetSeat, which turns -1 into a null winner for the
        // room.
        tournamentLeader = -1;
        ShowMessageBox(nullptr, "No winner.", "Tournament Over", MB_OK);
    }
    else
        FindTournamentLeader();
    if (Game* game = CasinoGame())
        game->SetTournamentPlay(0);
    TableTalk(kTalkTournamentOver, GetRoundScript(), RouletteRoomScript::kAfterTournament, 0);
}

void Roulette::StartTournament()
{
    // A round number other than 0 means the tournament has already begun, so a repeated call does
    // nothing.
    if (tournamentRound != 0)
        return;
    tournamentRound = 1;
    CasinoRoom* room = Room();
    // A limit of 0 or less ends the tournament before its first turn.
    if (room && room->GetTournamentRounds() <= 0)
        return EndTournament();
    if (room)
        room->ShowTournamentStatus(tournamentRound);
    SetScript(RouletteRoomScript::kAdvanceTurn, 0);
}

void Roulette::AfterTournament()
{
    tournamentWinner = tournamentLeader;
    if (CasinoRoom* room = Room())
        room->CloseTournament(GetSeat(tournamentWinner));
    else if (TheGame)
        TheGame->RequestRoom(Game::kLobby);
}

// ---- Computer players ----

int32_t Roulette::ComputeBetAmount(int32_t spot)
{
    RoulettePlayer* player = GetCurrentPlayer();
    if (!player)
        return 0;
    // Gathers the table limits, the bank in whole dollars and the player's betting habits;
    // RouletteBetSize works out the amount from them. Pressing needs both the last tournament
    // round and a player far behind.
    RouletteBetSize::Bettor bettor;
    bettor.minimum = CasinoRoom::CurrentMinimumBet();
    bettor.maximum = TableMaximum();
    bettor.bank = Dollars(*player);
    bettor.level = player->GetBettingLevel();
    bettor.streak = player->GetStreak();
    bettor.pressing = player->IsLastTournamentRound() && player->IsFarBehind();
    bettor.multiplier = player->GetBetMultiplier();
    return RouletteBetSize::Compute(spot, bettor, TableDraw());
}

int32_t Roulette::ComputerPlaceBet(int32_t spot, int32_t wanted)
{
    RoulettePlayer* player = GetCurrentPlayer();
    if (!player)
        return spot;
    int32_t amount = ComputeBetAmount(spot);
    // A wanted amount counts only strictly between the table's limits and below the bank. With
    // limits of 5 and 500 and a bank of 100, 25 is taken, while 0, 5 or 100 leave the computed
    // amount in place.
    if (wanted != 0 && wanted > CasinoRoom::CurrentMinimumBet() && wanted < TableMaximum() &&
        wanted < Dollars(*player))
        amount = wanted;
    DebugPrint("%s: bets $%d.00 on %s [%d]\n", player->GetName(), static_cast<int>(amount),
               RouletteRules::GetCategoryName(RouletteRules::GetSpotCategory(spot)),
               static_cast<int>(spot));
    player->SetBet(MakeMoney(amount, 0));
    spots[spot]->PlaceBet(1, MakeMoney(amount, 0), 0, 1);
    return spot;
}

void Roulette::ComputerBets()
{
    RoulettePlayer* player = GetCurrentPlayer();
    if (!player)
        return SetScript(RouletteRoomScript::kAdvanceTurn, 0);
    player->ClearSpeechSlots();
    // Worked out once, so that the straight bets of a turn can share one amount. The other bets
    // pass 0 and get an amount computed for their own spot, as does a straight bet whose amount is
    // outside ComputerPlaceBet's bounds.
    const int32_t straight = ComputeBetAmount(0);
    const RouletteBetSize::Plan plan = RouletteBetSize::PlanTurn(player->GetKind(), TableDraw());
    for (const RouletteBetSize::PlannedBet& bet : plan.bets)
        ComputerPlaceBet(bet.spot, bet.straight ? straight : 0);
    // The slots were cleared at the start of the turn, so only this plan's marks are set when the
    // talk begins.
    for (int32_t slot = 0; slot < RoulettePlayer::kSpeechSlots; ++slot)
        if (plan.slots[slot])
            player->MarkSlot(slot);
    // Both kinds of talk lead on to kAdvanceTurn; only an ordinary bet passes the speed delay
    // along.
    if (plan.special)
        return TableTalk(kTalkSpecialBet, GetRoundScript(), RouletteRoomScript::kAdvanceTurn, 0);
    TableTalk(kTalkBet, GetRoundScript(), RouletteRoomScript::kAdvanceTurn, SpeedDelay());
}

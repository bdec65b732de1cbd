/*
 * Plays a craps table as a chain of steps driven by a round script: each step does its work and
 * names the next state and delay through Next. A round runs from choosing the shooter through
 * bets, throw, calls and payouts to the chip sweeps, then back to the banter or to a new shooter.
 * The point, the two dice, the roller and the current seat are shared by the steps. The point
 * changes only after the bets are settled and swept, because settling needs the point the dice
 * were thrown against.
 */
#include "games/craps/Craps.h"

#include "casino/bank/CasinoBet.h"
#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/CasinoNetPlaque.h"
#include "casino/characters/Plaque.h"
#include "casino/files/GameBlock.h"
#include "casino/online/ORVO.h"
#include "casino/room/BetAmountControls.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "casino/tutorial/TutorialDialog.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelActor.h"
#include "engine/kel/kelMoveTo.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/VApplication.h"
#include "games/craps/CrapsAdvice.h"
#include "games/craps/CrapsBetArea.h"
#include "games/craps/CrapsCalls.h"
#include "games/craps/CrapsContinueDialog.h"
#include "games/craps/CrapsDiceDialog.h"
#include "games/craps/CrapsDoneDialog.h"
#include "games/craps/CrapsHand.h"
#include "games/craps/CrapsORVO.h"
#include "games/craps/CrapsPlayer.h"
#include "games/craps/CrapsRollTests.h"
#include "games/craps/CrapsStickMan.h"
#include "games/craps/CrapsTable.h"
#include "games/craps/RollingDiceScript.h"

#include <algorithm>
#include <string>
#include <utility>

Craps* TheCraps = nullptr;

namespace
{
using namespace CrapsRules;

// The option bytes of the craps block.
enum OptionByte : std::size_t
{
    kOddsMultipleByte,
    kTakeMaxOddsByte,
    kShowBigDiceByte,
    kStickmanVoiceByte,
    kShowBetAmountsByte,
    kAutoRollByte,
    kDiceSelectionByte,
    kContinuePauseByte,
    kAllBetsWorkingByte,
};

constexpr int32_t kBoxNumbers[] = {4, 5, 6, 8, 9, 10};

int32_t FlagByte(const GameBlock& block, std::size_t offset)
{
    // Any nonzero byte becomes 1, so flags can be compared with one another, as SetOptions does.
    return block.GetByte(offset) != 0;
}

// 0 stands for no fixed seed; SetUpTable then seeds from the clock.
uint32_t fixedSeed = 0;

constexpr int32_t kCrapsGame = 1;
// On-line every table plays alike; these stay in memory and never reach the player's file.
constexpr Craps::Options kOnlineOptions = {2, 1, 1, 0, 1, 0, 0, 1, 0};
constexpr int32_t kLoserDrop[2] = {15, 130};
constexpr int32_t kPuckY = 69;
constexpr int32_t kPuckOffX = 47;
constexpr int32_t kPuckX[] = {101, 154, 208, 264, 320, 375};
constexpr int32_t kHumanTurnTicks = 10;
constexpr int32_t kTicksPerDelay = 6;
constexpr int32_t kPlaqueWait = 15;
constexpr int32_t kPayoutWait = 30;
constexpr int32_t kSweepWait = 15;
constexpr int32_t kHandCel = 4;
constexpr int32_t kShooterMarkerPlaqueAbove = 1;

int32_t SpeedDelay()
{
    // On-line, or without a game, the delay is 0, and MoveChips then sets the chips down at once
    // instead of sliding them.
    return TheCasinoGame() && !TheORVOCore ? TheCasinoGame()->GetSpeedDelayFor(1) : 0;
}

bool AnimationsOn()
{
    return TheCasinoGame() && TheCasinoGame()->AnimationsOn();
}

int32_t BoxPosition(int32_t number)
{
    // The position doubles as the index into kPuckX: 8 is at position 3, where the puck stands at
    // x 264. The result -1 for 2, 3, 7, 11 and 12 serves as the test that a total cannot become a
    // point.
    for (int32_t position = 0; position < 6; ++position)
        if (kBoxNumbers[position] == number)
            return position;
    return -1;
}

// The computers' betting styles with the point on: each line is tried in order, a line with a
// draw only when RandomBelow(draw) passes its test.
enum class Draw : int8_t
{
    Always,
    Is,
    IsNot,
    Below,
};
// Negative kinds are no bets in themselves; PlaceStyleBet turns them into the bets they stand for
// when the line is played.
constexpr int32_t kTakeComeOdds = -1;
constexpr int32_t kLayDontComeOdds = -2;
// The proposition numbered point + 8 on the points 4, 6, 8 and 10.
constexpr int32_t kPointProposition = -3;
// draw is the range given to RandomBelow and value is what the drawn number is held against. Below
// with 100 and 10 bets on 10 of 100 draws, Is with 4 and 0 on one in four, IsNot with 2 and 0 on
// one in two. With Always both numbers are ignored.
struct StyleLine
{
    int32_t character;
    int32_t kind;
    Draw test;
    uint32_t draw;
    uint32_t value;
};
// The search does not stop at the first match: every line of the character is tried, from top to
// bottom, so the order here is the order in which its bets are placed. ComputerBets sends
// characters outside 0 to 9 elsewhere.
constexpr StyleLine kStyles[] = {
    {0, CrapsRules::PassOdds, Draw::Always, 0, 0},
    {0, CrapsRules::Come, Draw::Always, 0, 0},
    {0, kTakeComeOdds, Draw::Always, 0, 0},
    {1, CrapsRules::DontPassOdds, Draw::Always, 0, 0},
    {1, CrapsRules::DontCome, Draw::Always, 0, 0},
    {1, kLayDontComeOdds, Draw::Always, 0, 0},
    {2, CrapsRules::PassOdds, Draw::Always, 0, 0},
    {2, kTakeComeOdds, Draw::Always, 0, 0},
    {2, CrapsRules::Come, Draw::Is, 4, 0},
    {2, CrapsRules::Field, Draw::Is, 4, 0},
    {3, CrapsRules::PassOdds, Draw::Always, 0, 0},
    {3, kTakeComeOdds, Draw::Always, 0, 0},
    {3, CrapsRules::Come, Draw::Is, 4, 0},
    {3, CrapsRules::Place6, Draw::Always, 0, 0},
    {3, CrapsRules::Place8, Draw::Always, 0, 0},
    {4, CrapsRules::PassOdds, Draw::Always, 0, 0},
    {4, kTakeComeOdds, Draw::Always, 0, 0},
    {4, CrapsRules::Come, Draw::IsNot, 2, 0},
    {4, CrapsRules::Buy4, Draw::Always, 0, 0},
    {4, CrapsRules::Buy10, Draw::Always, 0, 0},
    {5, CrapsRules::PassOdds, Draw::Always, 0, 0},
    {5, kTakeComeOdds, Draw::Always, 0, 0},
    {5, CrapsRules::Come, Draw::Below, 4, 2},
    {5, kPointProposition, Draw::Always, 0, 0},
    {6, CrapsRules::DontPassOdds, Draw::Always, 0, 0},
    {6, kLayDontComeOdds, Draw::Always, 0, 0},
    {6, CrapsRules::DontCome, Draw::Is, 2, 0},
    {7, CrapsRules::PassOdds, Draw::Always, 0, 0},
    {7, kTakeComeOdds, Draw::Always, 0, 0},
    {7, CrapsRules::Come, Draw::IsNot, 2, 0},
    {8, CrapsRules::PassOdds, Draw::Always, 0, 0},
    {8, kTakeComeOdds, Draw::Always, 0, 0},
    {8, CrapsRules::Come, Draw::IsNot, 2, 0},
    {8, CrapsRules::AnyCraps, Draw::Below, 100, 10},
    {9, CrapsRules::PassOdds, Draw::Always, 0, 0},
    {9, CrapsRules::Field, Draw::Is, 2, 0},
    {9, CrapsRules::Horn, Draw::Below, 100, 10},
};
// These must be the characters whose lines above lay don't-pass odds; the others open with the
// pass line and take pass odds.
constexpr int32_t kDontPassCharacters[] = {1, 6};
constexpr int32_t kTopTableMaximum = 1'000'000'000;

bool Passes(const StyleLine& line)
{
    // No random number is used up for such a line.
    if (line.test == Draw::Always)
        return true;
    const uint32_t drawn = RandomBelow(line.draw);
    if (line.test == Draw::Is)
        return drawn == line.value;
    if (line.test == Draw::IsNot)
        return drawn != line.value;
    return drawn < line.value;
}
} // namespace

Craps::Craps()
{
    TheCraps = this;
    // The setting is remembered so that FollowPlayAlone can later tell a change from the state the
    // seats are already in.
    if (const Game* game = TheCasinoGame())
        playAlone = game->PlaysAlone(kCrapsGame);
    LoadLesson(kNoLesson);
}

void Craps::SetFixedSeed(uint32_t seed)
{
    fixedSeed = seed;
}

Craps::~Craps()
{
    // The member is cleared before the dialog is destroyed, so anything its destructor reaches
    // finds no dialog here.
    delete std::exchange(doneDialog, nullptr);
    for (CrapsPlayer*& seat : seats)
    {
        delete seat;
        seat = nullptr;
    }
    // Another table may have taken the global pointer in the meantime; it must not be cleared for
    // that one.
    if (TheCraps == this)
        TheCraps = nullptr;
}

void Craps::LoadOptions()
{
    if (TheORVOCore)
        SetOptions(kOnlineOptions);
    else if (Game* game = TheCasinoGame())
        if (const GameBlock* block = game->GetGameBlock(kCrapsGame, 0))
        {
            Options read = ReadOptions(*block);
            // A tournament plays double odds for its whole length, reloads included.
            if (game->IsTournamentPlay())
                read.oddsMultiple = kTournamentOddsMultiple;
            SetOptions(read);
        }
    // SetOptions refreshes the areas only when the working-bets flag changes, so a new odds
    // multiple needs this call. EndPointRoll loads the options after a seven-out, which lets
    // changed settings take hold between two shooters.
    UpdateAvailability();
    FollowPlayAlone();
}

// Record 0's "Play alone", changed in the settings, empties or fills the computers' seats.
void Craps::FollowPlayAlone()
{
    Game* game = TheCasinoGame();
    CasinoRoom* room = CasinoRoom::Current();
    // When the room cannot change players now, playAlone keeps its old value, so the difference is
    // still there and is acted on at a later call.
    if (!game || !room || TheORVOCore || !room->CanChangePlayers() || game->IsTournamentPlay() ||
        game->PlaysAlone(kCrapsGame) == playAlone)
        return;
    playAlone = game->PlaysAlone(kCrapsGame);
    playAlone ? room->ArrangeComputerSeats() : room->FillComputerSeats();
}

// Every seated gambler has ended its betting turn.
bool Craps::IsBettingComplete() const
{
    for (const CrapsPlayer* seat : seats)
        if (seat && seat->IsSeated() && !seat->doneBetting)
            return false;
    return true;
}

Craps::Options Craps::ReadOptions(const GameBlock& block)
{
    Options read;
    // The byte is read as signed before it is checked: a stored 255 reaches ValidOddsMultiple as
    // -1.
    read.oddsMultiple = ValidOddsMultiple(static_cast<int8_t>(block.GetByte(kOddsMultipleByte)));
    read.takeMaxOdds = FlagByte(block, kTakeMaxOddsByte);
    read.showBigDice = FlagByte(block, kShowBigDiceByte);
    read.stickmanVoice = FlagByte(block, kStickmanVoiceByte);
    read.showBetAmounts = FlagByte(block, kShowBetAmountsByte);
    read.autoRoll = FlagByte(block, kAutoRollByte);
    read.diceSelection = FlagByte(block, kDiceSelectionByte);
    read.continuePause = FlagByte(block, kContinuePauseByte);
    read.allBetsWorking = FlagByte(block, kAllBetsWorkingByte);
    return read;
}

void Craps::SetOptions(const Options& newOptions)
{
    // The comparison must come before the assignment, which overwrites the old flag.
    const bool workingChanged = newOptions.allBetsWorking != options.allBetsWorking;
    options = newOptions;
    if (workingChanged)
        UpdateAvailability();
}

void Craps::MakeAreas()
{
    for (int32_t area = 0; area < kAreaCount; ++area)
    {
        // Areas made by an earlier set-up are kept and only set up again.
        if (!areas[area])
            areas[area] = new CrapsBetArea;
        areas[area]->SetUp(area);
    }
}

void Craps::SetSeat(int32_t seat, CrapsPlayer* player)
{
    if (seat < 0 || seat >= kSeatCount)
        return;
    // The table owns its players: whoever held the seat is deleted, so pointers taken earlier from
    // GetSeat go stale.
    delete seats[seat];
    seats[seat] = player;
}

CrapsPlayer* Craps::GetSeat(int32_t seat) const
{
    return seat >= 0 && seat < kSeatCount ? seats[seat] : nullptr;
}

CrapsBetArea* Craps::GetArea(int32_t area) const
{
    return area >= 0 && area < kAreaCount ? areas[area] : nullptr;
}

CasinoBet* Craps::GetSeatBet(int32_t seat, int32_t area) const
{
    CrapsBetArea* target = GetArea(area);
    return target ? target->GetBet(seat, 0) : nullptr;
}

CrapsPlayer* Craps::GetCurrentPlayer() const
{
    return GetSeat(currentSeat);
}

// Names reach the trace only as arguments.
void Craps::SetCurrentPlayer(int32_t seat)
{
    // A seat out of range and an empty seat both end up as -1, which stands for the dealer.
    CrapsPlayer* player = GetSeat(seat);
    DebugPrint("Setting current player to %s [%d]\n", player ? player->GetName() : "Dealer",
               player ? seat : -1);
    currentSeat = player ? seat : -1;
    if (CasinoRoom* room = CasinoRoom::Current())
        room->SetCurrentGambler(player, player != nullptr);
}

void Craps::SetDice(int32_t first, int32_t second)
{
    die1 = first;
    die2 = second;
}

Roll Craps::GetRoll() const
{
    // The point handed out is the one in force before this throw, as BeforeNextRound moves it only
    // after the payouts.
    return {die1, die2, point, options.allBetsWorking != 0};
}

void Craps::SettleSeat(int32_t seat)
{
    CrapsPlayer* player = GetSeat(seat);
    if (!player)
        return;
    SetCurrentPlayer(seat);
    // The net is cleared first, so the plaque shown after settling tells the result of this roll
    // alone. The settled mark is what makes FindNextPlayer go on to the next seat.
    player->ClearSessionNet();
    player->settledThisRoll = 1;
    const Roll roll = GetRoll();
    for (int32_t area = kAreaCount - 1; area >= 0; --area)
        if (areas[area])
            areas[area]->ResolveRoll(roll, seat);
}

bool Craps::SeatHasBetOfKind(int32_t seat, int32_t kind) const
{
    for (const CrapsBetArea* area : areas)
        if (area && area->GetAreaKind() == kind && area->HasBet(seat))
            return true;
    return false;
}

bool Craps::AnyBetOfKind(int32_t kind) const
{
    return CountBettorsOfKind(kind) > 0;
}

int32_t Craps::CountBettorsOfKind(int32_t kind) const
{
    // Seats are counted, not bets: a seat with bets on two areas of the kind adds 1.
    int32_t count = 0;
    for (int32_t seat = 0; seat < kSeatCount; ++seat)
        count += SeatHasBetOfKind(seat, kind);
    return count;
}

bool Craps::SeatHasBet(int32_t seat) const
{
    for (const CrapsBetArea* area : areas)
        if (area && area->HasBet(seat))
            return true;
    return false;
}

bool Craps::SeatHoldsKind(int32_t seat, int32_t kind) const
{
    // Unlike SeatHasBetOfKind this asks for at least a dollar in the bet; one of cents alone does
    // not count.
    for (const CrapsBetArea* area : areas)
        if (area && area->GetAreaKind() == kind && area->GetBetAmount(seat, 0).dollars != 0)
            return true;
    return false;
}

// Through the money carry, so quarter chips never overflow the cents.
void Craps::GetSeatBetTotal(int32_t seat, Money& total) const
{
    // The bets are added to whatever total already holds, so the caller must set its starting
    // value.
    for (const CrapsBetArea* area : areas)
        if (area)
            AddMoney(total, area->GetSeatAmount(seat), total);
}

void Craps::ClearSeatBets(int32_t seat)
{
    for (CrapsBetArea* area : areas)
        if (area && area->HasBet(seat))
            area->ClearSeatBets(seat);
}

bool Craps::HasLosingBets() const
{
    for (const CrapsBetArea* area : areas)
    {
        if (!area || area->GetResult() != Lose)
            continue;
        for (int32_t row = 0; row < BetArea::kRows; ++row)
            if (const CasinoBet* bet = area->GetBet(row, 0); bet && bet->GetSeat() >= 0)
                return true;
    }
    return false;
}

// The first number holding come odds (else don't-come odds) that the roll touches decides.
bool Craps::AreOddsReturned() const
{
    // With a point on, or with all bets working, nothing is handed back. On a come-out roll of 6,
    // odds on the 6 give true and odds on the 8 alone give false; a 7 gives true for odds on any
    // number.
    if (point != 0 || options.allBetsWorking)
        return false;
    const int32_t total = GetRollTotal();
    for (int32_t number : kBoxNumbers)
    {
        const bool held = AnyBetOfKind(FamilyMember(kComeOdds, number)) ||
                          AnyBetOfKind(FamilyMember(kDontComeOdds, number));
        if (held && (total == number || total == 7))
            return true;
    }
    return false;
}

CrapsTableBets Craps::GatherTableBets() const
{
    CrapsTableBets bets;
    for (const CrapsBetArea* area : areas)
        for (int32_t seat = 0; area && seat < kSeatCount; ++seat)
            if (area->HasBet(seat))
                bets.Add(area->GetAreaKind(), seat);
    return bets;
}

void Craps::UpdateAvailability()
{
    for (CrapsBetArea* area : areas)
        if (area)
            area->UpdateAvailability();
}

int32_t Craps::ComePointAreaFor(int32_t number)
{
    return CrapsRules::ComePointArea(number);
}

int32_t Craps::DontComePointAreaFor(int32_t number)
{
    return CrapsRules::DontComePointArea(number);
}

void Craps::Next(int32_t state, int32_t ticks)
{
    // A negative argument leaves that half of the script alone. Next(state, -1) names the
    // successor while a voice, a dialog or an animation decides when to go on; Next(-1, 0) goes on
    // at once to the successor named earlier. Steps often set a default successor first and
    // replace it later, so the last state given counts.
    if (!roundScript)
        return;
    if (state >= 0)
        roundScript->SetNextState(state);
    if (ticks >= 0)
        roundScript->SetTicks(ticks);
}

void Craps::SetCurrentWithHighlight(int32_t seat, bool highlight)
{
    CrapsPlayer* player = GetSeat(seat);
    DebugPrint("Setting current player to %s [%d]\n", player ? player->GetName() : "Dealer",
               player ? seat : -1);
    // The seat becomes current even without the highlight; only the room is then told that no
    // gambler is current.
    currentSeat = player ? seat : -1;
    if (CasinoRoom* room = CasinoRoom::Current())
        room->SetCurrentGambler(highlight ? player : nullptr, highlight && player);
}

void Craps::SetUpTable()
{
    if (TheApplication && TheApplication->GetRandom())
        TheApplication->GetRandom()->Seed(fixedSeed ? fixedSeed : ClockSeed());
    // The order matters. Areas and seats must exist before LoadOptions, which refreshes the areas
    // and may have the room rearrange the computers. The views come before SetRoller, which moves
    // the shooter marker, and the options before the stickman is told whether to speak.
    MakeAreas();
    MakeSeats();
    bettingOpen = 0;
    LoadOptions();
    MakeViews();
    if (!TheORVOCore)
        SetCurrentPlayer(-1);
    SetRoller(-1);
    DebugPrint("-> The Point set to: %d\n", 0);
    point = 0;
    if (!stickMan)
    {
        stickMan = new CrapsStickMan;
        stickMan->Init();
    }
    stickMan->SetSyncBase(CrapsStickMan::kSpeechBase);
    stickMan->SetVoiceEnabled(options.stickmanVoice);
    rollInProgress = false;
    MakeDoneDialog();
}

void Craps::MakeDoneDialog()
{
    if (doneDialog)
        return;
    doneDialog = new CrapsDoneDialog;
    doneDialog->Build();
    doneDialog->Center(0, 0);
    doneDialog->MoveTo(CrapsDoneDialog::kX, CrapsDoneDialog::kY);
}

// Seats 0 and 1 count as offered, so the dice go first to seat 2 or 3.
void Craps::MakeSeats()
{
    for (int32_t seat = kSeatCount - 1; seat >= 0; --seat)
    {
        // Players already seated are kept and only made ready again.
        if (!seats[seat])
            seats[seat] = new CrapsPlayer(seat);
        seats[seat]->PrepareForTable();
        seats[seat]->offeredDice = seat < 2;
    }
}

void Craps::MakeViews()
{
    // All the views are made together, so the table view alone tells whether they exist.
    if (table)
        return;
    table = new CrapsTable;
    table->InitAt(kTableView, 0, -17, 1);
    table->Show();
    for (int32_t die = 0; die < 2; ++die)
    {
        dice[die] = new kelProp;
        dice[die]->InitAt(kDieViews[die], 0, 0, 100);
        dice[die]->SetCyclePeriod(3);
        dice[die]->Hide();
        bigDice[die] = new kelView;
        bigDice[die]->InitAt(kBigDieViews[die], 0, -410, 11);
        bigDice[die]->Hide();
    }
    bigDiceBack = new kelView;
    bigDiceBack->InitAt(kBigDiceBackView, 0, -410, 10);
    bigDiceBack->Hide();
    puck = new kelView;
    puck->InitAt(kPuckView, kPuckOffX, kPuckY, 10);
    puck->SetCel(kPuckOff);
    puck->Show();
    shooterMarker = new kelView;
    shooterMarker->InitAt(kShooterMarkerView, 0, 0, 3);
    shooterMarker->Hide();
    hand = new CrapsHand;
    hand->InitAt(kHandViews[0], 0, 0, 101);
    hand->Hide();
}

int32_t Craps::FindNextPlayer() const
{
    // One search serves three parts of the round. Without a shooter it looks for a seat not yet
    // offered the dice, after a throw for one not yet settled, and before a throw for one still
    // betting.
    const int32_t from = currentSeat < 0 ? 0 : currentSeat;
    auto seated = [this](int32_t seat) { return seats[seat] && seats[seat]->IsSeated(); };
    if (!shooterInPlay)
    {
        // This search and the next one do not wrap round; they cover every seat only when the
        // current seat is -1, which starts them at seat 0.
        for (int32_t seat = from; seat < kSeatCount; ++seat)
            if (seated(seat) && !seats[seat]->offeredDice)
                return seat;
        return -1;
    }
    // Banter sets both dice to 0, so a total above 0 means that a throw is waiting to be paid.
    if (GetRollTotal() > 0)
    {
        for (int32_t seat = from; seat < kSeatCount; ++seat)
            if (seated(seat) && !seats[seat]->settledThisRoll)
                return seat;
        return -1;
    }
    // Betting may start at any seat, so this search wraps past the last seat to seat 0 and looks
    // at each one once.
    for (int32_t step = 0; step < kSeatCount; ++step)
    {
        const int32_t seat = (from + step) % kSeatCount;
        if (seated(seat) && !seats[seat]->doneBetting)
            return seat;
    }
    return -1;
}

int32_t Craps::FindFirstHumanSeat() const
{
    for (int32_t seat = 0; seat < kSeatCount; ++seat)
        if (seats[seat] && seats[seat]->IsHuman())
            return seat;
    return -1;
}

void Craps::SetRoller(int32_t seat)
{
    const CrapsPlayer* player = GetSeat(seat);
    DebugPrint("Setting Roller to: %s [%d]\n", player ? player->GetName() : "Dealer", seat);
    // This is written even when the seat stays the same, so after a repeated call both fields hold
    // the same seat.
    previousRoller = roller;
    // The roll count, the streak and the chosen dice belong to one shooter. They start again only
    // when the dice change hands, not when the same seat shoots on.
    if (seat != roller)
    {
        roller = seat;
        shooterRolls = 0;
        streak = 0;
        lastOutcome = kNoOutcome;
        if (player)
            seats[seat]->diceChosen = 0;
    }
    if (!shooterMarker)
        return;
    const Plaque* plaque =
        player && player->GetCharacter() ? player->GetCharacter()->GetPlaque() : nullptr;
    // The marker sits on the roller's plaque, so with no roller, character or plaque it has no
    // place and is hidden.
    if (!plaque)
    {
        shooterMarker->Hide();
        return;
    }
    shooterMarker->SetPriority(plaque->GetPriority() + kShooterMarkerPlaqueAbove);
    shooterMarker->MoveTo(player->GetCharacter()->GetPlaqueX(),
                          player->GetCharacter()->GetPlaqueY());
    shooterMarker->Show();
}

int32_t Craps::CountActivePlayers() const
{
    int32_t count = 0;
    // A player too poor for the minimum still counts while chips of his lie on the table.
    for (int32_t seat = 0; seat < kSeatCount; ++seat)
        if (seats[seat] && seats[seat]->IsSeated() &&
            (seats[seat]->CanCoverMinimumBet() || SeatHasBet(seat)))
            ++count;
    return count;
}

bool Craps::AcceptsDice(CrapsPlayer& candidate)
{
    // A computer takes the dice only if it has not yet been offered them and bets with the
    // shooter.
    if (!candidate.IsHuman())
        return !candidate.offeredDice && candidate.IsRightBettor();
    // A human is not asked when rolling is automatic, a shooter already has the dice or nobody
    // else is active.
    if (options.autoRoll || shooterInPlay || CountActivePlayers() <= 1)
        return true;
    const std::string question =
        std::string(candidate.GetName()) + ", would you like to roll the dice?";
    if (ShowMessageBox(nullptr, question.c_str(), "Picking Shooter", MB_YESNO | MB_TASKMODAL) ==
        IDYES)
        return true;
    lastOutcome = kNoOutcome;
    return false;
}

void Craps::ChooseRoller()
{
    if (!TheORVOCore)
        SetCurrentWithHighlight(FindNextPlayer(), shooterInPlay);
    // Coming back here is the default, so a refusal moves on to the next candidate; a seat that
    // accepts replaces it with kBanter.
    Next(kChooseRoller, -1);
    CrapsPlayer* candidate = GetCurrentPlayer();
    // Everyone has been offered the dice. The marks are cleared and, off-line, the current seat is
    // now -1, so the next call starts over at seat 0.
    if (!candidate)
    {
        for (CrapsPlayer* seat : seats)
            if (seat)
                seat->offeredDice = 0;
        return Next(-1, 0);
    }
    if (!candidate->IsSeated())
        return Next(-1, 0);
    if (AcceptsDice(*candidate) && !candidate->offeredDice)
    {
        shooterInPlay = true;
        SetRoller(candidate->GetSeat());
        if (!TheORVOCore)
        {
            const int32_t human = FindFirstHumanSeat();
            SetCurrentWithHighlight(human, human >= 0);
        }
        Next(kBanter, -1);
    }
    // The mark is set for the seat that takes the dice as well as for one that refuses, so after a
    // seven-out the offer passes on to others.
    candidate->offeredDice = 1;
    Next(-1, 0);
}

CrapsCalls::BanterSituation Craps::GetBanterSituation() const
{
    CrapsCalls::BanterSituation situation;
    situation.pointOn = point != 0;
    situation.shooterStreak = streak;
    situation.sameShooter = IsSameShooter();
    situation.activePlayers = CountActivePlayers();
    situation.lastWasWin = lastOutcome == kPointMade || lastOutcome == kNatural;
    situation.newShooterNotRolled = !IsSameShooter() && shooterRolls == 0;
    return situation;
}

void Craps::Banter()
{
    // FlipPlaque hides the marker to show the roller's result, and here it returns.
    if (roller >= 0 && shooterMarker && !shooterMarker->IsVisible())
        shooterMarker->Show();
    // A total of 0 tells FindNextPlayer that betting is open. This step runs again after each
    // betting turn, so what it resets must bear repeating.
    die1 = 0;
    die2 = 0;
    for (CrapsPlayer* seat : seats)
        if (seat)
            seat->settledThisRoll = 0;
    if (stickMan)
        stickMan->Banter(roundScript, kPlaceBets);
    else
        Next(kPlaceBets, 0);
}

void Craps::PlaceBets()
{
    if (!TheORVOCore)
        SetCurrentWithHighlight(FindNextPlayer(), shooterInPlay);
    CrapsPlayer* player = GetCurrentPlayer();
    // No current player means every seated gambler has finished. The betting closes, the roller is
    // highlighted and the talk leads on to the choice of dice.
    if (!player)
    {
        if (CasinoRoom* room = CasinoRoom::Current())
            room->ClosePopUpPlane();
        if (!TheORVOCore && roller >= 0)
            SetCurrentWithHighlight(roller, true);
        HideDoneDialog();
        bettingOpen = 0;
        LoadLesson(kNoLesson);
        if (CasinoRoom* room = CasinoRoom::Current(); room && room->IsTournamentPlay())
            room->RefreshTable();
        return TableTalk(kTalkBettingDone, kChooseDice, 0);
    }
    // One call handles one player's turn; the way back leads through Banter, which comes here
    // again for the next player.
    Next(kBanter, -1);
    if (player->IsHuman())
        return StartHumanTurn(*player);
    LoadLesson(kNoLesson);
    CasinoRoom* room = CasinoRoom::Current();
    // A broke computer is replaced before it bets. Its turn is not marked as done here, so the
    // seat is still waiting to bet.
    if (room && room->IsPlayerBroke(player))
        return room->ReplaceBrokeComputer(player->GetCharacter());
    ComputerBets();
}

void Craps::ComputerBets()
{
    CrapsPlayer* player = GetCurrentPlayer();
    if (!player)
        return;
    // The turn is marked first, so a computer that ends up placing nothing cannot be asked for
    // ever.
    player->doneBetting = 1;
    const int32_t character = player->GetKind();
    // On the come-out there is one line bet and no draw; the style table applies only with a point
    // on.
    if (point == 0)
    {
        const bool dontPass =
            std::find(std::begin(kDontPassCharacters), std::end(kDontPassCharacters), character) !=
            std::end(kDontPassCharacters);
        PlaceComputerBet(dontPass ? DontPass : PassLine, 1);
    }
    else if (character < 0 || character > 9)
        PlaceComputerBet(Come, 1);
    else
        for (const StyleLine& line : kStyles)
            if (line.character == character && Passes(line))
                PlaceStyleBet(line.kind);
    // The pause grows with the speed setting: a delay of 5 gives 60 ticks, a delay of 0 none.
    TableTalk(kTalkComputerBet, kBanter, SpeedDelay() * 12);
}

void Craps::PlaceStyleBet(int32_t kind)
{
    if (kind == kTakeComeOdds)
        return TakeComeOdds();
    if (kind == kLayDontComeOdds)
        return LayDontComeOdds();
    if (kind == kPointProposition)
    {
        // Point 6 gives kind 14. On 5 and 9 the line places nothing.
        if (point == 4 || point == 6 || point == 8 || point == 10)
            PlaceComputerBet(point + 8, 1);
        return;
    }
    PlaceComputerBet(kind, 1);
}

void Craps::TakeComeOdds()
{
    TakeOddsOn(kComePoints, kComeOdds);
}

void Craps::LayDontComeOdds()
{
    TakeOddsOn(kDontComePoints, kDontComeOdds);
}

void Craps::TakeOddsOn(int32_t points, int32_t odds)
{
    const CrapsPlayer* player = GetCurrentPlayer();
    // Both families run in step: the same offset from 0 to 5 gives a number's point bet and its
    // odds. Numbers that already have odds are skipped.
    for (int32_t position = 0; player && position < 6; ++position)
        if (player->HasBetOfKind(points + position) && !player->HasBetOfKind(odds + position))
            PlaceComputerBet(odds + position, 1);
}

void Craps::PlaceComputerBet(int32_t kind, int32_t takeMaxOdds)
{
    CrapsPlayer* player = GetCurrentPlayer();
    // A kind the player already holds is never raised, so a style played on every roll does not
    // pile up chips.
    if (!player || player->HasBetOfKind(kind))
        return;
    int32_t index = 0;
    for (int32_t area = 0; area < kAreaCount; ++area)
        if (areas[area] && areas[area]->GetAreaKind() == kind)
        {
            index = area;
            break;
        }
    CrapsBetArea* area = areas[index];
    int64_t amount = ComputerBetAmount();
    const int64_t bank = player->GetBank()->GetAmount().dollars;
    if (!area || amount <= 0)
        return;
    // The area charges the commission as it places the bet; here it is only checked.
    if (IsBuyOrLay(kind) && amount + Commission(amount) > bank)
        return;
    if (IsOddsKind(kind))
    {
        // The stake grows to the full odds if the bank holds more than that, and is then cut to
        // the room left under the limit. A stake of 25 with at most 100 allowed becomes 100 for a
        // bank of 500, but stays 25 for a bank of 80; with at most 10 allowed it becomes 10.
        const int64_t current = area->GetBetAmount(currentSeat, 0).dollars;
        const int64_t most = area->GetMaxOdds(area->GetOddsBaseBet(), point, kind);
        if (takeMaxOdds && most < bank)
            amount = most;
        if (most < amount + current)
            amount = most - current;
        if (amount <= 0)
            return;
    }
    DebugPrint("%s: bets $%d.00 on %d\n", player->GetName(), static_cast<int32_t>(amount), index);
    player->SetBet(MakeMoney(static_cast<int32_t>(amount), 0));
    area->PlaceBet(1, {}, 0, 1);
}

int32_t Craps::ComputerBetAmount() const
{
    CrapsPlayer* player = GetCurrentPlayer();
    Game* game = TheCasinoGame();
    if (!player || !game)
        return 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
    game->GetTableLimits(minimum, maximum);
    const int64_t bank = player->GetBank()->GetAmount().dollars;
    // The 0 tells PlaceComputerBet to place nothing.
    if (bank < minimum)
        return 0;
    const int64_t cap = std::min<int64_t>(maximum, bank);
    // The stake is 1 to 3 times the betting level and the minimum, divided by 1 to 5. A spread of
    // 3, level 2 and minimum 5 make 30; divided by 4 that is cut to 7. Spread 1, level 1 and
    // divisor 5 make 1, which the clamp below raises to the minimum of 5.
    const int64_t spread = RandomBelow(3) + 1;
    int64_t amount = spread * player->GetBettingLevel() * minimum / (RandomBelow(5) + 1);
    if (maximum == kTopTableMaximum)
        amount *= RandomBelow(8) + 1;
    // A player far behind in the last tournament round raises the stake by the multiplier, up to
    // the table maximum or the whole bank, whichever is less.
    if (player->IsLastTournamentRound() && player->IsFarBehind())
    {
        const auto scaled =
            static_cast<int64_t>(static_cast<double>(amount) * player->GetBetMultiplier());
        amount = scaled > cap ? cap : scaled;
    }
    // std::clamp needs an upper bound no lower than the lower one, and the max keeps that true
    // even if the table maximum lies below the minimum.
    return static_cast<int32_t>(
        std::clamp<int64_t>(amount, minimum, std::max<int64_t>(cap, minimum)));
}

void Craps::StartHumanTurn(CrapsPlayer& player)
{
    bettingOpen = 1;
    CasinoRoom* room = CasinoRoom::Current();
    if (room && room->GetChipControls())
        room->GetChipControls()->Enable();
    player.ShowChips(player.GetBet(), 0);
    if (room && room->IsPlayerBroke(&player))
        room->ShowOutOfMoneyDialog(&player);
    // This method runs again and again while the player thinks, so the flag keeps the opening work
    // to the first call of a turn. HideDoneDialog clears it for the next one.
    if (!doneDialogShown)
    {
        UpdateAvailability();
        doneDialogShown = true;
        if (doneDialog)
            doneDialog->ShowForRollTimer();
        LoadLesson(kLesson);
        UpdateHintTexts(1);
    }
    // The successor is still the Banter set by PlaceBets, which leads back here until
    // FinishBetting marks the turn as done. With a speed delay of 0 the wait is 60 ticks.
    Next(-1, (SpeedDelay() + kHumanTurnTicks) * kTicksPerDelay);
}

CrapsAdvice::Holdings Craps::HeldByCurrentPlayer() const
{
    CrapsAdvice::Holdings held;
    const CrapsPlayer* player = GetCurrentPlayer();
    // Without a current player nothing counts as held, so the advice is that for an empty hand.
    if (!player)
        return held;
    auto any = [player](int32_t family)
    {
        for (int32_t position = 0; position < 6; ++position)
            if (player->HasBetOfKind(family + position))
                return true;
        return false;
    };
    held.passLine = player->HasBetOfKind(PassLine);
    held.passOdds = player->HasBetOfKind(PassOdds);
    held.dontPass = player->HasBetOfKind(DontPass);
    held.dontPassOdds = player->HasBetOfKind(DontPassOdds);
    held.come = player->HasBetOfKind(Come);
    held.comePoint = any(kComePoints);
    held.dontCome = player->HasBetOfKind(DontCome);
    held.dontComePoint = any(kDontComePoints);
    return held;
}

// The first number holding a point decides; a point with its odds lets the search go on, unless
// odds are ignored. The areas of the number found flash when asked.
bool Craps::PointLacksOdds(int32_t points, int32_t odds, bool flash, bool ignoreOdds) const
{
    // With come points on 6 and 9 and odds on the 6 alone, the 9 is reported; with odds ignored
    // the 6 is, being first. No current player gives false.
    const CrapsPlayer* player = GetCurrentPlayer();
    for (int32_t position = 0; player && position < 6; ++position)
        if (player->HasBetOfKind(points + position) &&
            (ignoreOdds || !player->HasBetOfKind(odds + position)))
        {
            if (flash)
                FlashAreasOfKind(points + position);
            return true;
        }
    return false;
}

bool Craps::IsMissingRecommendedBet() const
{
    const bool oddsMissing = PointLacksOdds(kComePoints, kComeOdds, false, false) ||
                             PointLacksOdds(kDontComePoints, kDontComeOdds, false, false);
    return CrapsAdvice::IsMissingRecommendedBet(point != 0, HeldByCurrentPlayer(), oddsMissing);
}

void Craps::UpdateHintTexts(int32_t forceOddsAdvice)
{
    const CrapsAdvice::Holdings held = HeldByCurrentPlayer();
    // The texts are members, so the pointers handed to the tutorial stay good until the next
    // update.
    hintTopics[0] = CrapsAdvice::BettingText(point != 0, held);
    hintTopics[1] = CrapsAdvice::StrategyText(point != 0, held, forceOddsAdvice != 0);
    if (TutorialDialog* tutorial = TutorialDialog::Current())
    {
        tutorial->SetTopicText(0, CrapsAdvice::kBettingTitle, hintTopics[0].c_str());
        tutorial->SetTopicText(1, CrapsAdvice::kStrategyTitle, hintTopics[1].c_str());
    }
}

void Craps::LoadLesson(int32_t lesson)
{
    if (TutorialDialog* tutorial = TutorialDialog::Current())
        tutorial->LoadLesson(lesson);
}

void Craps::FlashAreasOfKind(int32_t kind) const
{
    for (CrapsBetArea* area : areas)
        if (area && area->GetAreaKind() == kind)
            area->FlashHighlight();
}

void Craps::FlashOddsAreaAtBet(int32_t kind) const
{
    for (CrapsBetArea* area : areas)
        if (area && area->GetAreaKind() == kind)
            area->FlashOddsHint(currentSeat);
}

void Craps::StopFlashing()
{
    for (CrapsBetArea* area : areas)
        if (area)
            area->HideMarkers();
}

// The areas the advice recommends flash: the line bets on the come-out, then the come bets,
// the first come point short of odds, a missing line bet, and the line bet's odds. Tailored,
// what the player already holds is left out.
void Craps::ShowHint(int32_t tailored)
{
    // Marks left by an earlier hint are taken off first, or the two would mix.
    StopFlashing();
    const CrapsAdvice::Holdings held = HeldByCurrentPlayer();
    const auto flashLineBets = [this]
    {
        FlashAreasOfKind(PassLine);
        FlashAreasOfKind(DontPass);
    };
    if (point == 0)
        return flashLineBets();
    if (!tailored || !(held.come || held.comePoint || held.dontCome || held.dontComePoint))
    {
        FlashAreasOfKind(Come);
        FlashAreasOfKind(DontCome);
    }
    PointLacksOdds(kComePoints, kComeOdds, true, !tailored);
    PointLacksOdds(kDontComePoints, kDontComeOdds, true, !tailored);
    // Without a line bet there is nothing to put line odds on, so the hint ends with the two
    // lines.
    if (!held.passLine && !held.dontPass)
        return flashLineBets();
    if (!tailored)
        return FlashOddsAreaAtBet(PassOdds);
    if (held.passLine && !held.passOdds)
        FlashOddsAreaAtBet(PassOdds);
    else if (held.dontPass && !held.dontPassOdds)
        FlashOddsAreaAtBet(DontPassOdds);
}

void Craps::HideDoneDialog()
{
    // Clearing the flag makes the next StartHumanTurn show the dialog and refresh the areas again.
    doneDialogShown = false;
    if (doneDialog)
        doneDialog->HideAll();
}

void Craps::FinishBetting()
{
    // On-line the press only reports to the server and closes the local betting; the player's own
    // mark and the round script are left alone.
    if (CrapsORVO::Current())
    {
        CrapsORVO::Current()->SendDone();
        bettingOpen = 0;
        return HideDoneDialog();
    }
    CrapsPlayer* player = GetCurrentPlayer();
    // A press outside a human's open betting turn does nothing.
    if (!player || !player->IsHuman() || !bettingOpen)
        return;
    // In practice a missing recommended bet stops the first press with the advice.
    Game* game = TheCasinoGame();
    if (game && game->IsPracticeMode() && !adviceGiven && IsMissingRecommendedBet())
    {
        adviceGiven = true;
        UpdateHintTexts(0);
        if (TutorialDialog* tutorial = TutorialDialog::Current())
            tutorial->ShowHint();
        return;
    }
    // The second press comes past the advice. Clearing the flag lets the advice appear again in a
    // later turn.
    adviceGiven = false;
    player->doneBetting = 1;
    bettingOpen = 0;
    HideDoneDialog();
    for (CrapsBetArea* area : areas)
        if (area)
            area->Hide();
    // The script may still be sitting out the wait set by StartHumanTurn; 0 ticks cuts it short.
    Next(-1, 0);
}

// Choosing a pair of dice comes with the table's dialogs; until then the table's dice are used.
void Craps::ChooseDice()
{
    // The dialog is for a human who has not chosen in this spell with the dice. SetRoller clears
    // diceChosen only when the shooter changes, so later rolls go straight on.
    CrapsPlayer* shooter = GetSeat(roller);
    if (!shooter || !shooter->IsHuman() || shooter->diceChosen || !options.diceSelection ||
        options.autoRoll)
        return Next(kDiceOut, 0);
    // The successor is named and the timer cleared further down, so the script stands still until
    // EndDiceChoice wakes it.
    Next(kDiceOut, -1);
    shooter->diceChosen = 1;
    if (!diceDialog)
    {
        diceDialog = new CrapsDiceDialog;
        dicePicked = 0;
        diceDialog->Build();
        diceDialog->Center(0, 0);
    }
    diceDialog->ShowAll();
    if (roundScript)
        roundScript->ClearTimer();
}

void Craps::PickDie()
{
    // The count starts at 0 with each new dialog, and the second die closes it.
    if (diceDialog && ++dicePicked == 2)
        EndDiceChoice(true);
}

void Craps::EndDiceChoice(bool picked)
{
    // The member is emptied first, so a second call during or after closing finds nothing and
    // leaves at once.
    CrapsDiceDialog* dialog = std::exchange(diceDialog, nullptr);
    if (!dialog)
        return;
    if (!TheORVOCore && dialog->IsDontAskChecked())
    {
        // The running options change too, so the dialog stays away before the saved byte is next
        // read.
        options.diceSelection = 0;
        TurnOffOption(kDiceSelectionByte);
    }
    if (picked)
    {
        shooterInPlay = true;
        if (!TheORVOCore)
            SetCurrentWithHighlight(-1, false);
    }
    dialog->Hide();
    dialog->Close();
    Next(-1, 0);
}

void Craps::DiceOut()
{
    Next(kRollDice, -1);
    if (stickMan)
        stickMan->CallDiceOut(roundScript, kRollDice);
    else
        Next(-1, 0);
}

void Craps::RollDice()
{
    // RandomBelow(6) gives 0 to 5, hence the 1 added. Both numbers are drawn before the check for
    // a running roll, so even an ignored call moves the random sequence on.
    const int32_t first = static_cast<int32_t>(RandomBelow(6)) + 1;
    const int32_t second = static_cast<int32_t>(RandomBelow(6)) + 1;
    if (rollInProgress)
        return;
    DebugPrint("Roll is: %d\n", first + second);
    ++shooterRolls;
    DebugPrint("-> %d rolls for shooter %d\n", shooterRolls, roller);
    if (!TheORVOCore && roller >= 0)
        SetCurrentWithHighlight(roller, true);
    // A human shooter without automatic rolling is given the hand instead of a throw, and the two
    // numbers just drawn are dropped.
    const CrapsPlayer* shooter = GetSeat(roller);
    if (shooter && shooter->IsHuman() && hand && !hand->IsVisible() && !options.autoRoll)
        return ShowHand();
    Throw(first, second);
}

void Craps::ShowHand()
{
    // This needs a player in the roller's seat and a hand already made; RollDice checks both
    // before calling.
    const CrapsPlayer* shooter = GetSeat(roller);
    hand->SetView(kHandViews[shooter->HasGenderZeroPicture() ? 0 : 1]);
    for (kelProp* die : dice)
        die->Hide();
    hand->SetCel(kHandCel);
    hand->Show();
    // The script waits with no timer while the hand is shown.
    if (roundScript)
        roundScript->ClearTimer();
}

void Craps::Throw(int32_t first, int32_t second)
{
    // The flag stays set until DiceStopped and keeps RollDice from starting a second throw. The
    // dice are known from this moment on, although the animation has yet to show them.
    rollInProgress = true;
    die1 = first;
    die2 = second;
    if (roundScript)
    {
        // The round script's own timer is cleared first, so the round does not run on under the
        // rolling script.
        roundScript->ClearTimer();
        roundScript->SetScript(new RollingDiceScript);
    }
    if (TheGame)
        TheGame->GetEffectsSound()->Play(kDiceSound);
}

void Craps::DiceStopped()
{
    if (hand)
    {
        hand->Hide();
        hand->SetCycle(nullptr);
    }
    rollInProgress = false;
    // Seat -1 makes the payout search begin at seat 0. FindNextPlayer does not wrap after a throw,
    // so starting from the shooter would pass over the seats before him.
    if (!TheORVOCore)
        SetCurrentPlayer(-1);
}

void Craps::CallRoll()
{
    if (!stickMan)
        return Next(kOddsReturned, 0);
    Next(kOddsReturned, -1);
    stickMan->CallRoll(roundScript);
}

void Craps::ReturnOdds()
{
    // The puck already moves to the new number here, while point stays 0 until BeforeNextRound, so
    // the bets are still settled as a come-out roll.
    if (point == 0 && BoxPosition(GetRollTotal()) >= 0)
        UpdatePuck(GetRollTotal());
    Next(kWinners, -1);
    if (AreOddsReturned() && stickMan)
        stickMan->SayLine(CrapsStickMan::kOddsReturned, roundScript, 0);
    else
        Next(-1, 0);
}

void Craps::CallWinners()
{
    Next(kCheckBets, -1);
    // The bets are gathered before CheckBets settles any, so the call fits what lay on the table
    // at the throw.
    const CrapsTableBets bets = GatherTableBets();
    const CrapsRollTests tests(GetRoll(), bets);
    // A negative group means there is nothing to call, and the script goes straight on.
    const int32_t group = CrapsCalls::ChooseWinnersCall(tests, RandomBelow);
    if (group >= 0 && stickMan)
        stickMan->Call(group, roundScript, -1);
    else
        Next(-1, 0);
}

void Craps::CheckBets()
{
    if (!TheORVOCore)
        SetCurrentWithHighlight(FindNextPlayer(), shooterInPlay);
    // One call settles one seat and then comes back. Once FindNextPlayer finds no unsettled seat,
    // the talk leads on to the pause after the payouts.
    Next(kCheckBets, -1);
    CrapsPlayer* player = GetCurrentPlayer();
    if (!player)
        return TableTalk(kTalkAfterPayout, kAfterPayout, kPayoutWait);
    SettleSeat(player->GetSeat());
    FlipPlaque(*player);
}

std::pair<std::string, std::string> Craps::PlaqueLines(const Money& net)
{
    std::string amount = "$";
    FormatDollarsAndCents(amount, net, false, true);
    // The words go by the dollars alone: 25 gives "Just Won:", -10 gives "Just Lost:", and 0 gives
    // "Net:" even if cents remain.
    return {net.dollars == 0 ? "Net:" : net.dollars >= 1 ? "Just Won:" : "Just Lost:", amount};
}

void Craps::FlipPlaque(CrapsPlayer& player)
{
    const Money net = player.GetSessionNet();
    // A net of 0 can mean that nothing was decided or that wins and losses cancelled out. The
    // plaque is flipped only in the second case; otherwise the script goes on after 15 ticks.
    if (net.dollars == 0)
    {
        bool decided = false;
        for (const CrapsBetArea* area : areas)
            for (int32_t row = 0; area && row < BetArea::kRows; ++row)
                if (const CasinoBet* bet = area->GetBet(row, 0);
                    bet && bet->GetSeat() == player.GetSeat() &&
                    (area->GetResult() == Win || area->GetResult() == Lose))
                    decided = true;
        if (!decided)
            return Next(-1, kPlaqueWait);
    }
    const auto [line1, line2] = PlaqueLines(net);
    // The marker lies on the roller's plaque and would cover the result; Banter shows it again.
    if (player.GetSeat() == roller && shooterMarker)
        shooterMarker->Hide();
    player.FlipNetPlaque(roundScript, line1.c_str(), line2.c_str());
}

// The pause after the payouts comes with the table's dialogs; until then the table goes on.
void Craps::AfterPayout()
{
    // Only a seated human can press "Continue": a table of computers never waits for one.
    if (!options.continuePause || FindFirstHumanSeat() < 0)
        return Next(kSweepLosingBets, SpeedDelay());
    // The sweep is named as the successor, but the timer is cleared below, so nothing moves until
    // EndContinuePause.
    Next(kSweepLosingBets, -1);
    if (!continueDialog)
    {
        continueDialog = new CrapsContinueDialog;
        continueDialog->Build();
        continueDialog->Center(0, 0);
        continueDialog->MoveTo(CrapsContinueDialog::kX, CrapsContinueDialog::kY);
    }
    continueDialog->ShowAll();
    if (roundScript)
        roundScript->ClearTimer();
}

// The options are read from record 0's block, so "Don't ask me again" is written there, whoever
// the human is.
void Craps::TurnOffOption(std::size_t offset)
{
    Game* game = TheCasinoGame();
    GameBlock* block = game ? game->GetGameBlock(kCrapsGame, 0) : nullptr;
    if (!block)
        return;
    block->SetByte(offset, 0);
    game->SavePlayerRecord(0);
}

void Craps::EndContinuePause()
{
    // Taking the dialog out of the member first makes a repeated call harmless.
    CrapsContinueDialog* dialog = std::exchange(continueDialog, nullptr);
    if (!dialog)
        return;
    dialog->HideAll();
    // The check box is read before Close, after which the dialog is not used again.
    if (!TheORVOCore && dialog->IsDontAskChecked())
    {
        options.continuePause = 0;
        TurnOffOption(kContinuePauseByte);
    }
    dialog->Close();
    Next(-1, 0);
}

void Craps::MoveChips(CasinoBet& bet, int32_t x, int32_t y)
{
    bet.DeleteTag();
    const bool jump = SpeedDelay() == 0 || !AnimationsOn();
    // The count is included in the loop, as it is in AnyChipMoving. Both must cover the same
    // views, or a step could end while a chip is still on its way.
    for (int32_t chip = 0; chip <= bet.CountChipViews(); ++chip)
    {
        kelActor* view = bet.GetChipView(chip);
        view->SetStepPeriod(SpeedDelay());
        if (jump)
            view->MoveTo(x, y);
        else
            view->SetMotion(new kelMoveTo(roundScript, x, y));
    }
}

bool Craps::AnyChipMoving() const
{
    for (const CrapsBetArea* area : areas)
        for (int32_t row = 0; area && row < BetArea::kRows; ++row)
            if (const CasinoBet* bet = area->GetBet(row, 0))
                for (int32_t chip = 0; chip <= bet->CountChipViews(); ++chip)
                    if (bet->GetChipView(chip)->GetMotion())
                        return true;
    return false;
}

void Craps::SweepLosingBets()
{
    for (CrapsBetArea* area : areas)
        for (int32_t row = 0; area && area->GetResult() == Lose && row < BetArea::kRows; ++row)
        {
            CasinoBet* bet = area->GetBet(row, 0);
            int32_t x = 0;
            int32_t y = 0;
            // A lost stack goes 15 to the right and 130 down from its seat's place on the area:
            // one at 100, 200 ends at 115, 330. Only the views move here; the bets stay in their
            // area until it is reset.
            if (bet && bet->GetSeat() >= 0 && GetPointPosition(area->GetIndex(), row, x, y))
                MoveChips(*bet, x + kLoserDrop[0], y + kLoserDrop[1]);
        }
    Next(kEndSweepLosingBets, 0);
}

void Craps::ResetAreasDecided(Result first, Result second)
{
    // The areas' results pick what is cleared, so they must last until the sweep is over. A caller
    // with a single result passes it twice.
    for (CrapsBetArea* area : areas)
        if (area && (area->GetResult() == first || area->GetResult() == second))
            area->ResetBets();
}

void Craps::ResetLosingAreas()
{
    ResetAreasDecided(Lose, Lose);
}

void Craps::EndSweepLosingBets()
{
    // The next chip to arrive wakes this step again.
    if (AnyChipMoving())
        return Next(kEndSweepLosingBets, -1);
    // With animations the stickman's sweep takes over and is told which state follows. Without
    // them the areas are cleared here and 15 ticks pass.
    if (AnimationsOn() && stickMan)
        return stickMan->PlaySweepAnimation(roundScript, kSweepWinningBets);
    ResetLosingAreas();
    Next(kSweepWinningBets, kSweepWait);
}

void Craps::SweepWinningBets()
{
    if (AnimationsOn() && stickMan)
        stickMan->Hide();
    for (CrapsBetArea* area : areas)
    {
        // Returned bets travel with the winning ones, each to the plaque of its owner. A bet whose
        // owner has no character stays where it is.
        const bool paid = area && (area->GetResult() == Win || area->GetResult() == Returned);
        for (int32_t row = 0; paid && row < BetArea::kRows; ++row)
            if (CasinoBet* bet = area->GetBet(row, 0); bet && bet->GetSeat() >= 0)
            {
                const CrapsPlayer* owner = GetSeat(bet->GetSeat());
                const BoardCharacter* character = owner ? owner->GetCharacter() : nullptr;
                if (character)
                    MoveChips(*bet, character->GetPlaqueX(), character->GetPlaqueY());
            }
    }
    Next(kEndSweepWinningBets, 0);
}

void Craps::EndSweepWinningBets()
{
    // The next chip to arrive wakes this step again.
    if (AnyChipMoving())
        return Next(kEndSweepWinningBets, -1);
    ResetAreasDecided(Win, Returned);
    Next(kSweepComeBets, kSweepWait);
}

bool Craps::MovesComeBets(const CrapsBetArea& area) const
{
    // A come or don't-come bet travels when the roll left it undecided and the total is a box
    // number. Both come sweep steps ask this, so neither the dice nor the results may change
    // between them.
    if (area.GetResult() != NoDecision || BoxPosition(GetRollTotal()) < 0)
        return false;
    return area.GetAreaKind() == Come || area.GetAreaKind() == DontCome;
}

CrapsBetArea* Craps::ComeTarget(const CrapsBetArea& area) const
{
    const int32_t total = GetRollTotal();
    return GetArea(area.GetAreaKind() == Come ? ComePointAreaFor(total)
                                              : DontComePointAreaFor(total));
}

void Craps::SweepComeBets()
{
    // This must follow the other two sweeps. On a 6, a come bet already on the 6 is decided by the
    // same roll and has to be off that area before the new bet moves on to it.
    for (CrapsBetArea* area : areas)
    {
        CrapsBetArea* target = area && MovesComeBets(*area) ? ComeTarget(*area) : nullptr;
        for (int32_t row = 0; target && row < BetArea::kRows; ++row)
        {
            CasinoBet* bet = area->GetBet(row, 0);
            int32_t x = 0;
            int32_t y = 0;
            // The row stays the same, so a bet goes to its own seat's place on the number.
            if (bet && bet->GetSeat() >= 0 && GetPointPosition(target->GetIndex(), row, x, y))
                MoveChips(*bet, x, y);
        }
    }
    Next(kEndSweepComeBets, 0);
}

void Craps::EndSweepComeBets()
{
    // The next chip to arrive wakes this step again.
    if (AnyChipMoving())
        return Next(kEndSweepComeBets, -1);
    for (CrapsBetArea* area : areas)
    {
        CrapsBetArea* target = area && MovesComeBets(*area) ? ComeTarget(*area) : nullptr;
        for (int32_t row = 0; target && row < BetArea::kRows; ++row)
        {
            CasinoBet* source = area->GetBet(row, 0);
            if (!source || source->GetSeat() < 0 || source->GetDollars() <= 0)
                continue;
            // The amount is copied to the number before the source is cleared, since the reset
            // would lose it.
            target->SetSeatBet(row, source->GetAmount());
            source->Reset();
        }
    }
    Next(kFlipPlaques, kSweepWait);
}

void Craps::FlipPlaques()
{
    Next(kBeforeNextRound, -1);
    bool cued = false;
    for (CrapsPlayer* seat : seats)
    {
        if (!seat)
            continue;
        // This reopens betting for the next round, for empty seats as well.
        seat->doneBetting = 0;
        const CasinoNetPlaque* plaque = seat->GetNetPlaque();
        if (!seat->IsSeated() || !plaque || !plaque->IsVisible())
            continue;
        // Only the first visible plaque is given the round script, so the script is woken once and
        // not by every plaque.
        seat->HideNetPlaque(cued ? nullptr : roundScript);
        cued = true;
    }
    // With no plaque to turn back nothing would wake the script, so it goes on by itself.
    if (!cued)
        Next(-1, 0);
}

void Craps::UpdatePuck(int32_t total)
{
    if (!puck)
        return;
    const int32_t was = puck->GetCel();
    // Off-line, with a point on, the puck leaves its number only on a 7 or on the point. Otherwise
    // the total alone decides: 5 puts it on at x 154, 7 turns it off.
    if (!TheORVOCore && point != 0)
    {
        if (total == 7 || total == point)
        {
            puck->SetCel(kPuckOff);
            puck->MoveTo(kPuckOffX, kPuckY);
        }
    }
    else
    {
        const int32_t position = BoxPosition(total);
        puck->SetCel(position < 0 ? kPuckOff : kPuckOn);
        puck->MoveTo(position < 0 ? kPuckOffX : kPuckX[position], kPuckY);
    }
    // The sound marks a turn of the puck between on and off, not a mere move.
    if (puck->GetCel() != was && TheGame)
        TheGame->GetEffectsSound()->Play(kPuckSound);
}

void Craps::BeforeNextRound()
{
    const int32_t total = GetRollTotal();
    // Banter is the default; a seven-out replaces it with the choice of a new shooter.
    Next(kBanter, -1);
    // After a come-out roll that sets a point the puck was already moved by ReturnOdds. In the
    // other cases it is updated before the point changes, because UpdatePuck compares the total
    // with the old point.
    if (point != 0 || BoxPosition(total) < 0)
        UpdatePuck(total);
    for (CrapsBetArea* area : areas)
        if (area)
            area->HideMarkers();
    if (!TheORVOCore)
    {
        const int32_t human = FindFirstHumanSeat();
        SetCurrentWithHighlight(human, human >= 0);
    }
    // Clearing this first means a roll that decides nothing leaves no outcome for the banter.
    lastOutcome = kNoOutcome;
    if (point == 0)
        EndComeOut(total);
    else if (EndPointRoll(total))
        return;
    Next(-1, 0);
}

void Craps::EndComeOut(int32_t total)
{
    // A new point leaves the streak alone; 7 and 11 raise it by one, and 2, 3 and 12 lower it,
    // below 0 if need be.
    if (BoxPosition(total) >= 0)
    {
        point = total;
        DebugPrint("-> The Point set to: %d\n", point);
    }
    else if (total == 7 || total == 11)
    {
        lastOutcome = kNatural;
        ++streak;
    }
    else
    {
        lastOutcome = kComeOutCraps;
        --streak;
    }
}

bool Craps::EndPointRoll(int32_t total)
{
    // The result is true only when a tournament has ended, and BeforeNextRound must then leave the
    // script alone. Any other total than the point and 7 changes nothing, and the same shooter
    // throws again.
    if (total == point)
    {
        ++streak;
        lastOutcome = kPointMade;
    }
    else if (total == 7)
    {
        streak = 0;
        lastOutcome = kSevenOut;
        // Without a shooter in play FindNextPlayer looks for a seat to offer the dice to, and
        // off-line the current seat of -1 makes it start at seat 0.
        shooterInPlay = false;
        if (!TheORVOCore)
            SetCurrentPlayer(-1);
        point = 0;
        DebugPrint("-> The Point set to: %d\n", point);
        const CasinoRoom* room = CasinoRoom::Current();
        // The tournament's end leads on through its own talk.
        if (room && room->IsTournamentPlay() && CountTournamentRound())
            return true;
        // The point is 0 by now, so the areas are refreshed for a come-out.
        LoadOptions();
        Next(kChooseRoller, -1);
        return false;
    }
    else
        return false;
    point = 0;
    DebugPrint("-> The Point set to: %d\n", point);
    return false;
}

void Craps::OnPlayersChanged()
{
    // Everyone seated may bet again, as the round starts over with the new company.
    for (CrapsPlayer* seat : seats)
        if (seat && seat->IsSeated())
            seat->doneBetting = 0;
    ResetRound();
    previousRoller = -1;
    HideDoneDialog();
    // A shooter who kept the dice goes on with the banter; otherwise the dice are offered anew.
    if (shooterInPlay)
    {
        const int32_t human = FindFirstHumanSeat();
        SetCurrentWithHighlight(human, human >= 0);
        Next(kBanter, 0);
    }
    else
    {
        SetCurrentPlayer(-1);
        Next(kChooseRoller, 0);
    }
}

void Craps::ResetRound()
{
    // The roller and shooterInPlay are left as they are, as OnPlayersChanged still needs to know
    // whether anybody holds the dice.
    rollInProgress = false;
    tournamentRounds = 0;
    bettingOpen = 0;
    point = 0;
    die1 = 0;
    die2 = 0;
}

bool Craps::CanChangePlayers() const
{
    // Seats may change only before a point is set and while at least one seated player is still
    // betting.
    return point == 0 && !IsBettingComplete();
}

void Craps::OnGamblerLeaving(const CrapsPlayer* player)
{
    // Only the departure of the one who holds the dice matters here.
    if (!player || player->GetSeat() != roller)
        return;
    // A computer that is still seated and bets with the shooter keeps the dice with its seat. In
    // the other cases the dice are freed.
    if (player->IsSeated() && !player->IsHuman() && player->IsRightBettor())
        return;
    previousRoller = -1;
    shooterInPlay = false;
}

void Craps::SetReadyForMessages(int32_t ready)
{
    readyForMessages = ready;
    if (TheORVOCore)
        DebugPrint(ready ? "CRAPS: ready for messages\n" : "CRAPS: NOT ready for messages\n");
}

bool Craps::GetPointPosition(int32_t area, int32_t seat, int32_t& x, int32_t& y) const
{
    // On false x and y stay unwritten, so callers test the result before moving chips. The height
    // is raised by kStackAbove from the seat's base point in the layout.
    const CrapsBetArea* target = GetArea(area);
    if (!target || seat < 0 || seat >= kSeatCount)
        return false;
    const AreaLayout& layout = GetAreaLayout(area);
    x = layout.base[seat][0];
    y = layout.base[seat][1] - CrapsBetArea::kStackAbove;
    return true;
}

bool Craps::GetComePointPosition(int32_t number, int32_t seat, int32_t& x, int32_t& y) const
{
    return GetPointPosition(ComePointAreaFor(number), seat, x, y);
}

bool Craps::GetDontComePointPosition(int32_t number, int32_t seat, int32_t& x, int32_t& y) const
{
    return GetPointPosition(DontComePointAreaFor(number), seat, x, y);
}

/*
 * Holds the poker table, its dialogs and the progress of a tournament. Init makes the end-of-game
 * dialog and starts the room script; the script then calls CreateTable, which builds the table and
 * the other dialogs, and CheckTournamentEnd before each deal dialog. The table is null until
 * CreateTable has run, so seat lookups go through SeatAt, which answers null until then. The hand
 * counter is kept here and passed on to the table whenever it changes.
 */
#include "games/poker/room/RoomPoker.h"

#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/room/Game.h"
#include "engine/kel/kelText.h"
#include "games/poker/room/BaseballMatchDialog.h"
#include "games/poker/room/BetDialog.h"
#include "games/poker/room/DealDialog.h"
#include "games/poker/room/DiscardDialog.h"
#include "games/poker/room/EndOfGameDialog.h"
#include "games/poker/room/EndOfTournamentDialog.h"
#include "games/poker/room/HighScoresDialog.h"
#include "games/poker/room/MakePlayDialog.h"
#include "games/poker/room/PokerDealersChoiceDialog.h"
#include "games/poker/room/PokerDeclareHiLoDialog.h"
#include "games/poker/room/PokerLessonTexts.h"
#include "games/poker/room/PokerSimpleDeclareHiLoDialog.h"
#include "games/poker/room/PokerTutorial.h"
#include "games/poker/room/RoomPokerScript.h"
#include "games/poker/room/TrashDiscardDialog.h"
#include "games/poker/room/TrashPassDialog.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

RoomPoker* ThePokerRoom = nullptr;

namespace
{
constexpr int32_t kSeats = PokerGame::kSeats;
constexpr int32_t kPlayersPage = 2;

// A dialog of the table made hidden, placed and built once.
template <class Dialog> Dialog* MakeDialog(int32_t x, int32_t y)
{
    auto* dialog = new Dialog;
    dialog->Hide();
    dialog->PlaceAt(x, y);
    dialog->Build();
    // Hidden a second time so that the dialog ends up hidden whatever Build did to its visibility.
    dialog->Hide();
    return dialog;
}
} // namespace

RoomPoker::RoomPoker()
{
    // The factory builds this room off-line only.
    if (TheGame)
        TheGame->SetWindowTitle("Poker");
    SetPic(kPicture);
    ThePokerRoom = this;
}

RoomPoker::~RoomPoker()
{
    if (TheGame)
        TheGame->SetWindowTitle(nullptr);
    // The table's scripts and the seats' cards live on the room's planes: they go first.
    SetScript(nullptr);
    // Each pointer is set to null before its object is destroyed, so code that runs during the
    // delete and asks this room for it gets null and not a half-destroyed object.
    delete std::exchange(table, nullptr);
    delete std::exchange(dealDialog, nullptr);
    delete std::exchange(endOfTournament, nullptr);
    delete std::exchange(endOfGame, nullptr);
    delete std::exchange(betDialog, nullptr);
    delete std::exchange(highScores, nullptr);
    delete std::exchange(dealersChoice, nullptr);
    delete std::exchange(baseballMatch, nullptr);
    delete std::exchange(makePlay, nullptr);
    delete std::exchange(discard, nullptr);
    delete std::exchange(declare, nullptr);
    delete std::exchange(simpleDeclare, nullptr);
    delete std::exchange(trashPass, nullptr);
    delete std::exchange(trashDiscard, nullptr);
    // Cleared only while it still points here, so a newer room that has already taken the pointer
    // keeps it.
    if (ThePokerRoom == this)
        ThePokerRoom = nullptr;
}

void RoomPoker::Init()
{
    CasinoRoom::Init();
    PokerTutorial::ClearLessonTexts();
    // This is the one dialog made before the script starts; the others wait for CreateTable.
    endOfGame = new EndOfGameDialog;
    endOfGame->Build();
    endOfGame->PlaceAt(kEndOfGameX, kEndOfGameY);
    endOfGame->Hide();
    SetScript(new RoomPokerScript);
}

void RoomPoker::CreateTable()
{
    // A second call keeps the table and dialogs already made; building again would overwrite their
    // pointers and leak them.
    if (table)
        return;
    dealDialog = new DealDialog;
    dealDialog->Hide();
    endOfTournament = new EndOfTournamentDialog;
    endOfTournament->Hide();
    table = new PokerGame;
    table->SetRoomScript(static_cast<kelScript*>(GetScript()));
    table->SetDealDialog(dealDialog);
    table->SetEndOfTournamentDialog(endOfTournament);
    table->SetTableStyle(tableStyle);
    // The counter may have changed while there was no table, when SetTournamentHandCounter can
    // only store it, so the stored value is handed over here.
    table->SetHandCounter(tournamentHandCounter);
    table->Init();
    table->ClearQuietFlag();
    table->ShowSeatedPlayers();
    dealDialog->Build();
    endOfTournament->Build();
    endOfTournament->Hide();
    betDialog = MakeDialog<BetDialog>(340, 150);
    betDialog->ResetLook();
    highScores = MakeDialog<HighScoresDialog>(155, 150);
    dealersChoice = MakeDialog<PokerDealersChoiceDialog>(245, 70);
    baseballMatch = MakeDialog<BaseballMatchDialog>(340, 205);
    declare = MakeDialog<PokerDeclareHiLoDialog>(295, 130);
    simpleDeclare = MakeDialog<PokerSimpleDeclareHiLoDialog>(250, 210);
    trashPass = MakeDialog<TrashPassDialog>(100, 160);
    trashDiscard = MakeDialog<TrashDiscardDialog>(100, 160);
    // These two place themselves on the screen by their pictures.
    makePlay = new MakePlayDialog;
    makePlay->Hide();
    makePlay->Build();
    makePlay->Hide();
    discard = new DiscardDialog;
    discard->Hide();
    discard->Build();
    discard->Center(0, 20);
    discard->Hide();
    // The human dealer of a Dealer's Choice hand picks its game; OK deals it.
    table->SetHumanChooser([this] { dealersChoice->Show(); });
}

void RoomPoker::Update()
{
    CasinoRoom::Update();
    if (!table)
        return;
    // With the seat highlight off the current gambler counts as none, so switching it off is a
    // change too and passes null with 0 below.
    Gambler* current = table->GetSeatHighlight() ? GetCurrentGambler() : nullptr;
    if (current == highlighted)
        return;
    highlighted = current;
    SetCurrentGambler(current, current ? 1 : 0);
}

// Players may change freely until the first hand starts. handStarted stays 1 from then on, so
// afterwards the answer depends on whether the deal dialog is showing.
int32_t RoomPoker::CanChangePlayers()
{
    if (!table || !dealDialog || !handStarted)
        return 1;
    return dealDialog->IsShown();
}

// Gives null before the table exists and for a seat outside 0 to kSeats - 1, so callers may pass a
// seat number they have not checked.
PokerPlayer* RoomPoker::SeatAt(int32_t seat) const
{
    return table && seat >= 0 && seat < kSeats ? table->GetSeat(seat) : nullptr;
}

Gambler* RoomPoker::GetCurrentGambler()
{
    return table && table->GetSeatList() ? SeatAt(table->GetCurrentSeat()) : nullptr;
}

Gambler* RoomPoker::GetGamblerOfCharacter(BoardCharacter* character)
{
    // The character is tested in the loop condition, so a null one matches no seat, not even a
    // player who has no character.
    for (int32_t seat = 0; character && seat < kSeats; ++seat)
        if (PokerPlayer* player = SeatAt(seat); player && player->GetCharacter() == character)
            return player;
    return nullptr;
}

Gambler* RoomPoker::GetGambler(int32_t seat)
{
    return SeatAt(seat);
}

Gambler* RoomPoker::FindHumanGambler(const char* name)
{
    for (int32_t seat = 0; name && seat < kSeats; ++seat)
        if (PokerPlayer* player = SeatAt(seat);
            player && player->IsHuman() && std::strcmp(player->GetName(), name) == 0)
            return player;
    return nullptr;
}

// The seat's stake in dollars is the units the pot holds for its hand times the bet unit. The
// total is zero for an empty seat, for a hand index below 0 and while players may still change.
void RoomPoker::GetSeatBetTotal(Money& total, int32_t seat)
{
    total = MakeMoney(0, 0);
    const PokerPlayer* player = SeatAt(seat);
    if (!player || CanChangePlayers() || player->GetHandIndex() < 0)
        return;
    const int64_t units = table->GetPot().GetAmountIn(player->GetHandIndex());
    // Multiplied in 64 bits and capped at kMostDollars before the cast, so a large pot cannot wrap
    // the 32-bit amount.
    const int64_t dollars = units * table->GetBetUnit();
    total =
        MakeMoney(static_cast<int32_t>(std::min<int64_t>(dollars, GamblersBank::kMostDollars)), 0);
}

void RoomPoker::OnPlayersChanged()
{
    if (table)
        table->RefreshSeatKinds();
}

// The tournament's stakes: half the table minimum antes and opens blind, the minimum and twice
// it are the early and late bets.
void RoomPoker::BeginTournament()
{
    if (!table)
        return;
    // Both stay 0 when there is no casino game, and then all four stakes are 0.
    int32_t minimum = 0;
    int32_t maximum = 0;
    if (const Game* game = TheCasinoGame())
        game->GetTableLimits(minimum, maximum);
    // The halves are whole-dollar divisions: a minimum of 5 gives an ante and a blind of 2, with
    // bets of 5 and 10.
    table->SetAnte(minimum / 2);
    table->SetBlindOpen(minimum / 2);
    table->SetSmallBet(minimum);
    table->SetBigBet(minimum * 2);
    if (dealDialog && dealDialog->GetLimitsText())
    {
        char text[96];
        std::snprintf(text, sizeof text, "Early round bet: $%d\nLate round bet: $%d",
                      static_cast<int>(minimum), static_cast<int>(minimum * 2));
        dealDialog->GetLimitsText()->SetText(text);
    }
    for (int32_t seat = 0; seat < kSeats; ++seat)
        if (PokerPlayer* player = SeatAt(seat))
        {
            if (player->GetBank())
                player->GetBank()->LoadStartingAmount();
            player->SetBetAmount(GetTableMaximum(), 0);
        }
    OpenGameDialog(kPlayersPage, 1);
}

void RoomPoker::UpdateTournamentLeader()
{
    // Acts only while the counter has its starting value of -1. Setting it to 1 makes later calls
    // return here, so the script is not pushed on twice.
    if (tournamentHandCounter != -1)
        return;
    SetTournamentHandCounter(1);
    if (kelScript* script = GetScript())
    {
        // In tournament play the create-table state sets no ticks, so this is where the script is
        // released to go on to the deal dialog.
        script->SetNextState(RoomPokerScript::kBetweenHands);
        script->SetTicks(0);
    }
}

void RoomPoker::ShowHint(int32_t flag)
{
    if (PokerLessonTexts::CurrentLesson() == 4 && makePlay)
        makePlay->ShowHintArrow();
    else if (PokerLessonTexts::CurrentLesson() == 5 && discard)
        discard->ApplyHints();
}

void RoomPoker::DoTableAction(int32_t item)
{
    constexpr int32_t kCheckCall = 501;
    constexpr int32_t kFold = 503;
    // Items 501 to 503 become button values 1 to 3, and they count only while the make-play
    // question is on the screen.
    if (item < kCheckCall || item > kFold || !makePlay || !makePlay->IsShown())
        return;
    // The menu answers as the dialog's button would: a raise the round no longer allows, or an
    // opening the rules bar, is not made from the menu either.
    if (auto* button = makePlay->GetButton(item - kCheckCall + 1); button->IsEnabled())
        button->Act(false);
}

int32_t RoomPoker::GetPokerFamily()
{
    return table ? table->GetFamily() : CasinoRoom::GetPokerFamily();
}

void RoomPoker::CountHandStarted()
{
    handStarted = 1;
    // Counted at the deal and not at the end of the hand: a counter of 1 before the first deal is
    // 2 while that hand is played.
    if (IsTournamentPlay())
        SetTournamentHandCounter(tournamentHandCounter + 1);
}

// The counter is changed only here, which keeps the table's number in step with the room's.
void RoomPoker::SetTournamentHandCounter(int32_t count)
{
    tournamentHandCounter = count;
    if (table)
        table->SetHandCounter(count);
}

// One pass finds both results: a larger sum takes the lead and puts sharing back to 1, an equal
// sum adds one. Seats 0 to 2 with 50, 80 and 80 give seat 1 and a sharing of 2. With nobody seated
// the result is -1 and sharing is 0.
int32_t RoomPoker::FindRichestSeat(int32_t& sharing) const
{
    int32_t richest = -1;
    sharing = 0;
    for (int32_t seat = 0; seat < kSeats; ++seat)
    {
        const PokerPlayer* player = SeatAt(seat);
        if (!player || !player->IsSeated())
            continue;
        const int32_t money = player->GetMoney();
        // The test for a negative seat must come first, because SeatAt(-1) is null.
        if (richest < 0 || money > SeatAt(richest)->GetMoney())
        {
            richest = seat;
            sharing = 1;
        }
        else if (money == SeatAt(richest)->GetMoney())
            ++sharing;
    }
    return richest;
}

// Ends a casino tournament once its hands are played and one seat leads alone. The winner is
// paid here and only here, before anything reseats the table, and tournament play ends at once so
// that no later step pays again.
int32_t RoomPoker::CheckTournamentEnd()
{
    Game* game = TheCasinoGame();
    if (!game || !IsTournamentPlay())
        return 0;
    int32_t sharing = 0;
    const int32_t richest = FindRichestSeat(sharing);
    // The counter starts at 1 and grows by one at each deal, so after three hands it is 4 and a
    // three-round tournament can end. If seats tie for the lead, play goes on past the set rounds
    // until one leads alone.
    if (GetTournamentRounds() < tournamentHandCounter && richest >= 0 && sharing == 1)
    {
        const PokerPlayer& winner = *SeatAt(richest);
        game->SetTournamentPlay(0);
        ShowTournamentWinner(winner.GetName(), GetTournamentBuyIn().dollars);
        // A computer winner is announced in the same way, but no stored bank changes.
        if (winner.IsHuman())
            PayTournamentWinner(winner);
        game->RequestRoom(Game::kLobby);
        return 1;
    }
    for (int32_t seat = 0; seat < kSeats; ++seat)
        if (PokerPlayer* player = SeatAt(seat);
            player && player->GetKind() == PokerPlayer::kComputer)
            player->UpdatePlayLevel();
    ShowTournamentStatus(tournamentHandCounter);
    return 0;
}

void RoomPoker::PayTournamentWinner(const PokerPlayer& winner)
{
    // CheckTournamentEnd is the only caller and has already made sure that the game is not null.
    Game* game = TheCasinoGame();
    Money bank;
    // The looked-up bank is used only when the lookup succeeds; otherwise nothing is stored. On
    // success the buy-in is added through CappedSum and the result is stored under the same name.
    if (!game->LookUpPlayerBank(winner.GetName(), 1, bank))
        return;
    game->StorePlayerBank(winner.GetName(), 1, GamblersBank::CappedSum(bank, GetTournamentBuyIn()),
                          0, 0, 0);
}

/*
 * Runs the common part of a casino room: the menu bar and its toggle, the bet and bank displays,
 * the dialogs and the seating of the table. Init builds the controls, and SetCurrentGambler then
 * refits them as the turn moves. Seat edits take one path: SetEditedRecord copies a record into
 * scratchRecord, the copy is altered, and ApplyEditedRecord passes a full set of seats to
 * ApplyOptions, which updates characters, banks and records in a fixed order. Gamblers hold the
 * live banks, while the game's PlayerRecords hold what is saved. Dialogs are tracked by pointers
 * that their closing methods clear.
 */
#include "casino/room/CasinoRoom.h"

#include "casino/bank/CreditLevel.h"
#include "casino/bank/Gambler.h"
#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/ComputerRoster.h"
#include "casino/characters/Plaque.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/CreditCardDialog.h"
#include "casino/dialogs/GamblerStatsDialog.h"
#include "casino/dialogs/HOFDialog.h"
#include "casino/dialogs/LoansDialog.h"
#include "casino/dialogs/OutOfMoneyDialog.h"
#include "casino/dialogs/RepayLoanDialog.h"
#include "casino/dialogs/TournDialog.h"
#include "casino/dialogs/TournStatusDialog.h"
#include "casino/dialogs/TournWinnerDialog.h"
#include "casino/online/ORVO.h"
#include "casino/room/BetAmountControls.h"
#include "casino/room/CasinoMenu.h"
#include "casino/room/CasinoMenuBarButton.h"
#include "casino/room/CasinoPopUpButton.h"
#include "casino/room/CasinoPopUpMenu.h"
#include "casino/room/Game.h"
#include "casino/room/TableHooks.h"
#include "casino/tutorial/TutorialDialog.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelPlane.h"
#include "engine/kel/kelSound.h"
#include "engine/kel/kelText.h"
#include "engine/platform/SystemMessageBox.h"

#include <cstring>
#include <string>
#include <utility>

namespace
{
constexpr int32_t kSlotsRoom = 6;
constexpr int32_t kVideoPokerRoom = 7;
constexpr int32_t kPokerRoom = 4;
constexpr int32_t kKenoRoom = 2;
constexpr int32_t kCrapsRoom = 1;
constexpr int32_t kRouletteRoom = 5;
// The toggle stands at 334 in the two machine rooms and at 205 elsewhere while the bar is open. It
// goes back to 0 when the bar is hidden, so it stays in reach to open the bar again.
constexpr int32_t kMachineToggleX = 334;
constexpr int32_t kToggleX = 205;
constexpr int32_t kClosedToggleX = 0;
constexpr int32_t kBetLabelX = 600;
constexpr int32_t kBetLabelY = 445;
// The amount ends at x 623: each digit the formatter writes moves it 8 to the left.
constexpr int32_t kBetAmountRight = 623;
constexpr int32_t kBetDigitWidth = 8;
constexpr int32_t kBetAmountY = 461;
constexpr int32_t kPlayersPage = 2;
// The poker tutor's item, which has nothing to do without the tutorial.
constexpr int32_t kPokerTutorItem = 131;
// A loan is offered to a player whose bank and bets together are below this.
constexpr int32_t kLoanBankLimit = 1000;

int32_t RoomNumber()
{
    // Without a game the result is -1, which equals none of the room constants, so every room test
    // simply fails and callers need no null check of their own.
    return TheGame ? TheGame->GetCurrentRoomNumber() : -1;
}

bool IsMachineRoom(int32_t room)
{
    return room == kSlotsRoom || room == kVideoPokerRoom;
}

bool AtGameTable()
{
    Game* game = TheCasinoGame();
    return game && game->IsAtGameTable();
}

void Tell(const char* text, const char* caption)
{
    ShowMessageBox(nullptr, text, caption, MB_OK);
}

bool IsOpenSeat(const PlayerRecord& record)
{
    return record.seatKind == PlayerRecord::kOpenSeat;
}

// The seat's occupant is another person or character.
bool OccupantChanged(const PlayerRecord& before, const PlayerRecord& after)
{
    // Only the name and the character kind count. A new picture for the same person is not a
    // change of occupant, and ApplySeatChanges handles it apart without touching the bank or the
    // bets.
    return !before.HasName(after.name) || before.characterKind != after.characterKind;
}
} // namespace

CasinoRoom::CasinoRoom() = default;

CasinoRoom::~CasinoRoom()
{
    // Each pointer is set to null before its object is deleted, so code reached from that deletion
    // finds null in the room rather than an object that is half destroyed.
    delete std::exchange(menuBar, nullptr);
    delete std::exchange(menuToggle, nullptr);
    delete std::exchange(popUpPlane, nullptr);
    delete std::exchange(popUpMenu, nullptr);
    delete std::exchange(chipControls, nullptr);
    delete std::exchange(betAmountText, nullptr);
    delete std::exchange(betLabel, nullptr);
    // The ticket editor is casino-wide, but its planes belong to the room.
    if (TheTableHooks.closeKenoTickets)
        TheTableHooks.closeKenoTickets();
    // The test asks whether the player was at a table, not whether one is in use now. The human
    // seats have to be written out before ReleaseTableSeats, which comes last.
    Game* game = TheCasinoGame();
    if (!game || !game->WasAtGameTable())
        return;
    // Off-line the player files keep every bank as it was when the table was left; on-line the
    // service keeps the banks.
    if (!TheORVOCore)
        for (int32_t seat = 0; seat < Game::kSeats; ++seat)
            if (game->GetPlayerRecord(seat)->IsHuman())
                game->SavePlayerRecord(seat);
    game->ReleaseTableSeats();
}

CasinoRoom* CasinoRoom::Current()
{
    // The cast gives null both when there is no room and when the present room is of another kind,
    // so callers test for one case only.
    return dynamic_cast<CasinoRoom*>(TheGame ? TheGame->GetRoom() : nullptr);
}

int32_t CasinoRoom::CurrentMinimumBet()
{
    CasinoRoom* room = Current();
    return room ? room->GetMinimumBet() : 0;
}

int32_t CasinoRoom::BarViewOfRoom()
{
    return IsMachineRoom(RoomNumber()) ? kMachineBarView : kBarView;
}

int32_t CasinoRoom::ToggleXOfRoom()
{
    return IsMachineRoom(RoomNumber()) ? kMachineToggleX : kToggleX;
}

int32_t CasinoRoom::IsTournamentPlay() const
{
    // Tournament play counts only at a game table. The game's own flag can still be set elsewhere,
    // and OpenGameDialog reads that flag directly, so the two tests are not interchangeable.
    Game* game = TheCasinoGame();
    return game && game->IsAtGameTable() && game->IsTournamentPlay();
}

void CasinoRoom::Init()
{
    // The window of the room before is gone with that room.
    TutorialDialog::Forget();
    BoardRoom::Init();
    MakeBar();
    Game* game = TheCasinoGame();
    // At a table the loans item only starts out disabled: SetCurrentGambler enables it when a
    // human's turn comes. On-line and in a tournament SetCurrentGambler disables it again at its
    // end, so there it stays off.
    if (TheORVOCore || IsTournamentPlay() || AtGameTable())
        menuBar->DisableItem(kLoansItem);
    if (IsTournamentPlay())
    {
        menuBar->DisableItem(kHintItem);
        menuBar->DisableItem(kTutorialModeItem);
        if (CasinoPopUpButton* keno = menuBar->GetButton(CasinoMenu::kKenoTicketsButton))
            keno->Disable();
    }
    // Poker and keno get no chip controls or bet texts from here, which is why the methods below
    // test chipControls, betLabel and betAmountText for null before each use.
    const int32_t room = RoomNumber();
    if (AtGameTable() && room != kPokerRoom && room != kKenoRoom)
        MakeBetTexts();
    // Away from a table a tournament flag left set would make OpenGameDialog refuse the players
    // page, so it is cleared here.
    if (game && !game->IsAtGameTable())
        game->SetTournamentPlay(0);
    // This needs the bar from MakeBar, because it sets the check mark of the tutorial item and, in
    // the poker room, enables or disables the tutor item.
    SyncTutorial();
    OpenBar();
}

void CasinoRoom::MakeBar()
{
    // Each part is built only when its pointer is null, so a repeated call makes no second bar.
    // The bar starts hidden with the toggle at its closed place, and OpenBar moves both to the
    // open state.
    if (!menuBar)
    {
        menuBar = new CasinoMenu;
        menuBar->SetView(BarViewOfRoom());
        menuBar->SetPriority(kBarPriority);
        menuBar->Init();
        menuBar->MoveTo(0, kBarY);
        menuBar->Hide();
    }
    if (!menuToggle)
    {
        menuToggle = new CasinoMenuBarButton;
        menuToggle->SetView(kToggleView);
        menuToggle->SetPriority(kTogglePriority);
        menuToggle->InitButton(0, 0);
        menuToggle->MoveTo(kClosedToggleX, kBarY);
        menuToggle->Show();
    }
}

void CasinoRoom::MakeBetTexts()
{
    if (!chipControls)
    {
        chipControls = new BetAmountControls;
        chipControls->Build();
    }
    if (!betLabel)
    {
        betLabel = new kelText;
        betLabel->SetText("Bet:");
        betLabel->Init();
        betLabel->SetFont(kBetTextFont);
        betLabel->SetPriority(kBetTextPriority);
        betLabel->MoveTo(kBetLabelX, kBetLabelY);
    }
    if (!betAmountText)
    {
        betAmountText = new kelText;
        betAmountText->SetText("");
        betAmountText->Init();
        betAmountText->SetFont(kBetTextFont);
        betAmountText->SetPriority(kBetTextPriority);
        // The amount stays hidden and empty until UpdateBetDisplay has a gambler whose bet it can
        // format and place.
        betAmountText->Hide();
    }
}

void CasinoRoom::OpenBar()
{
    if (!menuBar)
        return;
    // The view is set again on each opening, and the toggle's place is worked out from the same
    // room number, so the two agree.
    menuBar->SetView(BarViewOfRoom());
    if (menuToggle)
        menuToggle->MoveTo(ToggleXOfRoom(), kBarY);
    if (!menuBar->IsVisible())
        menuBar->Show();
    menuBar->ShowButtons();
}

void CasinoRoom::ToggleBar()
{
    if (!menuBar)
        return;
    if (!menuBar->IsVisible())
        return OpenBar();
    if (menuToggle)
        menuToggle->MoveTo(kClosedToggleX, kBarY);
    menuBar->Hide();
}

void CasinoRoom::ModalPlaneSet()
{
    if (menuBar)
        menuBar->DisableMenus(nullptr);
}

void CasinoRoom::ModalPlaneCleared()
{
    if (menuBar)
        menuBar->EnableMenus();
}

// Takes one record for each of the Game::kSeats seats. The order matters: the round is ended and
// bets cleared, banks are made private, seats are compared with the game's old records, and only
// then are those records overwritten and saved. Away from a table the records are just stored and
// saved. TakeBanks may rewrite the bank fields of the caller's array on the way.
void CasinoRoom::ApplyOptions(PlayerRecord* records)
{
    Game* game = TheCasinoGame();
    if (!game || !records)
        return;
    const bool table = game->IsAtGameTable();
    const bool tournament = IsTournamentPlay();
    if (table && !tournament)
    {
        // One changed occupant is enough to end the round for the whole table, and the break keeps
        // LeaveTable and ClearAllBets from running again for a second changed seat.
        for (int32_t seat = 0; seat < Game::kSeats; ++seat)
            if (OccupantChanged(*game->GetPlayerRecord(seat), records[seat]))
            {
                LeaveTable();
                ClearAllBets();
                break;
            }
        // Sharing is undone before any amounts are written. With a bank still shared by two seats,
        // setting the amount for one would also alter the other's.
        for (int32_t seat = 0; seat < Game::kSeats; ++seat)
            if (Gambler* gambler = GamblerOfRecord(records[seat]))
                gambler->UsePrivateBank();
    }
    // This has to run before the records are copied below: it finds the changed seats by comparing
    // the new records with the game's, and after the copy there would be no difference left to
    // find.
    if (table)
        ApplySeatChanges(records);
    for (int32_t seat = 0; seat < Game::kSeats; ++seat)
    {
        *game->GetPlayerRecord(seat) = records[seat];
        game->SavePlayerRecord(seat);
    }
    if (!table)
        return;
    // In a tournament the gamblers' banks hold tournament money and the record keeps the player's
    // own bank, to which CloseTournament adds the prize. Writing one into the other here would mix
    // them.
    if (!tournament)
    {
        for (int32_t seat = 0; seat < Game::kSeats; ++seat)
        {
            const PlayerRecord& record = *game->GetPlayerRecord(seat);
            Gambler* gambler = GamblerOfRecord(record);
            if (gambler && !IsOpenSeat(record) && gambler->GetBank())
                gambler->GetBank()->SetAmount(record.bank);
        }
        // Comes after all amounts are set, since it pairs seats by the records just stored and
        // lets seats of the same player draw on one bank again.
        LinkSharedBanks();
    }
    SyncTutorial();
    ApplyGameRules();
}

Gambler* CasinoRoom::GamblerOfRecord(const PlayerRecord& record)
{
    return record.character ? GetGamblerOfCharacter(record.character) : nullptr;
}

// Works in two passes: the first marks seats whose occupant differs and refreshes a mere change of
// picture, the second seats the newcomers. With no occupant changed it stops in between, so banks,
// nets and OnPlayersChanged are left alone. In a tournament the characters are still swapped, but
// money and nets are not touched.
void CasinoRoom::ApplySeatChanges(PlayerRecord* records)
{
    Game* game = TheCasinoGame();
    if (!game || !records)
        return;
    std::array<bool, Game::kSeats> changed{};
    bool anyChanged = false;
    for (int32_t seat = 0; seat < Game::kSeats; ++seat)
    {
        const PlayerRecord& current = *game->GetPlayerRecord(seat);
        if (OccupantChanged(current, records[seat]))
        {
            changed[seat] = anyChanged = true;
            continue;
        }
        if (current.IsHuman() && current.picture != records[seat].picture && current.character)
        {
            current.character->SetPicture(records[seat].picture);
            current.character->RefreshPortrait();
        }
    }
    if (!anyChanged)
        return;
    const bool tournament = IsTournamentPlay();
    if (!tournament)
    {
        TakeBanks(records, changed);
        CarryNets(records, changed);
    }
    for (int32_t seat = 0; seat < Game::kSeats; ++seat)
        if (changed[seat])
            SeatNewOccupant(records[seat], *game->GetPlayerRecord(seat));
    if (!tournament)
        OnPlayersChanged();
}

// Settles the bank field of each new record. A seat that keeps its occupant takes the bank from
// the game's own record, whatever the caller passed in. A new human's bank is looked up by name
// and a new computer player gets the default. While players can't be changed, a changed seat keeps
// the amount it came with and no gambler's bank is written.
void CasinoRoom::TakeBanks(PlayerRecord* records, const std::array<bool, Game::kSeats>& changed)
{
    Game* game = TheCasinoGame();
    const bool canChange = CanChangePlayers() != 0;
    for (int32_t seat = 0; seat < Game::kSeats; ++seat)
    {
        PlayerRecord& record = records[seat];
        if (!changed[seat])
            record.bank = game->GetPlayerRecord(seat)->bank;
        else if (canChange && record.character)
        {
            if (record.IsHuman())
                game->LookUpPlayerBank(record.name, 1, record.bank);
            else
                game->GetDefaultComputerBank(record.bank);
        }
        Gambler* gambler = GamblerOfRecord(record);
        if (canChange && gambler && gambler->GetBank())
            gambler->GetBank()->SetAmount(record.bank, 1);
    }
}

// A player who moves to another seat keeps the session's net; anyone else starts afresh.
void CasinoRoom::CarryNets(PlayerRecord* records, const std::array<bool, Game::kSeats>& changed)
{
    Game* game = TheCasinoGame();
    for (int32_t seat = 0; seat < Game::kSeats; ++seat)
    {
        Gambler* gambler = changed[seat] ? GamblerOfRecord(records[seat]) : nullptr;
        if (!gambler)
            continue;
        Gambler* before = nullptr;
        // The game's records still show the old seating here, because ApplyOptions copies the new
        // ones in later. An open seat is not looked up, so its gambler starts afresh.
        for (int32_t other = 0; other < Game::kSeats && !IsOpenSeat(records[seat]); ++other)
            if (other != seat && game->GetPlayerRecord(other)->IsSamePlayer(records[seat]))
                before = GetGambler(other);
        gambler->ResetLastResult();
        if (before)
        {
            gambler->SetSessionNet(before->GetSessionNet());
            gambler->SetGameFlag(before->GetGameFlag());
            continue;
        }
        gambler->ClearBet();
        gambler->ClearSessionNet();
        gambler->SetGameFlag(0);
    }
}

void CasinoRoom::SeatNewOccupant(const PlayerRecord& record, const PlayerRecord& current)
{
    // A record without a character of its own falls back on the one already in the chair. With
    // neither there is nothing to seat, and the method returns.
    BoardCharacter* character = record.character ? record.character : current.character;
    if (!character)
        return;
    // The picture and name are given only for a human character, and before SetCharacter and the
    // portrait refresh, so the refresh draws the new person.
    if (record.characterKind == PlayerRecord::kHumanCharacter)
    {
        character->SetPicture(record.picture);
        character->SetName(record.name);
    }
    character->SetCharacter(record.characterKind,
                            record.characterKind == PlayerRecord::kHumanCharacter);
    if (record.characterKind == PlayerRecord::kOpenSeatCharacter)
        character->Hide(0);
    else
        character->RefreshPortrait();
    // The chair's character has already been changed by now, so an override of OnGamblerLeaving
    // can't read the old occupant's name or kind from it.
    if (Gambler* gambler = GetGamblerOfCharacter(character))
        OnGamblerLeaving(gambler);
}

// Compares each pair of seats once, and the later seat takes the earlier seat's bank. If one
// player holds seats 0, 2 and 3, seats 2 and 3 both join seat 0's bank, and the pair 2 and 3 is
// then skipped because their banks are already the same. Open seats never share.
void CasinoRoom::LinkSharedBanks()
{
    Game* game = TheCasinoGame();
    if (!game)
        return;
    for (int32_t first = 0; first < Game::kSeats; ++first)
        for (int32_t later = first + 1; later < Game::kSeats; ++later)
        {
            const PlayerRecord& a = *game->GetPlayerRecord(first);
            const PlayerRecord& b = *game->GetPlayerRecord(later);
            Gambler* ga = GamblerOfRecord(a);
            Gambler* gb = GamblerOfRecord(b);
            if (!ga || !gb || IsOpenSeat(a) || IsOpenSeat(b))
                continue;
            if (a.characterKind == b.characterKind && a.HasName(b.name) &&
                ga->GetBank() != gb->GetBank())
                gb->ShareBank(ga->GetBank());
        }
}

// A null gambler means that nobody is to act: the highlight, chips, bet texts and loans item all
// go off. For a human the chip controls are not enabled here, only left as they are.
void CasinoRoom::SetCurrentGambler(Gambler* gambler, int32_t highlight)
{
    if (!gambler)
    {
        if (menuBar)
            menuBar->DisableItem(kLoansItem);
        SetActiveCharacter(nullptr);
        if (chipControls)
            chipControls->DisableAll();
        if (betAmountText)
            betAmountText->Hide();
        if (betLabel)
            betLabel->Hide();
    }
    else
    {
        if (highlight)
            SetActiveCharacter(gambler->GetCharacter());
        // This comes before the chips are disabled below, because in a machine room it leads to
        // ShowBank, which fits the chips to the gambler's bank. The other way round could leave
        // chips usable on a computer player's turn.
        UpdateBetDisplay(gambler);
        const bool localHuman = gambler->IsHuman() != 0;
        if (chipControls && !localHuman)
            chipControls->DisableAll();
        if (menuBar)
            localHuman ? menuBar->EnableItem(kLoansItem) : menuBar->DisableItem(kLoansItem);
    }
    // Has the last word over the branches above, which may just have enabled the loans item for a
    // human.
    if (menuBar && (TheORVOCore || IsTournamentPlay()))
        menuBar->DisableItem(kLoansItem);
}

// Null stands for the current gambler. An open seat, or a gambler without a character, leaves the
// display as it was. The bank is refreshed even in rooms that have no bet texts.
void CasinoRoom::UpdateBetDisplay(Gambler* gambler)
{
    if (!gambler)
        gambler = GetCurrentGambler();
    if (!gambler || !gambler->GetCharacter() || gambler->GetKind() == Gambler::kOpenSeat)
        return;
    ShowBank(gambler, 0);
    if (!betAmountText)
        return;
    std::string text = "$";
    const int32_t digits =
        FormatDollarsAndCents(text, gambler->GetBet(), true, RoomNumber() == kSlotsRoom);
    betAmountText->SetText(text.c_str());
    // The text is placed by its left edge, so the start is counted back from the right: a digit
    // count of 4 gives 623 - 8 * 4 = 591, and a count of 6 gives 575.
    betAmountText->MoveTo(kBetAmountRight - kBetDigitWidth * digits, kBetAmountY);
    // In a tournament a computer player's bet is kept off the screen. The label is shown and
    // hidden together with the amount, so that "Bet:" never stands alone.
    const bool shown = !IsTournamentPlay() || gambler->IsHuman();
    for (kelText* text : {betAmountText, betLabel})
        if (text)
            shown ? text->Show() : text->Hide();
}

// Puts a gambler's bank on the plaques, and in machine rooms on the menu bar as well. Gamblers
// that aren't seated or have no bank are ignored. On-line only the gambler's own plaque changes.
// Off-line every seat whose record has the same kind and name is updated, since one player may
// hold several seats that draw on one bank.
void CasinoRoom::ShowBank(Gambler* gambler, int32_t force)
{
    if (!gambler || !gambler->IsSeated() || !gambler->GetBank())
        return;
    if (IsMachineRoom(RoomNumber()))
    {
        if (menuBar)
            menuBar->ShowMachineInfo(gambler);
        if (chipControls)
            chipControls->FitChipsToBank(gambler);
    }
    // During an off-line tournament the plaques are not updated while players could be changed,
    // unless the caller forces it. The machine display above has been refreshed by then either
    // way.
    if (!TheORVOCore && !force && IsTournamentPlay() && CanChangePlayers())
        return;
    std::string text = "$";
    FormatDollarsAndCents(text, gambler->GetBank()->GetAmount(), true, true);
    if (TheORVOCore)
    {
        const int32_t room = RoomNumber();
        // Roulette and craps show no cents on-line: "$125.50" is cut to "$125". Text without a
        // point stays whole, because find then returns npos and substr takes everything.
        if (room == kRouletteRoom || room == kCrapsRoom)
            text = text.substr(0, text.find('.'));
        if (BoardCharacter* character = gambler->GetCharacter();
            character && character->GetPlaque())
            character->GetPlaque()->SetSecondLine(text.c_str());
        return;
    }
    Game* game = TheCasinoGame();
    const uint8_t kind = gambler->IsHuman() ? PlayerRecord::kHuman : PlayerRecord::kComputer;
    for (int32_t seat = 0; game && seat < Game::kSeats; ++seat)
    {
        const PlayerRecord& record = *game->GetPlayerRecord(seat);
        if (record.seatKind != kind || IsOpenSeat(record) || !record.character ||
            !record.HasName(gambler->GetName()))
            continue;
        if (Plaque* plaque = record.character->GetPlaque())
            plaque->SetSecondLine(text.c_str());
    }
}

int32_t CasinoRoom::IsSeatBetHidden(int32_t seat)
{
    Game* game = TheCasinoGame();
    Gambler* gambler = GetGambler(seat);
    if (!game || !IsTournamentPlay() || !CanChangePlayers() || !gambler)
        return 0;
    // The && binds before the ?:, so a bet is shown only to a human while CountPlayers(1) is below
    // 2. With a count of 1 the human's bet is visible, with 2 it is hidden, and a computer
    // player's is hidden in both cases.
    return gambler->IsHuman() && game->CountPlayers(1) < 2 ? 0 : 1;
}

void CasinoRoom::CloseMenus()
{
    ClosePopUpPlane();
    delete std::exchange(popUpMenu, nullptr);
    if (menuBar)
        menuBar->CloseAll();
}

void CasinoRoom::ClosePopUpPlane()
{
    if (!popUpPlane)
        return;
    popUpPlane->Hide();
    delete std::exchange(popUpPlane, nullptr);
}

void CasinoRoom::ShowGamblerStatistics(BoardCharacter* character)
{
    Gambler* gambler = character ? GetGamblerOfCharacter(character) : nullptr;
    if (!gambler)
        return;
    // The cast gives null when no pop-up is open and also when it is of another kind, so both
    // cases build a new panel. A statistics panel that is already up is moved and filled again.
    auto* panel = dynamic_cast<GamblerStatsDialog*>(popUpPlane);
    if (!panel)
    {
        ClosePopUpPlane();
        panel = new GamblerStatsDialog;
        panel->SetPic(GamblerStatsDialog::kPicture, 0);
        panel->Build();
        popUpPlane = panel;
    }
    int32_t x = 0;
    int32_t y = 0;
    GamblerStatsDialog::PlaceOf(RoomNumber(), gambler->GetSeat(), character->GetSeatX(),
                                character->GetSeatY(), x, y);
    panel->MoveTo(x, y);
    panel->ShowFor(gambler);
}

void CasinoRoom::OpenGameDialog(int32_t page, int32_t tournamentOverride)
{
    ClosePopUpPlane();
    Game* game = TheCasinoGame();
    // The refusal during a round comes first and takes no account of tournamentOverride, which
    // lifts only the tournament refusal below. Pages other than the players page are never
    // refused.
    if (game && game->IsAtGameTable() && !CanChangePlayers() && page == kPlayersPage)
        return Tell("You can't change players while a game is in progress.", "No Player Changes");
    if (game && game->IsTournamentPlay() && !tournamentOverride && page == kPlayersPage)
        return Tell("You can't change players while a tournament is in progress.",
                    "No Player Changes");
    if (!TheGameDialog)
    {
        auto* dialog = new CasinoGameDialog;
        dialog->SetPic(CasinoGameDialog::kPicture, 0);
        dialog->Build();
        dialog->Center(0, 0);
    }
    // The new dialog's pointer is not stored here, so the dialog has to have set TheGameDialog
    // itself by this point.
    TheGameDialog->ShowPage(page);
}

// The dialog refuses in a tournament or while the round forbids changes, and the seat is then
// not kept as the one being changed.
void CasinoRoom::OnPlaqueClicked(Gambler* gambler, int32_t, int32_t)
{
    ClosePopUpPlane();
    Game* game = TheCasinoGame();
    // A click while the dialog is open finds no record and is ignored, so the seat being edited
    // can't be switched under the open dialog.
    PlayerRecord* record = game && gambler && !TheGameDialog
                               ? game->FindRecordOfCharacter(gambler->GetCharacter())
                               : nullptr;
    if (!record)
        return;
    SetEditedRecord(record);
    OpenGameDialog(kPlayersPage, 0);
    if (!TheGameDialog)
        SetEditedRecord(nullptr);
}

int32_t CasinoRoom::GetMinimumBet()
{
    int32_t minimum = 0;
    int32_t maximum = 0;
    if (Game* game = TheCasinoGame())
        game->GetTableLimits(minimum, maximum);
    return minimum;
}

int32_t CasinoRoom::GetTableMaximum()
{
    int32_t minimum = 0;
    int32_t maximum = 0;
    if (Game* game = TheCasinoGame())
        game->GetTableLimits(minimum, maximum);
    return maximum;
}

Money* CasinoRoom::GetTableMaximumMoney()
{
    // The amount is kept in a member because a pointer to it is returned. The next call writes
    // over it, so a caller that needs the value for longer must copy it.
    betCap = MakeMoney(GetTableMaximum(), 0);
    return &betCap;
}

void CasinoRoom::GetTutorialPosition(int32_t& x, int32_t& y)
{
    x = 0;
    y = 0;
}

void CasinoRoom::SyncTutorial()
{
    Game* game = TheCasinoGame();
    if (!game || TheORVOCore || !AtGameTable() || RoomNumber() == kKenoRoom)
        return;
    // The window is built even when the tutorial is off and is then just closed. Its position is
    // asked for only on building, so later calls leave it where it is.
    TutorialDialog* tutorial = TutorialDialog::Current();
    if (!tutorial)
    {
        tutorial = new TutorialDialog;
        tutorial->Build();
        int32_t x = 0;
        int32_t y = 0;
        GetTutorialPosition(x, y);
        tutorial->MoveTo(x, y);
    }
    const bool on = game->IsTutorialOn() != 0;
    if (menuBar)
        menuBar->CheckItem(kTutorialModeItem, on);
    if (on)
    {
        tutorial->Refresh();
        tutorial->Open();
    }
    else
        tutorial->Close();
    if (menuBar && RoomNumber() == kPokerRoom)
        on ? menuBar->EnableItem(kPokerTutorItem) : menuBar->DisableItem(kPokerTutorItem);
}

// The tutorial follows the mouse over the whole screen, and a pinned hint lets go at the
// player's next press or key.
int32_t CasinoRoom::HandleEvent(kelEvent& event)
{
    if (TutorialDialog* tutorial = TutorialDialog::Current())
    {
        // Mouse coordinates are relative to the event's plane, so the plane's corner is added: a
        // move at (10, 5) in a plane at (200, 100) is tracked as (210, 105). The event still goes
        // on to BoardRoom afterwards.
        if (event.type == kelEvent::kMouseMove && event.plane)
            tutorial->TrackMouse(event.x + event.plane->GetLeft(), event.y + event.plane->GetTop());
        const bool press =
            event.type == kelEvent::kButtonDown || event.type == kelEvent::kCharacter;
        if (press && tutorial->IsPinned())
            tutorial->ReleaseHint();
    }
    return BoardRoom::HandleEvent(event);
}

void CasinoRoom::RequestHint()
{
    if (!IsTournamentPlay())
        ShowHint(0);
}

void CasinoRoom::ShowRepayLoanDialog(const char* name)
{
    RepayLoanDialog* notice = RepayLoanDialog::Current();
    if (!notice)
    {
        notice = new RepayLoanDialog;
        notice->SetPic(RepayLoanDialog::kPicture, 0);
        notice->Build(name);
        notice->Center(0, 0);
    }
    notice->Run();
}

void CasinoRoom::ShowCreditCardDialog(const char* name)
{
    if (TheGameDialog)
        return;
    // Only one card dialog is open at a time. Further names wait in pendingCards, and
    // CreditCardClosed opens the next in the order they came.
    if (creditCard)
    {
        pendingCards.emplace_back(name ? name : "");
        return;
    }
    creditCard = new CreditCardDialog(this, name);
    creditCard->SetPic(CreditCardDialog::kPicture, 0);
    creditCard->Build();
    creditCard->Center(0, 0);
    creditCard->Run();
}

void CasinoRoom::CreditCardClosed(CreditCardDialog* dialog)
{
    if (creditCard != dialog)
        return;
    // The pointer must be null before ShowCreditCardDialog is called below, or that call would
    // take the closed dialog for an open one and put the name back in the queue.
    creditCard = nullptr;
    if (pendingCards.empty())
        return;
    // The name is copied because pop_front destroys the string in the queue.
    const std::string next = pendingCards.front();
    pendingCards.pop_front();
    ShowCreditCardDialog(next.c_str());
}

void CasinoRoom::ShowOutOfMoneyDialog(Gambler* gambler)
{
    if (IsTournamentPlay())
        return;
    if (!outOfMoney)
    {
        outOfMoney = new OutOfMoneyDialog(this);
        outOfMoney->SetPic(OutOfMoneyDialog::kPicture, 0);
        outOfMoney->Build(gambler);
        outOfMoney->Center(0, 0);
    }
    outOfMoney->ShowAll();
}

void CasinoRoom::OutOfMoneyClosed(OutOfMoneyDialog* dialog)
{
    // Only the dialog being tracked clears the pointer. The other closing methods make the same
    // test, so a late call from an earlier dialog can't drop a newer one.
    if (outOfMoney == dialog)
        outOfMoney = nullptr;
}

// The order of the tests decides. Unlimited credit gets a loan even in a tournament or with one
// outstanding; for others either of those rules it out. After that, money on the table counts as
// the player's: a bank of 800 with 150 in bets makes 950 and qualifies, but with 200 in bets it
// makes 1000 and does not.
int32_t CasinoRoom::CanOfferLoan(const char* name)
{
    Game* game = TheCasinoGame();
    const PlayerRecord* record = game && name ? game->FindRecordByName(name, 1) : nullptr;
    if (!record)
        return 0;
    if (record->creditLevel == CreditLevel::kUnlimited)
        return 1;
    if (record->loanOutstanding || IsTournamentPlay())
        return 0;
    Money wealth;
    game->LookUpPlayerBank(name, 1, wealth);
    if (AtGameTable())
        if (Gambler* gambler = FindHumanGambler(name))
        {
            Money onTable;
            GetSeatBetTotal(onTable, gambler->GetSeat());
            AddMoney(wealth, onTable, wealth);
        }
    return wealth.dollars < kLoanBankLimit ? 1 : 0;
}

void CasinoRoom::GrantLoan(int32_t seat)
{
    Game* game = TheCasinoGame();
    const PlayerRecord* record = game ? game->GetPlayerRecord(seat) : nullptr;
    if (!record)
        return;
    game->TakeLoan(seat);
    // A gambler of that name in the room has a live bank apart from the record, so it is loaded
    // again, and only after TakeLoan has run.
    if (Gambler* gambler = FindHumanGambler(record->name))
        gambler->GetBank()->LoadStartingAmount();
}

void CasinoRoom::OpenLoansWindow()
{
    if (loans)
        return;
    Game* game = TheCasinoGame();
    Gambler* current = GetCurrentGambler();
    const int32_t seat = game && current && current->IsHuman()
                             ? game->FindSeatOfCharacter(current->GetCharacter())
                             : 0;
    // The window opens on seat 0 when there is no current human gambler, and also when the seat
    // search gives a negative result.
    loans = new LoansDialog(this, seat < 0 ? 0 : seat);
    loans->SetPic(LoansDialog::kPicture, 0);
    loans->Center(0, 0);
    loans->Build();
}

void CasinoRoom::LoansClosed(LoansDialog* dialog)
{
    if (loans == dialog)
        loans = nullptr;
}

void CasinoRoom::ShowHallOfFame()
{
    if (!hallOfFame)
    {
        hallOfFame = new HOFDialog(this);
        hallOfFame->SetPic(HOFDialog::kPicture, 0);
        hallOfFame->Build();
        hallOfFame->Center(0, 0);
    }
    hallOfFame->Run();
}

void CasinoRoom::ForgetHallOfFame(HOFDialog* dialog)
{
    if (hallOfFame == dialog)
        hallOfFame = nullptr;
}

void CasinoRoom::OpenTournamentDialog()
{
    if (tournDialog)
        return;
    tournDialog = new TournDialog(this);
    tournDialog->SetPic(TournDialog::kPicture, 0);
    tournDialog->Build();
    tournDialog->Center(0, 0);
    tournDialog->ShowAll();
}

void CasinoRoom::TournamentDialogClosed(TournDialog* dialog)
{
    if (tournDialog == dialog)
        tournDialog = nullptr;
}

void CasinoRoom::SetTournament(int32_t rounds, const Money& buyIn, int32_t level, int32_t decks)
{
    // ShowTournamentStatus reads the number of rounds and CloseTournament takes the prize from the
    // buy-in, so these have to be set before either is called.
    tournamentRounds = rounds;
    tournamentBuyIn = buyIn;
    tournamentLevel = level;
    tournamentDecks = decks;
}

void CasinoRoom::ShowTournamentStatus(int32_t round)
{
    if (!tournStatus)
    {
        tournStatus = new TournStatusDialog;
        tournStatus->SetPic(TournStatusDialog::kPicture, 0);
        tournStatus->Build();
    }
    tournStatus->ShowRound(round, tournamentRounds);
}

void CasinoRoom::ShowTournamentWinner(const char* name, int32_t dollars)
{
    if (kelSound* sound = GetRoomSound())
        sound->Play(TournWinnerDialog::kFanfare);
    if (!tournWinner)
    {
        tournWinner = new TournWinnerDialog(this);
        tournWinner->Build(RoomNumber());
    }
    tournWinner->Run(name, dollars);
}

void CasinoRoom::SeatTournamentPlayers(int32_t seats)
{
    const auto reseat = [](Gambler& gambler)
    {
        gambler.GetCharacter()->SetCharacter(BoardCharacter::kSeatDefault, 0);
        gambler.GetCharacter()->RefreshPortrait();
    };
    for (int32_t seat = 0; seat < seats; ++seat)
    {
        Gambler* gambler = GetGambler(seat);
        if (!gambler || !gambler->GetCharacter())
            continue;
        if (gambler->GetKind() == Gambler::kOpenSeat)
        {
            reseat(*gambler);
            continue;
        }
        // A player keeps one chair in a tournament. If the same kind and name sits in seats 0 and
        // 2, seat 0 keeps it and seat 2 is given its default character.
        for (int32_t later = seat + 1; later < seats; ++later)
            if (Gambler* other = GetGambler(later);
                other && other->GetCharacter() && other->GetKind() == gambler->GetKind() &&
                std::strcmp(other->GetName(), gambler->GetName()) == 0)
                reseat(*other);
    }
    // A separate pass, so that banks and minimum bets are set only after all the chairs have their
    // final occupants.
    for (int32_t seat = 0; seat < seats; ++seat)
        if (Gambler* gambler = GetGambler(seat))
        {
            gambler->GetBank()->LoadStartingAmount();
            gambler->SetBetAmount(GetMinimumBet(), 0);
        }
}

void CasinoRoom::CloseTournament(Gambler* winner)
{
    Game* game = TheCasinoGame();
    if (winner)
    {
        ShowTournamentWinner(winner->GetName(), tournamentBuyIn.dollars);
        // The human's own bank was kept aside in the record while the tournament's was played.
        const PlayerRecord* record = game && winner->IsHuman()
                                         ? game->FindRecordOfCharacter(winner->GetCharacter())
                                         : nullptr;
        // Only a human's prize is stored. With 500 in the record and a buy-in of 1000, CappedSum
        // is given those two amounts. Without a winner nothing is paid, and the room just goes
        // back to the lobby.
        if (record)
            game->StorePlayerBank(
                winner->GetName(), 1,
                GamblersBank::CappedSum(record->bank, MakeMoney(tournamentBuyIn.dollars, 0)), 0, 0,
                0);
    }
    if (game)
        game->RequestRoom(Game::kLobby);
}

void CasinoRoom::WinnerDialogClosed(TournWinnerDialog* dialog)
{
    if (tournWinner == dialog)
        tournWinner = nullptr;
}

void CasinoRoom::SetEditedRecord(PlayerRecord* record)
{
    // The edit goes to a copy and the game's own record stays as it was, so ApplyOptions can later
    // see what changed. Null ends the edit and leaves scratchRecord alone.
    editedRecord = record;
    Game* game = TheCasinoGame();
    if (record && game)
        if (const PlayerRecord* current = game->GetPlayerRecord(record->seatNumber))
            scratchRecord = *current;
}

void CasinoRoom::ApplyEditedRecord()
{
    Game* game = TheCasinoGame();
    if (!editedRecord || !game)
        return;
    // ApplyOptions expects all seats, so the others are passed as they stand and only the edited
    // one is replaced. If the seat number is out of range, the records go through unchanged.
    std::array<PlayerRecord, Game::kSeats> records;
    for (int32_t seat = 0; seat < Game::kSeats; ++seat)
        records[seat] = *game->GetPlayerRecord(seat);
    const int32_t seat = editedRecord->seatNumber;
    if (seat >= 0 && seat < Game::kSeats)
        records[seat] = scratchRecord;
    editedRecord = nullptr;
    ApplyOptions(records.data());
}

bool CasinoRoom::CanFillSeats() const
{
    return AtGameTable() && !IsTournamentPlay();
}

void CasinoRoom::FillComputerSeats()
{
    Game* game = TheCasinoGame();
    if (!game || !CanFillSeats())
        return;
    for (int32_t seat = 0; seat < Game::kSeats; ++seat)
    {
        PlayerRecord* record = game->GetPlayerRecord(seat);
        if (record->seatKind != PlayerRecord::kOpenSeat || !record->character)
            continue;
        // Each seat goes through the whole edit path before the next is looked at, so
        // UnseatedCharacter sees the computer players seated a moment ago and doesn't pick them
        // again.
        SetEditedRecord(record);
        ComputerRoster::SeatCharacter(
            scratchRecord,
            UnseatedCharacter(record->character->GetDefaultCharacter(), GetGambler(seat)));
        ApplyEditedRecord();
    }
}

// Turns the computer players' seats into open ones, one at a time through the same edit path as
// FillComputerSeats. Humans and seats that are already open are passed over.
void CasinoRoom::ArrangeComputerSeats()
{
    Game* game = TheCasinoGame();
    if (!game || !CanFillSeats())
        return;
    for (int32_t seat = 0; seat < Game::kSeats; ++seat)
    {
        PlayerRecord* record = game->GetPlayerRecord(seat);
        if (record->seatKind != PlayerRecord::kComputer || !record->character)
            continue;
        SetEditedRecord(record);
        ComputerRoster::EmptySeat(scratchRecord);
        ApplyEditedRecord();
    }
}

// The seat's default character, unless another chair already holds it (most of the poker
// table's chairs have the same default, and every craps and roulette chair has character 0): two
// chairs of one character would share one bank and one name, so the first of the roster that is
// not seated takes the chair then.
int32_t CasinoRoom::UnseatedCharacter(int32_t preferred, const Gambler* chair)
{
    // The chair being filled is left out of the search, so its own character doesn't count as
    // taken. Humans are left out too.
    const auto seatedElsewhere = [&](int32_t kind)
    {
        for (int32_t seat = 0; seat < Game::kSeats; ++seat)
            if (const Gambler* other = GetGambler(seat))
                if (other != chair && !other->IsHuman() && other->GetKind() == kind)
                    return true;
        return false;
    };
    if (!seatedElsewhere(preferred))
        return preferred;
    // The roster is searched from 0 upwards: if the preferred character is 0 and other chairs hold
    // 0 and 1, the result is 2. When all are taken, the preferred one is returned after all and is
    // then seated twice.
    for (int32_t kind = 0; kind < ComputerRoster::kCharacters; ++kind)
        if (!seatedElsewhere(kind))
            return kind;
    return preferred;
}

void CasinoRoom::AttendToBrokePlayer(Gambler& gambler)
{
    if (gambler.IsHuman())
        return ShowOutOfMoneyDialog(&gambler);
    ReplaceBrokeComputer(gambler.GetCharacter());
}

int32_t CasinoRoom::ReplacementCharacter(const Gambler& broke)
{
    // The broke player's own chair is passed as the one to leave out, so the same character may
    // come back if it is the chair's default and no other chair holds it.
    return UnseatedCharacter(broke.GetCharacter()->GetDefaultCharacter(), &broke);
}

void CasinoRoom::ReplaceBrokeComputer(BoardCharacter* character)
{
    Gambler* broke = character ? GetGamblerOfCharacter(character) : nullptr;
    // In a tournament or away from a table nothing happens, and ContinueAfterBroke is not called
    // either.
    if (!broke || broke->IsHuman() || !CanFillSeats())
        return;
    character->SetCharacter(ReplacementCharacter(*broke), 0);
    character->RefreshPortrait();
    // The chair may have another character now, so sharing is undone and worked out again for the
    // whole table. The starting amount is loaded last, into the bank the chair ends up with.
    for (int32_t seat = 0; seat < Game::kSeats; ++seat)
        if (Gambler* gambler = GetGambler(seat))
            gambler->UsePrivateBank();
    LinkSharedBanks();
    if (broke->GetBank())
        broke->GetBank()->LoadStartingAmount();
    ContinueAfterBroke();
}

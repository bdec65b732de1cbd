/*
 * Builds a page with a sorted list of players, a game chooser and lines of figures for the
 * selected player. FillPlayerList reads the numbered player files for their names, and
 * ShowSelected looks up the selected name's file again, formats its record for the chosen game and
 * fills the lines. The chooser's selection is the only store of the game, and GetChosenGame turns
 * it back into a number. InitPage must run first, since the filling methods use the list and lines
 * without a null check.
 */
#include "casino/dialogs/CasinoStatsTab.h"

#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/DialogParts.h"
#include "casino/dialogs/GamesDropList.h"
#include "casino/dialogs/HOFButton.h"
#include "casino/dialogs/PlayerListBox.h"
#include "casino/files/GameBlock.h"
#include "casino/files/PlayerFile.h"
#include "casino/files/PlayerRecord.h"
#include "casino/room/Game.h"
#include "engine/kel/kelListText.h"
#include "engine/kel/kelPopUpButton.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <strings.h>
#include <utility>
#include <vector>

namespace
{
constexpr int32_t kBackgroundView = 1230;
constexpr int32_t kGameButtonView = 1048;
constexpr int32_t kLineX = 207;
// Two groups 13 apart: five lines from 80 to 132 under the "Overall" heading, and six from 180 to
// 245 under the game button, which sits at 161.
constexpr int32_t kLineY[PlayerStatistics::kLines] = {80,  93,  106, 119, 132, 180,
                                                      193, 206, 219, 232, 245};
constexpr int32_t kLeftTop = kelText::kAlignLeft | kelText::kAlignTop;
constexpr int32_t kRowFonts[2] = {37, 49};
constexpr int32_t kRowHeight = 15;
} // namespace

CasinoStatsTab::CasinoStatsTab(CasinoGameDialog* dialog) : CasinoDialogTab(3), dialog(dialog) {}

CasinoStatsTab::~CasinoStatsTab()
{
    delete std::exchange(overall, nullptr);
    delete std::exchange(footnote, nullptr);
    for (kelText*& line : lines)
        delete std::exchange(line, nullptr);
    delete std::exchange(players, nullptr);
    delete std::exchange(winners, nullptr);
    CasinoDropList::Release(gameList);
    delete std::exchange(gameButton, nullptr);
}

void CasinoStatsTab::InitPage()
{
    if (HasBackground())
        return;
    MakeBackground(kBackgroundView);
    MakeTexts();
    MakeGameChooser();
    winners = new HOFButton;
    DialogParts::PlaceButton(winners, GetPlane(), "Winners", 20, 311, 5, 0);
    winners->Hide();
    AddToPage(winners);
    // Last, because making the list also selects a row, while ShowSelected needs the text lines
    // and reads the game chooser.
    MakeList();
}

void CasinoStatsTab::MakeTexts()
{
    overall = DialogParts::MakeText(GetPlane(), 47, 197, 64, 150, 14, 3, kLeftTop);
    overall->SetText("Overall");
    AddToPage(overall);
    footnote = DialogParts::MakeText(GetPlane(), 37, 196, 275, 200, 14, 3, kLeftTop);
    footnote->SetText("* Total net minus tournament prize money");
    AddToPage(footnote);
    for (int32_t line = 0; line < PlayerStatistics::kLines; ++line)
    {
        lines[line] =
            DialogParts::MakeText(GetPlane(), 37, kLineX, kLineY[line], 215, 15, 4, kLeftTop);
        AddToPage(lines[line]);
    }
}

// At a game table the figures of that game come first, elsewhere blackjack's.
void CasinoStatsTab::MakeGameChooser()
{
    gameButton = new kelPopUpButton(0);
    gameButton->SetPlane(GetPlane());
    gameButton->SetView(kGameButtonView);
    gameButton->SetLabelFonts(37, -1, 48);
    gameButton->InitButton(0, 0);
    gameButton->SetPriority(4);
    gameButton->MoveTo(196, 161);
    gameButton->SetCaption("Specific Game:", 47);
    // The caption exists only after SetCaption. It keeps its x and moves up by 2.
    gameButton->GetCaption()->MoveTo(gameButton->GetCaption()->GetX(),
                                     gameButton->GetCaption()->GetY() - 2);
    gameButton->Hide();
    AddToPage(gameButton);
    gameList = new GamesDropList(this);
    // Clears the pointer when the list is deleted, so that GetChosenGame and CloseList can test
    // for it.
    gameList->SetOnDeleted([this] { gameList = nullptr; });
    gameList->BuildFor(gameButton, GamesDropList::kMenu);
    const Game* casino = TheCasinoGame();
    const int32_t game = casino && casino->IsAtGameTable() ? casino->GetCurrentRoomNumber() : 0;
    // Item ids follow the game numbers, so game 3 is kFirstGame + 3; GetChosenGame subtracts the
    // same base.
    gameList->SetSelection(GamesDropList::kFirstGame + game);
}

int32_t CasinoStatsTab::GetChosenGame() const
{
    // A missing list gives -1, which, like a selection outside the games, ends as kNoGame.
    const int32_t game = gameList ? gameList->GetSelection() - GamesDropList::kFirstGame : -1;
    return game >= 0 && game < GameBlock::kGames ? game : PlayerStatistics::kNoGame;
}

void CasinoStatsTab::CloseList()
{
    if (gameList && gameList->IsShown())
        gameList->CloseAll();
}

void CasinoStatsTab::MakeList()
{
    players = new PlayerListBox(this);
    players->SetPlane(GetPlane());
    players->Create(1036, 1035, 1037);
    players->SetView(1124);
    players->PlaceAt(18, 60);
    players->MoveScrollBar(166, 62);
    players->SetScrollBarHeight(225);
    players->SetRowOrigin(21, 63);
    players->SetRowWidth(145);
    players->SetRowIndent(4);
    AddToPage(players);
    FillPlayerList();
    // The name may fill its whole field without a closing zero, so its length is limited to
    // kNameSize before it is made into a string.
    const char* signedIn = dialog->GetRecordCopy(0).name;
    // A negative result means that the signed-in name has no row, for instance because no file was
    // read for it; the first row is selected instead.
    if (players->SelectText(
            std::string(signedIn, strnlen(signedIn, PlayerRecord::kNameSize)).c_str(), true) < 0)
        players->Select(0);
}

// A file that does not read whole gives no row.
void CasinoStatsTab::FillPlayerList()
{
    // Emptying the list first lets this run again without showing players twice.
    players->RemoveAllItems();
    std::vector<std::string> names;
    // Tries every number from 0 to kMostPlayers - 1, so a gap in the numbering does not hide the
    // players after it.
    for (int32_t number = 0; number < kMostPlayers; ++number)
    {
        PlayerRecord record;
        if (PlayerFile::Read(record, PlayerFile::NameOf(number).c_str()))
            names.emplace_back(record.name, strnlen(record.name, PlayerRecord::kNameSize));
    }
    // Ignores case, so "bob" comes before "Carl"; a plain comparison would put all capitals first.
    // Rows thus follow the names and not the file numbers.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b)
              { return strcasecmp(a.c_str(), b.c_str()) < 0; });
    for (const std::string& name : names)
    {
        auto* row = new kelListText;
        row->SetFonts(kRowFonts[0], kRowFonts[1]);
        row->SetHeight(kRowHeight);
        row->SetPriority(4);
        players->AddItem(row);
        row->SetText(name.c_str());
    }
}

void CasinoStatsTab::ShowSelected()
{
    // With no row selected, or an empty name, the lines keep their earlier text.
    const char* name = players->GetSelectedText();
    if (!name || !name[0])
        return;
    PlayerRecord record;
    // The figures come from the file and not from the dialog's working records. An empty result
    // means no file was found, and the lines again stay as they are.
    if (PlayerFile::Find(name, record).empty())
        return;
    const PlayerStatistics::Lines text = PlayerStatistics::Format(record, GetChosenGame());
    for (int32_t line = 0; line < PlayerStatistics::kLines; ++line)
        lines[line]->SetText(text[line].c_str());
}

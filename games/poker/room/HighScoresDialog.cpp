/*
 * Shows a tournament's high scores and lets the player clear them. Build has to run first, since
 * it creates the texts that Fill writes. Fill looks up names and money through PokerGame and
 * remembers the two codes, which OnCancel later uses to clear the same table. Both ways out store
 * a result and hide the dialog.
 */
#include "games/poker/room/HighScoresDialog.h"

#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelText.h"
#include "engine/platform/FormatMoney.h"
#include "engine/platform/SystemMessageBox.h"
#include "games/poker/room/GroupViewCancelButton.h"
#include "games/poker/table/PokerGame.h"

#include <string>
#include <utility>

namespace
{
constexpr int32_t kTitleFont = 11;
constexpr int32_t kRowFont = 56;
constexpr int32_t kTitleWidth = 335;
constexpr int32_t kTitleY = 33;
constexpr int32_t kFirstRowY = 63;
constexpr int32_t kRowStep = 29;
constexpr int32_t kRowHeight = 18;
constexpr int32_t kNameX = 43;
constexpr int32_t kNameWidth = 150;
constexpr int32_t kMoneyX = 225;
constexpr int32_t kMoneyWidth = 90;
constexpr int32_t kCentred = kelText::kAlignCentre | kelText::kAlignMiddle;
constexpr int32_t kLeftMiddle = kelText::kAlignLeft | kelText::kAlignMiddle;
constexpr int32_t kRightMiddle = kelText::kAlignRight | kelText::kAlignMiddle;
} // namespace

HighScoresDialog::~HighScoresDialog()
{
    // The member is already null when the text's destructor runs, so nothing reached from there
    // can find a half-deleted text.
    delete std::exchange(title, nullptr);
    for (int32_t place = 0; place < kPlaces; ++place)
    {
        delete std::exchange(names[place], nullptr);
        delete std::exchange(money[place], nullptr);
    }
}

void HighScoresDialog::Build()
{
    SetPic(kPicture, 0);
    AddButtons(kOKCancel);
    // The second button keeps its Cancel role and only gets another picture, which is why the
    // clearing is done in OnCancel.
    GetCancelButton()->SetView(kClearView);
    title = AddText(kTitleFont, 0, kTitleY, kTitleWidth, kRowHeight, kCentred);
    for (int32_t place = 0; place < kPlaces; ++place)
    {
        // Rows run from y 63 for the first place to 63 + 29 * 4 = 179 for the fifth.
        const int32_t y = kFirstRowY + kRowStep * place;
        names[place] = AddText(kRowFont, kNameX, y, kNameWidth, kRowHeight, kLeftMiddle);
        money[place] = AddText(kRowFont, kMoneyX, y, kMoneyWidth, kRowHeight, kRightMiddle);
    }
}

void HighScoresDialog::Fill(int32_t newGameCode, int32_t newBuyInCode, const char* text)
{
    gameCode = newGameCode;
    buyInCode = newBuyInCode;
    // Before Build there is nothing to write into, but the codes are already kept by then.
    if (!title)
        return;
    title->SetText(text);
    for (int32_t place = 0; place < kPlaces; ++place)
    {
        // The arrays count from 0 and the table model's places from 1.
        names[place]->SetText(PokerGame::HighScoreName(gameCode, buyInCode, place + 1).c_str());
        char dollars[kMoneyTextSize];
        money[place]->SetText(
            FormatMoney(PokerGame::HighScore(gameCode, buyInCode, place + 1), dollars));
    }
}

void HighScoresDialog::OnOK()
{
    SetResult(kResultOK);
    Hide();
}

void HighScoresDialog::OnCancel()
{
    SetResult(kResultCancel);
    const int32_t answer = ShowMessageBox(
        this, "Are you sure you want to\nclear the high scores for\nthis tournament?",
        "Clear High Scores", MB_OKCANCEL);
    // Both codes start at zero, so without an earlier Fill nothing is cleared, whatever the
    // answer.
    if (answer == IDOK && gameCode && buyInCode)
    {
        PokerGame::ClearHighScores(gameCode, buyInCode);
        // Fill writes the title again, so it gets a copy of the text and not a pointer into the
        // very object it is changing.
        const std::string shown = title ? title->GetText() : "";
        Fill(gameCode, buyInCode, shown.c_str());
    }
    Hide();
}

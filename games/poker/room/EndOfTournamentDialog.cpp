/*
 * Announces a tournament's winner and holds up a script until the OK. Build has to come first, as
 * the other methods use the lines and button it creates. Announce fills the texts, picks the
 * layout and shows the dialog, keeping the script to wake. Close pays the winner through the
 * table, hides the dialog and lets that script go on.
 */
#include "games/poker/room/EndOfTournamentDialog.h"

#include "engine/kel/kelScript.h"
#include "engine/kel/kelText.h"
#include "engine/platform/FormatMoney.h"
#include "games/poker/room/EndOfTournamentOKButton.h"
#include "games/poker/table/PokerGame.h"

#include <utility>

namespace
{
constexpr int32_t kX = 275;
constexpr int32_t kY = 172;
constexpr int32_t kFont = 5;
constexpr int32_t kLineWidth = 77;
constexpr int32_t kLineHeight = 20;
constexpr int32_t kCentred = kelText::kAlignCentre | kelText::kAlignMiddle;
constexpr int32_t kWinnerLine = 0;
constexpr int32_t kHighScoreLine = 1;
constexpr int32_t kBuyInLine = 2;
constexpr int32_t kFirstPlace = 1;

// The picture and heights for one form of the dialog. A negative highScoreY means that the form
// has no high-score line.
struct Layout
{
    int32_t picture;
    int32_t winnerY, buyInY, highScoreY, buttonY;
};
constexpr int32_t kLineX = 6;
constexpr int32_t kButtonX = 24;
constexpr Layout kShort = {EndOfTournamentDialog::kPicture, 37, 74, -1, 98};
constexpr Layout kWithHighScore = {EndOfTournamentDialog::kHighScorePicture, 37, 74, 122, 146};
} // namespace

EndOfTournamentDialog::~EndOfTournamentDialog()
{
    delete std::exchange(okButton, nullptr);
    for (kelText*& line : lines)
        delete std::exchange(line, nullptr);
}

void EndOfTournamentDialog::Build()
{
    SetPic(kPicture, 0);
    PlaceAt(kX, kY);
    okButton = new EndOfTournamentOKButton(this);
    AddAnswerButton(okButton, kButtonView, kButtonX, kShort.buttonY);
    // The lines start at y 0 and get their real heights from SetLayout below.
    for (kelText*& line : lines)
        line = AddText(kFont, kLineX, 0, kLineWidth, kLineHeight, kCentred);
    AddButtons(kNoButtons);
    SetLayout(0);
}

void EndOfTournamentDialog::SetLayout(int16_t withHighScore)
{
    const Layout& layout = withHighScore == 1 ? kWithHighScore : kShort;
    SetPic(layout.picture, 0);
    lines[kWinnerLine]->MoveTo(kLineX, layout.winnerY);
    lines[kBuyInLine]->MoveTo(kLineX, layout.buyInY);
    // The short form has -1 here, so its line is hidden rather than moved.
    if (layout.highScoreY >= 0)
    {
        lines[kHighScoreLine]->MoveTo(kLineX, layout.highScoreY);
        lines[kHighScoreLine]->Show();
    }
    else
        lines[kHighScoreLine]->Hide();
    okButton->MoveTo(kButtonX, layout.buttonY);
}

void EndOfTournamentDialog::SetWinnerName(const char* text)
{
    lines[kWinnerLine]->SetText(text);
}

void EndOfTournamentDialog::SetSecondAmountText(const char* text)
{
    lines[kHighScoreLine]->SetText(text);
}

void EndOfTournamentDialog::SetAmountText(const char* text)
{
    lines[kBuyInLine]->SetText(text);
}

kelText* EndOfTournamentDialog::GetLine(int32_t line) const
{
    return line >= 1 && line <= 3 ? lines[line - 1] : nullptr;
}

void EndOfTournamentDialog::Announce(const char* name, int32_t buyIn, int32_t money, int32_t place,
                                     kelScript* script)
{
    char text[32];
    SetWinnerName(name);
    SetAmountText(FormatMoney(buyIn, text));
    const bool firstPlace = place == kFirstPlace;
    // For other places the line keeps its earlier text, which does not show because SetLayout(0)
    // hides it.
    if (firstPlace)
        SetSecondAmountText(FormatMoney(money, text));
    SetLayout(firstPlace ? 1 : 0);
    Show(script);
}

void EndOfTournamentDialog::Show(kelScript* script)
{
    ViewGroup::Show();
    scriptToWake = script;
}

void EndOfTournamentDialog::Close()
{
    // A second press finds the dialog hidden and returns, so one showing pays the winner only
    // once.
    if (IsHidden())
        return;
    if (ThePokerGame)
        ThePokerGame->PayTournamentWinner();
    Hide();
    // The pointer is cleared as it is taken, so the script is woken once per Show. A null script
    // is simply skipped.
    if (kelScript* script = std::exchange(scriptToWake, nullptr))
        script->SetTicks(0);
}

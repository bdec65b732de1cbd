/*
 * Builds and refreshes the card count panel: a title, a close button and the text lines. Build
 * comes first and creates the parts, UpdateTexts fills the lines with BjAdvice's wording, and
 * ShowAll brings up the dialog and then each part. The dialog owns the parts and deletes them, and
 * updating and showing pass over those that are missing.
 */
#include "games/blackjack/BjCardCountDialog.h"

#include "engine/kel/kelText.h"
#include "games/blackjack/BjAdvice.h"
#include "games/blackjack/BjCardCountCancelButton.h"

#include <string>
#include <utility>

namespace
{
constexpr int32_t kTitleFont = 32;
constexpr int32_t kButtonView = 6001;
constexpr int32_t kButtonX = 100;
constexpr int32_t kButtonY = 9;
constexpr uint8_t kEnter = 13;
constexpr int32_t kLineFont = 37;
constexpr int32_t kLineX = 14;
constexpr int32_t kLineY[] = {34, 46, 58, 70};
constexpr int32_t kLineWidth = 100;
constexpr int32_t kLineHeight = 15;
constexpr int32_t kPartPriority = 1;
constexpr int32_t kLineAlignment = kelText::kAlignLeft | kelText::kAlignTop;
} // namespace

BjCardCountDialog::BjCardCountDialog() : kelDialogBox(0, false) {}

BjCardCountDialog::~BjCardCountDialog()
{
    delete std::exchange(cancelButton, nullptr);
    for (kelText*& line : lines)
        delete std::exchange(line, nullptr);
}

kelText* BjCardCountDialog::GetLine(int32_t line) const
{
    return line >= 0 && line < kLines ? lines[line] : nullptr;
}

void BjCardCountDialog::MakeLine(int32_t line)
{
    // A line that exists is kept, so calling Build again neither leaks nor doubles it.
    if (lines[line])
        return;
    auto* text = new kelText;
    if (!text)
        return;
    text->SetPlane(this);
    text->SetText("");
    text->SetFont(kLineFont);
    text->SetAlignment(kLineAlignment);
    text->SetWidth(kLineWidth);
    text->SetHeight(kLineHeight);
    text->InitAt(kLineX, kLineY[line], kPartPriority);
    lines[line] = text;
}

void BjCardCountDialog::Build(BjRules* rules)
{
    SetPic(kPicture, 0);
    MoveTo(kX, kY);
    SetMessage("Card Count", kTitleFont);
    // A later Build keeps the first button together with the rules pointer it was given then, so
    // those rules must stay alive as long as the button can be pressed.
    if (!cancelButton)
    {
        cancelButton = new BjCardCountCancelButton(this, rules);
        if (cancelButton)
        {
            cancelButton->SetPlane(this);
            cancelButton->SetView(kButtonView);
            cancelButton->InitButton(0, 0);
            cancelButton->SetLookCels(4, 5, 6, 7);
            cancelButton->SetHotKey(kEnter);
            cancelButton->MoveTo(kButtonX, kButtonY);
            cancelButton->SetPriority(kPartPriority);
        }
    }
    for (int32_t line = 0; line < kLines; ++line)
        MakeLine(line);
}

void BjCardCountDialog::UpdateTexts(const BjCount& count, int32_t cardsInShoe)
{
    // The array holds four texts and the loop runs to kLines, so the line count, the texts and
    // kLineY have to change together.
    const std::array<std::string, 4> texts = BjAdvice::CountLines(count, cardsInShoe);
    for (int32_t line = 0; line < kLines; ++line)
        if (lines[line])
            lines[line]->SetText(texts[line].c_str());
}

void BjCardCountDialog::ShowAll()
{
    Show();
    if (cancelButton)
        cancelButton->Show();
    for (kelText* line : lines)
        if (line)
            line->Show();
}

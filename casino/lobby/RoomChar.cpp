/*
 * Lets a tester step through groups and lines and hear each one spoken by a seat character or the
 * dealer. Init builds the character, the buttons from one table, the two number texts and the
 * dealer. A button press arrives in Act, which changes the character, group or line and ends in
 * PlayLine. The group and line fields are the shared state; ShowNumbers copies them to the screen
 * after a change.
 */
#include "casino/lobby/RoomChar.h"

#include "casino/characters/BoardCharacter.h"
#include "casino/characters/CasinoDealer.h"
#include "engine/kel/kelText.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/VIniFile.h"

#include <algorithm>
#include <string>
#include <utility>

namespace
{
using Action = RoomCharButton::Action;

// One row of the button table: what the button does, by how much, and where it stands.
struct ButtonPlace
{
    Action action;
    int32_t step;
    const char* label;
    int32_t x;
    int32_t y;
};
// The step is read for the character and group rows; for the line and Play rows Act goes by the
// action alone.
constexpr ButtonPlace kButtons[] = {
    {Action::CharacterUp, 1, "Char U", 550, 275},
    {Action::CharacterDown, -1, "Char D", 550, 300},
    {Action::Group, 100, "SGU100", 10, 275},
    {Action::Group, -100, "SGD100", 10, 300},
    {Action::Group, 1000, "SGU1000", 100, 275},
    {Action::Group, -1000, "SGD1000", 100, 300},
    {Action::Group, 10000, "SGU10000", 190, 275},
    {Action::Group, -10000, "SGD10000", 190, 300},
    {Action::Group, 1, "SGU", 10, 375},
    {Action::Group, -1, "SGD", 10, 400},
    {Action::LineUpOrCharacter, 1, "SU Char", 100, 350},
    {Action::LineUp, 1, "SU", 100, 375},
    {Action::LineDown, -1, "SD", 100, 400},
    {Action::Play, 0, "Play", 190, 375},
};
constexpr int32_t kButtonView = 25010;
constexpr int32_t kPlayView = 25009;
constexpr int32_t kLabelFont = 2;
constexpr int32_t kPressedFont = 3;
constexpr int32_t kPriority = 1;
constexpr uint8_t kSpace = ' ';
constexpr uint8_t kPlayKey = 'p';
constexpr uint8_t kEnter = 13;

constexpr int32_t kCharacterX = 250;
constexpr int32_t kCharacterY = 100;
constexpr int32_t kTextFont = 32;
constexpr int32_t kGroupTextX = 20;
constexpr int32_t kLineTextX = 110;
constexpr int32_t kTextY = 425;

// The caller owns the returned text; it starts at 0 to match the initial group and line.
kelText* MakeNumber(int32_t x)
{
    auto* text = new kelText;
    text->SetText("0");
    text->SetFont(kTextFont);
    text->InitAt(x, kTextY, kPriority);
    text->Show();
    return text;
}
} // namespace

// The buttons hold no room pointer and reach the room through this one.
RoomChar* RoomChar::Current = nullptr;

RoomChar::RoomChar()
{
    SetPic(kPicture);
    Current = this;
}

RoomChar::~RoomChar()
{
    for (RoomCharButton* button : buttons)
        delete button;
    delete std::exchange(groupText, nullptr);
    delete std::exchange(lineText, nullptr);
    delete std::exchange(character, nullptr);
    delete std::exchange(dealer, nullptr);
    // Cleared only if it still points here, so a newer room that has already registered itself is
    // not lost.
    if (Current == this)
        Current = nullptr;
}

void RoomChar::Init()
{
    BoardRoom::Init();
    // Read as the setting list has it; nothing here depends on its value.
    if (VIniFile* settings = TheApplication ? TheApplication->GetSettings() : nullptr)
        settings->GetInt("RoomChar", 9);
    character = new BoardCharacter(kCharacterX, kCharacterY);
    character->RefreshPortrait();
    MakeButtons();
    groupText = MakeNumber(kGroupTextX);
    lineText = MakeNumber(kLineTextX);
    if (!dealer)
        dealer = new CasinoDealer;
    dealer->Init();
}

void RoomChar::MakeButtons()
{
    for (const ButtonPlace& place : kButtons)
    {
        auto* button = new RoomCharButton(place.action, place.step);
        button->SetView(place.action == Action::Play ? kPlayView : kButtonView);
        button->SetLabel(place.label);
        button->SetLabelFonts(kLabelFont, kPressedFont, kLabelFont);
        button->SetPriority(kPriority);
        button->InitButton(0, 0);
        // The button is set up at the origin first, then moved to its place from the table.
        button->MoveTo(place.x, place.y);
        // Space steps to the next line; the Play button answers to both p and Enter.
        if (place.action == Action::LineUp)
            button->SetHotKey(kSpace);
        if (place.action == Action::Play)
        {
            button->SetHotKey(kPlayKey);
            button->SetHotKey2(kEnter);
        }
        button->Show();
        buttons.push_back(button);
    }
}

void RoomChar::Act(Action action, int32_t step)
{
    switch (action)
    {
        case Action::CharacterUp:
        case Action::CharacterDown:
            return ChangeCharacter(step);
        case Action::Group:
            return ChangeGroup(step);
        case Action::LineUpOrCharacter:
            return NextLine(true);
        case Action::LineUp:
            return NextLine(false);
        case Action::LineDown:
            if (line > 0)
            {
                --line;
                ShowNumbers();
            }
            return PlayLine();
        case Action::Play:
            return PlayLine();
    }
}

void RoomChar::PlayLine()
{
    // Group 1000 still goes to the seat character, 1001 is the first for the dealer.
    if (group < kFirstDealerGroup)
        character->PlaySituationLine(group, line, nullptr);
    else
        dealer->PlaySync(group, line, nullptr, 0);
}

// The kind is taken as a 16-bit number: from the signed-in player (100) up is character 0, down
// is 99.
void RoomChar::ChangeCharacter(int32_t by)
{
    int32_t kind = static_cast<int16_t>(character->GetKind()) + by;
    // With ten characters, 9 up gives 10 and wraps to 0, and 0 down gives -1 and wraps to 9. The
    // upper test applies to upward steps only.
    if (kind >= kCharacters && by > 0)
        kind = 0;
    if (kind < 0)
        kind = kCharacters - 1;
    character->SetCharacter(kind, 0);
    character->RefreshPortrait();
    PlayLine();
}

void RoomChar::ChangeGroup(int32_t by)
{
    // The floor is 0, so group 50 with a step of -100 lands on 0; there is no upper limit here.
    // The line restarts because it counts within a group.
    group = std::max(0, group + by);
    line = 0;
    ShowNumbers();
    PlayLine();
}

void RoomChar::NextLine(bool thenCharacter)
{
    if (line + 1 < character->GetSituationLineCount(group))
    {
        ++line;
        ShowNumbers();
        return PlayLine();
    }
    if (!thenCharacter)
        return ChangeGroup(1);
    // The next character starts the same group again from its first line.
    ChangeCharacter(1);
    ChangeGroup(1);
    ChangeGroup(-1);
}

// Needs both texts, which exist once Init has run.
void RoomChar::ShowNumbers()
{
    groupText->SetText(std::to_string(group).c_str());
    lineText->SetText(std::to_string(line).c_str());
}

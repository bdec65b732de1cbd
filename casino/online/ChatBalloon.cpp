/*
 * Shows a player's chat line in a balloon made of a picture and a separate text laid over it. Init
 * creates the text and the script that times the balloon; ShowLine and OpenForTyping then choose
 * the script's state. Hide and SetAlpha act on both parts so that they stay together.
 */
#include "casino/online/ChatBalloon.h"

#include "casino/online/ChatBalloonScript.h"
#include "casino/online/ChatLog.h"
#include "casino/online/ORVO.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelText.h"

#include <utility>

namespace
{
// Where each style's text stands from the balloon's corner, above its tail.
struct TextOffset
{
    int32_t dx;
    int32_t dy;
};
// Indexed by style. For style 0 the text stands at x + 54 and y + 60 - 10, that is y + 50.
constexpr TextOffset kTextOffsets[ChatBalloon::kStyles] = {
    {54, 60}, {42, 54}, {55, 48}, {67, 47}, {76, 55}, {67, 60}, {54, 47},
};
constexpr int32_t kTextRaise = 10;
constexpr int32_t kTextWidth = 124;
constexpr int32_t kTextHeight = 73;
} // namespace

// A style outside 0 to 6 becomes 0, which keeps the later table lookup within its bounds.
ChatBalloon::ChatBalloon(int32_t x, int32_t y, int32_t style)
    : x(x), y(y), style(style >= 0 && style < kStyles ? style : 0)
{
    SetPixelHit(true);
}

ChatBalloon::~ChatBalloon()
{
    delete std::exchange(text, nullptr);
    // The core is told to drop its pointer to this balloon, if a core still exists.
    if (TheORVOCore)
        TheORVOCore->ForgetChatBalloon(this);
}

void ChatBalloon::ForgetPart(kelFeature* part)
{
    // Clears the pointer when the text goes away by another path, so the destructor does not
    // delete it again.
    if (part == text)
        text = nullptr;
}

void ChatBalloon::Init()
{
    kelProp::Init();
    const TextOffset offset = kTextOffsets[style];
    text = new kelText;
    text->SetOwner(this);
    text->SetPlane(GetPlane());
    text->Init();
    text->SetFont(kelText::kDefaultFont);
    text->SetWidth(kTextWidth);
    text->SetHeight(kTextHeight);
    text->SetAlignment(kelText::kAlignCentre | kelText::kAlignMiddle);
    text->SetPriority(kTextPriority);
    text->MoveTo(x + offset.dx, y + offset.dy - kTextRaise);
    text->Hide();
    SetScript(new ChatBalloonScript(*this));
}

void ChatBalloon::Hide()
{
    kelProp::Hide();
    // The text is null before Init and after ForgetPart, hence the test.
    if (text)
        text->Hide();
}

void ChatBalloon::SetAlpha(uint8_t alpha)
{
    kelProp::SetAlpha(alpha);
    if (text)
        text->SetAlpha(alpha);
}

void ChatBalloon::ShowLine(const char* line)
{
    Show();
    if (text)
    {
        text->Show();
        text->SetText(line);
    }
    // Entering the show state again restarts the full time and alpha, even if an earlier line was
    // still fading.
    if (GetScript())
        GetScript()->ChangeState(ChatBalloonScript::kShow);
}

void ChatBalloon::OpenForTyping(uint8_t alpha)
{
    SetAlpha(alpha);
    Show();
    if (GetScript())
        GetScript()->ChangeState(ChatBalloonScript::kHold);
    if (text)
        text->SetText("");
}

int32_t ChatBalloon::HandleEvent(kelEvent& event)
{
    ChatLog* window = TheORVOCore ? TheORVOCore->GetChatLog() : nullptr;
    // While the chat line is open a click leaves the balloon up, since the player may be typing
    // into it.
    if (event.claimed || (window && window->IsLineOpen()))
        return 0;
    if (event.type != kelEvent::kButtonDown || !IsVisible() || !ContainsEvent(event))
        return 0;
    Hide();
    event.claimed = 1;
    return 1;
}

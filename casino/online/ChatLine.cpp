/*
 * Pairs a translucent strip with a text object that moves, shows and hides along with it. Init
 * makes the text; Show, Hide and Place skip it while the pointer is null, which is so before Init
 * and after ForgetPart drops it.
 */
#include "casino/online/ChatLine.h"

#include "engine/kel/kelText.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr uint8_t kAlpha = 64;
constexpr int32_t kPriority = 998;
constexpr int32_t kTextPriority = 999;
constexpr int32_t kTextInset = 10;
} // namespace

ChatLine::ChatLine()
{
    SetView(kView);
    SetAlpha(kAlpha);
}

ChatLine::~ChatLine()
{
    delete std::exchange(text, nullptr);
}

void ChatLine::ForgetPart(kelFeature* part)
{
    if (part == text)
        text = nullptr;
}

void ChatLine::Init()
{
    kelView::Init();
    SetPriority(kPriority);
    text = new kelText;
    text->SetOwner(this);
    text->SetPlane(GetPlane());
    text->Init();
    text->SetFont(kelText::kDefaultFont);
    text->SetAlignment(kelText::kAlignLeft | kelText::kAlignMiddle);
    text->SetPriority(kTextPriority);
}

void ChatLine::Show()
{
    kelView::Show();
    if (text)
        text->Show();
}

void ChatLine::Hide()
{
    kelView::Hide();
    if (text)
        text->Hide();
}

void ChatLine::Place(int32_t x, int32_t y)
{
    MoveTo(x, y);
    if (!text)
        return;
    // A strip 300 wide leaves 280 for the text; one narrower than 20 gives 0, not a negative
    // width.
    text->SetWidth(std::max(0, GetWidth() - 2 * kTextInset));
    text->SetHeight(GetHeight());
    text->MoveTo(x + kTextInset, y);
}

/*
 * Keeps a dark box behind a text label and in step with it. The first Show builds the box and
 * later ones reuse it, resized to the label and set two pixels right and down. At any alpha below
 * 255 the box is hidden.
 */
#include "casino/bank/BetTag.h"

#include "engine/kel/kelRect.h"

namespace
{
constexpr int32_t kShadowOffset = 2;
constexpr int32_t kShadowBelowLabel = 2;
constexpr uint8_t kOpaque = 255;
} // namespace

BetTag::~BetTag()
{
    delete shadow;
}

void BetTag::ForgetPart(kelFeature* part)
{
    if (part == shadow)
        shadow = nullptr;
}

void BetTag::PlaceShadow()
{
    if (!shadow)
        return;
    shadow->SetSize(GetWidth(), GetHeight());
    shadow->MoveTo(GetRect().left + kShadowOffset, GetRect().top + kShadowOffset);
}

void BetTag::Show()
{
    kelText::Show();
    if (!shadow)
    {
        shadow = new kelRect;
        shadow->SetOwner(this);
        shadow->SetPlane(GetPlane());
        shadow->Init();
        shadow->SetPriority(GetPriority() - kShadowBelowLabel);
        shadow->SetFillColor(1, 1, 1);
        shadow->SetFrameColor(0, 0, 0);
    }
    PlaceShadow();
    if (alpha == kOpaque)
        shadow->Show();
    else
        shadow->Hide();
}

void BetTag::Hide()
{
    // A hidden label returns to full alpha, so the next Show brings the box back; the box is
    // hidden last because SetAlpha may just have shown it.
    SetAlpha(kOpaque);
    kelText::Hide();
    if (shadow)
        shadow->Hide();
}

void BetTag::MoveTo(int32_t x, int32_t y)
{
    kelText::MoveTo(x, y);
    if (shadow)
        shadow->MoveTo(x + kShadowOffset, y + kShadowOffset);
}

void BetTag::SetAlpha(uint8_t value)
{
    alpha = value;
    kelText::SetAlpha(value);
    if (!shadow || !IsVisible())
        return;
    if (alpha == kOpaque)
        shadow->Show();
    else
        shadow->Hide();
}

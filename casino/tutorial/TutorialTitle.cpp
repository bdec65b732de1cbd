/*
 * Draws a tip's title in a normal or highlighted look and keeps a bullet view beside it. The
 * bullet is a separate view on the same plane, so the title creates, hides and deletes it along
 * with itself.
 */
#include "casino/tutorial/TutorialTitle.h"

#include "engine/kel/kelView.h"

#include <utility>

namespace
{
constexpr int32_t kFirstGroupFonts[2] = {47, 58};
constexpr int32_t kSecondGroupFonts[2] = {37, 50};
constexpr int32_t kBulletViews[2] = {1055, 1084};
constexpr uint8_t kHighlight[3] = {51, 0, 102};
constexpr int32_t kPriority = 501;
} // namespace

TutorialTitle::~TutorialTitle()
{
    delete std::exchange(bullet, nullptr);
}

void TutorialTitle::Init()
{
    kelText::Init();
    if (bullet)
        return;
    bullet = new kelView;
    bullet->SetPlane(GetPlane());
    bullet->Init();
}

void TutorialTitle::Hide()
{
    kelText::Hide();
    if (bullet)
        bullet->Hide();
}

void TutorialTitle::SetHighlight(bool on, bool hasText)
{
    if (!hasText)
        return;
    const int32_t look = on ? 1 : 0;
    on ? SetColor(kHighlight[0], kHighlight[1], kHighlight[2]) : SetColor(0, 0, 0);
    // Topics 0 and 1 use the first pair of fonts, later topics the second.
    SetFont(topic < 2 ? kFirstGroupFonts[look] : kSecondGroupFonts[look]);
    SetPriority(kPriority);
    if (!bullet)
        return;
    bullet->SetView(kBulletViews[look]);
    // A title at left 10 and 120 wide puts the bullet at 124.
    bullet->MoveTo(GetRect().left + GetWidth() - 6, GetRect().top + 4);
    bullet->SetPriority(kPriority + 1);
    bullet->Show();
}

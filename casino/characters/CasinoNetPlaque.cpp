/*
 * Keeps two text lines on top of a turning prop and moves, shows and hides them apart from the
 * picture. Init makes the lines hidden, SetLines fills them, and ShowLines places them afresh
 * before showing them. Hiding the plaque hides its lines too, while showing it leaves them alone,
 * so they can wait until the plaque faces the viewer.
 */
#include "casino/characters/CasinoNetPlaque.h"

#include "engine/kel/kelText.h"

#include <utility>

namespace
{
constexpr int32_t kLinePriorityAbove = 4;
constexpr int32_t kLineFont = 4;
constexpr int32_t kLineX = 6;
// Equal to the left inset, so a line starting at x + 6 ends at the plaque's right edge.
constexpr int32_t kLineNarrower = 6;
constexpr int32_t kLineHeight = 20;
constexpr int32_t kFirstLineY = 12;
// The first line's box covers offsets 12 to 31, so the two boxes share three rows.
constexpr int32_t kSecondLineY = 29;
} // namespace

CasinoNetPlaque::~CasinoNetPlaque()
{
    delete std::exchange(firstLine, nullptr);
    delete std::exchange(secondLine, nullptr);
}

void CasinoNetPlaque::ForgetPart(kelFeature* part)
{
    if (part == firstLine)
        firstLine = nullptr;
    if (part == secondLine)
        secondLine = nullptr;
}

void CasinoNetPlaque::Init()
{
    kelProp::Init();
    InitLine(firstLine, kFirstLineY);
    InitLine(secondLine, kSecondLineY);
}

// A line that exists already is kept as it is, so a second Init makes no duplicates.
void CasinoNetPlaque::InitLine(kelText*& line, int32_t offsetY)
{
    if (line)
        return;
    line = new kelText;
    line->SetOwner(this);
    line->SetPlane(plane);
    line->Init();
    line->SetPriority(GetPriority() + kLinePriorityAbove);
    line->SetFont(kLineFont);
    line->SetWidth(GetWidth() - kLineNarrower);
    line->SetHeight(kLineHeight);
    line->SetAlignment(kelText::kAlignCentre | kelText::kAlignMiddle);
    PlaceLine(line, offsetY);
    line->Hide();
}

void CasinoNetPlaque::Show()
{
    kelProp::Show();
}

void CasinoNetPlaque::Hide()
{
    HideLines();
    kelProp::Hide();
}

// Before Init there are no lines, and the texts are dropped rather than kept for later.
void CasinoNetPlaque::SetLines(const char* first, const char* second)
{
    if (firstLine)
        firstLine->SetTextTruncated(first);
    if (secondLine)
        secondLine->SetTextTruncated(second);
}

// The lines go where the plaque stands now, which may not be where it was first initialised.
void CasinoNetPlaque::ShowLines()
{
    PlaceLine(firstLine, kFirstLineY);
    PlaceLine(secondLine, kSecondLineY);
    for (kelText* line : {firstLine, secondLine})
        if (line)
            line->Show();
}

void CasinoNetPlaque::PlaceLine(kelText* line, int32_t offsetY)
{
    if (line)
        line->MoveTo(GetX() + kLineX, GetY() + offsetY);
}

void CasinoNetPlaque::HideLines()
{
    for (kelText* line : {firstLine, secondLine})
        if (line)
            line->Hide();
}

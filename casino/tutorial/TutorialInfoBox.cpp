/*
 * Lays out one tip at a time in a plane of its own, from six nested rectangles, a text and two
 * pictures. Build creates these parts once and must run before ShowTopic or Close, which use them
 * unchecked. ShowTopic measures the wrapped text, sizes the box from it, places the pictures and
 * leaves the frames for last, because they follow the final size. The box tells its window which
 * title to highlight, and a button press inside the shown box closes it again.
 */
#include "casino/tutorial/TutorialInfoBox.h"

#include "casino/tutorial/TutorialDialog.h"
#include "casino/tutorial/TutorialLesson.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelRect.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "engine/platform/DebugPrint.h"

#include <utility>

namespace
{
// Dark, white, dark, white, dark lines around a light grey field.
constexpr uint8_t kFrameColours[TutorialInfoBox::kFrames][3] = {
    {80, 80, 80}, {255, 255, 255}, {80, 80, 80}, {255, 255, 255}, {80, 80, 80}, {221, 221, 221}};
constexpr int32_t kStartSize = 50;
constexpr int32_t kMargin = 10;
// Height lent to the text while its real height is unknown; ShowTopic shrinks the box afterwards.
constexpr int32_t kFitLimit = 640;
constexpr int32_t kTextFont = 35;
constexpr int32_t kLineHeight = 12;
constexpr int32_t kFramePriority = 501;
constexpr int32_t kTextPriority = 510;
constexpr int32_t kPicturePriority = 511;
} // namespace

TutorialInfoBox::TutorialInfoBox(TutorialDialog* window) : kelPlane(false), window(window) {}

// The room deletes its planes in its own order: the window may go before or after its box.
TutorialInfoBox::~TutorialInfoBox()
{
    // Makes the window drop its pointer to this box, unless DetachWindow has already cut the link.
    if (window)
        window->InfoBoxGone();
    for (kelRect*& frame : frames)
        delete std::exchange(frame, nullptr);
    delete std::exchange(text, nullptr);
    delete std::exchange(picture, nullptr);
    delete std::exchange(secondPicture, nullptr);
}

void TutorialInfoBox::Build()
{
    SetSize(kStartSize, kStartSize);
    for (int32_t k = 0; k < kFrames; ++k)
    {
        frames[k] = new kelRect;
        frames[k]->SetPlane(this);
        frames[k]->SetFillColor(kFrameColours[k][0], kFrameColours[k][1], kFrameColours[k][2]);
        frames[k]->SetFrameColor(kFrameColours[k][0], kFrameColours[k][1], kFrameColours[k][2]);
        frames[k]->Init();
    }
    text = new kelText;
    text->SetPlane(this);
    text->SetLineHeight(kLineHeight);
    text->SetFont(kTextFont);
    text->Init();
    for (kelView** view : {&picture, &secondPicture})
    {
        *view = new kelView;
        (*view)->SetPlane(this);
        (*view)->Init();
    }
    topic = -1;
}

void TutorialInfoBox::ShowTopic(int32_t index, const TutorialTopic& tip)
{
    if (IsHidden())
        Show();
    if (window)
        window->HighlightTitle(index);
    topic = static_cast<int16_t>(index);
    const bool fit = tip.height == TutorialTopic::kFitHeight;
    const int32_t width = tip.width;
    SetSize(width, fit ? kFitLimit : tip.height);
    text->SetWidth(width - 2 * kMargin);
    text->SetHeight((fit ? kFitLimit : tip.height) - 2 * kMargin);
    text->SetPriority(kTextPriority);
    text->MoveTo(kMargin, kMargin);
    text->SetText(tip.text);
    text->Show();
    const int32_t textHeight = text->GetWrappedHeight();
    // Text 96 high gives a box of 116, with one margin above and one below.
    if (fit)
        SetSize(width, textHeight + 2 * kMargin);
    ShowPictures(tip, textHeight, fit);
    ShowFrames();
    DebugPrint("width: %d, height: %d\n", GetWidth(), GetHeight());
}

void TutorialInfoBox::ShowPictures(const TutorialTopic& tip, int32_t textHeight, bool fit)
{
    if (tip.view == 0)
    {
        picture->Hide();
        secondPicture->Hide();
        return;
    }
    picture->SetView(tip.view);
    picture->MoveTo(kMargin, textHeight + 2 * kMargin);
    picture->SetPriority(kPicturePriority);
    picture->Show();
    if (tip.secondView != 0)
    {
        secondPicture->SetView(tip.secondView);
        // The second picture is placed relative to the first one's corner: secondX 20 puts it at x
        // 30.
        secondPicture->MoveTo(tip.secondX + kMargin, textHeight + 2 * kMargin + tip.secondY);
        secondPicture->SetPriority(kPicturePriority + 1);
        secondPicture->Show();
    }
    // The third margin separates text and picture: text 96 and picture 50 give 176. Only the first
    // picture adds to the height.
    if (fit)
        SetSize(GetWidth(), picture->GetHeight() + textHeight + 3 * kMargin);
}

void TutorialInfoBox::ShowFrames()
{
    for (int32_t k = 0; k < kFrames; ++k)
    {
        frames[k]->SetPriority(kFramePriority + k);
        // Each step takes one pixel off the size, while the corner moves in at every second step:
        // 1, 1, 2, 2, 3, 3. So the lines show in turn at the right and bottom, then at the left
        // and top, which makes the bevel.
        frames[k]->SetSize(GetWidth() - k - 1, GetHeight() - k - 1);
        frames[k]->MoveTo((k + 2) / 2, (k + 2) / 2);
        frames[k]->Show();
    }
}

void TutorialInfoBox::Close()
{
    Hide();
    if (window)
        window->HighlightTitle(-1);
    topic = -1;
    for (kelRect* frame : frames)
        frame->Hide();
    text->Hide();
    picture->Hide();
    secondPicture->Hide();
}

int32_t TutorialInfoBox::HandleEvent(kelEvent& event)
{
    // The pin goes first, so that Refresh finds the window unpinned and the box already closed.
    // The event still reaches the plane afterwards.
    if (event.type == kelEvent::kButtonDown && IsShown() && window)
    {
        window->Unpin();
        Close();
        window->Refresh();
    }
    return kelPlane::HandleEvent(event);
}

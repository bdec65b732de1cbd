/*
 * Keeps the tutorial window in step with the current lesson and the mouse. LoadLesson copies a
 * lesson in, and Refresh lays the window out from that lesson and the collapsed state. TrackMouse
 * only stores the pointer position; Update reads it to expand or collapse the window and to open
 * or close the tip box. ShowHint pins the window open until the mouse reaches it or ReleaseHint is
 * called. Build must run before a lesson is loaded or laid out, since those steps use the controls
 * it creates.
 */
#include "casino/tutorial/TutorialDialog.h"

#include "casino/dialogs/DialogParts.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoMenu.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "casino/tutorial/TutorialCloseBox.h"
#include "casino/tutorial/TutorialHintButton.h"
#include "casino/tutorial/TutorialInfoBox.h"
#include "casino/tutorial/TutorialPracticeModeCheckBox.h"
#include "casino/tutorial/TutorialTitle.h"
#include "engine/kel/kelEvent.h"

#include <utility>

namespace
{
// The dialog constructed last, which Current hands out; null once Forget is called or that dialog
// is destroyed.
TutorialDialog* theTutorial = nullptr;

constexpr int32_t kCaptionFont = 32;
constexpr int32_t kFirstGroupFont = 47;
constexpr int32_t kSecondGroupFont = 37;
constexpr int32_t kLeftMiddle = kelText::kAlignLeft | kelText::kAlignMiddle;
constexpr int32_t kLineHeight = 15;
constexpr int32_t kPriority = 501;
constexpr int32_t kHintX = 30;
constexpr int32_t kHintY = 42;
constexpr int32_t kPracticeX = 14;
constexpr int32_t kPracticeY = 100;
constexpr int32_t kCaptionX = 15;
constexpr int32_t kCaptionY = 128;
constexpr int32_t kTitleY = 68;
constexpr int32_t kSecondGroupDrop = 45;
constexpr int32_t kCloseX = 100;
constexpr int32_t kCloseY = 10;
constexpr int32_t kStripHeight = 25;
// The right and bottom edges of the picture are its shadow.
constexpr int32_t kShadow = 20;
// Topics 0 to 8 are laid out as title rows and checked for a tip under the mouse.
constexpr int32_t kListed = 9;
// Where the practice box's check stops making sense: no practice at these games.
constexpr int32_t kNoPracticeRooms[] = {6, 5, 4};

int32_t CurrentRoom()
{
    Game* game = TheCasinoGame();
    return game ? game->GetCurrentRoomNumber() : -1;
}

bool TutorialOn()
{
    Game* game = TheCasinoGame();
    return game && game->IsTutorialOn();
}
} // namespace

TutorialDialog::TutorialDialog() : kelDialogBox(0, false)
{
    theTutorial = this;
}

TutorialDialog::~TutorialDialog()
{
    // A later dialog may have taken the pointer over, and destroying this one must not clear it.
    if (theTutorial == this)
        theTutorial = nullptr;
    // std::exchange nulls the member before the delete runs, so the destructor of a control can't
    // reach a dangling pointer through the dialog.
    delete std::exchange(caption, nullptr);
    delete std::exchange(hintButton, nullptr);
    delete std::exchange(practiceBox, nullptr);
    for (TutorialTitle*& title : titles)
        delete std::exchange(title, nullptr);
    // The box is detached from its window before it is deleted, so this must stay ahead of the
    // delete.
    if (infoBox)
        infoBox->DetachWindow();
    delete std::exchange(infoBox, nullptr);
    delete std::exchange(closeBox, nullptr);
}

TutorialDialog* TutorialDialog::Current()
{
    return theTutorial;
}

// Drops the pointer without deleting the dialog, whose destructor then finds nothing to clear.
void TutorialDialog::Forget()
{
    theTutorial = nullptr;
}

void TutorialDialog::Build()
{
    SetPic(kPicture, 0);
    SetMessage("Tutorial", kCaptionFont);
    hintButton = new TutorialHintButton;
    DialogParts::PlaceButton(hintButton, this, "Hint", kHintX, kHintY, kPriority, 0);
    hintButton->Hide();
    practiceBox = new TutorialPracticeModeCheckBox;
    practiceBox->SetPlane(this);
    practiceBox->SetLabelFonts(35, 36, 51);
    practiceBox->SetView(DialogParts::kCheckView);
    practiceBox->SetLabelGap(20);
    practiceBox->InitButton(0, 0);
    practiceBox->SetPriority(kPriority);
    practiceBox->SetLabel("Practice mode");
    Game* game = TheCasinoGame();
    const int32_t room = CurrentRoom();
    // CurrentRoom gives -1 without a game, and the upper bound keeps the room inside the practice
    // array.
    if (game && room >= 0 &&
        room < static_cast<int32_t>(game->GetPlayerRecord(0)->practice.size()) &&
        game->GetPlayerRecord(0)->practice[room])
        practiceBox->Check();
    caption = DialogParts::MakeText(this, kFirstGroupFont, kCaptionX, kCaptionY, GetWidth() - 50,
                                    kLineHeight, kPriority, kLeftMiddle);
    for (int32_t topic = 0; topic < TutorialLesson::kTopics; ++topic)
    {
        auto* title = new TutorialTitle(static_cast<int16_t>(topic));
        title->SetPlane(this);
        title->SetAlignment(kLeftMiddle);
        title->SetFont(topic < 2 ? kFirstGroupFont : kSecondGroupFont);
        // Titles from topic 2 on are 10 narrower because PlaceWidgets indents them by 10 more, so
        // both groups end at the same right edge.
        title->SetWidth(GetWidth() - (topic < 2 ? 50 : 60));
        title->SetHeight(kLineHeight);
        title->Init();
        titles[topic] = title;
    }
    infoBox = new TutorialInfoBox(this);
    infoBox->Build();
    closeBox = new TutorialCloseBox;
    closeBox->SetPlane(this);
    closeBox->SetView(kCloseView);
    closeBox->InitButton(0, 0);
}

bool TutorialDialog::ValidTopic(int32_t topic) const
{
    return topic >= 0 && topic < TutorialLesson::kTopics;
}

void TutorialDialog::LoadLesson(int32_t number)
{
    if (TheORVOCore)
        return;
    // An unknown number leaves the lesson, the tip and the layout as they were. The menu's hint
    // item is still updated below, from whichever lesson is held.
    if (const TutorialLesson* found = TutorialLesson::Find(number))
    {
        lesson = *found;
        expanded = 0;
        pinned = 0;
        infoBox->Close();
        Refresh();
    }
    Game* game = TheCasinoGame();
    CasinoRoom* room = CasinoRoom::Current();
    CasinoMenu* menu = room ? room->GetMenuBar() : nullptr;
    if (!game || !game->IsAtGameTable() || !menu)
        return;
    if (lesson.hint && !game->IsTournamentPlay())
        menu->EnableItem(kHintItem);
    else
        menu->DisableItem(kHintItem);
}

void TutorialDialog::OpenIfTutorialOn()
{
    if (TutorialOn())
        Open();
}

// A null title or text leaves that part of the topic unchanged, so either can be replaced alone.
void TutorialDialog::SetTopicText(int32_t topic, const char* title, const char* text)
{
    if (!ValidTopic(topic))
        return;
    if (title)
        lesson.topics[topic].SetTitle(title);
    if (text)
        lesson.topics[topic].SetText(text);
    OpenIfTutorialOn();
}

void TutorialDialog::SetTopicPictures(int32_t topic, int32_t view, int32_t secondView,
                                      int32_t secondX, int32_t secondY)
{
    if (!ValidTopic(topic))
        return;
    TutorialTopic& tip = lesson.topics[topic];
    tip.view = view;
    tip.secondView = secondView;
    tip.secondX = secondX;
    tip.secondY = secondY;
    OpenIfTutorialOn();
}

void TutorialDialog::ShowHint()
{
    if (!TutorialOn())
        return;
    hintButton->DoAction(1);
    // Both flags are set before Refresh so that the layout is the expanded one. The pin stops
    // Update from collapsing the window again while the mouse is still elsewhere.
    pinned = 1;
    expanded = 1;
    Open();
    infoBox->Close();
    Refresh();
    TutorialTitle* strategy = titles[TutorialLesson::kStrategyTopic];
    // A title's rectangle is relative to the dialog, so the dialog's own position is added. The
    // tip starts at the title's right edge, 4 above its top.
    ShowTipBeside(TutorialLesson::kStrategyTopic,
                  GetLeft() + strategy->GetRect().left + strategy->GetWidth(),
                  GetTop() + strategy->GetRect().top - 4);
}

void TutorialDialog::Open()
{
    Show();
}

void TutorialDialog::Close()
{
    Hide();
    hintButton->Hide();
    for (TutorialTitle* title : titles)
        title->Hide();
    closeBox->Hide();
    infoBox->Close();
}

void TutorialDialog::ReleaseHint()
{
    // Once unpinned, the window follows the mouse again, and the next Update may collapse it.
    pinned = 0;
    Show();
}

void TutorialDialog::TrackMouse(int32_t x, int32_t y)
{
    mouseX = x;
    mouseY = y;
}

void TutorialDialog::HighlightTitle(int32_t topic)
{
    for (int32_t index = 0; index < kListed; ++index)
        titles[index]->SetHighlight(index == topic, lesson.topics[index].HasText());
}

int32_t TutorialDialog::BackgroundCel() const
{
    if (IsCollapsed() || !lesson.topics[0].HasTitle())
        return 0;
    // The cel grows with the number of titled rows in the second group. With topics 2 and 3 titled
    // and 4 empty the loop returns 3; with none empty the result is 8. Topic 1 is not checked.
    for (int32_t k = 2; k < kListed; ++k)
        if (!lesson.topics[k].HasTitle())
            return k - 1;
    return 8;
}

void TutorialDialog::Refresh()
{
    SetPic(kPicture, BackgroundCel());
    PlaceWidgets(IsCollapsed());
}

void TutorialDialog::PlaceWidgets(bool collapsed)
{
    const bool open = !collapsed && lesson.topics[0].HasTitle();
    hintButton->MoveTo(kHintX, kHintY);
    open&& lesson.hint ? hintButton->Show() : hintButton->Hide();
    practiceBox->MoveTo(kPracticeX, kPracticeY);
    // Starts from the expanded state, and any one match in the list of rooms turns it off for
    // good.
    bool practice = open;
    for (int32_t room : kNoPracticeRooms)
        practice = practice && CurrentRoom() != room;
    practice ? practiceBox->Show() : practiceBox->Hide();
    caption->SetText(lesson.caption);
    !collapsed&& lesson.caption[0] ? caption->Show() : caption->Hide();
    for (int32_t topic = 0; topic < kListed; ++topic)
    {
        TutorialTitle* title = titles[topic];
        // Rows are 15 apart, and the second group drops by another 45: topic 1 lands at 83 and
        // topic 2 at 143. The gap holds the practice box at 100 and the caption at 128.
        const int32_t y = kTitleY + 15 * topic + (topic >= 2 ? kSecondGroupDrop : 0);
        title->MoveTo(topic < 2 ? 15 : 25, y);
        title->SetPriority(kPriority);
        title->SetText(lesson.topics[topic].title);
        !collapsed&& lesson.topics[topic].HasTitle() ? title->Show() : title->Hide();
    }
    // Hidden after the loop, which may have shown them: the tips of these two topics belong to the
    // practice box and the hint button instead of a title row.
    titles[TutorialLesson::kPracticeTopic]->Hide();
    titles[TutorialLesson::kHintTopic]->Hide();
    closeBox->MoveTo(kCloseX, kCloseY);
    closeBox->SetPriority(kPriority);
    closeBox->Show();
}

bool TutorialDialog::MouseInWindow() const
{
    const int32_t x = mouseX - GetLeft();
    const int32_t y = mouseY - GetTop();
    // The shadow on the right and bottom doesn't count as inside, so at a width of 200 x must be
    // from 1 to 180.
    return x > 0 && x <= GetWidth() - kShadow && y > 0 && y <= GetHeight() - kShadow;
}

bool TutorialDialog::MouseInBox() const
{
    if (!infoBox->IsShown() || infoBox->GetTopic() < 0)
        return false;
    const int32_t x = mouseX - infoBox->GetLeft();
    const int32_t y = mouseY - infoBox->GetTop();
    return x > 0 && x < infoBox->GetWidth() && y > 0 && y < infoBox->GetHeight();
}

void TutorialDialog::ShowTipBeside(int32_t topic, int32_t x, int32_t y)
{
    infoBox->MoveTo(x, y);
    infoBox->ShowTopic(topic, lesson.topics[topic]);
}

// Returns true when the mouse is over a control that has a tip, whether the tip was just opened or
// was already up.
bool TutorialDialog::ShowTipUnderMouse()
{
    const int32_t x = mouseX - GetLeft();
    const int32_t y = mouseY - GetTop();
    TutorialTitle* first = titles[0];
    const int32_t besideX = GetLeft() + first->GetRect().left + first->GetWidth();
    const auto offer = [&](kelFeature* control, int32_t topic)
    {
        if (!control->ContainsPoint(x, y))
            return false;
        // Update calls this repeatedly, so a tip that is already showing is left alone and not
        // closed and reopened each time.
        if (infoBox->GetTopic() != topic)
        {
            infoBox->Close();
            // Tips for the hint button and practice box open at the right edge of the first title,
            // while a title's tip opens at its own right edge.
            const int32_t tipX = control == hintButton || control == practiceBox
                                     ? besideX
                                     : GetLeft() + control->GetRect().left + control->GetWidth();
            ShowTipBeside(topic, tipX, GetTop() + control->GetRect().top - 4);
            Refresh();
        }
        return true;
    };
    if (offer(hintButton, TutorialLesson::kHintTopic) ||
        offer(practiceBox, TutorialLesson::kPracticeTopic))
        return true;
    for (int32_t topic = 0; topic < kListed; ++topic)
        if (offer(titles[topic], topic))
            return true;
    return false;
}

void TutorialDialog::Update()
{
    kelDialogBox::Update();
    if (IsHidden())
        return;
    const bool inside = MouseInWindow();
    // The mouse has reached the pinned window or its tip, so from here on the ordinary mouse rules
    // apply.
    if (pinned && (inside || MouseInBox()))
    {
        pinned = 0;
        Refresh();
    }
    if (IsDragging())
        return;
    // Tips come before the pin and window tests because a control under the mouse settles the
    // matter: the window stays as it is.
    if (expanded && ShowTipUnderMouse())
        return;
    if (pinned)
        return;
    if (inside)
    {
        if (!expanded)
        {
            expanded = 1;
            infoBox->Close();
            Refresh();
        }
        return;
    }
    // With the mouse outside both window and tip, the tip closes here and the window collapses
    // just below. While the mouse is over the tip both stay, so the player can move onto it from a
    // title.
    if (infoBox->GetTopic() >= 0 && !MouseInBox())
    {
        infoBox->Close();
        Refresh();
    }
    if (expanded && !MouseInBox())
    {
        expanded = 0;
        Refresh();
    }
}

int32_t TutorialDialog::HandleEvent(kelEvent& event)
{
    if (event.type == kelEvent::kButtonDown && IsShown())
    {
        // Event positions are relative to the dialog here. The strip is its top 25 rows without
        // the shadow on the right.
        const bool inStrip = event.x >= 0 && event.x <= GetWidth() - kShadow && event.y >= 0 &&
                             event.y <= kStripHeight;
        // A press on the close box goes straight to it and skips both the tip handling and the
        // base dialog.
        if (inStrip && closeBox->ContainsPoint(event.x, event.y))
            return closeBox->HandleEvent(event);
        if (inStrip)
        {
            infoBox->Close();
            Refresh();
        }
        else if (infoBox->IsShown() && infoBox->GetTopic() >= 0)
        {
            // The topic is read before the box closes, then shown again from the lesson at the
            // same place.
            const int32_t topic = infoBox->GetTopic();
            infoBox->Close();
            infoBox->ShowTopic(topic, lesson.topics[topic]);
        }
    }
    return kelDialogBox::HandleEvent(event);
}

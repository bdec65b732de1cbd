/*
 * Drives the tutorial window of a table room and checks its lesson data, its opening and
 * collapsing, its tip box, pinned hints and saved switches. SetUp writes plain pictures first,
 * then EnterTable seats a player and runs one frame to bring the room in, after which
 * TutorialDialog::Current gives the window if the room has one. Tests load a lesson and move the
 * mouse; each move is handled by the table and followed by the window's Update, after which the
 * new state is read. Lesson 1 serves as the case without a hint and lesson 3 as the case with one.
 */
#include "casino/room/CasinoMenu.h"
#include "casino/tutorial/TutorialCloseBox.h"
#include "casino/tutorial/TutorialDialog.h"
#include "casino/tutorial/TutorialHintButton.h"
#include "casino/tutorial/TutorialInfoBox.h"
#include "casino/tutorial/TutorialLesson.h"
#include "casino/tutorial/TutorialPracticeModeCheckBox.h"
#include "casino/tutorial/TutorialTitle.h"
#include "engine/kel/kelPopUpMenuItem.h"
#include "tests/casino/TableKitFixture.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace
{
using namespace table_kit;

// Stands in for a real game's table: it shows nothing and records each hint flag, so a test can
// see what the tutorial asked for and how often.
class HintTable : public TableRoom
{
public:
    void ShowHint(int32_t flag) override { hints.push_back(flag); }
    std::vector<int32_t> hints;
};

class TutorialTest : public TableKitTest
{
protected:
    void SetUp() override
    {
        TableKitTest::SetUp();
        tex::Picture window;
        AddCel(window, 0, SolidCel(190, 45, 3));
        // Cel 1 is 168 pixels high and each further one is 15 higher, up to 168 + 15 * 7 = 273 for
        // cel 8. Cel 0 is only 45 high.
        for (int32_t cel = 1; cel <= 8; ++cel)
            AddCel(window, 0, SolidCel(190, 168 + 15 * (cel - 1), 3));
        Write(TutorialDialog::kPicture, window);
        tex::Picture button;
        for (int32_t look = 0; look < 8; ++look)
            AddCel(button, 0, SolidCel(40, 14, 4));
        Write(1003, button);
        Write(TutorialDialog::kCloseView, button);
    }

    // The player is planned and the room put in game->next before the request, since the frame
    // that follows makes the change. The returned reference is good only while that room lasts.
    HintTable& EnterTable(int32_t roomNumber = kBlackjack)
    {
        Casino();
        PlanHuman(0, "Ann", MakeMoney(1'000, 0), 1);
        auto* table = new HintTable;
        game->next = table;
        game->RequestRoom(roomNumber);
        RunOneFrame(*game);
        return *table;
    }

    // The mouse moves to a point of the screen and a frame runs.
    void MoveMouse(HintTable& table, int32_t x, int32_t y)
    {
        kelEvent event;
        event.type = kelEvent::kMouseMove;
        event.x = x;
        event.y = y;
        event.plane = table.GetBasePlane();
        table.HandleEvent(event);
        // Update is called directly, so a tutorial window must exist. Without this call the window
        // would not yet have reacted to the move.
        TutorialDialog::Current()->Update();
    }

    // A missing item counts as disabled, so a false result does not prove that the item is in the
    // menu.
    bool ItemEnabled(HintTable& table, int32_t id)
    {
        kelPopUpMenuItem* item = table.GetMenuBar()->FindItem(id);
        return item && item->IsEnabled();
    }
};

TEST_F(TutorialTest, TheLessonTableHoldsEveryGamesTipsAndHintFlags)
{
    // Indexed by game number. Lesson 0 is an empty entry with no caption, and its topics are not
    // checked.
    constexpr int32_t kHintFlags[13] = {0, 0, 1, 1, 1, 1, 0, 1, 0, 1, 1, 0, 0};
    for (int32_t number = 0; number < 13; ++number)
    {
        const TutorialLesson* lesson = TutorialLesson::Find(number);
        ASSERT_NE(lesson, nullptr) << number;
        EXPECT_EQ(lesson->hint, kHintFlags[number]) << number;
        EXPECT_STREQ(lesson->caption, number == 0 ? "" : "Tips");
        if (number == 0)
            continue;
        EXPECT_STREQ(lesson->topics[TutorialLesson::kStrategyTopic].title, "Strategy");
        EXPECT_TRUE(lesson->topics[TutorialLesson::kPracticeTopic].HasText()) << number;
        for (const TutorialTopic& topic : lesson->topics)
            EXPECT_EQ(topic.height, TutorialTopic::kFitHeight);
    }
    // Valid numbers run from 0 to 12; one past the end gives null, not the last lesson.
    EXPECT_EQ(TutorialLesson::Find(13), nullptr);
    EXPECT_STREQ(TutorialLesson::Find(4)->topics[2].title, "Hot Keys");
    EXPECT_EQ(TutorialLesson::Find(4)->topics[2].width, 200);
    EXPECT_STREQ(TutorialLesson::Find(10)->topics[8].title, "Statistics");
    EXPECT_STREQ(TutorialLesson::Find(4)->topics[10].title, "Tutorial Character");
}

TEST_F(TutorialTest, LongTitlesAndTextsAreCutAndTerminated)
{
    // Both strings are longer than their fields, so each must keep size - 1 characters and leave
    // the last place for the terminator.
    TutorialTopic topic;
    topic.SetTitle(std::string(100, 't').c_str());
    topic.SetText(std::string(3'000, 'x').c_str());
    EXPECT_EQ(std::strlen(topic.title), TutorialTopic::kTitleSize - 1);
    EXPECT_EQ(std::strlen(topic.text), TutorialTopic::kTextSize - 1);
}

TEST_F(TutorialTest, TheWindowOpensUnderTheMouseAndCollapsesWhenItLeaves)
{
    HintTable& table = EnterTable();
    TutorialDialog* tutorial = TutorialDialog::Current();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->IsShown()) << "the tutorial is on for a new player";
    tutorial->LoadLesson(1);
    MoveMouse(table, 600, 400);
    EXPECT_TRUE(tutorial->IsCollapsed());
    EXPECT_FALSE(tutorial->GetTitle(0)->IsVisible());
    EXPECT_TRUE(tutorial->GetCloseBox()->IsVisible());
    EXPECT_FALSE(ItemEnabled(table, TutorialDialog::kHintItem)) << "lesson 1 has no hint";

    // A point 50 across and 10 down lies inside the 45-pixel cel as well as the taller ones, so it
    // hits the window whether collapsed or expanded.
    MoveMouse(table, tutorial->GetLeft() + 50, tutorial->GetTop() + 10);
    EXPECT_TRUE(tutorial->IsExpanded());
    EXPECT_TRUE(tutorial->GetTitle(0)->IsVisible());
    EXPECT_STREQ(tutorial->GetTitle(2)->GetText(), "Deal Animation");
    EXPECT_EQ(tutorial->GetTitle(2)->GetRect().top, 143);
    EXPECT_FALSE(tutorial->GetHintButton()->IsVisible());
    EXPECT_TRUE(tutorial->GetPracticeBox()->IsVisible());

    tutorial->LoadLesson(3);
    EXPECT_TRUE(ItemEnabled(table, TutorialDialog::kHintItem));
    // The failed load must leave lesson 3 whole, because the hint button is checked against it
    // after the next move.
    tutorial->LoadLesson(99);
    EXPECT_EQ(tutorial->GetLesson().number, 3) << "an unknown lesson keeps the one on show";
    MoveMouse(table, tutorial->GetLeft() + 50, tutorial->GetTop() + 10);
    EXPECT_TRUE(tutorial->GetHintButton()->IsVisible());

    // This point is near the bottom right corner of the screen, away from the window.
    MoveMouse(table, 630, 470);
    EXPECT_TRUE(tutorial->IsCollapsed());
}

TEST_F(TutorialTest, ATipUnderTheMouseShowsItsTextInABoxFittedToIt)
{
    HintTable& table = EnterTable();
    TutorialDialog* tutorial = TutorialDialog::Current();
    tutorial->LoadLesson(1);
    // A known short text replaces the lesson's own, so the box is fitted to something small.
    tutorial->SetTopicText(0, nullptr, "One line.");
    MoveMouse(table, tutorial->GetLeft() + 50, tutorial->GetTop() + 10);
    TutorialTitle* betting = tutorial->GetTitle(0);
    // The first move expanded the window and made the titles visible; this one goes 2 pixels
    // inside the first title. Title rectangles are relative to the window, so its corner is added.
    MoveMouse(table, tutorial->GetLeft() + betting->GetRect().left + 2,
              tutorial->GetTop() + betting->GetRect().top + 2);
    TutorialInfoBox* box = tutorial->GetInfoBox();
    EXPECT_EQ(box->GetTopic(), 0);
    EXPECT_TRUE(box->IsShown());
    EXPECT_EQ(box->GetWidth(), 400);
    // The width is fixed at 400 and the height follows the wrapped text plus 20 pixels. The box
    // starts where the title ends.
    EXPECT_EQ(box->GetHeight(), box->GetText()->GetWrappedHeight() + 20);
    EXPECT_EQ(box->GetLeft(), tutorial->GetLeft() + betting->GetRect().left + betting->GetWidth());
}

TEST_F(TutorialTest, AGamesHintPinsTheStrategyTipUntilThePlayersNextPress)
{
    HintTable& table = EnterTable();
    TutorialDialog* tutorial = TutorialDialog::Current();
    tutorial->LoadLesson(3);
    tutorial->SetTopicText(TutorialLesson::kStrategyTopic, nullptr, "Stand on 17.");
    // One call does two things: it passes the lesson's flag, 1 for lesson 3, to the room once, and
    // it pins the strategy tip open.
    tutorial->ShowHint();
    EXPECT_EQ(table.hints, std::vector<int32_t>{1});
    EXPECT_TRUE(tutorial->IsPinned());
    EXPECT_EQ(tutorial->GetInfoBox()->GetTopic(), TutorialLesson::kStrategyTopic);
    MoveMouse(table, 630, 470);
    EXPECT_TRUE(tutorial->IsPinned()) << "a pinned hint stays while the mouse is away";

    // The press only removes the pin. The window collapses and the tip goes (topic -1) at the next
    // update, which the repeated move to the same point brings.
    Click(table, 630, 470);
    EXPECT_FALSE(tutorial->IsPinned());
    MoveMouse(table, 630, 470);
    EXPECT_TRUE(tutorial->IsCollapsed());
    EXPECT_EQ(tutorial->GetInfoBox()->GetTopic(), -1);
}

TEST_F(TutorialTest, TheCloseBoxAndPracticeBoxChangeOnlyThisGameAndSaveAtOnce)
{
    HintTable& table = EnterTable();
    TutorialDialog* tutorial = TutorialDialog::Current();
    // The actions are called directly, without a click. Each one flips its switch for the current
    // game: practice goes on, the tutorial goes off.
    tutorial->GetPracticeBox()->DoAction(0);
    tutorial->GetCloseBox()->DoAction(0);
    PlayerRecord saved;
    // The record is read from the player file and not from the seat, so this fails if the change
    // was only made in memory.
    ASSERT_FALSE(PlayerFile::Find("Ann", saved).empty());
    EXPECT_EQ(saved.practice[kBlackjack], 1);
    EXPECT_EQ(saved.tutorial[kBlackjack], 0);
    EXPECT_EQ(saved.tutorial[1], 1) << "craps keeps its tutorial";
    EXPECT_TRUE(tutorial->IsHidden());
    EXPECT_FALSE(table.GetMenuBar()->FindItem(CasinoRoom::kTutorialModeItem)->IsChecked());
}

TEST_F(TutorialTest, NoWindowAtKenoOrInATournament)
{
    EnterTable(2);
    EXPECT_EQ(TutorialDialog::Current(), nullptr);
    // Tournament play is set before the table is entered, so the room is built under it.
    Casino().SetTournamentPlay(1);
    HintTable& table = EnterTable();
    // Either outcome is accepted here: no window at all, or one that exists but stays hidden.
    EXPECT_TRUE(TutorialDialog::Current() == nullptr || TutorialDialog::Current()->IsHidden());
    game->SetTournamentPlay(0);
    (void)table;
}
} // namespace

/*
 * Exercises a group of tabs in a small scene by selecting them through code and mouse messages,
 * then reading back checks, fonts, cels, positions, priorities and page visibility. The fixture
 * must set up the group first, because each new tab is added to it before the tab's own Init.
 * Every tab gets one page feature, stored in creation order, so a page and its tab share an index.
 * The tab subclass counts its actions instead of performing them, which shows how often a
 * selection acted.
 */
#include "engine/kel/kelTab.h"

#include "engine/kel/kelTabGroup.h"
#include "engine/kel/kelText.h"
#include "tests/engine/kel/WidgetFixture.h"

#include <vector>

namespace
{
using Kind = PlatformMessage::Kind;

class CountingTab : public kelTab
{
public:
    using kelTab::kelTab;
    void DoAction(int32_t) override { ++actions; }
    int32_t actions = 0;
};

class kelTabTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        group = new kelTabGroup;
        group->SetPlane(Base());
        // The tests below see 5 on an unselected tab, 36 on an unselected tab under the mouse and
        // 35 on the selected one.
        group->SetTabFonts(5, 36, 35, 47);
        group->Init();
    }

    // A tab of `value` at (x, y), with a page of one feature.
    CountingTab* Tab(int32_t value, int32_t x, int32_t y)
    {
        auto* tab = new CountingTab(value, 0, 0, 0);
        tab->SetPlane(Base());
        tab->SetView(kControlView);
        tab->SetLabel("Tab");
        group->AddTab(tab);
        tab->Init();
        tab->MoveTo(x, y);
        tab->Show();
        auto* member = new kelFeature;
        tab->AddToPage(member);
        // Adding the member a second time makes the visibility checks cover a duplicate entry too.
        tab->AddToPage(member);
        member->Init();
        pages.push_back(member);
        return tab;
    }

    kelTabGroup* group = nullptr;
    std::vector<kelFeature*> pages;
};
} // namespace

TEST_F(kelTabTest, APressSelectsTheTabShowsItsPageAndHidesTheOthers)
{
    CountingTab* first = Tab(0, 100, 80);
    CountingTab* second = Tab(1, 150, 80);
    group->SelectValue(0);
    EXPECT_EQ(first->actions, 1);
    EXPECT_TRUE(pages[0]->IsVisible());
    EXPECT_FALSE(pages[1]->IsVisible());
    EXPECT_EQ(first->GetLabel()->GetFont(), 35);
    EXPECT_EQ(first->GetLabel()->GetRect(), (Rect{100, 80, 140, 100})) << "the whole tab";

    // The tabs are 40 x 20, so x 160 falls in the second one (150 to 190) and misses the first
    // (100 to 140).
    Send(Kind::LeftDown, 160, 90);
    EXPECT_EQ(second->actions, 1) << "on the press";
    EXPECT_TRUE(second->IsChecked());
    EXPECT_FALSE(first->IsChecked());
    EXPECT_TRUE(pages[1]->IsVisible());
    EXPECT_FALSE(pages[0]->IsVisible());
    EXPECT_EQ(first->GetLabel()->GetFont(), 5);
    EXPECT_EQ(second->GetPriority(), 100);
    EXPECT_EQ(first->GetPriority(), 80);
    EXPECT_EQ(Room()->GetCapturePlane(), nullptr);
    Send(Kind::LeftUp, 160, 90);
    EXPECT_EQ(second->actions, 1) << "the release adds nothing";

    // Under the mouse the selected tab keeps its font; the other shows its pressed one.
    Send(Kind::MouseMove, 160, 90);
    EXPECT_EQ(second->GetLabel()->GetFont(), 35);
    EXPECT_EQ(second->GetCel(), 4);
    Send(Kind::MouseMove, 110, 90);
    EXPECT_EQ(first->GetLabel()->GetFont(), 36);
    EXPECT_EQ(first->GetCel(), 0);
    first->Disable();
    EXPECT_EQ(first->GetCel(), 1);
}

TEST_F(kelTabTest, SelectingABackRowTradesItWithTheFrontRow)
{
    std::vector<CountingTab*> tabs;
    for (int32_t row = 0; row < 3; ++row)
        for (int32_t column = 0; column < 2; ++column)
            tabs.push_back(Tab(2 * row + column, 100 + 50 * column, 40 + 20 * row));
    tabs[1]->Check();
    // The rows start at y 40, 60 and 80. Tab 1 sits in the back row at 40, so tabs 0 and 1 trade
    // places with tabs 4 and 5 at 80, while the middle row stays at 60.
    const int32_t expectedY[] = {80, 80, 60, 60, 40, 40};
    for (size_t i = 0; i < tabs.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(tabs[i]->GetY(), expectedY[i]);
        // An unselected tab takes its y as its priority, so nearer rows lie on top; the selected
        // tab is raised to 100.
        EXPECT_EQ(tabs[i]->GetPriority(), i == 1 ? 100 : expectedY[i]);
        EXPECT_EQ(tabs[i]->GetLabel()->GetY(), expectedY[i]);
    }
    // A tab of the front row moves nothing.
    tabs[0]->Check();
    EXPECT_EQ(tabs[0]->GetY(), 80);
    EXPECT_EQ(tabs[4]->GetY(), 40);
    EXPECT_EQ(tabs[1]->GetPriority(), 80);
}

TEST_F(kelTabTest, TabsAndTheirGroupForgetEachOtherWhenDeleted)
{
    CountingTab* first = Tab(0, 100, 80);
    delete group;
    group = nullptr;
    // With its group gone, the tab must still show its own page.
    first->Check();
    EXPECT_TRUE(pages[0]->IsVisible());
    EXPECT_EQ(first->GetTabGroup(), nullptr);
}

/*
 * Drives a list box through its own calls, mouse messages and events, and checks selection,
 * scrolling, row numbering and text search. MakeList builds a list over a solid picture whose
 * height decides how many rows fit, and most tests use the one with room for six. Selection and
 * scrolling are tied together: selecting a row outside the view moves the top row, and the scroll
 * bar's state follows the row count. RecordingListBox keeps the reported selections, so tests can
 * compare them with the list's current state.
 */
#include "engine/kel/kelListBox.h"

#include "engine/kel/ListBoxScroll.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelListText.h"
#include "engine/kel/kelScroller.h"
#include "engine/kel/kelView.h"
#include "tests/engine/kel/ControlFixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
using Kind = PlatformMessage::Kind;

// Logs the reported indexes in order, so a test sees how often the list reported as well as what.
class RecordingListBox : public kelListBox
{
public:
    void SelectionChanged(int32_t index) override { changes.push_back(index); }
    std::vector<int32_t> changes;
};

class kelListBoxTest : public ControlTest
{
protected:
    static constexpr int32_t kBackground = 620;
    static constexpr int32_t kShortBackground = 624;
    static constexpr int32_t kFlatBackground = 625;
    // WritePictures writes nothing under this number, so a list given it has no background to
    // measure.
    static constexpr int32_t kMissingBackground = 626;
    static constexpr int32_t kArrowView = 621;
    static constexpr int32_t kThumbView = 623;
    static constexpr uint32_t kBackgroundColour = 0x406040;
    static constexpr uint32_t kSelectedBar = 0x050582;
    // The background at (100, 100); rows from (104, 104), 80 wide.
    static constexpr int32_t kRowX = 104;
    static constexpr int32_t kRowY = 104;

    void WritePictures() override
    {
        SolidPicture(kBackground, 100, 100, kBackgroundColour);
        SolidPicture(kShortBackground, 100, 95, kBackgroundColour);
        SolidPicture(kFlatBackground, 100, 7, kBackgroundColour);
        SolidPicture(kArrowView, 16, 10, 0xE01010);
        SolidPicture(kThumbView, 16, 10, 0x10E010);
    }

    // The background and the row geometry are set before the first row is added, and Show comes
    // last. The rows are named by their index at creation, so after a removal the text still tells
    // which row it was.
    RecordingListBox* MakeList(int32_t rows, int32_t view = kBackground)
    {
        auto* list = new RecordingListBox;
        list->SetPlane(Base());
        list->Create(kArrowView, kArrowView, kThumbView);
        list->SetView(view);
        list->PlaceAt(100, 100);
        list->SetView(view);
        list->SetRowOrigin(kRowX, kRowY);
        list->SetRowWidth(80);
        for (int32_t i = 0; i < rows; ++i)
            AddRow(list, ("row" + std::to_string(i)).c_str());
        list->Show();
        return list;
    }

    // The row has its height before the list takes it, and gets its text only after Init.
    static void AddRow(kelListBox* list, const char* text)
    {
        auto* row = new kelListText;
        row->SetHeight(kelListBox::kRowHeight);
        row->SetPriority(5);
        list->AddItem(row)->Init();
        row->SetText(text);
    }

    // Relies on GetItem returning null past the last row to end the loop. It also checks that each
    // row's stored index matches its place, so comparing the texts after a removal or a sort tests
    // the renumbering too.
    static std::vector<std::string> Texts(kelListBox* list)
    {
        std::vector<std::string> texts;
        for (int32_t i = 0; kelListText* row = list->GetItem(i); ++i)
        {
            EXPECT_EQ(row->GetIndex(), i);
            texts.emplace_back(row->GetText());
        }
        return texts;
    }
};
} // namespace

TEST_F(kelListBoxTest, TheBackgroundDecidesHowManyRowsFit)
{
    EXPECT_EQ(MakeList(0)->GetVisibleRows(), 6);
    kelListBox* list = MakeList(0, kShortBackground);
    EXPECT_EQ(list->GetVisibleRows(), 5);
    // The scroll bar stands at the background's right edge.
    EXPECT_EQ(list->GetScrollBar()->GetX(), 184);
    EXPECT_EQ(list->GetScrollBar()->GetY(), 102);
    EXPECT_EQ(list->GetScrollBar()->GetHeight(), 89);
}

// Without room for a row (a picture under 8 pixels high, or none) the list shows no rows and
// neither a selection nor the bar scrolls it.
TEST_F(kelListBoxTest, ABackgroundWithoutRoomForARowShowsAndScrollsNothing)
{
    for (int32_t view : {kFlatBackground, kMissingBackground})
    {
        RecordingListBox* list = MakeList(3, view);
        EXPECT_EQ(list->GetVisibleRows(), 0) << view;
        list->Select(2);
        list->ScrollTo(3);
        EXPECT_EQ(list->GetTopRow(), 0) << view;
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_FALSE(list->GetItem(i)->IsVisible()) << view << " row " << i;
        // The next list is placed at the same spot, so this one is hidden first.
        list->Hide();
    }
}

TEST_F(kelListBoxTest, ASelectionOutOfViewScrollsIntoView)
{
    RecordingListBox* list = MakeList(10);
    EXPECT_TRUE(list->GetScrollBar()->IsEnabled()) << "the seventh row overflows";
    EXPECT_FALSE(list->GetItem(6)->IsVisible());
    // Row 8 lies below the view and becomes its last row: with six rows showing, the top is 8 - 6
    // + 1 = 3 and rows 3 to 8 are visible.
    list->Select(8);
    EXPECT_EQ(list->GetTopRow(), 3);
    EXPECT_EQ(list->GetItem(8)->GetY(), kRowY + 5 * kelListBox::kRowHeight);
    EXPECT_FALSE(list->GetItem(2)->IsVisible());
    EXPECT_FALSE(list->GetItem(9)->IsVisible());
    // Row 1 lies above the view and becomes its first row, so the top is 1 and not the smallest
    // value that would show it.
    list->Select(1);
    EXPECT_EQ(list->GetTopRow(), 1);
    EXPECT_EQ(list->GetSelectedIndex(), 1);
    EXPECT_STREQ(list->GetSelectedText(), "row1");
    EXPECT_EQ(list->changes, (std::vector<int32_t>{8, 1}));
    // A selection in view scrolls nothing.
    list->Select(4);
    EXPECT_EQ(list->GetTopRow(), 1);

    Repaint();
    // Row 4 stands 4 - 1 = 3 places below the top. The sample is taken far to the right, past the
    // short text, so that it reads the bar and not a letter.
    const int32_t barY = kRowY + 3 * kelListBox::kRowHeight + 12;
    EXPECT_EQ(PixelAt(kRowX + 70, barY), kSelectedBar);
    EXPECT_EQ(PixelAt(kRowX + 70, barY - kelListBox::kRowHeight), kBackgroundColour);
}

TEST_F(kelListBoxTest, RowsAreSelectedOnThePressAndTheBarScrollsTheList)
{
    RecordingListBox* list = MakeList(10);
    Send(Kind::LeftDown, kRowX + 20, kRowY + 2 * kelListBox::kRowHeight + 3);
    // Checked before the release is sent, which shows that the press alone selects.
    EXPECT_EQ(list->GetSelectedIndex(), 2);
    Send(Kind::LeftUp, kRowX + 20, kRowY + 2 * kelListBox::kRowHeight + 3);
    EXPECT_FALSE(list->GetItem(2)->IsPressed());

    // The forward arrow steps one row, the track below the thumb a page less one row.
    const int32_t arrowX = list->GetScrollBar()->GetX() + 8;
    Click(arrowX, 190);
    EXPECT_EQ(list->GetTopRow(), 1);
    // A page less one row is 5, which would give 1 + 5 = 6, but ten rows with six in view cannot
    // start beyond 10 - 6 = 4. The thumb therefore stands at its maximum.
    Click(arrowX, 170);
    EXPECT_EQ(list->GetTopRow(), 4);
    EXPECT_EQ(list->GetScrollBar()->GetThumb()->GetY(),
              list->GetScrollBar()->GetThumb()->GetMaximum());
    Click(arrowX, 105);
    EXPECT_EQ(list->GetTopRow(), 3);
    EXPECT_EQ(list->GetItem(3)->GetY(), kRowY);
    EXPECT_TRUE(list->GetItem(3)->IsVisible());
}

TEST_F(kelListBoxTest, RemovingRowsRenumbersAndSelectsTheNextOne)
{
    RecordingListBox* list = MakeList(7);
    list->Select(6);
    list->RemoveItem(6);
    EXPECT_EQ(list->GetSelectedIndex(), 5) << "the new last row";
    EXPECT_FALSE(list->GetScrollBar()->IsEnabled()) << "all rows fit again";
    // The removed row was not the selected one, yet the selection moves from 5 to index 2, where
    // row3 now stands.
    list->RemoveItem(2);
    EXPECT_EQ(list->GetSelectedIndex(), 2);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"row0", "row1", "row3", "row4", "row5"}));
    // An index past the end is ignored, so the count stays at 5.
    list->RemoveItem(9);
    EXPECT_EQ(list->GetCount(), 5);
    list->RemoveAllItems();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    EXPECT_STREQ(list->GetSelectedText(), "");
}

TEST_F(kelListBoxTest, TextsAreFoundExactlyOrWithoutCase)
{
    RecordingListBox* list = MakeList(0);
    // Two rows differ only in case, at indexes 1 and 3, so an exact search and one without case
    // give different answers.
    for (const char* text : {"Bea", "al", "Cy", "AL"})
        AddRow(list, text);
    EXPECT_EQ(list->IndexOfText("AL", false), 3);
    EXPECT_EQ(list->IndexOfText("AL", true), 1);
    EXPECT_FALSE(list->ContainsText("cy", false));
    EXPECT_TRUE(list->ContainsText("cy", true));

    // Every match is selected, not just the first, and the last one reported is 3.
    list->SelectText("al", true);
    EXPECT_TRUE(list->GetItem(1)->IsSelected());
    EXPECT_TRUE(list->GetItem(3)->IsSelected());
    EXPECT_EQ(list->changes.back(), 3);
    // A text that is not found falls back to row 0 and drops the earlier matches; ClearSelection
    // is what leaves no selection at all.
    list->SelectText("nobody", false);
    EXPECT_EQ(list->GetSelectedIndex(), 0);
    EXPECT_FALSE(list->GetItem(3)->IsSelected());
    list->ClearSelection();
    EXPECT_EQ(list->GetSelectedIndex(), -1);

    list->Sort(
        [](const kelObject* a, const kelObject* b)
        {
            // GetText is not const: the rows are the list's own.
            auto text = [](const kelObject* row)
            { return static_cast<kelListText*>(const_cast<kelObject*>(row))->GetText(); };
            return std::strcmp(text(a), text(b));
        });
    // strcmp puts capitals before small letters, so "al" comes last.
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"AL", "Bea", "Cy", "al"}));
}

TEST_F(kelListBoxTest, TheSteppingEventMovesTheSelectionByOneRow)
{
    RecordingListBox* list = MakeList(10);
    list->Select(5);
    kelEvent step;
    step.type = kelEvent::kCharacter;
    step.modifiers = 32;
    step.key = 2;
    EXPECT_EQ(list->HandleEvent(step), 1);
    // Rows 0 to 5 were in view, so stepping from 5 to 6 also scrolls by one.
    EXPECT_EQ(list->GetSelectedIndex(), 6);
    EXPECT_EQ(list->GetTopRow(), 1);
    // The same event object is sent again, so its claimed mark is cleared before each reuse.
    step.claimed = 0;
    step.key = 1;
    // Six steps bring the selection from 6 to 0; the two extra ones check that it stops there and
    // does not wrap.
    for (int i = 0; i < 8; ++i, step.claimed = 0)
        list->HandleEvent(step);
    EXPECT_EQ(list->GetSelectedIndex(), 0);
    EXPECT_EQ(list->GetTopRow(), 0);
    // A plain character is not the stepping event.
    kelEvent typed;
    typed.type = kelEvent::kCharacter;
    typed.key = 2;
    EXPECT_EQ(list->HandleEvent(typed), 0);
}

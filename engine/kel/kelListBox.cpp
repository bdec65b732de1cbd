/*
 * Keeps a column of text rows of which a window of visibleRows, starting at topRow, is placed and
 * shown. ScrollTo gives rows their positions and moves the thumb; removal, sorting, Show and a
 * selection out of view lead to it. A row's stored index must equal its place in the list, because
 * Select finds rows by it, so removal and sorting renumber. overflow counts rows beyond the window
 * and decides when the scroll bar is switched. SetView comes before AddItem, as overflow is
 * counted against the visibleRows of that moment.
 */
#include "engine/kel/kelListBox.h"

#include "engine/kel/ListBoxScroll.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelListText.h"
#include "engine/kel/kelScrollButton.h"
#include "engine/kel/kelView.h"

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <utility>

namespace
{
constexpr int32_t kPartPriority = 3;
// A last row cut to 7 pixels or less does not count.
constexpr int32_t kLeastPartRow = 7;
constexpr int32_t kScrollBarWidth = 16;
constexpr int32_t kScrollBarTopGap = 2;
constexpr int32_t kScrollBarHeightLoss = 6;
// The stepping event: its modifier value and its two keys.
constexpr int32_t kStepModifiers = 32;
constexpr uint8_t kStepUp = 1;
constexpr uint8_t kStepDown = 2;

bool SameText(const char* a, const char* b, bool ignoreCase)
{
    return ignoreCase ? strcasecmp(a, b) == 0 : std::strcmp(a, b) == 0;
}
} // namespace

kelListBox::kelListBox() = default;

kelListBox::~kelListBox()
{
    // The member is null before the part is destroyed, so code reached from its destructor sees no
    // pointer to it. DeleteRow takes row 0 out each time, which ends the loop below.
    delete std::exchange(background, nullptr);
    delete std::exchange(scrollBar, nullptr);
    while (auto* row = static_cast<kelListText*>(rows.At(0)))
        DeleteRow(row);
}

// Select brings the neighbour to the window's edge when it lies outside.
int32_t kelListBox::HandleEvent(kelEvent& event)
{
    if (event.claimed || event.type != kelEvent::kCharacter || event.modifiers != kStepModifiers ||
        (event.key != kStepUp && event.key != kStepDown) || rows.Count() == 0)
        return event.claimed;
    // With nothing selected the index is -1, so either key selects row 0; on the last of 5 rows a
    // step down stays at 4. An empty list is turned away above because clamp needs an upper bound
    // no lower than its lower one.
    const int32_t step = event.key == kStepUp ? -1 : 1;
    Select(std::clamp(GetSelectedIndex() + step, 0, rows.Count() - 1));
    event.claimed = 1;
    return event.claimed;
}

// Drops pointers without deleting. For a part that is no row, Remove finds nothing.
void kelListBox::ForgetPart(kelFeature* part)
{
    if (part == background)
        background = nullptr;
    if (part == scrollBar)
        scrollBar = nullptr;
    rows.Remove(part);
}

// Leaves the later rows' indexes and overflow as they were; RemoveItem corrects both afterwards.
void kelListBox::DeleteRow(kelListText* row)
{
    row->Hide();
    rows.Remove(row);
    delete row;
}

// A second call keeps the existing parts and their pictures, but runs the base Init again and sets
// topRow back to 0.
void kelListBox::Create(int32_t backView, int32_t forwardView, int32_t thumbView)
{
    kelFeature::Init();
    if (!background)
    {
        background = new kelView;
        background->SetOwner(this);
        background->SetPlane(plane);
        background->SetPriority(kPartPriority);
        background->Init();
    }
    MakeScrollBar(backView, forwardView, thumbView, priority + 1);
    topRow = 0;
}

void kelListBox::MakeScrollBar(int32_t backView, int32_t forwardView, int32_t thumbView,
                               int32_t scrollPriority)
{
    if (scrollBar)
        return;
    scrollBar = new ListBoxScroll(this);
    scrollBar->SetOwner(this);
    scrollBar->SetPlane(plane);
    scrollBar->SetPartViews(backView, forwardView, thumbView);
    scrollBar->Init();
    scrollBar->SetPriority(scrollPriority);
}

void kelListBox::SetView(int32_t view)
{
    if (!initialised)
        Create(0, 0, 0);
    background->SetView(view);
    // A height of 100 is 6 rows with 10 pixels over and counts as 6; 95 leaves 5 over, which takes
    // one off and gives 5.
    const int32_t height = background->GetHeight();
    // A missing or flat picture would give -1 rows, and a scroll of one past the last row.
    visibleRows = std::max(0, height / kRowHeight - (height % kRowHeight <= kLeastPartRow ? 1 : 0));
    // Does nothing when Create has already made the bar.
    MakeScrollBar(0, 0, 0, kPartPriority);
    const int32_t arrowWidth = scrollBar->GetBackButton()->GetWidth();
    scrollBar->MoveTo(background->GetX() + background->GetWidth() - arrowWidth,
                      background->GetY() + kScrollBarTopGap);
    scrollBar->SetSize(kScrollBarWidth, height - kScrollBarHeightLoss);
}

// Moves the background alone. SetView reads its position to place the scroll bar, so call this
// first or follow it with MoveScrollBar.
void kelListBox::PlaceAt(int32_t x, int32_t y)
{
    if (!initialised)
        Create(0, 0, 0);
    background->MoveTo(x, y);
}

void kelListBox::MoveScrollBar(int32_t x, int32_t y)
{
    if (scrollBar)
        scrollBar->MoveTo(x, y);
}

void kelListBox::SetScrollBarHeight(int32_t height)
{
    if (scrollBar)
        scrollBar->SetSize(scrollBar->GetBackButton()->GetWidth(), height);
}

// Takes effect at the next ScrollTo, which places the rows.
void kelListBox::SetRowOrigin(int32_t x, int32_t y)
{
    rowOriginX = x;
    rowOriginY = y;
}

void kelListBox::SetRowWidth(int32_t width)
{
    rowWidth = width;
    for (int32_t i = 0; kelListText* row = GetItem(i); ++i)
        row->SetWidth(width);
}

void kelListBox::SetRowIndent(int32_t x)
{
    rowIndent = x;
    for (int32_t i = 0; kelListText* row = GetItem(i); ++i)
        row->SetTextOffset(x, 0);
}

// When the list cannot grow, the row comes back unchanged and the list does not take it. An added
// row has no position until ScrollTo runs.
kelListText* kelListBox::AddItem(kelListText* row)
{
    const int32_t index = rows.Count();
    if (!rows.AddToEnd(row))
        return row;
    row->SetIndex(index);
    row->SetListBox(this);
    row->SetOwner(this);
    row->SetPlane(plane);
    row->SetFonts(rowFont, selectedRowFont);
    row->SetWidth(rowWidth);
    row->SetTextOffset(rowIndent, 0);
    // With 6 visible rows the seventh, index 6, makes overflow 1 and enables the bar; later ones
    // only raise the count.
    if (index >= visibleRows && ++overflow == 1 && scrollBar)
        scrollBar->Enable();
    return row;
}

void kelListBox::Renumber()
{
    for (int32_t i = 0; kelListText* row = GetItem(i); ++i)
        row->SetIndex(i);
}

// The row that takes the removed one's place is selected: the next one, or the new last one.
void kelListBox::RemoveItem(int32_t index)
{
    kelListText* row = GetItem(index);
    if (row)
    {
        DeleteRow(row);
        Renumber();
        // Mirrors AddItem: going from 7 rows to 6 with 6 visible brings overflow from 1 to 0.
        if (rows.Count() >= visibleRows && overflow > 0 && --overflow == 0 && scrollBar)
            scrollBar->Disable();
        if (rows.Count() > 0)
            Select(std::min(index, rows.Count() - 1));
    }
    // Rows below the removed one have moved up a place and need new positions, and topRow may now
    // be past its limit.
    ScrollTo(topRow);
}

// The scroll bar stays as it was.
void kelListBox::RemoveAllItems()
{
    while (auto* row = static_cast<kelListText*>(rows.At(0)))
        DeleteRow(row);
    topRow = 0;
    overflow = 0;
    ScrollTo(0);
}

// SetSelected runs only on rows whose state changes. A newly selected row is shown even outside
// the window, until ScrollTo settles it.
template <class Matches> int32_t kelListBox::MarkSelected(Matches matches)
{
    int32_t last = -1;
    for (int32_t i = 0; kelListText* row = GetItem(i); ++i)
    {
        if (matches(row))
        {
            last = i;
            if (!row->IsSelected())
            {
                row->SetSelected(true);
                row->Show();
            }
        }
        else if (row->IsSelected())
            row->SetSelected(false);
    }
    return last;
}

// An index no row has clears the selection, yet SelectionChanged still gets that index.
int32_t kelListBox::Select(int32_t index)
{
    const int32_t firstShown = GetFirstVisibleIndex();
    MarkSelected([index](kelListText* row) { return row->GetIndex() == index; });
    FinishSelect(index, firstShown);
    return 1;
}

// With several matches, the last one is the index scrolled to and reported, while the first
// decides whether scrolling is needed.
int32_t kelListBox::SelectText(const char* text, bool ignoreCase)
{
    const int32_t firstShown = GetFirstVisibleIndex();
    int32_t index =
        MarkSelected([&](kelListText* row) { return SameText(row->GetText(), text, ignoreCase); });
    if (index < 0)
    {
        index = 0;
        MarkSelected([](kelListText* row) { return row->GetIndex() == 0; });
    }
    FinishSelect(index, firstShown);
    return 1;
}

// A selection out of view comes in at the bottom when it lies below the window, else at the top.
// The window is judged by the rows shown before the selection, which shows its own row.
void kelListBox::FinishSelect(int32_t index, int32_t firstShown)
{
    const int32_t selected = GetSelectedIndex();
    if (selected < 0 || !IsInWindow(selected))
    {
        // With 6 visible rows from row 0, selecting row 8 scrolls to 3 and shows 3 to 8. Selecting
        // row 1 next finds firstShown at 3, so row 1 becomes the top.
        if (firstShown <= index)
            ScrollTo(index - visibleRows + 1);
        else
            ScrollTo(index);
    }
    SelectionChanged(index);
}

void kelListBox::ClearSelection()
{
    MarkSelected([](kelListText*) { return false; });
}

bool kelListBox::IsInWindow(int32_t index) const
{
    return index >= topRow && index < topRow + visibleRows;
}

int32_t kelListBox::GetSelectedIndex() const
{
    for (int32_t i = 0; kelListText* row = GetItem(i); ++i)
        if (row->IsSelected())
            return i;
    return -1;
}

const char* kelListBox::GetSelectedText() const
{
    kelListText* row = GetItem(GetSelectedIndex());
    return row ? row->GetText() : "";
}

int32_t kelListBox::IndexOfText(const char* text, bool ignoreCase) const
{
    for (int32_t i = 0; kelListText* row = GetItem(i); ++i)
        if (SameText(row->GetText(), text, ignoreCase))
            return i;
    return -1;
}

kelListText* kelListBox::GetItem(int32_t index) const
{
    return static_cast<kelListText*>(rows.At(index));
}

int32_t kelListBox::GetFirstVisibleIndex() const
{
    for (int32_t i = 0; kelListText* row = GetItem(i); ++i)
        if (row->IsVisible())
            return i;
    return 0;
}

// The selection travels with its row and may end up out of view, since the list returns to the
// top.
void kelListBox::Sort(kelList::Compare compare)
{
    rows.Sort(compare);
    Renumber();
    ScrollTo(0);
}

void kelListBox::ScrollTo(int32_t top)
{
    if (rows.Count() > 0)
    {
        // The last page stays full: 10 rows with 6 visible allow a top of at most 4. With fewer
        // rows than fit the limit is negative and the top becomes 0.
        topRow = visibleRows > 0 ? std::max(0, std::min(top, rows.Count() - visibleRows)) : 0;
        for (int32_t i = 0; kelListText* row = GetItem(i); ++i)
        {
            if (IsInWindow(i))
            {
                row->MoveTo(rowOriginX, rowOriginY + (i - topRow) * kRowHeight);
                row->Show();
            }
            else if (row->IsVisible())
                row->Hide();
        }
    }
    // Runs for an empty list too, so the thumb follows when RemoveAllItems resets topRow.
    if (scrollBar)
        scrollBar->PlaceThumb(topRow);
}

void kelListBox::Show()
{
    kelFeature::Show();
    if (background)
        background->Show();
    if (scrollBar)
        scrollBar->Show();
    // Hide leaves topRow and the selection alone, so a selected row still in the window brings
    // back the same page. Otherwise the selected row is asked for as the top, or row 0 with none
    // selected.
    const int32_t selected = GetSelectedIndex();
    if (selected >= 0 && IsInWindow(selected))
        ScrollTo(topRow);
    else
        ScrollTo(std::max(selected, 0));
}

void kelListBox::Hide()
{
    kelFeature::Hide();
    if (background)
        background->Hide();
    if (scrollBar)
        scrollBar->Hide();
    for (int32_t i = 0; kelListText* row = GetItem(i); ++i)
        row->Hide();
}

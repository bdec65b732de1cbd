#pragma once

#include "engine/kel/kelFeature.h"
#include "engine/kel/kelList.h"

#include <cstdint>

class kelEvent;
class kelListText;
class kelView;
class ListBoxScroll;

// A scrolling list of text rows 15 pixels apart over a background picture, with a scroll bar at
// its right edge and one selected row. It owns its parts and its rows.
class kelListBox : public kelFeature
{
public:
    static constexpr int32_t kRowHeight = 15;

    kelListBox();
    ~kelListBox() override;

    // Steps the selection for the stepping event (modifiers 32, key 1 up or 2 down), which no
    // input makes yet.
    int32_t HandleEvent(kelEvent& event) override;
    // The parts draw themselves.
    void Draw(const Rect& clip) override {}
    // Brings the selected row into view.
    void Show() override;
    void Hide() override;
    virtual void SelectionChanged(int32_t index) {}

    // Makes the parts once; 0 gives a part its default picture.
    void Create(int32_t backView, int32_t forwardView, int32_t thumbView);
    // The background picture, which decides how many rows fit; the scroll bar goes to its right.
    void SetView(int32_t view);
    void PlaceAt(int32_t x, int32_t y);
    void MoveScrollBar(int32_t x, int32_t y);
    void SetScrollBarHeight(int32_t height);
    void SetRowOrigin(int32_t x, int32_t y);
    void SetRowWidth(int32_t width);
    void SetRowIndent(int32_t x);

    // The list takes the row; the caller initialises it.
    kelListText* AddItem(kelListText* row);
    void RemoveItem(int32_t index);
    void RemoveAllItems();
    int32_t Select(int32_t index);
    // Every matching row is selected; with none, the first row.
    int32_t SelectText(const char* text, bool ignoreCase);
    void ClearSelection();
    // -1 when none.
    int32_t GetSelectedIndex() const;
    // Empty when none.
    const char* GetSelectedText() const;
    int32_t IndexOfText(const char* text, bool ignoreCase) const;
    bool ContainsText(const char* text, bool ignoreCase) const
    {
        return IndexOfText(text, ignoreCase) >= 0;
    }
    kelListText* GetItem(int32_t index) const;
    int32_t GetCount() const { return rows.Count(); }
    int32_t GetFirstVisibleIndex() const;
    void Sort(kelList::Compare compare);
    // Shows the rows from `top` on, as many as fit.
    void ScrollTo(int32_t top);

    int32_t GetTopRow() const { return topRow; }
    int32_t GetVisibleRows() const { return visibleRows; }
    kelView* GetBackground() const { return background; }
    ListBoxScroll* GetScrollBar() const { return scrollBar; }

protected:
    void ForgetPart(kelFeature* part) override;

private:
    void MakeScrollBar(int32_t backView, int32_t forwardView, int32_t thumbView,
                       int32_t scrollPriority);
    bool IsInWindow(int32_t index) const;
    // Selects the rows `matches` picks and unselects the others; gives the last one picked.
    template <class Matches> int32_t MarkSelected(Matches matches);
    // Brings the selection into view and tells the derived list.
    void FinishSelect(int32_t index, int32_t firstShown);
    void Renumber();
    void DeleteRow(kelListText* row);

    kelView* background = nullptr;
    ListBoxScroll* scrollBar = nullptr;
    kelList rows;
    int32_t topRow = 0;
    int32_t visibleRows = 0;
    int32_t overflow = 0;
    int32_t rowWidth = 0;
    int32_t rowFont = 5;
    int32_t selectedRowFont = 5;
    int32_t rowOriginX = 0;
    int32_t rowOriginY = 0;
    int32_t rowIndent = 0;
};

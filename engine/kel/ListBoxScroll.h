#pragma once

#include "engine/kel/kelScrollBox.h"

#include <cstdint>

class kelListBox;

// The scroll bar of a list box. The list keeps the position: scrolling moves the list, and the
// list puts the thumb back where its top row stands.
class ListBoxScroll : public kelScrollBox
{
public:
    explicit ListBoxScroll(kelListBox* list) : kelScrollBox(false), listBox(list) {}

    int32_t GetItemCount() override;
    int32_t GetVisibleCount() override;
    void Scroll(int32_t direction, int32_t amount) override;
    void SetPosition(int32_t newPosition) override;

private:
    kelListBox* listBox;
};

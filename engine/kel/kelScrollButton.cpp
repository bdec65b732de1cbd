/*
 * Turns an arrow's action into a scroll of one item.
 */
#include "engine/kel/kelScrollButton.h"

#include "engine/kel/kelScrollBox.h"

void kelScrollButton::DoAction(int32_t)
{
    box->Scroll(direction, 1);
}

/*
 * A click passes this button's index to the dialog, which toggles the mark.
 */
#include "games/poker/online/WEXDiscardButton.h"

#include "games/poker/online/WEXDiscardDialog.h"

void WEXDiscardButton::DoAction(int32_t)
{
    dialog->Toggle(index);
}

/*
 * Clears the tutorial's lesson texts, then hands over to the dialog's OnCancel.
 */
#include "games/poker/room/GroupViewCancelButton.h"

#include "games/poker/room/PokerTutorial.h"
#include "games/poker/room/ViewGroup.h"

void GroupViewCancelButton::DoAction(int32_t)
{
    PokerTutorial::ClearLessonTexts();
    dialog->OnCancel();
}

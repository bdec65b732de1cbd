/*
 * Clears the tutorial's lesson texts, then hands over to the dialog's OnOK.
 */
#include "games/poker/room/GroupViewOKButton.h"

#include "games/poker/room/PokerTutorial.h"
#include "games/poker/room/ViewGroup.h"

void GroupViewOKButton::DoAction(int32_t)
{
    PokerTutorial::ClearLessonTexts();
    dialog->OnOK();
}

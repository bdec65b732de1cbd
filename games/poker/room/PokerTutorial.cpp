/*
 * Reloads lesson 0 into the current tutorial dialog, and does nothing when there is none.
 */
#include "games/poker/room/PokerTutorial.h"

#include "casino/tutorial/TutorialDialog.h"

namespace
{
constexpr int32_t kEmptyLesson = 0;
}

void PokerTutorial::ClearLessonTexts()
{
    if (TutorialDialog* tutorial = TutorialDialog::Current())
        tutorial->LoadLesson(kEmptyLesson);
}

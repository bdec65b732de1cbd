/*
 * Forwards lessons and topic texts from the poker dialogs to the tutorial panel. The panel is
 * looked up anew on each call and no pointer is kept, so it may come and go between calls; without
 * one, loading and writing do nothing.
 */
#include "games/poker/room/PokerLessonTexts.h"

#include "casino/tutorial/TutorialDialog.h"
#include "games/poker/table/PokerGame.h"

int32_t PokerLessonTexts::CurrentLesson()
{
    const TutorialDialog* tutorial = TutorialDialog::Current();
    // The -1 differs from kNoLesson, which is 0, so callers can tell a missing panel from an empty
    // lesson.
    return tutorial ? tutorial->GetLesson().number : -1;
}

void PokerLessonTexts::LoadLesson(int32_t number)
{
    if (TutorialDialog* tutorial = TutorialDialog::Current())
        tutorial->LoadLesson(number);
}

void PokerLessonTexts::SetTopic(int32_t topic, const std::string& text)
{
    if (TutorialDialog* tutorial = TutorialDialog::Current())
        tutorial->SetTopicText(topic, nullptr, text.c_str());
}

void PokerLessonTexts::SetCharacterTopic()
{
    // Without a game the name is empty and the sentence is still written.
    const std::string name = ThePokerGame ? ThePokerGame->GetTutorialCharacterName() : "";
    SetTopic(kCharacterTopic,
             "Click the Hint button to see what " + name +
                 " would do in this situation.  To use a different character as your tutorial "
                 "character the next time this dialog box appears, use the Tutorial Character "
                 "list in the Help menu.");
}

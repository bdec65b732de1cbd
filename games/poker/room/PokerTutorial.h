#pragma once

// The tutorial panel as the poker table uses it.
class PokerTutorial
{
public:
    // Loading lesson 0 afresh takes back whatever a poker dialog wrote into the loaded lesson.
    static void ClearLessonTexts();
};

#pragma once

#include <cstdint>
#include <string>

// What the poker dialogs write into the tutorial panel: the lesson they load and their topics'
// texts, each bounded by the topic's own field.
class PokerLessonTexts
{
public:
    static constexpr int32_t kNoLesson = 0;
    static constexpr int32_t kBettingLesson = 4;
    static constexpr int32_t kDiscardingLesson = 5;
    static constexpr int32_t kButtonsTopic = 0;
    static constexpr int32_t kStrategyTopic = 1;
    static constexpr int32_t kCharacterTopic = 10;

    // The lesson now on show in the panel; -1 without a panel.
    static int32_t CurrentLesson();
    static void LoadLesson(int32_t number);
    // The text goes in whole; the topic cuts it to its field.
    static void SetTopic(int32_t topic, const std::string& text);
    // The Hint button's topic, naming the table's tutorial character.
    static void SetCharacterTopic();
};

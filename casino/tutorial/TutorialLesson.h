#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// One tip of a lesson: a title in the tutorial window and the text of its box.
struct TutorialTopic
{
    static constexpr size_t kTitleSize = 64;
    static constexpr size_t kTextSize = 2048;
    // A box height that fits the text and pictures.
    static constexpr int16_t kFitHeight = -1;

    char title[kTitleSize] = {};
    char text[kTextSize] = {};
    int16_t width = 400;
    int16_t height = kFitHeight;
    int32_t view = 0;
    int32_t secondView = 0;
    int32_t secondX = 0;
    int32_t secondY = 0;

    bool HasTitle() const { return title[0] != 0; }
    bool HasText() const { return text[0] != 0; }
    // Cut to the field and always terminated.
    void SetTitle(const char* newTitle);
    void SetText(const char* newText);
};

// The tips of one phase of a game. Topics 0 to 8 are listed, topic 9 is the practice box's help
// and topic 10 the Hint button's.
struct TutorialLesson
{
    static constexpr int32_t kTopics = 11;
    static constexpr int32_t kPracticeTopic = 9;
    static constexpr int32_t kHintTopic = 10;
    static constexpr int32_t kStrategyTopic = 1;

    int32_t number = 0;
    int32_t hint = 0;
    char caption[TutorialTopic::kTitleSize] = {};
    std::array<TutorialTopic, kTopics> topics{};

    // The program's lessons, 0 to 12; null for any other number.
    static const TutorialLesson* Find(int32_t number);
};

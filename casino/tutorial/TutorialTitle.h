#pragma once

#include "engine/kel/kelText.h"

#include <cstdint>

class kelView;

// A tip's title in the tutorial window, with the bullet that marks a tip that has a text.
class TutorialTitle : public kelText
{
public:
    explicit TutorialTitle(int16_t topic) : topic(topic) {}
    ~TutorialTitle() override;

    void Init() override;
    void Hide() override;
    // Only a tip with a text is highlighted and gets a bullet.
    void SetHighlight(bool on, bool hasText);

    int16_t GetTopic() const { return topic; }
    kelView* GetBullet() const { return bullet; }

private:
    int16_t topic;
    kelView* bullet = nullptr;
};

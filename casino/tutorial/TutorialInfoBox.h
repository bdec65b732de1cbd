#pragma once

#include "engine/kel/kelPlane.h"

#include <array>
#include <cstdint>

class TutorialDialog;
struct TutorialTopic;
class kelRect;
class kelText;
class kelView;

// The box beside the tutorial window that shows one tip's text and pictures in a bevelled
// frame.
class TutorialInfoBox : public kelPlane
{
public:
    static constexpr int32_t kFrames = 6;

    explicit TutorialInfoBox(TutorialDialog* window);
    ~TutorialInfoBox() override;

    int32_t HandleEvent(kelEvent& event) override;

    void Build();
    void ShowTopic(int32_t index, const TutorialTopic& topic);
    void Close();

    // The window is being deleted: the box no longer tells it anything.
    void DetachWindow() { window = nullptr; }
    int32_t GetTopic() const { return topic; }
    kelText* GetText() const { return text; }

private:
    void ShowPictures(const TutorialTopic& topic, int32_t textHeight, bool fit);
    void ShowFrames();

    TutorialDialog* window;
    int16_t topic = -1;
    std::array<kelRect*, kFrames> frames{};
    kelText* text = nullptr;
    kelView* picture = nullptr;
    kelView* secondPicture = nullptr;
};

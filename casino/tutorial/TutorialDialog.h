#pragma once

#include "casino/tutorial/TutorialLesson.h"
#include "engine/kel/kelDialogBox.h"

#include <array>
#include <cstdint>

class TutorialCloseBox;
class TutorialHintButton;
class TutorialInfoBox;
class TutorialPracticeModeCheckBox;
class TutorialTitle;
class kelText;

// The tutorial window on the table: a title strip that opens, when the mouse comes over it,
// into the tips of the game's current phase, with a Hint button and a practice box; the tip
// under the mouse shows its text in a box beside the window.
class TutorialDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 1227;
    static constexpr int32_t kCloseView = 6001;
    static constexpr int32_t kHintItem = 109;

    TutorialDialog();
    ~TutorialDialog() override;

    // The window of the current room, or null.
    static TutorialDialog* Current();
    static void Forget();

    int32_t HandleEvent(kelEvent& event) override;
    void Update() override;

    void Build();
    // Off-line only; an unknown number keeps the lesson on show.
    void LoadLesson(int32_t number);
    // Null leaves that part as it is. Cut to the fields.
    void SetTopicText(int32_t topic, const char* title, const char* text);
    void SetTopicPictures(int32_t topic, int32_t view, int32_t secondView, int32_t secondX,
                          int32_t secondY);
    // The strategy tip, pinned open until the player moves or presses.
    void ShowHint();
    void Open();
    void Close();
    void Refresh();
    void ReleaseHint();
    void Unpin() { pinned = 0; }
    void InfoBoxGone() { infoBox = nullptr; }
    // Only that title highlighted; -1 for none.
    void HighlightTitle(int32_t topic);
    // Where the mouse is on the screen, from every mouse move the room sees.
    void TrackMouse(int32_t x, int32_t y);

    const TutorialLesson& GetLesson() const { return lesson; }
    bool IsExpanded() const { return expanded != 0; }
    bool IsPinned() const { return pinned != 0; }
    bool IsCollapsed() const { return !expanded && !pinned; }
    TutorialHintButton* GetHintButton() const { return hintButton; }
    TutorialPracticeModeCheckBox* GetPracticeBox() const { return practiceBox; }
    TutorialTitle* GetTitle(int32_t topic) const { return titles[topic]; }
    TutorialInfoBox* GetInfoBox() const { return infoBox; }
    TutorialCloseBox* GetCloseBox() const { return closeBox; }
    kelText* GetCaption() const { return caption; }

private:
    bool ValidTopic(int32_t topic) const;
    void OpenIfTutorialOn();
    int32_t BackgroundCel() const;
    void PlaceWidgets(bool collapsed);
    bool MouseInWindow() const;
    bool MouseInBox() const;
    // The first control under the mouse shows its tip; true when one is under it.
    bool ShowTipUnderMouse();
    void ShowTipBeside(int32_t topic, int32_t x, int32_t y);

    TutorialLesson lesson;
    int32_t expanded = 0;
    int32_t pinned = 0;
    TutorialHintButton* hintButton = nullptr;
    TutorialPracticeModeCheckBox* practiceBox = nullptr;
    kelText* caption = nullptr;
    std::array<TutorialTitle*, TutorialLesson::kTopics> titles{};
    TutorialInfoBox* infoBox = nullptr;
    TutorialCloseBox* closeBox = nullptr;
    int32_t mouseX = -1;
    int32_t mouseY = -1;
};

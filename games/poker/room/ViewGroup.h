#pragma once

#include "engine/kel/kelDialogBox.h"

#include <cstdint>

class GroupViewCancelButton;
class GroupViewHelpButton;
class GroupViewOKButton;
class kelButton;
class kelFeature;
class kelText;

// The base of every poker table dialog: a result the table's scripts read once a frame, and
// the standard OK, Cancel and Help buttons along the bottom edge.
class ViewGroup : public kelDialogBox
{
public:
    static constexpr int32_t kNoResult = 0;
    static constexpr int32_t kResultOK = 32700;
    static constexpr int32_t kResultCancel = 32701;
    static constexpr int32_t kResultHelp = 32702;
    // Every standard button's bottom edge is this far above the dialog's.
    static constexpr int32_t kBottomMargin = 38;

    enum ButtonSet : int32_t
    {
        kNoButtons = 0,
        kOK = 1,
        kHelp = 2,
        kOKCancel = 3,
        kOKHelp = 4,
    };

    explicit ViewGroup(bool modal);
    ~ViewGroup() override;

    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnHelp();

    // After the background picture: the layout reads the dialog's size.
    void AddButtons(int32_t set);
    // The feature joins the dialog at priority 10, initialised, shown or hidden.
    void AddFeature(kelFeature* feature, bool shown);
    void AddButton(kelButton* button, bool shown);
    // A single answer button of the dialog's own picture: looks 0, 2, 2, 0, Enter and space.
    void AddAnswerButton(kelButton* button, int32_t view, int32_t x, int32_t y);
    // A button whose picture shows its words: looks 0, 1, 1, 0, enabled, added shown at (x, y).
    // Its keys are the caller's.
    void AddPictureButton(kelButton* button, int32_t view, int32_t x, int32_t y);
    // A text of the dialog's own, added shown and empty.
    kelText* AddText(int32_t font, int32_t x, int32_t y, int32_t width, int32_t height,
                     int32_t alignment);
    void PlaceAt(int32_t x, int32_t y) { MoveTo(x, y); }

    int32_t GetResult() const { return result; }
    void SetResult(int32_t code)
    {
        result = code;
        ResultChanged(code);
    }
    int32_t GetHelpTopic() const { return helpTopic; }
    void SetHelpTopic(int32_t topic) { helpTopic = topic; }

    GroupViewOKButton* GetOKButton() const { return okButton; }
    GroupViewCancelButton* GetCancelButton() const { return cancelButton; }
    GroupViewHelpButton* GetHelpButton() const { return helpButton; }

protected:
    // A dialog whose owner keeps its own copy of the answer passes on every step of it.
    virtual void ResultChanged(int32_t code) {}

private:
    // Left edges of the set's buttons in the order OK, Cancel, Help.
    void PlaceStandardButton(kelButton* button, int32_t index, int32_t count);

    GroupViewOKButton* okButton = nullptr;
    GroupViewCancelButton* cancelButton = nullptr;
    int32_t helpTopic = 0;
    GroupViewHelpButton* helpButton = nullptr;
    int32_t result = kNoResult;
};

#pragma once

#include "engine/kel/kelDialogBox.h"

#include <cstdint>

class CancelButton;
class EditBox;
class OkayButton;
class ShadowScroll;
class kelButtonGroup;
class kelRadioButton;
class kelRect;
class kelText;

// The on-line preferences: sound effects, the player's picture and, once a session, the part of
// the on-line bank that goes into play at the table, the rest held back as a reserve.
class ControlsDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 1062;
    static constexpr int32_t kSoundOn = 0;
    static constexpr int32_t kSoundOff = 1;
    static constexpr int32_t kEntryLength = 15;

    ControlsDialog();
    ~ControlsDialog() override;

    // The Options menu's "Preferences", on-line only.
    static void OpenPreferencesDialog();
    static ControlsDialog* Current() { return current; }

    void Build();
    void ShowAll();
    int32_t HandleEvent(kelEvent& event) override;
    void Apply();
    // OK (with Apply first) and Cancel: the dialog closes and is forgotten.
    void End();

    // The digits of a typed amount, in 64 bits and saturated, so that no long entry wraps.
    static int64_t ParseBuyIn(const char* text);

    OkayButton* GetOk() const { return ok; }
    CancelButton* GetCancel() const { return cancel; }
    kelButtonGroup* GetSoundChoice() const { return soundChoice; }
    ShadowScroll* GetPictureChooser() const { return pictureChooser; }
    kelText* GetBuyInTitle() const { return buyInTitle; }
    kelText* GetBuyInText() const { return buyInText; }
    kelText* GetInformation() const { return information; }
    EditBox* GetEntry() const { return entry; }

private:
    void MakeButtons();
    void MakeSoundChoice();
    void MakeBuyIn();
    static bool HasReserve();

    static ControlsDialog* current;
    OkayButton* ok = nullptr;
    CancelButton* cancel = nullptr;
    kelText* soundLabel = nullptr;
    kelText* pictureLabel = nullptr;
    kelButtonGroup* soundChoice = nullptr;
    kelRadioButton* soundButtons[2] = {};
    ShadowScroll* pictureChooser = nullptr;
    kelText* buyInTitle = nullptr;
    kelText* buyInText = nullptr;
    kelRect* entryFrame = nullptr;
    EditBox* entry = nullptr;
    kelText* information = nullptr;
};

#pragma once

// The registration wizard's sheet: its pages in order, the active page and the wizard buttons.
// Pressing a button moves between pages or ends the sheet with a result.

#include "registration/PilvoUi.h"

#include <cstdint>
#include <string>
#include <vector>

class CPilvoPage;

class CPilvoSheet
{
public:
    static constexpr const char* kCaption = "Product Registration";
    // The sheet's cancel button, which lets the user register another time.
    static constexpr const char* kCancelText = "Register Later";

    static constexpr int kRegisterLater = 2;
    static constexpr int kWebRegistration = 20;
    static constexpr int kFinished = 12325;

    enum Button : uint8_t
    {
        kBack = 1,
        kNext = 2,
        kFinish = 4,
        // Shown but not enabled.
        kNextDisabled = 8,
    };

    explicit CPilvoSheet(PilvoUi& ui);

    // The sheet does not own its pages.
    void AddPage(CPilvoPage& page);
    int PageCount() const { return static_cast<int>(pages.size()); }
    CPilvoPage& Page(int index) const { return *pages[static_cast<size_t>(index)]; }
    int IndexOf(const CPilvoPage& page) const;

    // Runs from the active page again.
    void Start();
    void SetActivePage(const CPilvoPage& page);
    int ActiveIndex() const { return active; }
    CPilvoPage& ActivePage() const { return Page(active); }
    bool IsRunning() const { return running; }
    int Result() const { return result; }

    // Next only on the first page, Back and Finish on the last, Back and Next between.
    void SetWizardButtons(const CPilvoPage& page);
    void SetButtons(uint8_t shown) { buttons = shown; }
    uint8_t Buttons() const { return buttons; }

    // Each is refused, giving false, when its button is not shown and enabled.
    bool PressNext();
    bool PressBack();
    bool PressFinish();
    void PressCancel();

    void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon);

private:
    void Activate(int index);
    void End(int withResult);

    PilvoUi& ui;
    std::vector<CPilvoPage*> pages;
    int active = 0;
    uint8_t buttons = 0;
    bool running = false;
    int result = kRegisterLater;
};

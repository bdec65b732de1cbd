#pragma once

// One page of the registration wizard. The page's data is the state of its controls, so a
// screen shows it and an answer file or a test changes it through the page's own operations.

#include <string>

class CPilvoSheet;

class CPilvoPage
{
public:
    // What OnWizardNext gives to let the sheet move to the following page.
    static constexpr int kNextPage = 0;

    CPilvoPage(CPilvoSheet& sheet, int dialogId, std::string caption);
    virtual ~CPilvoPage() = default;
    CPilvoPage(const CPilvoPage&) = delete;
    CPilvoPage& operator=(const CPilvoPage&) = delete;

    int DialogId() const { return dialogId; }
    const std::string& Caption() const { return caption; }

    // The dialog's start-up, the first time the page is shown.
    void Initialise();
    // Becoming the active page; sets the wizard buttons.
    virtual void OnSetActive();
    // Leaving the page forward; false keeps the user on it.
    virtual bool OnKillActive() { return true; }
    // kNextPage, or a result that ends the sheet.
    virtual int OnWizardNext() { return kNextPage; }

protected:
    virtual void OnInitDialog() {}

    CPilvoSheet& sheet;

private:
    int dialogId;
    std::string caption;
    bool initialised = false;
};
